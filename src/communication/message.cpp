/*
 * Holds messages as lists of named parts whose values are kept as encoded bytes. The typed adders
 * encode a value and pass through one append, while the getters find a part by name and decode its
 * bytes. Sizes are summed recursively over the tree of parts, and the serializer relies on them,
 * so they must follow the wire layout.
 */
#include "communication/message.h"

#include <cstring>
#include <utility>

#include "communication/message_format.h"

namespace Tessfeld::Communication {
namespace {

const MessagePart* Find(const MessageParts& parts, std::wstring_view name, size_t index) noexcept {
    for (const MessagePart& part : parts) {
        // The index falls only on a matching name. For "A" with index 1 in A, B, A, the first A
        // lowers it to 0, B leaves it alone, and the last A is returned.
        if (part.Name() == name && index-- == 0) return &part;
    }
    return nullptr;
}

size_t SerializedSize(const MessageParts& parts) noexcept {
    size_t size = 0;
    for (const MessagePart& part : parts) size += part.GetSerializedSize();
    return size;
}

template <class Number>
Bytes EncodeInt(Number value) {
    const ByteView bytes = BytesOf(&value);
    return {bytes.begin(), bytes.end()};
}

template <class Number>
Number DecodeInt(ByteView data) noexcept {
    Number value = 0;
    // Any other size leaves 0, so the eight bytes of an Int64 read as an Int32 are not cut short
    // but give 0. Copying avoids any demand on alignment.
    if (data.size() == sizeof value) std::memcpy(&value, data.data(), sizeof value);
    return value;
}

}  // namespace

MessagePart::MessagePart(std::wstring name, MessagePartType type, Bytes data, uint32_t flags,
                         MessageParts children)
    : name_(std::move(name)),
      type_(type),
      flags_(flags),
      data_(std::move(data)),
      children_(std::move(children)) {}

std::wstring MessagePart::GetString() const {
    return DecodeString(data_);
}

int32_t MessagePart::GetInt() const noexcept {
    return DecodeInt<int32_t>(data_);
}

int64_t MessagePart::GetInt64() const noexcept {
    return DecodeInt<int64_t>(data_);
}

const MessagePart* MessagePart::FindChild(std::wstring_view name, size_t index) const noexcept {
    return Find(children_, name, index);
}

size_t MessagePart::GetSerializedSize() const noexcept {
    // Total size, name length, type, flags, data size and child count. An Int32 part named "Id"
    // takes 24 + 4 + 4 = 32 bytes with a two-byte wchar_t. A change here must go with ReadParts
    // and WriteParts.
    constexpr size_t kFixedFields = 6 * sizeof(uint32_t);
    return kFixedFields + name_.size() * sizeof(wchar_t) + data_.size() + SerializedSize(children_);
}

Message::Message(MessageType type, uint32_t version, MessageParts parts)
    : type_(type), version_(version), parts_(std::move(parts)) {}

const MessagePart* Message::Add(MessagePart part) {
    // Nameless parts are refused because the reader drops them on arrival. The returned pointer
    // lasts until the part is removed or its message is destroyed.
    return part.Name().empty() ? nullptr : &parts_.emplace_back(std::move(part));
}

const MessagePart* Message::AddInt(std::wstring name, int32_t value) {
    return Add({std::move(name), MessagePartType::Int32, EncodeInt(value)});
}

const MessagePart* Message::AddInt64(std::wstring name, int64_t value) {
    return Add({std::move(name), MessagePartType::Int64, EncodeInt(value)});
}

const MessagePart* Message::AddString(std::wstring name, std::wstring_view text) {
    return Add({std::move(name), MessagePartType::String, EncodeString(text)});
}

const MessagePart* Message::AddStringLuminaire(std::wstring name) {
    return AddString(std::move(name), L"Luminaire");
}

const MessagePart* Message::AddBinary(std::wstring name, Bytes data) {
    return Add({std::move(name), MessagePartType::Binary, std::move(data)});
}

void Message::AddStrings(const std::wstring& name, const std::vector<std::wstring>& texts) {
    for (const std::wstring& text : texts) AddString(name, text);
}

const MessagePart* Message::FindPart(std::wstring_view name, size_t index) const noexcept {
    return Find(parts_, name, index);
}

// Keeps the order of the parts. The pointers refer into this message, so they must not be used
// after those parts are removed.
std::vector<const MessagePart*> Message::FindParts(std::wstring_view name) const {
    std::vector<const MessagePart*> found;
    for (const MessagePart& part : parts_) {
        if (part.Name() == name) found.push_back(&part);
    }
    return found;
}

std::wstring Message::GetString(std::wstring_view name) const {
    const MessagePart* part = FindPart(name);
    // A missing part gives an empty text, but a part that holds no string gives "Not a string!",
    // so the two cases can be told apart.
    return part ? part->GetString() : std::wstring();
}

std::vector<std::wstring> Message::GetStrings(std::wstring_view name) const {
    std::vector<std::wstring> texts;
    for (const MessagePart* part : FindParts(name)) texts.push_back(part->GetString());
    return texts;
}

void Message::RemoveParts(std::wstring_view name) noexcept {
    // Pointers to the removed parts become invalid; those to the remaining parts stay good.
    parts_.remove_if([&](const MessagePart& part) { return part.Name() == name; });
}

size_t Message::GetSerializedSize() const noexcept {
    // The real header takes 13 bytes: type 4, reply flag 1, version 4 and part count 4. The total
    // is used to reserve the output, so a little too much is harmless.
    constexpr size_t kRoomForHeader = 16;
    return kRoomForHeader + SerializedSize(parts_);
}

}  // namespace Tessfeld::Communication
