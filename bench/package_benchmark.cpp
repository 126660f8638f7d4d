/*
 * Times opening a 16 MiB encrypted package against a bare IDEA decryption of the same file's
 * bytes. The package is written to a scratch folder first and read back into memory for the
 * baseline, which therefore does no file access while it is timed.
 */
#include <cryptopp/idea.h>
#include <cryptopp/modes.h>

#include "bench/benchmark.h"
#include "com/safe_array.h"
#include "storage/package.h"
#include "storage/package_archive.h"
#include "support/files.h"
#include "support/objects.h"

namespace vantrel::bench {
namespace {

BENCHMARK(OpenEncryptedPackage) {
    constexpr std::wstring_view kPassPhrase = L"Lumen123";
    const test::ScratchFolder folder;
    const std::wstring path = folder / L"large.opk";
    {
        const com::Bytes contents(16 * 1024 * 1024, 0x5A);
        // Lives in a block of its own, so that the archive is destroyed before the file is read
        // back.
        CPackageArchive archive(ArchiveStore);
        archive.Open(path, kPassPhrase, L"Contents");
        archive.WriteBytes(contents.data(), contents.size());
    }

    const std::string file = test::ReadWholeFile(path);
    // Leaves out the DWORD at the start of the file; the baseline decrypts what follows.
    const com::Bytes encrypted(file.begin() + sizeof(DWORD), file.end());
    com::Bytes plain(encrypted.size());
    // Nobody looks at the decrypted bytes, so any key of the right length will do.
    const com::Bytes key(CryptoPP::IDEA::KEYLENGTH, 0x4C);
    Compare(
        "Open a 16 MiB encrypted package / bare IDEA", {.limit = 1.5, .runs = 5},
        [&] { test::Require(CPackageHelper(path, kPassPhrase, true).Result()); },
        [&] {
            CryptoPP::ECB_Mode<CryptoPP::IDEA>::Decryption(key.data(), key.size())
                .ProcessData(plain.data(), encrypted.data(), encrypted.size());
        });
}

}  // namespace
}  // namespace vantrel::bench
