#include "plugins/selector_test.h"
#include "support/control_host.h"
#include "support/process.h"

namespace vantrel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PropertySink final : public com::Object<PropertySink, IPropertyNotifySink> {
public:
    std::vector<DISPID> changes;

    STDMETHODIMP OnChanged(DISPID id) override {
        changes.push_back(id);
        return S_OK;
    }

    STDMETHODIMP OnRequestEdit(DISPID) override { return S_FALSE; }
};

class LampPlugInSelector : public SelectorTest {
protected:
    LampSelectionData Criteria() const {
        const com::Variant data = Get(selector_, &ILampPlugInSelector::get_LampSelectionData);
        LampSelectionData criteria;
        Require(criteria.FromVariant(&data));
        return criteria;
    }

    std::vector<ComPtr<ILampDataModelDb>> Selected() const {
        return Items<ILampDataModelDb>(Get(selector_, &ILampPlugInSelector::get_SelectedLamps));
    }
};

TEST_F(LampPlugInSelector, EachCriterionIsAFieldOfTheRecordAndReportsItsChange) {
    const auto sink = com::Make<PropertySink>();
    const auto point = Get(As<IConnectionPointContainer>(selector_),
                           &IConnectionPointContainer::FindConnectionPoint, IID_IPropertyNotifySink);
    Get(point, &IConnectionPoint::Advise, sink.Get());

    const std::pair<const wchar_t*, com::Variant> puts[] = {
        {L"LampType", L"T26"}, {L"DesignationType", 2}, {L"SocketType", L"G13"}, {L"ControlGearType", L"HF"},
        {L"Power", 36.0},      {L"Voltage", 230.0},     {L"NoLamps", 4}};
    for (auto [name, value] : puts) {
        com::Variant read;
        ASSERT_OK(com::PutProperty(selector_.Get(), name, value));
        ASSERT_OK(com::GetProperty(selector_.Get(), name, read));
        EXPECT_HR(VarCmp(&read, &value, LOCALE_INVARIANT, 0), VARCMP_EQ) << name;
    }
    EXPECT_EQ(Criteria(), (LampSelectionData{1, L"T26", 2, L"", L"G13", L"HF", 36, 230}));

    com::Variant whole;
    ASSERT_OK(LampSelectionData().ToVariant(whole.Put()));
    ASSERT_OK(selector_->put_LampSelectionData(&whole));
    EXPECT_EQ(Criteria(), LampSelectionData());
    EXPECT_THAT(sink->changes, ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_HR(As<IPersistStreamInit>(selector_)->IsDirty(), S_FALSE);
}

TEST_F(LampPlugInSelector, ATargetBringsItsCriteriaOrResetsThem) {
    const auto target = com::Make<HostObject>();
    const LampSelectionData criteria{7, L"T26", 2, L"Lumora", L"G13", L"HF", 36, 230};
    com::Variant empty;
    com::Variant number(5);
    for (VARIANT* unusable : std::initializer_list<VARIANT*>{nullptr, &empty, &number}) {
        ASSERT_OK(SetTarget(target.Get(), 1, criteria));
        ASSERT_OK(selector_->SetTarget(nullptr, nullptr, unusable));
        EXPECT_EQ(Get(selector_, &ILampPlugInSelector::get_TargetAvailable), 0);
        EXPECT_EQ(Criteria(), criteria);

        ASSERT_OK(selector_->SetTarget(target.Get(), nullptr, unusable));
        EXPECT_EQ(Get(selector_, &ILampPlugInSelector::get_TargetAvailable), 1);
        EXPECT_EQ(Criteria(), LampSelectionData());
    }
}

TEST_F(LampPlugInSelector, KeepsLampsInOrderAndReportsOnlyChanges) {
    const ComPtr<ILampDataModelDb> lamps[] = {MakeLamp(), MakeLamp(), MakeLamp()};
    for (const auto& lamp : lamps) ASSERT_OK(selector_->AddLampData(lamp.Get()));
    ASSERT_OK(selector_->RemoveLampData(1));
    EXPECT_THAT(events_->Take(), testing::AllOf(testing::SizeIs(4), testing::Each(kLampsChanged)));

    EXPECT_HR(selector_->AddLampData(nullptr), E_INVALIDARG);
    EXPECT_HR(selector_->AddLampData(com::Make<HostObject>().Get()), E_NOINTERFACE);
    for (const long index : {-1, 2}) EXPECT_HR(selector_->RemoveLampData(index), 0x80070585);
    EXPECT_THAT(events_->Take(), IsEmpty());
    EXPECT_THAT(Selected(), ElementsAre(lamps[0], lamps[2]));

    for (int i = 0; i < 2; ++i) ASSERT_OK(selector_->ClearLampData());
    EXPECT_THAT(events_->Take(), ElementsAre(kLampsChanged, kLampsChanged));
    EXPECT_THAT(Selected(), IsEmpty());
}

TEST_F(LampPlugInSelector, ATargetThatTakesNoLampsIsOfferedNoneButTheEventComes) {
    const auto closed = com::Make<HostObject>();
    closed->updateFlags = 0;
    const auto withoutTheNames = MakeLamp();
    for (IDispatch* target :
         std::initializer_list<IDispatch*>{nullptr, closed.Get(), withoutTheNames.Get()}) {
        ASSERT_OK(SetTarget(target));
        EXPECT_OK(selector_->NotifyLampsSelected());
        EXPECT_THAT(events_->Take(), ElementsAre(kLampsSelected));
    }
    EXPECT_THAT(closed->offers, IsEmpty());
}

TEST_F(LampPlugInSelector, ASinkMayReleaseItAndItsLampsStayWithTheirCollection) {
    const auto secondSink = Sink::ConnectTo(selector_);
    const auto selected = Get(selector_, &ILampPlugInSelector::get_SelectedLamps);
    const auto lamp = MakeLamp();
    events_->onEvent = [&](DISPID) { selector_.Reset(); };

    EXPECT_OK(selector_->AddLampData(lamp.Get()));
    EXPECT_THAT(secondSink->Take(), ElementsAre(kLampsChanged));
    EXPECT_THAT(Items<ILampDataModelDb>(selected), ElementsAre(lamp));
}

TEST_F(LampPlugInSelector, InitTakesTheLanguageEvenWithoutAGuiContext) {
    EXPECT_HR(selector_->Init(nullptr, 1031), E_INVALIDARG);
    EXPECT_NE(Get(selector_, &ILampPlugInSelector::get_ImageList), 0);
    EXPECT_HR(selector_->Init(MakeLamp().Get(), 1036), E_NOINTERFACE);
    EXPECT_EQ(Get(selector_, &ILampPlugInSelector::get_Language), 1036);
}

TEST_F(LampPlugInSelector, IsAControlAndAPageSite) {
    ControlHost host;
    host.Add(selector_.Get(), {0, 0, 40, 40});
    const auto control = As<IOleObject>(selector_);
    EXPECT_TRUE(Get(control, &IOleObject::GetClientSite));
    EXPECT_EQ(Get(control, &IOleObject::GetMiscStatus, DVASPECT_CONTENT), 0x20591u);
    EXPECT_FALSE(com::TryAs<IPersistPropertyBag>(selector_.Get()));

    MSG key{nullptr, WM_KEYDOWN, 'A', 0, 0, {}};
    EXPECT_HR(As<IPropertyPageSite>(selector_)->TranslateAccelerator(&key), E_NOTIMPL);
}

TEST(LampPlugInSelectorScript, SetsAndReadsTheCriteriaAsAnArray) {
    EXPECT_EQ(RunVbScript(R"(
        Set selector = CreateObject("Orrelo.LampPlugInSelector")
        criteria = Array(1, "T26", 2, "Lumora", "G13", "HF", "36", 230)
        selector.LampSelectionData = criteria
        WScript.Echo selector.SocketType, selector.Power
        criteria(4) = "E27"
        selector.SetTarget CreateObject("Scripting.Dictionary"), 1, criteria
        criteria = selector.LampSelectionData
        WScript.Echo selector.TargetAvailable, criteria(3), criteria(4), selector.SelectedLamps.Count
        On Error Resume Next
        selector.ShowLampPlugIn "Nobody", 0, False
        WScript.Echo Hex(Err.Number))"),
              "G13 36\n1 Lumora E27 0\n80070002\n");
}

}  // namespace
}  // namespace vantrel::test
