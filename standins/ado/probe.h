// What the stand-in offers to tests beyond ADO: they can watch its calls, and make any of them fail.
#pragma once

#include <windows.h>

#include <unknwn.h>

#include <cstdint>
#include <string_view>

namespace ado_standin {

class Observer {
public:
    // Comes before each call, with a member such as "Recordset.MoveNext" and the SQL, name or connection
    // string that the call is about, if any. A failure becomes the result of the call, which then does
    // nothing.
    virtual HRESULT OnCall(std::wstring_view member, std::wstring_view subject) noexcept = 0;

protected:
    ~Observer() = default;
};

// Every Connection answers it, on behalf of the whole module.
struct IProbe : IUnknown {
    // The observer is not owned. Null takes it away.
    virtual void SetObserver(Observer* observer) noexcept = 0;
    // The instructions that SQLite has run so far.
    virtual std::uint64_t Steps() noexcept = 0;
};

}  // namespace ado_standin

__CRT_UUID_DECL(ado_standin::IProbe, 0x6C1F0B52, 0x8D37, 0x4A9E, 0xB4, 0x61, 0x2E, 0x95, 0xC7, 0x0A, 0xD3,
                0x18)
