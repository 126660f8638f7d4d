/*
 * Times how long the database list box takes to fill itself from a query, against plain window
 * messages to a bare list box. Both boxes sit in one host window and have matching styles, so that
 * Windows has like work to do for them. Each run executes a new query before the clock starts, and
 * counts the items after it has stopped.
 */
#include <string>

#include "bench/benchmark.h"
#include "idl/vantrel.h"
#include "support/catalogue.h"
#include "support/control_host.h"
#include "support/objects.h"

namespace vantrel::bench {
namespace {

using namespace test;

constexpr long kRows = 10'000;

// Walks the query and adds its one column to the list box, which draws nothing meanwhile.
void Fill(HWND list, const ComPtr<IQuery>& query) {
    // Later runs find the items of the run before. Without the reset the second would end with
    // 20,000 and fail the count in `measure`.
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    for (; !Get(query, &IQuery::get_EOF); Require(query->MoveNext())) {
        // Title is a text column and has a value in each row, so the string is taken without a
        // look at the variant's type.
        SendMessageW(list, LB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(Get(query, &IQuery::get_Field, 0).bstrVal));
    }
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
}

BENCHMARK(FillListBox) {
    const Catalogue catalogue(Catalogue::Kind::kBare);
    catalogue.Execute(L"CREATE TABLE Item (Title TEXT(50))");
    std::vector<jet::Row> rows;
    for (long i = 0; i < kRows; ++i) rows.push_back({L"Downlight " + std::to_wstring(i)});
    catalogue.Insert(L"Item", rows);
    const auto database = Create<IDatabase>(CLSID_Database);
    Require(database->OpenFile(B(catalogue.Path()), 2057));

    ControlHost host;
    const auto control = Create<IDatabaseListBox>(CLSID_DatabaseListBox);
    host.Add(control.Get(), {0, 0, 200, 200});
    // The list box is a child of the control's own window, and exists only once the host has taken
    // the control in. Its style and its item count are needed, not those of the window around it.
    const HWND ours = GetTopWindow(WindowOf(control.Get()));
    const HWND bare = CreateWindowExW(WS_EX_CLIENTEDGE, L"ListBox", L"",
                                      GetWindowLongW(ours, GWL_STYLE) | WS_VSCROLL | WS_HSCROLL, 200, 0, 200,
                                      200, host.Window(), nullptr, nullptr, nullptr);
    const com::Variant firstColumn(com::SafeArray(VT_I4, 1), VT_I4);

    const auto measure = [&](HWND list, const auto& fill) {
        const auto query =
            As<IQuery>(Get(database, &IDatabase::CreateSQLQuery, B(L"SELECT Title FROM Item")));
        Require(query->Execute());
        const double time = Milliseconds([&] { fill(query); });
        // A fill that loses rows would look fast, so it fails here instead.
        Require(SendMessageW(list, LB_GETCOUNT, 0, 0) == kRows ? S_OK : E_FAIL);
        return time;
    };
    CompareMeasured(
        "Fill a list box from 10,000 rows", {.limit = 1.3},
        [&] {
            return measure(
                ours, [&](auto& query) { Require(control->InitFromQuery(query.Get(), firstColumn, -1)); });
        },
        [&] { return measure(bare, [&](auto& query) { Fill(bare, query); }); });
}

}  // namespace
}  // namespace vantrel::bench
