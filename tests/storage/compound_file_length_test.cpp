/*
 * Writes real compound files to a scratch folder, cuts them at several lengths and hands the bytes
 * to CheckCompoundFileLength in a memory stream. Whole files, files with extra bytes at the end
 * and data of another format must pass, while shortened files must give STG_E_DOCFILECORRUPT.
 */
#include "storage/compound_file_length.h"

#include <shlwapi.h>

#include "storage/storage_modes.h"
#include "support/assertions.h"
#include "support/files.h"
#include "support/objects.h"

namespace vantrel::test {
namespace {

std::string CompoundFileHolding(size_t size) {
    const ScratchFolder folder;
    {
        ComPtr<IStorage> file;
        Require(StgCreateDocfile((folder / L"file").c_str(), kCreateMode, 0, &file));
        ComPtr<IStream> stream;
        Require(file->CreateStream(L"Data", kCreateMode, 0, 0, &stream));
        Require(stream->SetSize({.QuadPart = size}));
    }
    // The scope above has released the stream and the storage, so the file is closed and complete
    // before it is read.
    return ReadWholeFile(folder / L"file");
}

HRESULT Check(std::string_view bytes) {
    ComPtr<IStream> stream;
    *stream.GetAddressOf() = SHCreateMemStream(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size());
    return CheckCompoundFileLength(stream.Get());
}

TEST(CompoundFileLength, TellsAFileThatWasCutOffFromAWholeOne) {
    // From 7 MB on, the header has no room to list the sectors of the allocation table.
    for (const size_t size : {5'000, 7'500'000}) {
        const std::string file = CompoundFileHolding(size);
        EXPECT_OK(Check(file));
        EXPECT_OK(Check(file + "trailing bytes"));
        for (const size_t length :
             {size_t{20}, size_t{512}, file.size() / 2, file.size() - 512, file.size() - 1}) {
            EXPECT_HR(Check(file.substr(0, length)), STG_E_DOCFILECORRUPT) << length << " of " << file.size();
        }
    }
    // Bytes 44 to 47 of a compound file header count the sectors of the allocation table; this
    // claims far more than the file has.
    EXPECT_HR(Check(CompoundFileHolding(0).replace(44, 4, "\xff\xff\xff\xff")), STG_E_DOCFILECORRUPT);
    EXPECT_OK(Check("Something else"));
}

}  // namespace
}  // namespace vantrel::test
