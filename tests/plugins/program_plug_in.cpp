#include "plugins/program_plug_in.h"

#include "com/handle.h"

int wmain(int argc, wchar_t**) {
    const com::Handle started(OpenEventW(EVENT_MODIFY_STATE, FALSE, kProgramPlugInStarted));
    return argc == 1 && SetEvent(started.Get()) ? 0 : 1;
}
