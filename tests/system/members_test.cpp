// Calls every member that the type library has with null, empty, extreme and wrongly typed arguments. Any
// result will do but E_NOTIMPL; a crash, a hang, runaway memory or an object that stays behind will not.

#include <windows.h>

#include <olectl.h>

#include <climits>
#include <filesystem>
#include <limits>
#include <set>

#include "com/text.h"
#include "support/assertions.h"
#include "support/objects.h"
#include "support/process.h"
#include "support/waiting.h"
#include "system/subjects.h"
#include "system/watchdog.h"

namespace vantrel::test {
namespace {

struct HostileValue {
    const char* name;
    com::Variant value;
};

com::Variant Zeroed(VARTYPE type) {
    com::Variant value;
    value.vt = type;
    return value;
}

com::Variant Array(VARTYPE elementType, size_t count) {
    return {com::SafeArray(elementType, count), elementType};
}

// Its first dimension promises elements that it has no room for.
com::Variant Matrix(VARTYPE elementType) {
    SAFEARRAYBOUND bounds[] = {{9'000'000, LONG_MAX - 9'000'000}, {0, 0}};
    com::SafeArray array;
    array.Reset(SafeArrayCreate(elementType, std::size(bounds), bounds));
    return {std::move(array), elementType};
}

std::vector<HostileValue> HostileValues() {
    return {
        {"Empty", {}},
        {"Null", Zeroed(VT_NULL)},
        {"an error", Zeroed(VT_ERROR)},
        {"a null text", Zeroed(VT_BSTR)},
        {"an empty text", L""},
        {"punctuation", LR"('"[%s;{}]*\..)"},
        // With a drive, because Wine's profile functions overrun their stack on a long name without one.
        {"a long text", L"C:" + std::wstring(70000, L'x')},
        {"-1", -1},
        {"the greatest number", LONG_MAX},
        {"the least number", LONG_MIN},
        {"a large number", 50'000'000},
        {"no number", std::numeric_limits<double>::quiet_NaN()},
        {"Nothing", Zeroed(VT_DISPATCH)},
        {"a foreign object", Create<IDispatch>(CLSID_StdFont).Get()},
        {"a null array", Zeroed(VT_ARRAY | VT_VARIANT)},
        {"a null byte array", Zeroed(VT_ARRAY | VT_UI1)},
        {"no bytes", Array(VT_UI1, 0)},
        {"nine bytes", Array(VT_UI1, 9)},
        {"nine empty variants", Array(VT_VARIANT, 9)},
        {"nine null texts", Array(VT_BSTR, 9)},
        {"nine null objects", Array(VT_DISPATCH, 9)},
        {"a matrix without columns", Matrix(VT_VARIANT)},
        {"a byte matrix without columns", Matrix(VT_UI1)},
    };
}

// Members take the hostile values for names, too. This clears away the plug-ins and files of those names.
class Litter {
public:
    explicit Litter(const std::vector<HostileValue>& values) {
        for (const HostileValue& hostile : values) {
            if (std::wstring name; SUCCEEDED(com::Convert(hostile.value, name))) names_.insert(name);
        }
        std::filesystem::current_path(folder_.Path());
    }

