// What the framework carries: a typed message of named parts. Both classes are plain values; copies are deep.
#pragma once

#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "communication/bytes.h"
#include "communication/message_types.h"

namespace Tessfeld::Communication {

// A received part may carry any other number as well.
enum class MessagePartType : uint32_t { Binary = 4, Int32 = 5, Int64 = 9, String = 17 };

class MessagePart;

// A list, so that a pointer to a part stays good while others come and go.
using MessageParts = std::list<MessagePart>;

class MessagePart {
public:
    MessagePart(std::wstring name, MessagePartType type, Bytes data, uint32_t flags = 0,
                MessageParts children = {});

    const std::wstring& Name() const noexcept { return name_; }
    MessagePartType Type() const noexcept { return type_; }
    uint32_t Flags() const noexcept { return flags_; }
    const Bytes& Data() const noexcept { return data_; }
    const MessageParts& Children() const noexcept { return children_; }

    // These look at the data alone, whatever the type. Data that does not fit gives "Not a string!" or 0.
    std::wstring GetString() const;
    int32_t GetInt() const noexcept;
    int64_t GetInt64() const noexcept;

    // The index counts only the children of that name. Null when there are not that many.
    const MessagePart* FindChild(std::wstring_view name, size_t index = 0) const noexcept;

    // Exactly what the part takes on the wire, with its children.
    size_t GetSerializedSize() const noexcept;

private:
    std::wstring name_;
    MessagePartType type_;
    uint32_t flags_;
    Bytes data_;
    MessageParts children_;
};

// Names are compared exactly, and several parts may share one.
class Message {
public:
    Message() = default;
    explicit Message(MessageType type, uint32_t version = 1, MessageParts parts = {});

    MessageType Type() const noexcept { return type_; }
    uint32_t Version() const noexcept { return version_; }
    const MessageParts& Parts() const noexcept { return parts_; }

    // Each appends a part and returns it. An empty name adds nothing, and gives null.
    const MessagePart* Add(MessagePart part);
    const MessagePart* AddInt(std::wstring name, int32_t value);
    const MessagePart* AddInt64(std::wstring name, int64_t value);
    const MessagePart* AddString(std::wstring name, std::wstring_view text);
    const MessagePart* AddStringLuminaire(std::wstring name);
    const MessagePart* AddBinary(std::wstring name, Bytes data);

    // One string part for each text.
    void AddStrings(const std::wstring& name, const std::vector<std::wstring>& texts);

    // The index counts only the parts of that name. Null when there are not that many.
    const MessagePart* FindPart(std::wstring_view name, size_t index = 0) const noexcept;
    std::vector<const MessagePart*> FindParts(std::wstring_view name) const;

    // The text of the first part of that name, empty without one; and the texts of all of them.
    std::wstring GetString(std::wstring_view name) const;
    std::vector<std::wstring> GetStrings(std::wstring_view name) const;

    void RemoveParts(std::wstring_view name) noexcept;
    void ClearParts() noexcept { parts_.clear(); }

    // A little more than the message takes on the wire.
    size_t GetSerializedSize() const noexcept;

private:
    MessageType type_ = MessageType::None;
    uint32_t version_ = 0;
    MessageParts parts_;
};

}  // namespace Tessfeld::Communication
