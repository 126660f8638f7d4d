/*
 * Fills a lamp node from one lamp set of a photometric file, and passes its picture, spectrum and
 * photometric object across COM. Plain values go into Node's store under a name, with a language
 * for texts, while the photometric object is a child in the kPhotometry list. The spectrum is
 * stored as two separate arrays that belong together by position.
 */
#include "standins/model/lamp_data.h"

#include "frame/language_table.h"
#include "standins/model/scanner.h"
#include "standins/model/xml.h"

namespace model_standin {
namespace {

constexpr wchar_t kPicture[] = L"Picture";
constexpr wchar_t kWavelengths[] = L"SpectrumWavelengths";
constexpr wchar_t kValues[] = L"SpectrumValues";

// Files give either the index itself or its group.
long ColorRenderingIndexOf(std::wstring_view text) {
    // The groups stand for indices from 20 up, so a smaller number must be a group: "85" gives 85,
    // but "1B" goes on to the table and gives 80.
    if (const double number = LeadingNumber(text).value_or(0); number >= 20) return long(number);
    // The longer names come before their own prefixes. With "1" ahead of "1A", the text "1A" would
    // give 80 instead of 90.
    constexpr std::pair<std::wstring_view, long> kGroups[] = {{L"1A", 90}, {L"1", 80}, {L"2A", 70},
                                                              {L"2", 60},  {L"3", 40}, {L"4", 20}};
    for (const auto& [group, index] : kGroups) {
        if (text.starts_with(group)) return index;
    }
    return 0;
}

}  // namespace

LampData::LampData(const LampSet& lamps) {
    // The count is negative for absolute photometry, and only its size matters here. At least 1
    // also keeps the division of the load valid: -2 becomes 2, and 0 becomes 1.
    const long count = std::max(std::abs(lamps.count), 1);
    Write({L"NrLamps"}, count);
    Write({L"Flux"}, lamps.flux);
    // The file states the load of the whole set, so 2 lamps with 116 W get 58 each and a total of
    // 116.
    Write({L"Load"}, lamps.load / count);
    Write({L"TotalLoad"}, lamps.load);
    Write({L"ColorRenderingIndex"}, ColorRenderingIndexOf(lamps.colourRendering));
    Write({L"LampName", vantrel::kBritishEnglish}, lamps.type);
    Write({L"LampColor", vantrel::kBritishEnglish}, lamps.colour);
}

STDMETHODIMP LampData::SetPictureData(VARIANT* bytes) {
    return com::Guard([&] { return PutValue(*this, kPicture, 0, BytesIn(bytes)); });
}

STDMETHODIMP LampData::GetPictureData(VARIANT* bytes) {
    return com::Guard([&] { return ReturnBytes(Read<com::Bytes>({kPicture}), bytes); });
}

STDMETHODIMP LampData::AttachPhotometricObj(IPhotometricObjModel* photometry) {
    return AddChild(kPhotometry, photometry);
}

STDMETHODIMP LampData::get_LampPhotometricObj(IPhotometricObj** photometry) {
    return GetChildAt(kPhotometry, 0, photometry, kNotFound);
}

STDMETHODIMP LampData::SetSpectrumValues(long count, const long* wavelengths, const double* values) {
    // Checked before anything is stored, so that a missing array cannot leave new wavelengths
    // beside old values.
    if (count > 0 && !values) return E_INVALIDARG;
    RETURN_IF_FAILED(PutArray(*this, kWavelengths, 0, count, wavelengths));
    return PutArray(*this, kValues, 0, count, values);
}

STDMETHODIMP LampData::SpectrumValues(long* count, long** wavelengths, double** values) {
    if (!count || !wavelengths || !values) return E_POINTER;
    long wavelengthCount = 0;
    // Holds the wavelengths until the values have been read as well, so the caller's pointer is
    // set only when both reads succeed.
    com::TaskMemory<long*> first;
    RETURN_IF_FAILED(GetArray(*this, kWavelengths, 0, &wavelengthCount, first.Put()));
    RETURN_IF_FAILED(GetArray(*this, kValues, 0, count, values));
    *wavelengths = first.Detach();
    *count = std::min(*count, wavelengthCount);
    // The shorter array decides the count: 81 wavelengths with 80 values make 80 pairs. An empty
    // spectrum is S_FALSE, which still counts as success.
    return *count > 0 ? S_OK : S_FALSE;
}

STDMETHODIMP LampData::SaveXml(IDispatch* parent, IDispatch* document, IDispatch** node) {
    return AppendXml(*this, L"LampData", {{L"Name", L"LampName"}, {L"Color", L"LampColor"}}, parent, document,
                     node);
}

}  // namespace model_standin
