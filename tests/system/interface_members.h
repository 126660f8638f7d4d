// The members of the type library's interfaces, and two ways to call any of them.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "com/ptr.h"
#include "com/variant.h"

namespace vantrel::test {

struct Parameter {
    std::wstring name;
    VARTYPE type;  // as it lies on the stack: VT_UNKNOWN for an interface, VT_PTR for any other pointer
};

struct Member {
    // As a script does, with one argument for each of `inputs`. Gives the member's own result.
    HRESULT CallLateBound(IDispatch& object, std::span<const com::Variant> arguments) const;

    // As a compiled caller does. All pointers are null but for those to texts and objects among the
    // arguments, which have the types of `inputs`; without arguments, every input is 0, null or empty.
    HRESULT CallWithNullPointers(IDispatch& object, std::span<const com::Variant> arguments = {}) const;

    std::wstring name;
    MEMBERID id;
    INVOKEKIND kind;
    SHORT vtableOffset;
    std::vector<Parameter> inputs;  // all parameters but the result
    bool hasResult = false;
};

// The interface that an object shows to scripts, with its predecessors.
struct ScriptInterface {
    explicit ScriptInterface(IDispatch& object);

    std::vector<std::wstring> names;
    std::vector<Member> members;
};

std::vector<std::wstring> DualInterfacesOfLibrary();

}  // namespace vantrel::test
