/*
 * Writes a message depth first into one buffer and reads it back with a cursor that checks bounds.
 * Parts recurse into their children in both directions, and the order of the fields must be the
 * same in both. Read errors travel as an exception up to the public functions, which turn them
 * into false or a substitute text.
 */
#include "communication/message_format.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "communication/attempt.h"

namespace Tessfeld::Communication {
namespace {

// Has its own type so that DecodeString can catch bad data alone and let a failed allocation pass.
struct ReadError : std::runtime_error {
    ReadError() : runtime_error("Lesen von Daten fehlgeschlagen!") {}
};

// Reads in place. A length is held against what remains before anything is allocated for it.
class BinaryReader {
public:
    explicit BinaryReader(ByteView bytes) noexcept : rest_(bytes) {}

    // Returns a view into the original bytes, which must outlive it. With 10 bytes left, Read(4)
    // gives the first 4 and leaves 6.
    ByteView Read(uint64_t size) {
        if (size > rest_.size()) throw ReadError();
        return std::exchange(rest_, rest_.subspan(size)).first(size);
    }

    template <class Number>
    Number ReadNumber() {
        Number value{};
        std::ranges::copy(Read(sizeof value), WritableBytesOf(&value).begin());
        return value;
    }

    std::wstring ReadString() {
        // The length counts characters, and the product is taken in 64 bits. With a two-byte
        // wchar_t, 0x80000001 characters would wrap to 2 bytes in 32 bits; here they are
        // 4,294,967,298 and are refused.
        const ByteView units = Read(uint64_t{ReadNumber<uint32_t>()} * sizeof(wchar_t));
        std::wstring text(units.size() / sizeof(wchar_t), L'\0');
        std::ranges::copy(units, WritableBytesOf(text.data(), text.size()).begin());
        return text;
    }

private:
    ByteView rest_;
};

MessageParts ReadParts(BinaryReader& reader, int level) {
    const auto count = reader.ReadNumber<int32_t>();
    // The parts of the message are level 1. A part at level 64 still has its child count read at
    // level 65, so a count of zero must pass there.
    if (count > 0 && level > kMaxPartLevels) throw ReadError();

    MessageParts parts;
    // A negative count reads as no parts.
    for (int32_t i = 0; i < count; ++i) {
        reader.Read(sizeof(uint32_t));  // the total size, which the other fields imply
        std::wstring name = reader.ReadString();
        const auto type = reader.ReadNumber<MessagePartType>();
        const auto flags = reader.ReadNumber<uint32_t>();
        const ByteView data = reader.Read(reader.ReadNumber<uint32_t>());
        MessageParts children = ReadParts(reader, level + 1);
        // Dropped only now, when its data and children have been consumed; leaving earlier would
        // put the reader out of step for the parts that follow.
        if (name.empty()) continue;
        parts.emplace_back(std::move(name), type, Bytes(data.begin(), data.end()), flags,
                           std::move(children));
    }
    return parts;
}

void WriteString(Bytes& out, std::wstring_view text) {
    AppendNumber<uint32_t>(out, text.size());
    Append(out, BytesOf(text.data(), text.size()));
}

void WriteParts(Bytes& out, const MessageParts& parts) {
    AppendNumber<uint32_t>(out, parts.size());
    for (const MessagePart& part : parts) {
        // Includes the children and these four bytes themselves.
        AppendNumber<uint32_t>(out, part.GetSerializedSize());
        WriteString(out, part.Name());
        AppendNumber(out, static_cast<uint32_t>(part.Type()));
        AppendNumber(out, part.Flags());
        AppendNumber<uint32_t>(out, part.Data().size());
        Append(out, part.Data());
        WriteParts(out, part.Children());
    }
}

}  // namespace

bool SerializeMessage(const Message& message, Bytes& bytes) noexcept {
    bytes = Attempt([&] {
        Bytes out;
        // Reserving inside the attempt means that a failed allocation is reported as false as
        // well.
        out.reserve(message.GetSerializedSize());
        AppendNumber(out, static_cast<uint32_t>(message.Type()));
        AppendNumber<uint8_t>(out, MessageTypeExpectsReply(message.Type()));
        AppendNumber(out, message.Version());
        WriteParts(out, message.Parts());
        return out;
    });
    // Even a message without parts has 13 bytes, so empty can only mean failure.
    return !bytes.empty();
}

bool DeserializeMessage(ByteView bytes, Message& message) noexcept {
    Message read;
    const bool complete = Attempt([&] {
        BinaryReader reader(bytes);
        const auto type = reader.ReadNumber<MessageType>();
        reader.Read(1);  // the reply flag: our own table decides
        const auto version = reader.ReadNumber<uint32_t>();
        // Assigned once all parts are read, so a failure midway leaves the default message and not
        // half of one. Bytes after the last part are ignored.
        read = Message(type, version, ReadParts(reader, 1));
        return true;
    });
    message = std::move(read);
    return complete;
}

Bytes EncodeString(std::wstring_view text) {
    Bytes data;
    // The text carries its own length inside the data: "Hi" takes 4 + 4 = 8 bytes with a two-byte
    // wchar_t.
    WriteString(data, text);
    return data;
}

std::wstring DecodeString(ByteView data) {
    try {
        // Empty data lacks even the length and so fails, while a length of zero gives an empty
        // text.
        return BinaryReader(data).ReadString();
    } catch (const ReadError&) {
        return L"Not a string!";
    }
}

}  // namespace Tessfeld::Communication
