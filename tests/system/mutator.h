#pragma once

#include <random>
#include <string>

#include "com/ptr.h"

namespace vantrel::test {

// Damages good samples. The same number gives the same damage, on any machine.
class Mutator {
public:
    explicit Mutator(unsigned number);

    // A few changes of the kinds that break parsers: flipped bits, extreme numbers in binary and as text, and
    // pieces that are lost or repeated.
    std::string Bytes(std::string bytes);

    // Changes the name, kind, class or bytes of elements, and leaves a sound compound file round them. The
    // sectors are the system's to read, and Wine follows their damaged links for ever.
    std::string Elements(std::string compoundFile);

private:
    size_t Below(size_t limit) { return limit == 0 ? 0 : random_() % limit; }

    template <class Choices>
    auto OneOf(const Choices& choices) {
        return choices[Below(std::size(choices))];
    }

    void ChangeBytes(std::string& bytes);
    void ChangeElement(IStorage& parent);
    void ChangeStream(IStorage& parent, const std::wstring& name);

    std::mt19937 random_;
};

}  // namespace vantrel::test
