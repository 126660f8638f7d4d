// Puts a Scripting.Dictionary with the key "lamp" into the running object table, in the connector's place.

#include <cstdio>

#include "com/dispatch_call.h"
#include "frame/deployment.h"
#include "support/objects.h"
#include "support/waiting.h"

int wmain() {
    using namespace vantrel::test;
    Require(CoInitialize(nullptr));

    CLSID dictionaryClass;
    Require(CLSIDFromProgID(L"Scripting.Dictionary", &dictionaryClass));
    const auto dictionary = Create<IDispatch>(dictionaryClass);
    Require(com::CallMethod(dictionary.Get(), L"Add", {com::Variant(L"lamp"), com::Variant(1)}));

    ComPtr<IRunningObjectTable> table;
    ComPtr<IMoniker> moniker;
    DWORD cookie = 0;
    Require(GetRunningObjectTable(0, &table));
    Require(CreateClassMoniker(vantrel::deployment::kHostConnectorClass, &moniker));
    Require(table->Register(ROTFLAGS_REGISTRATIONKEEPSALIVE, dictionary.Get(), moniker.Get(), &cookie));
    std::puts("running");
    std::fflush(stdout);

    // The test removes the key when it is done.
    const bool done = WaitUntil([&] {
        com::Variant exists;
        Require(com::CallMethod(dictionary.Get(), L"Exists", {com::Variant(L"lamp")}, exists.Put()));
        return !exists.boolVal;
    });
    Require(table->Revoke(cookie));
    return done ? 0 : 1;
}
