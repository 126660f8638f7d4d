#include "system/mutator.h"

#include <vector>

#include "idl/vantrel.h"
#include "storage/package.h"
#include "storage/storage_enum_helper.h"
#include "storage/storage_modes.h"
#include "storage/streams.h"
#include "system/compound_file.h"

namespace vantrel::test {
namespace {

constexpr unsigned kSeed = 0x56414E54;
constexpr size_t kMostChanges = 3;

constexpr DWORD kNumbers[] = {0,          1,          2,          0x7F,       0x80,       0xFF,
                              0x1000,     0xD800,     0xFFFF,     0x10000,    0x04000000, 0x20000000,
                              0x40000000, 0x7FFFFFFF, 0x80000000, 0x80000001, 0xFFFFFFFE, 0xFFFFFFFF};

constexpr std::string_view kWords[] = {
    "0",     "-1",     "65536", "400000000", "2147483647", "-2147483648", "99999999999999999999",
    "1e308", "1e-320", "1e999", "nan",       "inf",        ",",           "\r",
    "\n",    "\"",     "=",     "[",         "%s%n",       "\xF0\x9F",    "\xFF\xFE"};

constexpr const wchar_t* kNames[] = {L"CONTENTS",   L"CONTENTS_46",
                                     L"Product",    L"Config.txt",
                                     L"Default",    L"2057",
                                     L"00000000",   L"00001267",
                                     L"ffffffff",   L" ",
                                     L"Article ",   L"Article 4711",
                                     L"Article -1", L"a 99999999999999999999"};

}  // namespace

Mutator::Mutator(unsigned number) : random_(kSeed + number) {}

std::string Mutator::Bytes(std::string bytes) {
    for (size_t left = 1 + Below(kMostChanges); left > 0; --left) ChangeBytes(bytes);
    return bytes;
}

void Mutator::ChangeBytes(std::string& bytes) {
    // Most formats have their counts and lengths at the start.
    const size_t at = Below(Below(2) ? bytes.size() : std::min<size_t>(bytes.size(), 128));
    const size_t length = 1 + Below(64);
    switch (bytes.empty() ? 0 : Below(9)) {
        case 0: bytes.insert(at, OneOf(kWords)); break;
        case 1: bytes[at] ^= 1 << Below(8); break;
        case 2: bytes[at] = static_cast<char>(random_()); break;
        case 3:
        case 4: {
            const DWORD number = OneOf(kNumbers);
            bytes.replace(at, sizeof number, reinterpret_cast<const char*>(&number), sizeof number);
            break;
        }
        case 5: {
            constexpr char kBlanks[] = " \t\r\n=";
            const size_t word = bytes.find_last_of(kBlanks, at) + 1;
            bytes.replace(word, bytes.find_first_of(kBlanks, word) - word, OneOf(kWords));
            break;
        }
        case 6: bytes.erase(at, length); break;
        case 7: {
            const std::string piece = bytes.substr(at, length);
            for (size_t left = 1 + Below(100); left > 0; --left) bytes.insert(at, piece);
            break;
        }
        default: bytes.resize(at);
    }
}

std::string Mutator::Elements(std::string compoundFile) {
    return EditCompoundFile(compoundFile, [&](IStorage& root) {
        for (size_t left = 1 + Below(kMostChanges); left > 0; --left) ChangeElement(root);
    });
}

void Mutator::ChangeElement(IStorage& parent) {
    std::vector<std::pair<std::wstring, DWORD>> elements;
    std::pair<std::wstring, DWORD> next;
    for (CStorageEnumHelper walk(&parent); walk.Next(next.first, next.second);) elements.push_back(next);
    if (elements.empty()) return;

    const auto [name, type] = OneOf(elements);
    ComPtr<IStorage> storage;
    ComPtr<IStream> stream;
    switch (Below(12)) {
        case 0: return Require(parent.DestroyElement(name.c_str()));
        case 1: parent.RenameElement(name.c_str(), OneOf(kNames)); return;  // unless that name is taken
        case 2: return Require(parent.SetClass(Below(2) ? CLSID_NULL : CLSID_SLDHelper));
        case 3:
            Require(parent.DestroyElement(name.c_str()));
            return Require(type == STGTY_STREAM
                               ? parent.CreateStorage(name.c_str(), kCreateMode, 0, 0, &storage)
                               : parent.CreateStream(name.c_str(), kCreateMode, 0, 0, &stream));
        default:
            if (type == STGTY_STREAM) return ChangeStream(parent, name);
            Require(OpenSubStorage(name, &parent, storage, false));
            return ChangeElement(*storage.Get());
    }
}

void Mutator::ChangeStream(IStorage& parent, const std::wstring& name) {
    ComPtr<IStream> stream;
    Require(OpenStorageStream(name, &parent, stream, false));
    const std::string bytes = Bytes(BytesOf(stream));
    Require(parent.CreateStream(name.c_str(), kCreateMode, 0, 0, &stream));
    Require(stream->Write(bytes.data(), bytes.size(), nullptr));
}

}  // namespace vantrel::test
