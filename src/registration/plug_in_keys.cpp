#include "registration/plug_in_keys.h"

#include "com/module.h"
#include "com/result.h"
#include "com/text.h"
#include "registration/plug_in_key_name.h"

namespace vantrel {
namespace {

constexpr HRESULT kNotFound = com::FromWin32(ERROR_FILE_NOT_FOUND);
constexpr HRESULT kInvalidData = com::FromWin32(ERROR_INVALID_DATA);

std::wstring ClassPath(const std::wstring& classId) {
    return L"CLSID\\" + classId;
}

HRESULT ReadDefaultValue(const std::wstring& path, std::wstring& text) {
    com::RegistryKey key;
    RETURN_IF_FAILED(key.Open(HKEY_CLASSES_ROOT, path, KEY_QUERY_VALUE));
    return key.ReadString(nullptr, text);
}

// The plug-in's own class id; kInvalidData for any text that is not one in braces.
HRESULT ReadClassId(const std::wstring& keyName, std::wstring& classId) {
    std::wstring text;
    RETURN_IF_FAILED(ReadDefaultValue(keyName + L"\\CLSID", text));
    // Unlike CLSIDFromString, this does not take a ProgID.
    GUID id;
    if (!text.starts_with(L'{') || FAILED(IIDFromString(text.c_str(), &id))) return kInvalidData;
    classId = com::GuidText(id);
    return S_OK;
}

// Whether a class of this id exists and is not the plug-in's own.
bool IsForeignClass(const std::wstring& classId, const std::wstring& keyName) {
    if (com::RegistryKey().Open(HKEY_CLASSES_ROOT, ClassPath(classId), KEY_QUERY_VALUE) == kNotFound)
        return false;
    std::wstring progId;
    return FAILED(ReadDefaultValue(ClassPath(classId) + L"\\ProgID", progId)) ||
           !com::EqualsIgnoreCase(progId, keyName);
}

HRESULT MarkOpenIsSafe(const std::wstring& progId) {
    constexpr BYTE kOpenIsSafe[] = {0x00, 0x00, 0x01, 0x00};  // FTA_OpenIsSafe
    com::RegistryKey key;
    RETURN_IF_FAILED(key.Open(HKEY_CLASSES_ROOT, progId, KEY_SET_VALUE));
    return key.WriteBinary(L"EditFlags", kOpenIsSafe);
}

}  // namespace

HRESULT PlugInKeys::Create(std::wstring_view prefix, std::wstring_view manufacturer) {
    std::wstring keyName;
    RETURN_IF_FAILED(MakePlugInKeyName(prefix, manufacturer, keyName));
    RETURN_IF_FAILED(security_.CreateKey(plugIn_, HKEY_CLASSES_ROOT, keyName, KEY_READ | KEY_WRITE));
    MarkOpenIsSafe(keyName);  // the plug-in works without the flag

    std::wstring classId;
    RETURN_IF_FAILED(FindOrMakeClassId(keyName, classId));
    if (SUCCEEDED(class_.Open(HKEY_CLASSES_ROOT, ClassPath(classId), KEY_READ | KEY_WRITE))) return S_OK;
    return CreateClass(keyName, classId);
}

HRESULT PlugInKeys::FindOrMakeClassId(const std::wstring& keyName, std::wstring& classId) const {
    com::RegistryKey key;
    RETURN_IF_FAILED(security_.CreateKey(key, plugIn_.Get(), L"CLSID", KEY_READ | KEY_WRITE));
    if (SUCCEEDED(ReadClassId(keyName, classId)) && !IsForeignClass(classId, keyName)) return S_OK;

    GUID id;
    RETURN_IF_FAILED(CoCreateGuid(&id));
    classId = com::GuidText(id);
    return key.WriteString(nullptr, classId);
}

HRESULT PlugInKeys::CreateClass(const std::wstring& keyName, const std::wstring& classId) {
    com::RegistryKey classes;
    RETURN_IF_FAILED(classes.Open(HKEY_CLASSES_ROOT, L"CLSID", KEY_CREATE_SUB_KEY));
    RETURN_IF_FAILED(security_.CreateKey(class_, classes.Get(), classId, KEY_SET_VALUE | KEY_CREATE_SUB_KEY));
    RETURN_IF_FAILED(class_.WriteString(nullptr, keyName));
    RETURN_IF_FAILED(WriteClassSubkey(L"InprocServer32", com::ModulePath()));
    RETURN_IF_FAILED(WriteClassSubkey(L"ProgID", keyName));
    RETURN_IF_FAILED(WriteClassSubkey(L"VersionIndependentProgID", keyName));
    com::RegistryKey programmable;
    return security_.CreateKey(programmable, class_.Get(), L"Programmable",
                               KEY_SET_VALUE | KEY_CREATE_SUB_KEY);
}

HRESULT PlugInKeys::WriteClassSubkey(const std::wstring& subkey, const std::wstring& text) const {
    com::RegistryKey key;
    RETURN_IF_FAILED(security_.CreateKey(key, class_.Get(), subkey, KEY_SET_VALUE));
    return key.WriteString(nullptr, text);
}

HRESULT PlugInKeys::Write(const std::wstring& subkey, const CLocalizedString& value) const {
    return value.WriteKey(subkey, plugIn_.Get(), security_);
}

HRESULT PlugInKeys::Write(const std::wstring& subkey, const wchar_t* name, DWORD value) const {
    com::RegistryKey key;
    RETURN_IF_FAILED(security_.CreateKey(key, plugIn_.Get(), subkey, KEY_SET_VALUE));
    return key.WriteDword(name, value);
}

HRESULT PlugInKeys::WriteDirectory(const std::wstring& name, const CLocalizedString& value) const {
    com::RegistryKey key;
    RETURN_IF_FAILED(
        security_.CreateKey(key, plugIn_.Get(), L"Directories", KEY_SET_VALUE | KEY_CREATE_SUB_KEY));
    return value.WriteKey(name, key.Get(), security_);
}

HRESULT PlugInKeys::TreatAs(const std::wstring& classId) const {
    RETURN_IF_FAILED(WriteClassSubkey(L"TreatAs", classId));
    return WriteClassSubkey(L"AutoTreatAs", classId);
}

HRESULT OpenPlugInKey(std::wstring_view prefix, std::wstring_view manufacturer, com::RegistryKey& key) {
    std::wstring keyName;
    RETURN_IF_FAILED(MakePlugInKeyName(prefix, manufacturer, keyName));
    return key.Open(HKEY_CLASSES_ROOT, keyName, KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS);
}

HRESULT DeletePlugInKeys(std::wstring_view prefix, std::wstring_view manufacturer) {
    std::wstring keyName;
    std::wstring classId;
    RETURN_IF_FAILED(MakePlugInKeyName(prefix, manufacturer, keyName));
    RETURN_IF_FAILED(ReadClassId(keyName, classId));

    // Who may not register classes is stopped here, before anything is gone.
    com::RegistryKey classes;
    RETURN_IF_FAILED(classes.Open(HKEY_CLASSES_ROOT, L"CLSID", KEY_READ | KEY_WRITE));
    if (!IsForeignClass(classId, keyName))
        RETURN_IF_FAILED(com::FromWin32(RegDeleteTreeW(HKEY_CLASSES_ROOT, ClassPath(classId).c_str())));
    return com::FromWin32(RegDeleteTreeW(HKEY_CLASSES_ROOT, keyName.c_str()));
}

HRESULT ReadTreatAs(std::wstring_view prefix, std::wstring_view manufacturer, std::wstring& classId) {
    std::wstring keyName;
    std::wstring ownId;
    RETURN_IF_FAILED(MakePlugInKeyName(prefix, manufacturer, keyName));
    // A damaged id names no class, and so no redirection.
    if (const HRESULT result = ReadClassId(keyName, ownId); FAILED(result))
        return result == kInvalidData ? kNotFound : result;
    return ReadDefaultValue(ClassPath(ownId) + L"\\TreatAs", classId);
}

HRESULT MarkProgIdsOpenIsSafe(REFCLSID classId) {
    com::TaskMemory<LPOLESTR> progId;
    RETURN_IF_FAILED(ProgIDFromCLSID(classId, progId.Put()));
    RETURN_IF_FAILED(MarkOpenIsSafe(progId.Get()));

    // Not every class has this one, or a key for it.
    std::wstring independent;
    ReadDefaultValue(ClassPath(com::GuidText(classId)) + L"\\VersionIndependentProgID", independent);
    if (!independent.empty()) MarkOpenIsSafe(independent);
    return S_OK;
}

}  // namespace vantrel
