// The types of message that the peers agree on. Only their numbers travel.
#pragma once

#include <cstdint>

namespace Tessfeld::Communication {

// A received message may carry any other number as well.
enum class MessageType : uint32_t {
    None = 0,
    AsyncMessage = 5,
    AsyncMessageReply = 6,
    ConnectionRequest = 10,
    ServerTime = 15,
    ServerPass = 20,
    ClientPass = 30,
    Hello = 100,
    Welcome = 200,
    Reject = 300,
    ClientFromProcessIdRequest = 310,
    ClientFromHashRequest = 311,
    ClientListReply = 320,
    Alive = 400,
    ConnectionClosing = 700,
    ClientExit = 800,
    ServerExit = 900,
    FeatureRequestAll = 1000,
    FeatureRequestAny = 1100,
    FeatureReply = 1300,
    InformationRequest = 1400,
    InformationReply = 1500,
    Acknowledgment = 1800,
    NewMember = 1900,
    MemberLeft = 1910,
    Broadcast = 2000,
    ExitCommand = 2001,
    UnknownData = 10000,
    LampData = 11000,
    ModuleData = 12000,
    LuminaireData = 13000,
    ULDData = 13100,
    LDTData = 13200,
    IESData = 13300,
    M3DData = 14100,
    LightShapingData = 15000,
    LampSelectionData = 16000,
    LampSelectionRequest = 16001,
    PrintData = 17000,
    PrintDataStatus = 17001,
    CalculationRequest = 18000,
    CalculationStatus = 18001,
};

// Whether the receiver answers. This decides, never the flag that a received message carries.
constexpr bool MessageTypeExpectsReply(MessageType type) noexcept {
    using enum MessageType;
    switch (type) {
        case ConnectionRequest:
        case ServerTime:
        case ServerPass:
        case ClientPass:
        case Hello:
        case ClientFromProcessIdRequest:
        case ClientFromHashRequest:
        case FeatureRequestAll:
        case FeatureRequestAny:
        case InformationRequest:
        case LampData:
        case ModuleData:
        case LuminaireData:
        case ULDData:
        case LDTData:
        case IESData:
        case M3DData:
        case LightShapingData:
        case CalculationRequest:
        case CalculationStatus: return true;
        default: return false;
    }
}

}  // namespace Tessfeld::Communication
