// The two packages that the host is installed with: "ManufInfos.opk" describes manufacturers, and the
// encrypted "Manufs.opk" names those that are valid. Both are only ever read.
#pragma once

#include <string>
#include <string_view>

#include "com/ptr.h"

namespace vantrel {

// In the host's folder "ManufInfos", or beside its executable.
std::wstring GetManufInfosPackagePath();
std::wstring GetManufsPackagePath();

HRESULT OpenManufsPackage(std::wstring_view passPhrase, ComPtr<IStorage>& root);

// The valid manufacturers in upper case, each followed by a line feed. Once the list has a name, it is kept
// for the life of the process.
std::wstring LoadValidManufs();

// A manufacturer's storage in "ManufInfos.opk", which is usable only while `root` is open. The name is taken
// as it is; one without a storage gives ERROR_NOT_AUTHENTICATED.
HRESULT OpenManufacturerStorage(const std::wstring& name, ComPtr<IStorage>& root,
                                ComPtr<IStorage>& manufacturer);

// Walks the valid manufacturers, whether "ManufInfos.opk" describes them or not.
class CManufInfoEnumHelper {
public:
    CManufInfoEnumHelper();

    // False, and an empty name, at the end.
    bool Next(std::wstring& name);

    // That of "ManufInfos.opk"; null when it could not be opened.
    IStorage* Root() const noexcept { return root_.Get(); }

private:
    std::wstring remaining_;
    ComPtr<IStorage> root_;
};

}  // namespace vantrel
