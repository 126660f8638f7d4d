/*
 * Looks up an object that another process has put into the running object table and calls it by
 * name. The lookup goes from the ProgID to a class ID, so the test registers that link first.
 */
#include "frame/running_object.h"

#include "com/text.h"
#include "frame/deployment.h"
#include "support/assertions.h"
#include "support/objects.h"
#include "support/process.h"
#include "support/scoped_registry.h"

namespace vantrel::test {
namespace {

TEST(RunningObject, IsFoundInAnotherProcessAndCalledByName) {
    const ScopedRegistryKey progId(HKEY_CLASSES_ROOT, L"Orrelo20.PlugInConnector");
    com::RegistryKey classId;
    ASSERT_OK(classId.Create(progId.Get(), L"CLSID"));
    ASSERT_OK(classId.WriteString(nullptr, com::GuidText(deployment::kHostConnectorClass)));

    // Looked up before the other process starts, so there is nothing to find yet.
    const CROTDispatchDriver absent;
    EXPECT_FALSE(absent);
    EXPECT_HRESULT_FAILED(absent.LookupResult());

    Process other({L"running_dictionary"});
    // The other process prints this after registering its object; an earlier lookup could miss it.
    ASSERT_TRUE(other.WaitForOutput("running"));
    const CROTDispatchDriver connector;
    com::Variant answer;
    EXPECT_OK(connector.InvokeByName(L"Exists", com::Variant(L"lamp"), answer.Put()));
    EXPECT_EQ(answer.boolVal, VARIANT_TRUE);
    EXPECT_HR(connector.InvokeByName(L"NoSuchMethod", com::Variant(1), answer.Put()), DISP_E_UNKNOWNNAME);

    connector.InvokeByName(L"Remove", com::Variant(L"lamp"), nullptr);  // the other process ends on this
    EXPECT_EQ(other.WaitForExitCode(), 0u);
}

}  // namespace
}  // namespace vantrel::test
