#pragma once

#include "com/object.h"
#include "com/out.h"

namespace com {

// The part for a dual interface: IDispatch is answered from the module's type library. `Predecessors` are the
// interfaces that it derives from, as in Dual<ISLDHelper2, ISLDHelper>.
template <class Interface, class... Predecessors>
class Dual : public Implements<Interface, Predecessors..., IDispatch> {
public:
    STDMETHODIMP GetTypeInfoCount(UINT* count) override { return Return(1, count); }

    STDMETHODIMP GetTypeInfo(UINT index, LCID, ITypeInfo** info) override {
        return Guard([&] { return index == 0 ? Return(TypeInfo(), info) : DISP_E_BADINDEX; });
    }

    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
        return Guard([&] { return TypeInfo()->GetIDsOfNames(names, count, ids); });
    }

    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                        EXCEPINFO* exception, UINT* badArgument) override {
        return Guard([&] {
            return TypeInfo()->Invoke(static_cast<Interface*>(this), id, flags, arguments, result, exception,
                                      badArgument);
        });
    }

private:
    // Type information belongs to no apartment, so all threads share it.
    static const ComPtr<ITypeInfo>& TypeInfo() {
        static const ComPtr<ITypeInfo> info = ModuleTypeInfo(__uuidof(Interface));
        return info;
    }
};

}  // namespace com
