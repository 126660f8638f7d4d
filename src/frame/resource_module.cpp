#include "frame/resource_module.h"

#include <shlwapi.h>

#include <atomic>
#include <filesystem>

#include <fmt/xchar.h>

#include "com/handle.h"
#include "com/module.h"
#include "com/text.h"
#include "frame/language_table.h"
#include "frame/resource_ids.h"

namespace vantrel {
namespace {

std::atomic<HINSTANCE> resourceInstance = com::ThisModule();

// The name of the first file that matches the pattern, in its long form; empty when there is none.
std::wstring FindFileName(const std::wstring& pattern) {
    WIN32_FIND_DATAW found;
    const com::FindHandle search(FindFirstFileW(pattern.c_str(), &found));
    for (bool more = bool(search); more; more = FindNextFileW(search.Get(), &found)) {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) return found.cFileName;
    }
    return {};
}

}  // namespace

HINSTANCE ResourceInstance() noexcept {
    return resourceInstance;
}

HINSTANCE EnsureResourceModule(DWORD language) {
    const HINSTANCE library = com::ThisModule();
    if (!LoadResourceString(library, IDS_MARKER).empty()) return library;

    const HINSTANCE module = LoadResourceModule(library, LOWORD(language));
    if (module != library) resourceInstance = module;
    return module;
}

HINSTANCE LoadResourceModule(HINSTANCE module, LANGID language) {
    const std::wstring modulePath = com::ModulePath(module);
    const std::wstring path = FindResourceModulePath(modulePath, language);
    if (PathFileExistsW(path.c_str())) {
        // Never freed: windows and progress dialogs of other threads may be using it.
        const HINSTANCE loaded = LoadLibraryW(path.c_str());
        return loaded ? loaded : module;
    }

    const std::wstring message = fmt::format(
        L"Unable to find Resource DLL\n{}\nfor Module\n{}\n\nPlease reinstall Orrelo", path, modulePath);
    MessageBoxW(nullptr, message.c_str(), L"Error", MB_OK);
    return nullptr;
}

std::wstring FindResourceModulePath(const std::wstring& modulePath, LANGID language) {
    std::filesystem::path base(modulePath);
    if (com::EqualsIgnoreCase(base.extension().native(), L".nls")) return modulePath;

    // A class may be registered under the DLL's short name.
    if (const std::wstring longName = FindFileName(modulePath); !longName.empty())
        base.replace_filename(longName);
    base.replace_extension();

    for (const LANGID choice : {language, kBritishEnglish, kGerman}) {
        std::wstring path = fmt::format(L"{}_{}.nls", base.native(), LanguageIsoCode(choice));
        if (PathFileExistsW(path.c_str())) return path;
    }
    const std::wstring anyName = FindFileName(base.native() + L"_*.nls");
    return anyName.empty() ? anyName : base.replace_filename(anyName).native();
}

std::wstring LoadResourceString(HINSTANCE module, UINT id) {
    if (!module) return {};  // Windows would take null for the host's executable

    // Given no room, LoadString answers with a pointer to the resource itself.
    const wchar_t* text = nullptr;
    const int length = LoadStringW(module, id, reinterpret_cast<wchar_t*>(&text), 0);
    return length > 0 ? std::wstring(text, length) : std::wstring();
}

}  // namespace vantrel
