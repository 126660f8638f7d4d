#include "plugins/lamp_update.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

#include "com/bstr.h"
#include "com/result.h"

namespace vantrel {
namespace {

using Light = ILightEmittingObjLampData;
using Lamp = ILampDataModel;

// The manufacturer, the lamp's id and the number of lamps: lamp data that agree in them are the same lamp.
using LampKey = std::tuple<std::wstring, long, long>;
using LampVersions = std::map<LampKey, long>;

// What a selected lamp takes over from the lamp data that the object had.
struct Fitting {
    long lampCount = 1;
    double gearLoad = 0;
    double factor = 1;
};

template <class Object, class T>
T Read(Object& object, HRESULT (STDMETHODCALLTYPE Object::*getter)(T*),
       std::type_identity_t<T> fallback = {}) {
    T value = fallback;
    return SUCCEEDED((object.*getter)(&value)) ? value : fallback;
}

long LampDataCount(Light& light) {
    return Read(light, &Light::get_LampDataCount);
}

HRESULT LampAt(Light& light, long index, ComPtr<Lamp>& lamp) {
    ComPtr<ILampData> found;
    RETURN_IF_FAILED(light.GetLampData(index, &found));
    lamp = com::TryAs<Lamp>(found.Get());
    return S_OK;
}

LampKey KeyOf(Lamp& lamp) {
    com::Bstr manufacturer;
    lamp.get_LampDataString1(manufacturer.Put());  // stays empty on failure
    return {std::wstring(manufacturer.View()), Read(lamp, &Lamp::get_LampDataNumber3),
            Read(lamp, &Lamp::get_NrLamps)};
}

long VersionOf(Lamp& lamp) {
    return Read(lamp, &Lamp::get_LampDataNumber4);
}

Fitting FittingOf(Light& light) {
    ComPtr<Lamp> first;
    if (LampDataCount(light) <= 0 || FAILED(LampAt(light, 0, first)) || !first) return {};
    Lamp& lamp = *first.Get();
    const long count = Read(lamp, &Lamp::get_NrLamps, 1);
    const double gearLoad = Read(lamp, &Lamp::get_TotalLoad) - count * Read(lamp, &Lamp::get_Load);
    return {count, std::max(gearLoad, 0.0), Read(lamp, &Lamp::get_LampDataValue3, 1)};
}

LampVersions VersionsIn(Light& light) {
    LampVersions versions;
    const long count = LampDataCount(light);
    ComPtr<Lamp> lamp;
    for (long i = 0; i < count && SUCCEEDED(LampAt(light, i, lamp)); ++i) {
        if (lamp) versions[KeyOf(*lamp.Get())] = VersionOf(*lamp.Get());
    }
    return versions;
}

void RemoveLamps(Light& light) {
    while (LampDataCount(light) > 0) {
        if (light.RemoveLampData(0) != S_OK) break;
    }
}

void Fit(Lamp& lamp, const Fitting& fitting) {
    // The flux is that of all the lamps, and the lamp data may have been fitted to another object before.
    const double fluxOfOne = Read(lamp, &Lamp::get_Flux) / std::max(Read(lamp, &Lamp::get_NrLamps), 1L);
    lamp.put_Flux(fitting.lampCount * fluxOfOne);
    lamp.put_TotalLoad(fitting.lampCount * Read(lamp, &Lamp::get_Load) + fitting.gearLoad);
    lamp.put_NrLamps(fitting.lampCount);
    lamp.put_LampDataValue3(fitting.factor);
}

// Notes the lamp, and tells whether it is unknown or newer than the known one.
bool Admit(Lamp& lamp, LampVersions& known) {
    const long version = VersionOf(lamp);
    const auto [entry, isUnknown] = known.try_emplace(KeyOf(lamp), version);
    if (!isUnknown && entry->second >= version) return false;
    entry->second = version;
    return true;
}

void ApplyLampsToLightEmittingObj(Light& light, const Lamps& selected, bool replace) {
    const auto veto = com::TryAs<ILightEmittingObjLampUpdate>(&light);
    if (veto && Read(*veto.Get(), &ILightEmittingObjLampUpdate::get_LampUpdateFlags2) == 0) return;

    const Fitting fitting = FittingOf(light);
    if (replace) RemoveLamps(light);
    LampVersions known = VersionsIn(light);
    for (const ComPtr<IDispatch>& object : selected) {
        const auto data = com::TryAs<ILampData>(object.Get());
        const auto lamp = com::TryAs<Lamp>(data.Get());
        if (!lamp || !Admit(*lamp.Get(), known)) continue;
        Fit(*lamp.Get(), fitting);
        light.AddLampData(data.Get());
    }
}

}  // namespace

HRESULT UpdateLamps(ILightEmittingObjLampData* light, Lamps selected, bool replace) {
    const long flags = Read(*light, &Light::get_LampUpdateFlags);
    if (flags == 0) return S_OK;
    if (selected.empty()) return com::FromWin32(ERROR_NOT_FOUND);
    ApplyLampsToLightEmittingObj(*light, selected, replace && (flags & LAMPUPDATE_REPLACE));
    return S_OK;
}

}  // namespace vantrel
