#include "system/interface_members.h"

#include "com/scope_exit.h"
#include "support/objects.h"

namespace vantrel::test {
namespace {

TYPEATTR AttributesOf(ITypeInfo& type) {
    TYPEATTR* attributes = nullptr;
    Require(type.GetTypeAttr(&attributes));
    const com::ScopeExit release([&] { type.ReleaseTypeAttr(attributes); });
    return *attributes;
}

std::wstring NameOf(ITypeInfo& type) {
    com::Bstr name;
    Require(type.GetDocumentation(MEMBERID_NIL, name.Put(), nullptr, nullptr, nullptr));
    return std::wstring(name.View());
}

// Index 0 is an interface's base, and -1 the vtable side of a dual one.
ComPtr<ITypeInfo> Related(const ComPtr<ITypeInfo>& type, int index) {
    return Get(type, &ITypeInfo::GetRefTypeInfo, Get(type, &ITypeInfo::GetRefTypeOfImplType, index));
}

VARTYPE StackType(VARTYPE declared) {
    switch (declared) {
        case VT_USERDEFINED: return VT_I4;  // an enumeration or a colour
        case VT_DISPATCH: return VT_UNKNOWN;
        default: return declared;
    }
}

Member Describe(ITypeInfo& type, UINT index) {
    FUNCDESC* function = nullptr;
    Require(type.GetFuncDesc(index, &function));
    const com::ScopeExit release([&] { type.ReleaseFuncDesc(function); });

    // The member's name comes first. The value of a property that is put may have none.
    std::vector<BSTR> rawNames(1 + function->cParams);
    UINT count = 0;
    Require(type.GetNames(function->memid, rawNames.data(), rawNames.size(), &count));
    std::vector<com::Bstr> names(rawNames.size());
    for (UINT i = 0; i < count; ++i) names[i].Reset(rawNames[i]);

    Member member{std::wstring(names[0].View()), function->memid, function->invkind, function->oVft, {}};
    for (SHORT i = 0; i < function->cParams; ++i) {
        const ELEMDESC& parameter = function->lprgelemdescParam[i];
        if (parameter.paramdesc.wParamFlags & PARAMFLAG_FRETVAL) {
            member.hasResult = true;
        } else {
            member.inputs.push_back({std::wstring(names[i + 1].View()), StackType(parameter.tdesc.vt)});
        }
    }
    return member;
}

}  // namespace

HRESULT Member::CallLateBound(IDispatch& object, std::span<const com::Variant> arguments) const {
    std::vector<com::Variant> reversed(arguments.rbegin(), arguments.rend());
    DISPID value = DISPID_PROPERTYPUT;
    const bool isPut = kind & (INVOKE_PROPERTYPUT | INVOKE_PROPERTYPUTREF);
    DISPPARAMS parameters{reversed.data(), &value, reversed.size(), isPut};
    com::Variant result;
    EXCEPINFO exception{};
    const HRESULT outcome =
        object.Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, kind, &parameters, &result, &exception, nullptr);
    return outcome == DISP_E_EXCEPTION ? exception.scode : outcome;
}

HRESULT Member::CallWithNullPointers(IDispatch& object, std::span<const com::Variant> arguments) const {
    std::vector<VARTYPE> types;
    for (const Parameter& input : inputs)
        types.push_back(input.type == VT_PTR ? VARTYPE{VT_UNKNOWN} : input.type);
    if (hasResult) types.push_back(VT_UNKNOWN);

    std::vector<com::Variant> values(types.size());
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (inputs[i].type != VT_PTR) values[i] = arguments[i];
    }
    std::vector<VARIANT*> addresses;
    for (com::Variant& value : values) addresses.push_back(&value);

    com::Variant result;
    Require(DispCallFunc(&object, vtableOffset, CC_STDCALL, VT_ERROR, types.size(), types.data(),
                         addresses.data(), &result));
    return result.scode;
}

ScriptInterface::ScriptInterface(IDispatch& object) {
    ComPtr<ITypeInfo> type;
    Require(object.GetTypeInfo(0, LOCALE_USER_DEFAULT, &type));
    for (; AttributesOf(*type.Get()).guid != IID_IDispatch; type = Related(type, 0)) {
        if (AttributesOf(*type.Get()).typekind == TKIND_DISPATCH) type = Related(type, -1);
        names.push_back(NameOf(*type.Get()));
        for (UINT i = 0; i < AttributesOf(*type.Get()).cFuncs; ++i)
            members.push_back(Describe(*type.Get(), i));
    }
}

std::vector<std::wstring> DualInterfacesOfLibrary() {
    const ComPtr<ITypeLib> library = com::ModuleTypeLibrary();
    std::vector<std::wstring> names;
    for (UINT i = 0; i < library->GetTypeInfoCount(); ++i) {
        const auto type = Get(library, &ITypeLib::GetTypeInfo, i);
        if (AttributesOf(*type.Get()).wTypeFlags & TYPEFLAG_FDUAL) names.push_back(NameOf(*type.Get()));
    }
    return names;
}

}  // namespace vantrel::test
