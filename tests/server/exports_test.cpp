#include <vector>

#include "com/handle.h"
#include "frame/file_version_info.h"
#include "idl/vantrel.h"
#include "support/assertions.h"
#include "support/files.h"
#include "support/objects.h"

namespace vantrel::test {
namespace {

ComPtr<IClassFactory> FactoryOf(REFCLSID classId) {
    ComPtr<IClassFactory> factory;
    Require(CoGetClassObject(classId, CLSCTX_INPROC_SERVER, nullptr, IID_PPV_ARGS(&factory)));
    return factory;
}

TEST(Exports, EachClassHasOneFactoryThatDoesNotAggregate) {
    const auto factory = FactoryOf(CLSID_HTMLPropertyPage);
    EXPECT_EQ(factory, FactoryOf(CLSID_HTMLPropertyPage));

    void* object = &object;
    EXPECT_HR(factory->CreateInstance(factory.Get(), IID_IUnknown, &object), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(object, nullptr);
    EXPECT_HR(factory->CreateInstance(nullptr, IID_IUnknown, nullptr), E_POINTER);

    const auto getClassObject = com::FindExport<decltype(DllGetClassObject)>(
        GetModuleHandleW(L"KVXVantrel.dll"), "DllGetClassObject");
    object = &object;
    EXPECT_HR(getClassObject(CLSID_Query, IID_IClassFactory, &object), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(object, nullptr);
}

TEST(Exports, UnloadsOnceObjectsAndLocksAreGone) {
    for (int round = 0; round < 2; ++round) {
        auto page = Create<IDispatch>(CLSID_HTMLPropertyPage);
        Get(page, &IDispatch::GetTypeInfo, 0u, LOCALE_USER_DEFAULT);
        EXPECT_HR(CanVantrelUnload(), S_FALSE);

        FactoryOf(CLSID_HTMLPropertyPage)->LockServer(TRUE);
        page.Reset();
        EXPECT_HR(CanVantrelUnload(), S_FALSE);

        FactoryOf(CLSID_HTMLPropertyPage)->LockServer(FALSE);
        CoFreeUnusedLibrariesEx(0, 0);
        EXPECT_EQ(GetModuleHandleW(L"KVXVantrel.dll"), nullptr);
    }
}

// The thread runtime takes a thread-local slot at each load, and ends the process when it gets none.
TEST(Exports, CanBeLoadedMoreOftenThanTheProcessHasThreadLocalSlots) {
    constexpr size_t kSlotsLeft = 16;
    std::vector<DWORD> taken;
    for (DWORD slot; (slot = TlsAlloc()) != TLS_OUT_OF_INDEXES;) taken.push_back(slot);
    for (size_t i = 1; i <= kSlotsLeft; ++i) TlsFree(taken[taken.size() - i]);
    taken.resize(taken.size() - kSlotsLeft);

    for (size_t round = 0; round < 2 * kSlotsLeft; ++round)
        EXPECT_TRUE(com::Library(LoadLibraryW(BinaryPath(L"KVXVantrel.dll").c_str())));
    for (const DWORD slot : taken) TlsFree(slot);
}

TEST(Exports, CarriesItsVersion) {
    CFileVersionInfo version;
    ASSERT_TRUE(version.Create(BinaryPath(L"KVXVantrel.dll")));
    EXPECT_THAT(version.FileVersion(), testing::ElementsAre(4, 11, 0, 2));
    EXPECT_FALSE(version.Create(SourcePath(L"Makefile")));
}

}  // namespace
}  // namespace vantrel::test
