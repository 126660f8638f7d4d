/*
 * Keeps an object as a map of named byte values plus fixed lists of child objects, and turns such
 * a tree into one block of bytes and back. Serialize lets WriteTo recurse over the tree and then
 * puts a version and a checksum in front. Deserialize checks both before ReadFrom rebuilds the
 * tree through Reader, MakeChild and Attach. The parent pointer is a plain one without a
 * reference, so attaching, removing, swapping and destroying each have to keep it right.
 */
#include "standins/model/node.h"

#include <shlwapi.h>

namespace model_standin {
namespace {

// The stored bytes are this, a checksum of the rest, and the object.
constexpr DWORD kFormatVersion = 1;

// Keeps hostile bytes from using up the stack.
constexpr int kMaxDepth = 100;

// Decides where Attach sets the parent pointer, and so which children AddChild has to copy when
// they are added a second time.
bool HasParent(List list) {
    return list == kDataItems || list == kLights || list == kEmergencyLights;
}

DWORD Checksum(std::span<const BYTE> bytes) {
    DWORD sum = 0;
    com::ThrowIfFailed(
        HashData(const_cast<BYTE*>(bytes.data()), bytes.size(), reinterpret_cast<BYTE*>(&sum), sizeof sum));
    return sum;
}

// Lowest byte first: 0x01020304 is stored as 04 03 02 01, which Reader::Number copies straight
// back into a DWORD.
void Append(com::Bytes& out, DWORD number) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(BYTE(number >> shift));
}

// The length in front counts bytes, not characters, and Reader::Block relies on that.
void Append(com::Bytes& out, std::span<const BYTE> bytes) {
    Append(out, bytes.size());
    out.insert(out.end(), bytes.begin(), bytes.end());
}

void Check(bool sound) {
    if (!sound) throw com::Error(STG_E_DOCFILECORRUPT);
}

}  // namespace

class Node::Reader {
public:
    explicit Reader(std::span<const BYTE> bytes) : rest_(bytes) {}

    std::span<const BYTE> Rest() const { return rest_; }

    DWORD Number() {
        DWORD number = 0;
        std::ranges::copy(Take(sizeof number), BytesOf(number).begin());
        return number;
    }

    template <class Container>
    Container Block() {
        const auto bytes = Take(Number());
        Container block(bytes.size() / sizeof(typename Container::value_type), 0);
        // The division above rounds down. Five bytes read as a wstring make two characters, or
        // four bytes, so a length that is no multiple of the element size is refused here.
        Check(BytesOf(block).size() == bytes.size());
        std::ranges::copy(bytes, BytesOf(block).begin());
        return block;
    }

private:
    std::span<const BYTE> Take(size_t count) {
        // Must come before subspan and first, whose behaviour is undefined beyond the end.
        Check(count <= rest_.size());
        return std::exchange(rest_, rest_.subspan(count)).first(count);
    }

    std::span<const BYTE> rest_;
};

Node::~Node() {
    // A child can outlive this node through references held elsewhere, and would otherwise keep a
    // dangling parent pointer.
    for (const auto& list : lists_) {
        for (const auto& child : list) child->parent_ = nullptr;
    }
}

std::vector<Node::Key> Node::Keys(std::wstring_view prefix) const {
    std::vector<Key> keys;
    for (const auto& [key, value] : values_) {
        if (key.name.starts_with(prefix)) keys.push_back(key);
    }
    return keys;
}

void Node::Erase(std::wstring_view prefix) {
    // Keys returns copies, so erasing does not disturb the map while it is being walked.
    for (const Key& key : Keys(prefix)) values_.erase(key);
}

HRESULT Node::AddChild(List list, IUnknown* child) noexcept {
    return com::Guard([&] {
        if (!child) return E_POINTER;
        ComPtr<Node> node = com::TryAs<Node>(child);
        if (!node) return E_NOINTERFACE;
        // Refuses this node itself and what lies above it. A node below itself would send WriteTo
        // and DataItemTree into endless recursion.
        for (const Node* ancestor = this; ancestor; ancestor = ancestor->parent_) {
            if (ancestor == node.Get()) return E_INVALIDARG;
        }

        // The original stays with its first parent. The copy is filled before it is attached, so a
        // failure in between leaves this node unchanged.
        if (node->parent_) {
            const com::Bytes contents = node->Serialize();
            node = MakeChild(list);
            node->Deserialize(contents);
        }
        Attach(list, node);
        return S_OK;
    });
}

void Node::Attach(List list, ComPtr<Node> child) {
    if (list == kPhotometry) lists_[list].clear();
    lists_[list].push_back(child);
    if (HasParent(list)) child->parent_ = this;
}

HRESULT Node::RemoveChild(List list, long index) noexcept {
    // The cast turns a negative index into a huge one, so one comparison covers both ends.
    if (size_t(index) >= lists_[list].size()) return kInvalidIndex;
    // Comes before the erase, which may release the last reference to the child.
    lists_[list][index]->parent_ = nullptr;
    lists_[list].erase(lists_[list].begin() + index);
    return S_OK;
}

std::vector<const Node*> Node::DataItemTree() const {
    std::vector<const Node*> tree{this};
    for (const auto& item : lists_[kDataItems]) std::ranges::copy(item->DataItemTree(), back_inserter(tree));
    return tree;
}

void Node::SwapContents(Node& other) noexcept {
    values_.swap(other.values_);
    lists_.swap(other.lists_);
    // The children have changed places but still point to their old owner. Shared ones have no
    // parent and stay that way, and the two nodes keep their own parents.
    for (Node* owner : {this, &other}) {
        for (const auto& list : owner->lists_) {
            for (const auto& child : list) {
                if (child->parent_) child->parent_ = owner;
            }
        }
    }
}

com::Bytes Node::Serialize() const {
    com::Bytes bytes;
    WriteTo(bytes);
    com::Bytes header;
    Append(header, kFormatVersion);
    Append(header, Checksum(bytes));
    bytes.insert(bytes.begin(), header.begin(), header.end());
    return bytes;
}

void Node::Deserialize(std::span<const BYTE> bytes) {
    Reader in(bytes);
    Check(in.Number() == kFormatVersion);
    const DWORD checksum = in.Number();
    Check(checksum == Checksum(in.Rest()));
    ReadFrom(in, 0);
    Check(in.Rest().empty());
}

void Node::WriteTo(com::Bytes& out) const {
    Append(out, values_.size());
    for (const auto& [key, value] : values_) {
        // BytesOf gives writable bytes, which a key inside the map cannot offer, hence the copy.
        std::wstring name = key.name;
        Append(out, BytesOf(name));
        Append(out, key.index);
        Append(out, value);
    }
    for (const auto& list : lists_) {
        Append(out, list.size());
        for (const auto& child : list) child->WriteTo(out);
    }
}

void Node::ReadFrom(Reader& in, int depth) {
    // The root has depth 0, so levels 0 to 99 are read and the next one throws.
    Check(depth < kMaxDepth);
    for (DWORD left = in.Number(); left > 0; --left) {
        // Braces evaluate from left to right, so the name is read before the index, as WriteTo
        // wrote them.
        const Key key{in.Block<std::wstring>(), long(in.Number())};
        values_[key] = in.Block<com::Bytes>();
    }
    // No list carries a tag. Its position alone tells what it holds, which makes the order of List
    // part of the stored format.
    for (int list = 0; list < kListCount; ++list) {
        for (DWORD left = in.Number(); left > 0; --left) {
            const ComPtr<Node> child = MakeChild(List(list));
            child->ReadFrom(in, depth + 1);
            Attach(List(list), child);
        }
    }
}

}  // namespace model_standin
