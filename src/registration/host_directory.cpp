#include "registration/host_directory.h"

#include "frame/host_settings.h"

namespace vantrel {
namespace {

constexpr wchar_t kDirectories[] = L"Directories";

}  // namespace

std::wstring ReadDefaultUserHostDirectory(const wchar_t* name) {
    return OpenDefaultUserHostSettingsKey(kDirectories).ReadString(name).value_or(L"");
}

std::wstring GetHostDirectory(const wchar_t* name, std::wstring fallback) {
    if (const std::wstring preset = ReadDefaultUserHostDirectory(name); !preset.empty()) fallback = preset;
    return OpenHostSettingsKey(kDirectories).ReadString(name).value_or(fallback);
}

}  // namespace vantrel
