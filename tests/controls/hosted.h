// A data-bound control from the registered DLL, with a sink on its events and a container to show it in.
#pragma once

#include <initializer_list>
#include <string>

#include "com/control/window.h"
#include "idl/vantrel.h"
#include "support/assertions.h"
#include "support/catalogue.h"
#include "support/control_host.h"
#include "support/event_sink.h"
#include "support/objects.h"

namespace vantrel::test {

template <class Interface, class Events, const CLSID& kClassId>
struct Hosted {
    using I = Interface;

    Interface* operator->() const { return control.Get(); }

    void Show(RECT area = {10, 10, 130, 110}) { site = host.Add(control.Get(), area); }
    void Close() { host.Remove(site); }

    HWND Window() const { return WindowOf(control.Get()); }
    HWND Child() const { return GetTopWindow(Window()); }
    LRESULT Ask(UINT message, WPARAM wParam = 0) const { return SendMessageW(Child(), message, wParam, 0); }
    void Place(RECT area) const { Require(As<IOleInPlaceObject>(control)->SetObjectRects(&area, &area)); }

    ComPtr<Interface> control = Create<Interface>(kClassId);
    ComPtr<EventSink<Events>> events = EventSink<Events>::ConnectTo(control);
    ControlHost host;
    HWND site = nullptr;
};

using ListBox = Hosted<IDatabaseListBox, _IDatabaseListBoxEvents, CLSID_DatabaseListBox>;
using ComboBox = Hosted<IDatabaseComboBox, _IDatabaseComboBoxEvents, CLSID_DatabaseComboBox>;
using Edit = Hosted<IDatabaseEdit, _IDatabaseEditEvents, CLSID_DatabaseEdit>;

inline std::pair<int, int> SizeOf(HWND window) {
    RECT area{};
    GetWindowRect(window, &area);
    return {area.right - area.left, area.bottom - area.top};
}

// An array as a script makes it.
inline com::Variant Array(std::initializer_list<com::Variant> values) {
    com::SafeArray array(VT_VARIANT, values.size());
    LONG index = 0;
    for (com::Variant value : values) {
        Require(SafeArrayPutElement(array.Get(), &index, &value));
        ++index;
    }
    return {std::move(array), VT_VARIANT};
}

// Records whose columns are a code, a number as a text, and a name.
class Articles {
public:
    Articles() {
        catalogue_.Execute(L"CREATE TABLE Item (ID LONG, Code TEXT(9), Stock TEXT(9), Title TEXT(9))");
        catalogue_.Insert(
            L"Item",
            {{1, L"x", L"12", L" Name"}, {2, L"y", L"many", {}}, {3, {}, {}, L"Spot"}, {4, {}, L"7", {}}});
        Require(database_->OpenFile(B(catalogue_.Path()), 2057));
    }

    ComPtr<IQuery> Query() const {
        const auto query = As<IQuery>(Get(database_, &IDatabase::CreateSQLQuery,
                                          B(L"SELECT Code, Stock, Title FROM Item ORDER BY ID")));
        Require(query->Execute());
        return query;
    }

private:
    Catalogue catalogue_{Catalogue::Kind::kBare};
    ComPtr<IDatabase> database_ = Create<IDatabase>(CLSID_Database);
};

}  // namespace vantrel::test
