/*
 * Builds a light source node from a photometric file and serves its lamps, photometry, maintenance
 * series and lamp selection records. Loading fills a PhotometricObj first; Equip then hangs the
 * lamps and that object beneath the node, and PhotometricData and SavePhotometry later draw on the
 * same child. Series and selection records sit in Node's value store under a name and an index,
 * which is the kind for a series and the position for a record. The file number is not stored but
 * counted from the tree when asked for.
 */
#include "standins/model/light_emitting_obj.h"

#include "frame/lamp_selection_data.h"
#include "standins/model/files.h"
#include "standins/model/lamp_data.h"

namespace model_standin {
namespace {

constexpr wchar_t kSeries[] = L"MaintenanceFactorSeries";
// Valid kinds are 0 to 3.
constexpr size_t kSeriesKinds = 4;

// Each field of the selection records is a value of its own, keyed by the record's position.
constexpr wchar_t kSelection[] = L"Selection";
// The marker doubles as the roll of records: the setter writes one for each, and the getter finds
// the records by these keys.
constexpr wchar_t kSelectionMarker[] = L"SelectionMarker";

// One table of names and fields serves both directions: the getter fills each field through it and
// the setter stores each one. A new field is therefore added here once, under a name that begins
// with kSelection like the others, since the setter erases by that name.
template <class Visit>
void ForEachField(vantrel::LampSelectionData& record, Visit visit) {
    visit(kSelectionMarker, record.marker);
    visit(L"SelectionLampType", record.lampType);
    visit(L"SelectionDesignationType", record.designationType);
    visit(L"SelectionManufacturer", record.manufacturer);
    visit(L"SelectionSocketType", record.socketType);
    visit(L"SelectionControlGearType", record.controlGearType);
    visit(L"SelectionPower", record.power);
    visit(L"SelectionVoltage", record.voltage);
}

}  // namespace

LightEmittingObj::LightEmittingObj() {
    for (const wchar_t* name : {L"LampUpdateFlags", L"LampUpdateFlags2"}) {
        // The type is spelled out because both properties are declared as long, which the combined
        // flags need not be.
        Write<long>({name}, LAMPUPDATE_ADD | LAMPUPDATE_REPLACE);
    }
}

HRESULT LightEmittingObj::Equip(const ComPtr<PhotometricObj>& photometry) {
    // A file that cannot be parsed is no error here: a default Photometry stands in, and the
    // photometric object is still attached below.
    const Photometry file = photometry->Parse().value_or(Photometry());
    for (const LampSet& lamps : file.lampSets) {
        RETURN_IF_FAILED(AddLampData(com::Make<LampData>(lamps).Get()));
    }
    return AddPhotometricObj(photometry.Get());
}

STDMETHODIMP LightEmittingObj::LoadFile(BSTR path) {
    return com::Guard([&] {
        const auto photometry = com::Make<PhotometricObj>();
        // Loading goes into a fresh object that is attached only afterwards, so a file that fails
        // to load leaves this node as it was.
        RETURN_IF_FAILED(photometry->LoadFile(path));
        return Equip(photometry);
    });
}

STDMETHODIMP LightEmittingObj::LoadFromVariant(VARIANT* bytes) {
    return com::Guard([&] {
        const auto photometry = com::Make<PhotometricObj>();
        RETURN_IF_FAILED(photometry->LoadFromVariant(bytes));
        return Equip(photometry);
    });
}

STDMETHODIMP LightEmittingObj::GetLampData(long index, ILampDataModel** lamp) {
    return GetChildAt(kLamps, index, lamp);
}

STDMETHODIMP LightEmittingObj::RemoveLampData(long index) {
    return RemoveChild(kLamps, index);
}

STDMETHODIMP LightEmittingObj::AddPhotometricObj(IPhotometricObj* photometry) {
    return AddChild(kPhotometry, photometry);
}

STDMETHODIMP LightEmittingObj::get_PhotometricObj(IPhotometricObj** photometry) {
    return GetChildAt(kPhotometry, 0, photometry, kNotFound);
}

STDMETHODIMP LightEmittingObj::PhotometricData(long format, VARIANT* bytes) {
    ComPtr<IPhotometricObjModel> photometry;
    // Asks for the model interface, because that is the one through which the data is fetched
    // below.
    RETURN_IF_FAILED(GetChildAt(kPhotometry, 0, photometry.GetAddressOf(), kNotFound));
    return photometry->PhotometricData(format, bytes);
}

STDMETHODIMP LightEmittingObj::SavePhotometry(BSTR path, long format) {
    return com::Guard([&] {
        com::Variant bytes;
        // The bytes must be complete before the file is opened, since opening it for writing
        // discards its old content. A failed conversion thus leaves an existing file alone.
        RETURN_IF_FAILED(PhotometricData(format, bytes.Put()));
        WriteWholeFile(path, BytesIn(&bytes));
        return S_OK;
    });
}

STDMETHODIMP LightEmittingObj::get_ParentDataItem(IDataItemModel** item) {
    RETURN_IF_FAILED(com::Return(com::TryAs<IDataItemModel>(Parent()), item));
    // Returning a null pointer counts as success for com::Return, so a parent that is no data item
    // has to be told apart here.
    return *item ? S_OK : kNotFound;
}

// Climbs to the outermost data item and counts from 1 through its whole tree, in each item the
// lights before the emergency lights. If the first item has 2 lights and 1 emergency light, the
// first light of the next item is number 4.
STDMETHODIMP LightEmittingObj::get_LightEmittingObjFileNumber(long* number) {
    return com::Guard([&] {
        const Node* outermost = this;
        while (com::TryAs<IDataItemModel>(outermost->Parent())) outermost = outermost->Parent();

        long position = 0;
        for (const Node* item : outermost->DataItemTree()) {
            for (const List list : {kLights, kEmergencyLights}) {
                for (const ComPtr<Node>& light : item->Children(list)) {
                    ++position;
                    if (light.Get() == this) return com::Return(position, number);
                }
            }
        }
        // Positions start at 1, so 0 can stand for a light that the walk does not meet.
        return com::Return(0, number);
    });
}

STDMETHODIMP LightEmittingObj::SetMaintenanceFactorSeries(long kind, long count, const double* values) {
    // The cast turns a negative kind into a huge number, so one comparison covers both ends: 3
    // passes, while 4 and -1 are refused.
    return size_t(kind) < kSeriesKinds ? PutArray(*this, kSeries, kind, count, values) : E_INVALIDARG;
}

STDMETHODIMP LightEmittingObj::MaintenanceFactorSeries(long kind, long* count, double** values) {
    return size_t(kind) < kSeriesKinds ? GetArray(*this, kSeries, kind, count, values) : E_INVALIDARG;
}

STDMETHODIMP LightEmittingObj::get_LampSelectionRecords(VARIANT* value) {
    return com::Guard([&] {
        if (!value) return E_POINTER;
        std::vector<vantrel::LampSelectionData> records;
        for (const Key& key : Keys(kSelectionMarker)) {
            ForEachField(records.emplace_back(), [&]<class T>(const wchar_t* name, T& field) {
                // The type of the field selects the type to read, and the key's index is the
                // position that the setter gave the record.
                field = Read<T>({name, key.index});
            });
        }
        *value = vantrel::LampSelectionsToVariant(records).Detach();
        return S_OK;
    });
}

STDMETHODIMP LightEmittingObj::put_LampSelectionRecords(VARIANT value) {
    return com::Guard([&] {
        std::vector<vantrel::LampSelectionData> records;
        // Converted in full before the erase, so a variant that cannot be read leaves the old
        // records in place.
        RETURN_IF_FAILED(vantrel::LampSelectionsFromVariant(value, records));
        // Without this, a shorter list would leave the tail of the old one: after 3 records are
        // replaced by 1, the markers at 1 and 2 would still be listed.
        Erase(kSelection);
        for (long i = 0; i < std::ssize(records); ++i) {
            ForEachField(records[i], [&](const wchar_t* name, const auto& field) {
                Write({name, i}, field);
            });
        }
        return S_OK;
    });
}

}  // namespace model_standin
