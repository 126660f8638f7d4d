// Messages for tests, and a way to compare one with a line of text.
#pragma once

#include <optional>

#include <fmt/format.h>

#include "com/text.h"
#include "communication/message.h"

namespace Tessfeld::Communication {

// One part of each type, and one of an unknown type with flags and a child.
inline Message SampleMessage() {
    Message message(MessageType::ULDData);
    message.AddString(L"ID", L"aü");
    message.AddInt(L"N", -2);
    message.AddInt64(L"L", 0x0102030405060708);
    message.AddBinary(L"B", {0xCA, 0xFE});
    message.Add({L"P", MessagePartType{77}, {}, 3, {{L"C", MessagePartType::Binary, {1}}}});
    return message;
}

inline Message Note(MessageType type, std::wstring_view text) {
    Message message(type);
    message.AddString(L"Text", text);
    return message;
}

// The type's number, then the parts: `100 Name='a' ProcessID=7 AsyncID=1L Data[1024]`.
inline std::string Show(const Message& message) {
    std::string line = std::to_string(static_cast<uint32_t>(message.Type()));
    for (const MessagePart& part : message.Parts()) {
        line += ' ' + com::ToNarrow(part.Name());
        switch (part.Type()) {
            case MessagePartType::String: line += "='" + com::ToNarrow(part.GetString()) + "'"; break;
            case MessagePartType::Int32: line += fmt::format("={}", part.GetInt()); break;
            case MessagePartType::Int64: line += fmt::format("={}L", part.GetInt64()); break;
            default: line += fmt::format("[{}]", part.Data().size());
        }
    }
    return line;
}

inline std::string Show(const std::optional<Message>& message) {
    return message ? Show(*message) : "nothing";
}

}  // namespace Tessfeld::Communication
