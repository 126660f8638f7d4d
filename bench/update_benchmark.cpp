/*
 * Measures what it costs to build an update file, in time and in memory. The time is held against
 * bare compound-file calls that store the same 500 products. The memory is held against a smaller
 * update, so that growth with the number of products shows; each of its figures comes from a
 * separate process.
 */
#include <fmt/xchar.h>

#include "bench/benchmark.h"
#include "bench/build_update.h"
#include "storage/storage_modes.h"
#include "support/files.h"
#include "support/process.h"
#include "support/sample_product.h"

namespace vantrel::bench {
namespace {

using test::Require;

void BuildWithBareCalls(const ComPtr<IProductModelDb>& product, long count, const std::wstring& path) {
    const auto persistence = test::As<IPersistStorage>(product);
    ComPtr<IStorage> workingCopy;
    // Without a name, the working copy gets a temporary file, which disappears with the last
    // reference. The finished storages are copied from it into the real file at the end.
    Require(StgCreateDocfile(nullptr, kCreateMode | STGM_DELETEONRELEASE, 0, &workingCopy));
    for (long articleId = 1; articleId <= count; ++articleId) {
        Require(product->put_ArticleID(articleId));
        ComPtr<IStorage> storage;
        // The name is the id in eight hexadecimal digits, so each article has its own: 500 becomes
        // 000001f4.
        Require(workingCopy->CreateStorage(fmt::format(L"{:08x}", articleId).c_str(), kCreateMode, 0, 0,
                                           &storage));
        // FALSE says that this is not the storage that the product was loaded from.
        Require(OleSave(persistence.Get(), storage.Get(), FALSE));
    }
    ComPtr<IStorage> file;
    Require(StgCreateDocfile(path.c_str(), kCreateMode, 0, &file));
    Require(workingCopy->CopyTo(0, nullptr, nullptr, file.Get()));
    Require(file->Commit(STGC_DEFAULT));
}

double PeakMebibytes(long products) {
    test::Process process({L"update_peak_memory", std::to_wstring(products)});
    // On failure the output holds an error message and no number, so it becomes the text of the
    // exception.
    if (process.WaitForExitCode() != 0) throw std::runtime_error(process.Output());
    return std::stod(process.Output()) / (1 << 20);
}

BENCHMARK(UpdateFileTime) {
    const auto product = test::MakePlainProduct();
    const test::ScratchFolder folder;
    Compare(
        "Build and save an update of 500 products", {.limit = 1.3, .runs = 3},
        [&] { BuildUpdate(product, 500, folder / L"ours.sld"); },
        [&] { BuildWithBareCalls(product, 500, folder / L"bare.sld"); });
}

// With large products: 500 of them would not fit into the allowance.
BENCHMARK(UpdateFileMemory) {
    // With a limit of 1, the allowance is all that may be added: if 50 products peak at 60 MiB,
    // 500 may take 76.
    Report("Peak memory for an update of 500 products, against 50", {.limit = 1, .allowance = 16},
           PeakMebibytes(500), PeakMebibytes(50), "MiB");
}

}  // namespace
}  // namespace vantrel::bench
