#pragma once

#include <windows.h>

#include <array>
#include <string_view>

namespace vantrel {

// The cipher of encrypted packages, as docs/file_formats.md describes it. Both directions take the whole of
// their input, replace the whole of their output, and throw com::Error when a stream fails.
class CIDEAProcessor {
public:
    // Only the first eight bytes of the pass phrase count, in the thread's ANSI code page.
    explicit CIDEAProcessor(std::wstring_view passPhrase);

    void Encrypt(IStream* plain, IStream* encrypted) const;

    // Notices neither a wrong key nor a truncated input: the first gives noise, the second less.
    void Decrypt(IStream* encrypted, IStream* plain) const;

private:
    std::array<BYTE, 16> key_{};
};

}  // namespace vantrel
