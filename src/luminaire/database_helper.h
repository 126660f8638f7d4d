#pragma once

#include <windows.h>

#include <unknwn.h>

// What ULDCreator offers callers in the same apartment; the type library does not describe it.
struct IDatabaseHelper : IUnknown {
    // Stores every article of a catalogue file in the manufacturer's registered catalogue. S_FALSE when one
    // could not be read or written; the others are copied all the same. A user who cancels keeps what has
    // been copied until then.
    STDMETHOD(CopyAllArticlesToDatabase)(BSTR bstrManufacturer, BSTR bstrSourceDB, long bShowProgress) = 0;
};
__CRT_UUID_DECL(IDatabaseHelper, 0x5B0C9E47, 0x31D8, 0x4A6F, 0x9C, 0x52, 0xE7, 0x14, 0x8A, 0x6D, 0x03, 0xBF)
