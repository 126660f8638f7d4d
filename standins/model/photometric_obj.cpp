/*
 * Takes in a photometric file from a path or a VARIANT and gives it back as bytes or as a drawn
 * diagram. Both ways in end in LoadBytes, which decodes the text, tries the IES parser and then
 * the EULUMDAT one, and stores either normalised EULUMDAT text or the file's own bytes.
 * PhotometricData returns whichever of the two is there, while Parse and GetDiagram work from the
 * EULUMDAT text alone.
 */
#include "standins/model/photometric_obj.h"

#include <shlwapi.h>

#include "com/text.h"
#include "standins/model/files.h"
#include "standins/model/polar_diagram.h"
#include "standins/model/scanner.h"

namespace model_standin {
namespace {

// An object has one of the two at most.
constexpr wchar_t kEulumdat[] = L"Eulumdat";
constexpr wchar_t kCarried[] = L"Carried";

bool IsUtf16(std::string_view bytes) {
    return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
}

// By the byte-order mark. Without one, what is valid UTF-8 is hardly anything else.
std::wstring Decode(std::string_view bytes) {
    if (IsUtf16(bytes)) {
        // Where the high byte sits in each pair. After FF FE the bytes 41 00 have it second,
        // giving 0x0041, the letter A.
        const size_t high = bytes.front() == '\xFF' ? 1 : 0;
        std::wstring text;
        // Starts behind the mark and drops an odd byte at the end.
        for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
            text += wchar_t(BYTE(bytes[i + high]) << 8 | BYTE(bytes[i + 1 - high]));
        }
        return text;
    }
    if (bytes.starts_with("\xEF\xBB\xBF")) return com::ToWide(bytes.substr(3), CP_UTF8);
    // With MB_ERR_INVALID_CHARS the call returns 0 as soon as one sequence is malformed, which
    // leaves the thread's ANSI code page.
    const bool isUtf8 =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(), bytes.size(), nullptr, 0);
    return com::ToWide(bytes, isUtf8 ? CP_UTF8 : CP_THREAD_ACP);
}

bool IsCarriedFormat(std::wstring_view text) {
    return Trim(text).starts_with(L'<') || text.find(L"CIBSE/1") != text.npos ||
           text.find(L"LTLI") != text.npos;
}

}  // namespace

std::optional<Photometry> PhotometricObj::Parse() const {
    return ParseEulumdat(Read<std::wstring>({kEulumdat}));
}

HRESULT PhotometricObj::LoadBytes(const com::Bytes& bytes) {
    std::string file(bytes.begin(), bytes.end());
    const std::wstring text = Decode(file);
    std::optional<Photometry> photometry = ParseIes(text);
    if (!photometry) photometry = ParseEulumdat(text);

    // A catalogue hands back as UTF-16 what it was given in the ANSI code page.
    if (IsUtf16(file)) file = com::ToNarrow(text);
    // Nothing has been written yet, so a refused file leaves the earlier contents in place.
    if (!photometry && !IsCarriedFormat(Decode(file))) return com::FromWin32(ERROR_INVALID_DATA);

    Write({kEulumdat}, photometry ? FormatEulumdat(*photometry) : L"");
    Write({kCarried}, photometry ? "" : file);
    return S_OK;
}

STDMETHODIMP PhotometricObj::LoadFile(BSTR path) {
    return com::Guard([&] {
        RETURN_IF_FAILED(LoadBytes(ReadWholeFile(path)));
        // Reached only once the bytes are accepted, so the name does not change on a failed load.
        // Only the part after the last backslash is kept.
        return put_PhotometricFileName(com::Bstr(PathFindFileNameW(path)).Get());
    });
}

STDMETHODIMP PhotometricObj::LoadFromVariant(VARIANT* bytes) {
    return com::Guard([&] { return LoadBytes(BytesIn(bytes)); });
}

STDMETHODIMP PhotometricObj::PhotometricData(long format, VARIANT* bytes) {
    return com::Guard([&] {
        if (format != PHOTOMETRYFORMAT_EULUMDAT) return E_INVALIDARG;
        // At most one of the two values exists, so joining them yields the one that does.
        const std::string file =
            com::ToNarrow(Read<std::wstring>({kEulumdat})) + Read<std::string>({kCarried});
        RETURN_IF_FAILED(ReturnBytes(com::Bytes(file.begin(), file.end()), bytes));
        return file.empty() ? S_FALSE : S_OK;
    });
}

STDMETHODIMP PhotometricObj::GetDiagram(long format, long type, VARIANT* bytes) {
    return com::Guard([&] {
        if (format != DIAGRAMFORMAT_PNG || type != DIAGRAMTYPE_POLAR) return E_INVALIDARG;
        const std::optional<Photometry> photometry = Parse();
        // Also the answer for a carried format, which has no parsed photometry to draw.
        if (!photometry) return kNotFound;
        const ComPtr<IStream> png = MemoryStream();
        RETURN_IF_FAILED(WritePolarDiagram(*photometry, *png.Get()));
        return ReturnBytes(ReadStream(*png.Get()), bytes);
    });
}

}  // namespace model_standin
