// The features that a client can offer or ask about. They travel as these texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tessfeld::Communication {

using Features = std::vector<std::wstring>;

// Arrays rather than views, because an array converts implicitly to both std::wstring and
// std::wstring_view. The table below uses these same constants, so the spellings cannot drift
// apart.
inline constexpr wchar_t kAcceptULD[] = L"AcceptULD";
inline constexpr wchar_t kOfferULD[] = L"OfferULD";

// Peers know a feature by its exact text, so changing an entry breaks the agreement with those
// that use the old one.
inline constexpr std::wstring_view kFeatureTable[] = {
    L"AcceptLuminaire",
    L"OfferLuminaire",
    L"AcceptLightShapingPart",
    L"OfferLightShapingPart",
    L"AcceptLamp",
    L"OfferLamp",
    L"AcceptModule",
    L"OfferModule",
    L"AcceptM3D",
    L"OfferM3D",
    L"AcceptM4D",
    L"OfferM4D",
    kAcceptULD,
    kOfferULD,
    L"AcceptLDT",
    L"OfferLDT",
    L"AcceptIES",
    L"OfferIES",
    L"AcceptPrintData",
    L"OfferPrintData",
    L"SaveLuminaire",
    L"SaveLightShapingPart",
    L"SaveLamp",
    L"SaveModule",
    L"SendCalculationStatus",
    L"AcceptCalculationStatus",
    L"SendCalculationRequest",
    L"AcceptCalculationRequest",
    L"Broadcast",
    L"SetServerTime",
    L"SendExitCommand",
};

}  // namespace Tessfeld::Communication