    ~Litter() {
        SetCurrentDirectoryW(previousFolder_.c_str());
        wchar_t windows[MAX_PATH] = L"";  // where an INI file without a folder goes
        GetWindowsDirectoryW(windows, MAX_PATH);
        for (const std::wstring& name : names_) {
            const ScopedPlugIn deleted(name);
            DeleteFileW((windows + (L'\\' + name)).c_str());
        }
    }

private:
    std::set<std::wstring> names_{L"text"};
    std::filesystem::path previousFolder_ = std::filesystem::current_path();
    ScratchFolder folder_;
};

class Members : public testing::Test {
protected:
    // Gives the names of the interfaces that it has tried.
    std::vector<std::wstring> TryAll(const Subject& subject) {
        watchdog_.Begin(subject.name);
        ComPtr<IDispatch> object = subject.make(around_);
        const ScriptInterface shown(*object.Get());
        for (const Member& member : shown.members) {
            Try(subject, *object.Get(), member);
            if (member.kind != INVOKE_FUNC) continue;

            // A method may have emptied the object or the catalogue, which would leave the next one no work.
            object = nullptr;
            around_.Restore();
            object = subject.make(around_);
        }
        object = nullptr;
        around_.Restore();
        return shown.names;
    }

private:
    void Try(const Subject& subject, IDispatch& object, const Member& member) {
        const std::string name = fmt::format("{}.{} (kind {})", subject.name, com::ToNarrow(member.name),
                                             static_cast<int>(member.kind));
        const auto check = [&](const std::string& arguments, const auto& call) {
            watchdog_.Begin(name + " with " + arguments);
            const HRESULT result = call();
            EXPECT_NE(result, E_NOTIMPL) << name << " with " << arguments;
            if (SUCCEEDED(result)) PumpMessages();  // a control paints itself with what it was given
        };

        std::vector<com::Variant> plausible;
        for (const Parameter& input : member.inputs) plausible.push_back(around_.Plausible(input));

        for (size_t i = 0; i < plausible.size(); ++i) {
            for (const HostileValue& hostile : values_) {
                std::vector<com::Variant> arguments = plausible;
                arguments[i] = hostile.value;
                check(fmt::format("{} as argument {}", hostile.name, i + 1),
                      [&] { return member.CallLateBound(object, arguments); });
            }
        }
        check("only nulls", [&] { return member.CallWithNullPointers(object); });
        check("null pointers", [&] { return member.CallWithNullPointers(object, plausible); });
        check("plausible arguments", [&] { return member.CallLateBound(object, plausible); });
    }

    const std::vector<HostileValue> values_ = HostileValues();
    Litter litter_{values_};
    Surroundings around_;
    Watchdog watchdog_;
};

TEST_F(Members, AreAllImplementedAndSurviveHostileArguments) {
    // These are for the host and the plug-ins to implement.
    std::set<std::wstring> covered{L"IDynamicCollection", L"ILuminairePlugIn",  L"IPlugInConnector",
                                   L"IPlugInConnector2",  L"IPlugInConnector3", L"IPlugInNotifier",
                                   L"IPlugInNotifier2"};

    for (const Subject& subject : AllSubjects()) {
        for (const std::wstring& name : TryAll(subject)) covered.insert(name);
        ASSERT_OK(CanVantrelUnload()) << subject.name;
    }
    EXPECT_THAT(covered, testing::UnorderedElementsAreArray(DualInterfacesOfLibrary()));
}

TEST(Classes, AllTwelveAreCreatedByProgIdFromAScript) {
    const std::string typeNames = RunVbScript(R"(
        For Each progId In Array("Orrelo20.Database", "Orrelo20.PlugInRegistrator", "Orrelo20.ULDView", _
                "Orrelo20.StdQuery", "Orrelo20.ULDCreator", "Orrelo20.DatabaseListBox", _
                "Orrelo20.DatabaseComboBox", "Orrelo20.PlugInHelper", "Orrelo20.DatabaseEdit", _
                "Orrelo.SLDHelper", "Orrelo.LampPlugInSelector", "Orrelo.HTMLPropertyPage")
            WScript.Echo TypeName(CreateObject(progId))
        Next)");
    EXPECT_EQ(typeNames,
              "IDatabase\nIPlugInRegistrator2\nIULDView2\nIStdQuery\nIULDCreator4\nIDatabaseListBox\n"
              "IDatabaseComboBox\nIPlugInHelper\nIDatabaseEdit\nISLDHelper2\nILampPlugInSelector\n"
              "IHTMLPropertyPage\n");
}

}  // namespace
}  // namespace vantrel::test
