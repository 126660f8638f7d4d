// The object model always answers as it should. To meet one that does not, one object gets a table of
// methods of its own for as long as a ReplacedMethod lives:
//
//     const ReplacedMethod noBytes(product.Get(), &IProductModel::SaveToVariant,
//                                  &IProductModelDb::AddUserPicture, GiveNoBytes);
//
// `object` is the interface through which the library calls it, and `last` that interface's last method.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <vector>

namespace vantrel::test {

class ReplacedMethod {
public:
    ReplacedMethod(void* object, auto method, auto last, auto* replacement)
        : methods_(*static_cast<void***>(object)),
          original_(methods_),
          copy_(original_ - kTypeInformation, original_ + Slot(last) + 1) {
        copy_[kTypeInformation + Slot(method)] = reinterpret_cast<void*>(replacement);
        methods_ = copy_.data() + kTypeInformation;
    }
    ReplacedMethod(const ReplacedMethod&) = delete;
    ReplacedMethod& operator=(const ReplacedMethod&) = delete;
    ~ReplacedMethod() { methods_ = original_; }

private:
    static constexpr size_t kTypeInformation = 2;  // which lies before the methods

    // A pointer to a virtual member holds the offset in the table, plus 1.
    static size_t Slot(auto member) {
        return std::bit_cast<std::array<size_t, 2>>(member)[0] / sizeof(void*);
    }

    void**& methods_;
    void** const original_;
    std::vector<void*> copy_;
};

}  // namespace vantrel::test
