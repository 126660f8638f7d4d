#include "com/object.h"

#include "com/dispatch_call.h"
#include "com/numbered.h"
#include "support/assertions.h"
#include "support/objects.h"

namespace vantrel::test {
namespace {

TEST(Object, AnswersItsListUnderOneIdentityAndLocksTheModule) {
    {
        const auto object = com::Make<Numbered>(7);
        EXPECT_TRUE(com::IsModuleLocked());
        EXPECT_EQ(As<IUnknown>(As<IObjectSafety>(object)), As<IUnknown>(As<ISLDOperation>(object)));

        void* other = &other;
        EXPECT_HR(object->QueryInterface(IID_IPersist, &other), E_NOINTERFACE);
        EXPECT_EQ(other, nullptr);

        com::Variant number;
        EXPECT_OK(com::GetProperty(As<IDispatch>(object).Get(), L"articleid", number));
        EXPECT_EQ(number.lVal, 7);
    }
    EXPECT_FALSE(com::IsModuleLocked());
}

TEST(Object, AcceptsOnlyTheTwoSafetyOptionsAndOnlyForItsInterfaces) {
    const auto safety = As<IObjectSafety>(com::Make<Numbered>(1));
    EXPECT_OK(safety->SetInterfaceSafetyOptions(IID_IDispatch, 1, 3));
    EXPECT_HR(safety->SetInterfaceSafetyOptions(IID_IDispatch, 4, 4), E_FAIL);
    EXPECT_HR(safety->SetInterfaceSafetyOptions(IID_IPersist, 2, 2), E_NOINTERFACE);

    DWORD supported = 0;
    DWORD enabled = 0;
    EXPECT_OK(safety->GetInterfaceSafetyOptions(IID_IDispatch, &supported, &enabled));
    EXPECT_EQ(supported, 3u);
    EXPECT_EQ(enabled, 1u);
}

TEST(Guard, TurnsEveryExceptionIntoAFailure) {
    const auto resultOf = [](auto exception) { return com::Guard([&]() -> HRESULT { throw exception; }); };
    EXPECT_HR(resultOf(com::Error(E_ABORT)), E_ABORT);
    EXPECT_HR(resultOf(com::Error(ERROR_HANDLE_EOF)), 0x80070026);
    EXPECT_HR(resultOf(com::Error(S_OK)), E_UNEXPECTED);
    EXPECT_HR(resultOf(std::bad_alloc()), E_OUTOFMEMORY);
    EXPECT_HR(resultOf(std::length_error("")), E_OUTOFMEMORY);
    EXPECT_HR(resultOf(42), E_UNEXPECTED);
}

}  // namespace
}  // namespace vantrel::test
