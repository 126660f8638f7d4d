// A client of the service that takes one request and then misbehaves. usage: faulty_peer die | hush

#include <cstdio>

#include "communication/base/handshake.h"
#include "communication/pipe_names.h"
#include "frame/deployment.h"
#include "known_bytes.h"
#include "pipes.h"

int wmain(int, wchar_t** argv) {
    using namespace Tessfeld::Communication;
    using namespace Tessfeld::Communication::Base;

    const Hello hello{L"Faulty", MakeClientPipeName(), std::wstring(vantrel::deployment::kClientKey), {}};
    // The pipe must exist before the hello goes out, as the hello names it and the service
    // connects back to it.
    com::Handle instance = CreatePipeInstance(hello.pipeName, kLong);
    com::Handle rawPipe;
    // A second handle keeps the pipe within reach for raw bytes after connection has taken over
    // the first.
    DuplicateHandle(GetCurrentProcess(), instance.Get(), GetCurrentProcess(), rawPipe.Put(), 0, FALSE,
                    DUPLICATE_SAME_ACCESS);
    const ConnectResult service = ConnectPipe(kServerPipeName, hello, nullptr, kLong);
    if (!service.connection) return 1;
    std::puts("ready");
    // Without this, a reader of redirected output would not see the line until the buffer is
    // written out.
    std::fflush(stdout);

    WaitForClient(instance.Get(), Event());
    CPipeConnection connection(std::move(instance), nullptr, kLong);
    if (!ReceiveHello(connection) || !connection.Send(BuildWelcomeMessage({})) || !connection.Receive())
        return 1;
    std::puts("asked");
    std::fflush(stdout);

    if (argv[1] == std::wstring_view(L"hush")) Sleep(INFINITE);
    // The 48 header bytes and 4 of the 13 payload bytes: the process ends in mid-frame, and no
    // destructor runs.
    WriteRaw(rawPipe, ByteView(known::kAliveFrame).first(52));
    return TerminateProcess(GetCurrentProcess(), 0);
}
