// Vantrel's dialogs, strings and animations live in one module per language, beside the DLL:
// KVXVantrel_de.nls, KVXVantrel_en-gb.nls, ...
#pragma once

#include <windows.h>

#include <string>

namespace vantrel {

// The module that resources are loaded from: the library itself until EnsureResourceModule replaces it.
HINSTANCE ResourceInstance() noexcept;

// Makes the language's module the resource instance and returns it. Null, after a message box, when the
// installation has no language module at all.
HINSTANCE EnsureResourceModule(DWORD language);

// Loads the language module that belongs to `module`, for good. Gives `module` itself when that file does not
// load, and null, after a message box, when there is none.
HINSTANCE LoadResourceModule(HINSTANCE module, LANGID language);

// The language's module, else the English one, else the German one, else any; empty when there is none.
std::wstring FindResourceModulePath(const std::wstring& modulePath, LANGID language);

// Empty when the module is null or lacks the string.
std::wstring LoadResourceString(HINSTANCE module, UINT id);

}  // namespace vantrel
