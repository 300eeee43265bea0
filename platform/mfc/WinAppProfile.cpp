// The application object's profile over the registry store.
#include "Registry.h"
#include "WinApp.h"

#include <string>
#include <vector>

void CWinApp::SetRegistryKey(const char* key)
{
    m_strRegistryKey = key ? key : "";
}

CString CWinApp::ProfileSectionPath(const char* section) const
{
    CString path = "Software\\";
    path += m_strRegistryKey.IsEmpty() ? CString("Local AppWizard-Generated Applications") : m_strRegistryKey;
    path += "\\";
    path += m_strProfileName;
    if (section && *section)
    {
        path += "\\";
        path += section;
    }
    return path;
}

CString CWinApp::GetProfileString(const char* section, const char* entry, const char* defaultValue)
{
    const CString fallback = defaultValue ? defaultValue : "";
    HKEY key = nullptr;
    if (!section || !entry ||
        RegOpenKeyExA(HKEY_CURRENT_USER, ProfileSectionPath(section).GetString(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return fallback;
    DWORD type = 0;
    DWORD size = 0;
    CString value = fallback;
    if (RegQueryValueExA(key, entry, nullptr, &type, nullptr, &size) == ERROR_SUCCESS && type == REG_SZ)
    {
        std::vector<char> data(size + 1, '\0');
        if (RegQueryValueExA(key, entry, nullptr, &type, reinterpret_cast<LPBYTE>(data.data()), &size) == ERROR_SUCCESS)
            value = CString(data.data());
    }
    RegCloseKey(key);
    return value;
}

BOOL CWinApp::WriteProfileString(const char* section, const char* entry, const char* value)
{
    if (!section)
        return FALSE;
    if (!entry)
        return RegDeleteTreeA(HKEY_CURRENT_USER, ProfileSectionPath(section).GetString()) == ERROR_SUCCESS;
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, ProfileSectionPath(section).GetString(), 0, nullptr, 0, KEY_WRITE, nullptr,
                        &key, nullptr) != ERROR_SUCCESS)
        return FALSE;
    LSTATUS rc = ERROR_SUCCESS;
    if (!value)
        rc = RegDeleteValueA(key, entry);
    else
    {
        const std::string text = CString(value).GetString();
        rc = RegSetValueExA(key, entry, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                            static_cast<DWORD>(text.size() + 1));
    }
    RegCloseKey(key);
    return rc == ERROR_SUCCESS;
}

UINT CWinApp::GetProfileInt(const char* section, const char* entry, int defaultValue)
{
    HKEY key = nullptr;
    if (!section || !entry ||
        RegOpenKeyExA(HKEY_CURRENT_USER, ProfileSectionPath(section).GetString(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return static_cast<UINT>(defaultValue);
    DWORD type = 0;
    DWORD value = 0;
    DWORD size = sizeof(value);
    UINT result = static_cast<UINT>(defaultValue);
    if (RegQueryValueExA(key, entry, nullptr, &type, reinterpret_cast<LPBYTE>(&value), &size) == ERROR_SUCCESS &&
        type == REG_DWORD)
        result = value;
    RegCloseKey(key);
    return result;
}

BOOL CWinApp::WriteProfileInt(const char* section, const char* entry, int value)
{
    if (!section || !entry)
        return FALSE;
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, ProfileSectionPath(section).GetString(), 0, nullptr, 0, KEY_WRITE, nullptr,
                        &key, nullptr) != ERROR_SUCCESS)
        return FALSE;
    const auto data = static_cast<DWORD>(value);
    const LSTATUS rc = RegSetValueExA(key, entry, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data), sizeof(data));
    RegCloseKey(key);
    return rc == ERROR_SUCCESS;
}
