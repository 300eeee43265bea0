#pragma once
// A registry value as the store holds it, past the preference cache: its text (a DWORD as
// its decimal number) and its type; "<none>" when the key or the value is missing.
#include "CString.h"
#include "Registry.h"

inline CString RegistryRawValue(const std::string& path, const char* name, DWORD* type = nullptr)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return "<none>";
    char data[600] = {};
    DWORD size = sizeof data;
    DWORD kind = 0;
    const LSTATUS rc = RegQueryValueExA(key, name, nullptr, &kind, reinterpret_cast<BYTE*>(data), &size);
    RegCloseKey(key);
    if (rc != ERROR_SUCCESS)
        return "<none>";
    if (type)
        *type = kind;
    if (kind == REG_DWORD)
        return CString::Formatted("%u", *reinterpret_cast<DWORD*>(data));
    return CString(data);
}
