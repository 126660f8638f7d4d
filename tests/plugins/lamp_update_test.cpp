#include "com/dual.h"
#include "frame/deployment.h"
#include "plugins/selector_test.h"

namespace vantrel::test {
namespace {

using testing::ElementsAre;

using Light = ComPtr<ILightEmittingObjModel>;

// Two lamps of 36 W, whose control gear takes 8 W.
ComPtr<ILampDataModelDb> TwinLamp(double totalLoad = 80) {
    const auto lamp = MakeLamp({.id = 9, .flux = 5000, .load = 36});
    Require(lamp->put_NrLamps(2));
    Require(lamp->put_TotalLoad(totalLoad));
    Require(lamp->put_LampDataValue3(0.9));
    return lamp;
}

Light MakeLight(std::initializer_list<ComPtr<ILampDataModelDb>> lamps, long flags = 3) {
    const auto light = Create<ILightEmittingObjModel>(deployment::kLightEmittingObjClass);
    Require(light->put_LampUpdateFlags(flags));
    for (const auto& lamp : lamps) Require(As<ILightEmittingObjLampData>(light)->AddLampData(lamp.Get()));
    return light;
}

std::vector<std::string> LampsOf(const Light& light) {
    std::vector<std::string> lamps;
    for (long i = 0; i < Get(light, &ILightEmittingObjModel::get_LampDataCount); ++i) {
        using Lamp = ILampDataModel;
        const auto lamp = Get(light, &ILightEmittingObjModel::GetLampData, i);
        lamps.push_back(fmt::format("{} x lamp {}: {} lm, {} W, factor {}", Get(lamp, &Lamp::get_NrLamps),
                                    Get(lamp, &Lamp::get_LampDataNumber3), Get(lamp, &Lamp::get_Flux),
                                    Get(lamp, &Lamp::get_TotalLoad), Get(lamp, &Lamp::get_LampDataValue3)));
    }
    return lamps;
}

const std::string kTwin = "2 x lamp 9: 5000 lm, 80 W, factor 0.9";
const std::string kFitted = "2 x lamp 1: 6000 lm, 78 W, factor 0.9";

class LampUpdate : public SelectorTest {
protected:
    void Select(const ComPtr<ILampDataModelDb>& lamp) { Require(selector_->AddLampData(lamp.Get())); }

    std::vector<std::string> Update(const Light& light, bool replace = false) {
        EXPECT_OK(selector_->UpdateLightEmittingObj(light.Get(), replace));
        return LampsOf(light);
    }
};

TEST_F(LampUpdate, ALampTakesOverFromTheFirstAndReplacesOnlyWhereBothSidesWantIt) {
    const struct {
        long flags;
        bool replace;
        std::vector<std::string> lamps;
    } cases[] = {
        {0, true, {kTwin}}, {1, true, {kTwin, kFitted}}, {2, false, {kTwin, kFitted}}, {2, true, {kFitted}}};
    for (const auto& [flags, replace, lamps] : cases) {
        ASSERT_OK(selector_->ClearLampData());
        Select(MakeLamp());
        EXPECT_EQ(Update(MakeLight({TwinLamp()}, flags), replace), lamps) << flags << replace;
    }

    const Light vetoing = MakeLight({TwinLamp()});
    ASSERT_OK(As<ILightEmittingObjLampUpdate>(vetoing)->put_LampUpdateFlags2(0));
    EXPECT_THAT(Update(vetoing, true), ElementsAre(kTwin));
}

TEST_F(LampUpdate, OneSelectionFitsObjectAfterObject) {
    Select(MakeLamp());
    const Light twin = MakeLight({TwinLamp(), MakeLamp({.id = 5})});
    EXPECT_THAT(Update(twin, true), ElementsAre(kFitted));
    EXPECT_THAT(Update(twin, true), ElementsAre(kFitted));
    EXPECT_THAT(Update(twin), ElementsAre(kFitted));

    // A total below that of the lamps alone leaves nothing for the control gear.
    EXPECT_THAT(Update(MakeLight({TwinLamp(60)}), true),
                ElementsAre("2 x lamp 1: 6000 lm, 70 W, factor 0.9"));
    EXPECT_THAT(Update(MakeLight({})), ElementsAre("1 x lamp 1: 3000 lm, 35 W, factor 1"));
}

TEST_F(LampUpdate, AKnownLampIsAddedOnlyInANewerVersion) {
    const auto ofAnotherMaker = MakeLamp({.id = 1, .version = 1, .flux = 600});
    ASSERT_OK(ofAnotherMaker->put_LampDataString1(B(L"Korvan")));
    for (const auto& lamp :
         {MakeLamp({.id = 1, .version = 4, .flux = 100}), MakeLamp({.id = 1, .version = 5, .flux = 200}),
          MakeLamp({.id = 1, .version = 6, .flux = 300}), MakeLamp({.id = 1, .version = 6, .flux = 400}),
          MakeLamp({.id = 2, .version = -1, .flux = 500}), ofAnotherMaker}) {
        Select(lamp);
    }
    using testing::HasSubstr;
    EXPECT_THAT(
        Update(MakeLight({MakeLamp({.id = 1, .version = 5, .flux = 50})})),
        ElementsAre(HasSubstr(" 50 lm"), HasSubstr("300 lm"), HasSubstr("500 lm"), HasSubstr("600 lm")));
}

TEST_F(LampUpdate, NeedsALightEmittingObjectAndUnlessThatTakesNoneALamp) {
    EXPECT_HR(selector_->UpdateLightEmittingObj(nullptr, FALSE), E_INVALIDARG);
    EXPECT_HR(selector_->UpdateLightEmittingObj(MakeLamp().Get(), FALSE), E_INVALIDARG);
    EXPECT_OK(selector_->UpdateLightEmittingObj(MakeLight({}, 0).Get(), FALSE));
    const Light light = MakeLight({TwinLamp()});
    EXPECT_HR(selector_->UpdateLightEmittingObj(light.Get(), TRUE), 0x80070490);
    EXPECT_THAT(LampsOf(light), ElementsAre(kTwin));
}

// A light-emitting object that gives none of its lamps up. The dual interface only lends it an IDispatch.
class StubbornLight final
    : public com::Object<StubbornLight, com::Dual<IPlugInNotifier>, ILightEmittingObjLampData> {
public:
    explicit StubbornLight(const Light& light) : light_(As<ILightEmittingObjLampData>(light)) {}

    STDMETHODIMP TargetChanged(long) override { return E_NOTIMPL; }

    STDMETHODIMP get_LampUpdateFlags(long* flags) override { return light_->get_LampUpdateFlags(flags); }
    STDMETHODIMP get_LampDataCount(long* count) override { return light_->get_LampDataCount(count); }
    STDMETHODIMP GetLampData(long index, ILampData** lamp) override {
        return light_->GetLampData(index, lamp);
    }
    STDMETHODIMP AddLampData(ILampData* lamp) override { return light_->AddLampData(lamp); }
    STDMETHODIMP RemoveLampData(long) override { return E_ACCESSDENIED; }

private:
    ComPtr<ILightEmittingObjLampData> light_;
};

TEST_F(LampUpdate, LampsThatCannotBeRemovedStayAndAreNotDoubled) {
    Select(TwinLamp());
    Select(MakeLamp());
    const Light light = MakeLight({TwinLamp()});
    EXPECT_OK(selector_->UpdateLightEmittingObj(com::Make<StubbornLight>(light).Get(), TRUE));
    EXPECT_THAT(LampsOf(light), ElementsAre(kTwin, kFitted));
}

}  // namespace
}  // namespace vantrel::test
