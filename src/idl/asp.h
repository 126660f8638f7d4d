// The objects of Active Server Pages, with the interface id that the toolchain's header does not attach.
#pragma once

#include <windows.h>

#include <asptlb.h>

__CRT_UUID_DECL(IResponse, 0xD97A6DA0, 0xA864, 0x11CF, 0x83, 0xBE, 0x00, 0xA0, 0xC9, 0x0C, 0x2B, 0xD8)
