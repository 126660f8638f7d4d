// What all eight classes are made of: named values, and lists of child objects. Persisting and copying an
// object therefore need to know nothing of its class.
#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "com/out.h"
#include "com/safe_array.h"

namespace model_standin {

inline constexpr HRESULT kNotFound = com::FromWin32(ERROR_NOT_FOUND);
inline constexpr HRESULT kInvalidIndex = com::FromWin32(ERROR_INVALID_INDEX);

// In the order in which they are stored.
enum List {
    kDataItems,  // of a product, or the sub-items of a data item
    kLights,
    kEmergencyLights,
    kLamps,
    kPhotometry,  // at most one
    kControllers,
    kFilters,
    kRelations,
    kListCount
};

// Also the private interface by which one object of this module knows another.
class Node : public IUnknown {
public:
    // A property's name, and its language, index or kind; 0 where it has only one value.
    struct Key {
        std::wstring name;
        long index = 0;

        auto operator<=>(const Key&) const = default;
    };

    // T is a number, a structure without padding, or a string or vector of such. What was never written, or
    // is of another size, reads as T{}.
    template <class T>
    T Read(const Key& key) const {
        T value{};
        const auto found = values_.find(key);
        if (found == values_.end()) return value;
        if constexpr (requires { value.resize(0); }) value.resize(found->second.size() / sizeof value[0]);
        const auto bytes = BytesOf(value);
        if (bytes.size() == found->second.size()) std::ranges::copy(found->second, bytes.begin());
        return value;
    }

    // An empty string or vector removes the value.
    template <class T>
    void Write(const Key& key, T value) {
        const auto bytes = BytesOf(value);
        if (bytes.empty()) {
            values_.erase(key);
        } else {
            values_[key].assign(bytes.begin(), bytes.end());
        }
    }

    bool Has(const Key& key) const { return values_.contains(key); }

    // In ascending order, the keys whose names begin with `prefix`.
    std::vector<Key> Keys(std::wstring_view prefix) const;
    void Erase(std::wstring_view prefix);

    const std::vector<ComPtr<Node>>& Children(List list) const { return lists_[list]; }

    // Data items and light-emitting objects have one parent: where such an object has one already, a copy of
    // it is added. All other objects are shared by their containers.
    HRESULT AddChild(List list, IUnknown* child) noexcept;
    HRESULT RemoveChild(List list, long index) noexcept;

    template <class I>
    HRESULT GetChildAt(List list, long index, I** child, HRESULT missing = kInvalidIndex) const noexcept {
        RETURN_IF_FAILED(com::Return(ComPtr<Node>(), child));
        return size_t(index) < lists_[list].size() ? com::Return(lists_[list][index], child) : missing;
    }

    Node* Parent() const { return parent_; }

    // This object, then all data items below it, depth first.
    std::vector<const Node*> DataItemTree() const;

    // The values and all children. Equal contents give equal bytes.
    com::Bytes Serialize() const;

    // Fills a new object. Damaged bytes throw com::Error.
    void Deserialize(std::span<const BYTE> bytes);

    // Replaces the contents by those of `other`, which gets the old ones.
    void SwapContents(Node& other) noexcept;

protected:
    ~Node();

private:
    class Reader;

    template <class T>
    static std::span<BYTE> BytesOf(T& value) {
        if constexpr (requires { value.data(); }) {
            return {reinterpret_cast<BYTE*>(value.data()), value.size() * sizeof value[0]};
        } else {
            return {reinterpret_cast<BYTE*>(&value), sizeof value};
        }
    }

    void Attach(List list, ComPtr<Node> child);
    void WriteTo(com::Bytes& out) const;
    void ReadFrom(Reader& in, int depth);

    std::map<Key, com::Bytes> values_;
    std::array<std::vector<ComPtr<Node>>, kListCount> lists_;
    Node* parent_ = nullptr;  // which clears this when it goes
};

// A new object of the class that the list holds.
ComPtr<Node> MakeChild(List list);

}  // namespace model_standin

__CRT_UUID_DECL(model_standin::Node, 0x6C1F0B52, 0x93A7, 0x4E0D, 0xB1, 0x58, 0x2D, 0x7E, 0x40, 0xC9, 0xA6,
                0x13)
