#pragma once

#include <windows.h>

#include <commctrl.h>

#include <memory>
#include <string_view>
#include <vector>

#include "com/handle.h"
#include "plugins/lamp_plug_in_info.h"

namespace vantrel {

// The valid manufacturers that offer a lamp plug-in, and their logos, as they were when the list was made.
class LampPlugInList {
public:
    // The display names are those of `language`.
    LampPlugInList(ILampPlugInSelector& owner, LANGID language);
    LampPlugInList(const LampPlugInList&) = delete;
    LampPlugInList& operator=(const LampPlugInList&) = delete;
    ~LampPlugInList();

    // It and its entries may outlive the list; the logos do not.
    const ComPtr<IStaticCollection>& Collection() const noexcept { return collection_; }
    HIMAGELIST Logos() const noexcept { return logos_.Get(); }

    bool Contains(std::wstring_view manufacturer) const noexcept;

private:
    using Entries = std::vector<ComPtr<CLampPlugInInfo>>;

    // The logo's index; -1 when the manufacturer has none that fits.
    long AddLogo(IStorage* manufacturer);

    std::shared_ptr<Entries> entries_ = std::make_shared<Entries>();
    ComPtr<IStaticCollection> collection_;
    com::Unique<HIMAGELIST, ImageList_Destroy> logos_;
};

}  // namespace vantrel
