// Bytes, the streams that hold them, and the failures of archives.
#pragma once

#include <shlwapi.h>

#include <string>
#include <string_view>

#include "storage/archive.h"
#include "support/objects.h"

namespace vantrel::test {

// Two digits a byte; blanks may stand between bytes.
inline std::string FromHex(std::string_view hex) {
    std::string bytes;
    for (size_t at = 0; (at = hex.find_first_not_of(' ', at)) != hex.npos; at += 2) {
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(at, 2)), nullptr, 16));
    }
    return bytes;
}

// It stands at its start.
inline ComPtr<IStream> StreamOf(std::string_view bytes = "") {
    ComPtr<IStream> stream;
    Require(CreateStreamOnHGlobal(nullptr, TRUE, &stream));
    Require(stream->Write(bytes.data(), bytes.size(), nullptr));
    Require(IStream_Reset(stream.Get()));
    return stream;
}

inline std::string BytesOf(const ComPtr<IStream>& stream) {
    ULARGE_INTEGER size{};
    Require(IStream_Size(stream.Get(), &size));
    Require(IStream_Reset(stream.Get()));
    std::string bytes(size.LowPart, '\0');
    Require(stream->Read(bytes.data(), bytes.size(), nullptr));
    return bytes;
}

// The code of the CArchiveBaseException that the step throws, or S_OK.
template <class Step>
HRESULT Thrown(Step step) {
    try {
        step();
        return S_OK;
    } catch (const CArchiveBaseException& exception) {
        return exception.Code();
    }
}

}  // namespace vantrel::test
