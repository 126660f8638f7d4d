/*
 * Encrypts and decrypts whole streams with IDEA in ECB mode. The encrypted form is a DWORD with
 * the plain length, then cipher blocks with the bytes of each 16-bit word swapped. Both directions
 * work in place on one chunk buffer, and Decrypt undoes the steps of Encrypt in reverse order, so
 * the two must change together.
 */
#include "storage/idea_processor.h"

#include <algorithm>
#include <span>
#include <vector>

#include <cryptopp/idea.h>
#include <cryptopp/modes.h>

#include "com/text.h"
#include "storage/stream_archive.h"

namespace vantrel {
namespace {

using Idea = CryptoPP::ECB_Mode<CryptoPP::IDEA>;

constexpr DWORD kBlockSize = CryptoPP::IDEA::BLOCKSIZE;
constexpr DWORD kChunkSize = 256 * 1024;
// Chunks are ciphered one by one, so a block must never straddle two of them.
static_assert(kChunkSize % kBlockSize == 0);

// Rounds down: 13 gives 8, and 16 stays 16. Callers add to the size first where they need room for
// a partial block.
constexpr DWORD WholeBlocks(DWORD size) {
    return size - size % kBlockSize;
}

// IDEA's words are big-endian, those of the file little-endian.
void SwapWordBytes(std::span<BYTE> bytes) {
    // Swapping twice restores the bytes, so both directions use it. An odd last byte stays in
    // place.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) std::swap(bytes[i], bytes[i + 1]);
}

// Reads `size` bytes and fills the rest of `blocks` with zeros.
void ReadPadded(CArchiveBase& input, DWORD size, std::span<BYTE> blocks) {
    input.ReadBytes(blocks.data(), size);
    std::ranges::fill(blocks.subspan(size), 0);
}

}  // namespace

CIDEAProcessor::CIDEAProcessor(std::wstring_view passPhrase) {
    const std::string bytes = com::ToNarrow(passPhrase);
    // Each byte goes to an even place and is repeated in the odd place after its successor: "abc"
    // gives a, 0, b, a, c, b, then zeros. A shorter phrase stops at the string's terminator, which
    // may be read.
    for (size_t i = 0; i < key_.size() / 2 && bytes[i] != '\0'; ++i) {
        key_[2 * i] = bytes[i];
        if (i > 0) key_[2 * i + 1] = bytes[i - 1];
    }
}

void CIDEAProcessor::Encrypt(IStream* plain, IStream* encrypted) const {
    CStreamArchive input(ArchiveLoad, plain);
    CStreamArchive output(ArchiveStore, encrypted);
    input.Seek(0);
    output.Seek(0);
    DWORD left = input.GetLength();
    // Stored unpadded, so that Decrypt can tell the data from the padding.
    output.Store(left);

    Idea::Encryption cipher(key_.data(), key_.size());
    std::vector<BYTE> buffer(kChunkSize);
    for (bool isLast = false; !isLast;) {
        const DWORD size = std::min(left, kChunkSize);
        left -= size;
        // The file always ends with a block that holds padding, if need be nothing else.
        isLast = size < kChunkSize;
        // 10 bytes become 16, and 16 become 24. An input of exactly one chunk takes a second pass
        // with size 0, which writes 8 bytes of padding.
        const std::span blocks(buffer.data(), isLast ? WholeBlocks(size) + kBlockSize : size);
        ReadPadded(input, size, blocks);
        cipher.ProcessData(blocks.data(), blocks.data(), blocks.size());
        SwapWordBytes(blocks);
        output.WriteBytes(blocks.data(), blocks.size());
    }
    // Cuts off what a longer earlier content would leave behind.
    com::ThrowIfFailed(output.SetLength(output.GetPosition()));
}

void CIDEAProcessor::Decrypt(IStream* encrypted, IStream* plain) const {
    CStreamArchive input(ArchiveLoad, encrypted);
    CStreamArchive output(ArchiveStore, plain);
    input.Seek(0);
    output.Seek(0);

    // The length that the file claims counts only as far as it has whole words.
    const DWORD fileSize = input.GetLength();
    const bool hasLength = fileSize >= sizeof(DWORD);
    // A file of 21 bytes has 17 after the length, of which 16 count.
    DWORD available = hasLength ? (fileSize - sizeof(DWORD)) & ~DWORD{1} : 0;
    // Capped by what is there, so a false length can neither inflate the output nor read past the
    // end.
    DWORD left = hasLength ? std::min(input.Load<DWORD>(), available) : 0;
    com::ThrowIfFailed(output.SetLength(left));

    Idea::Decryption cipher(key_.data(), key_.size());
    std::vector<BYTE> buffer(kChunkSize);
    while (left > 0) {
        const DWORD size = std::min(left, kChunkSize);
        // Rounds up to whole blocks: 10 + 7 is 17, which gives 16.
        const std::span blocks(buffer.data(), WholeBlocks(size + kBlockSize - 1));
        // In a truncated file the last block may be incomplete; zeros fill it, and its plain bytes
        // come out wrong. `available` never falls below `left`, so `present` covers at least
        // `size`.
        const DWORD present = std::min<DWORD>(available, blocks.size());
        ReadPadded(input, present, blocks);
        SwapWordBytes(blocks);
        cipher.ProcessData(blocks.data(), blocks.data(), blocks.size());
        output.WriteBytes(blocks.data(), size);
        available -= present;
        left -= size;
    }
}

}  // namespace vantrel
