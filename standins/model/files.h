// Whole files and streams. Everything here throws com::Error.
#pragma once

#include "com/ptr.h"
#include "com/safe_array.h"

namespace model_standin {

// On a copy of the bytes.
ComPtr<IStream> MemoryStream(std::span<const BYTE> bytes = {});

// From the start, wherever the stream stands.
com::Bytes ReadStream(IStream& stream);

com::Bytes ReadWholeFile(const wchar_t* path);
void WriteWholeFile(const wchar_t* path, std::span<const BYTE> bytes);

// Compound files in memory. What is written into the new one is in `bytes` once it is released; the bytes
// must outlive the storage in both cases.
ComPtr<IStorage> CreateCompoundFile(com::Bytes& bytes);
ComPtr<IStorage> OpenCompoundFile(com::Bytes& bytes);
bool IsCompoundFile(std::span<const BYTE> bytes);

}  // namespace model_standin
