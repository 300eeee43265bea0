#include "VantrelReg.h"

#include "AppLog.h"

#include <vector>

CVantrelReg g_reg;

namespace
{
constexpr REGSAM kReadAccess = KEY_READ | KEY_WOW64_64KEY;
constexpr REGSAM kWriteAccess = KEY_WRITE | KEY_WOW64_64KEY;

// Logs a misuse of the read arguments; TRUE when they are fine.
bool CheckReadArguments(HKEY root, const CString& path, const char* function, int line)
{
    if (path.IsEmpty())
    {
        CVantrelLog::AddToLog("Path is empty", LOG_ERROR, __FILE__, line, function);
        return false;
    }
    if (!root)
    {
        CVantrelLog::AddToLog("HKEY is NULL", LOG_ERROR, __FILE__, line, function);
        return false;
    }
    return true;
}

CString QueryFailureText(const char* prefix, HKEY root, const CString& path, const CString& name, LSTATUS rc)
{
    return CString(prefix) + CVantrelReg::RootName(root) + " " + path + " " + name +
           CString::Formatted(" returned rc %ld", static_cast<long>(rc));
}
} // namespace

CString CVantrelReg::RootName(HKEY root)
{
    const std::string name = platform::RootKeyName(root);
    return name.empty() ? CString("<UNKNOWN_HKEY>") : CString(name);
}

BOOL CVantrelReg::ReadDWORD(HKEY root, const CString& path, const CString& name, DWORD& value)
{
    if (!CheckReadArguments(root, path, "CVantrelReg::ReadDWORD", __LINE__))
        return FALSE;
    HKEY key = nullptr;
    if (RegOpenKeyExA(root, path.GetString(), 0, kReadAccess, &key) != ERROR_SUCCESS)
        return FALSE;
    DWORD type = REG_NONE;
    DWORD data = 0;
    DWORD size = sizeof data;
    LSTATUS rc = RegQueryValueExA(key, name.GetString(), nullptr, &type, reinterpret_cast<LPBYTE>(&data), &size);
    RegCloseKey(key);
    if (rc != ERROR_SUCCESS || type != REG_DWORD)
    {
        // A value of another type fits the buffer and reports code 0.
        if (rc == ERROR_MORE_DATA)
            rc = ERROR_SUCCESS;
        CVantrelLog::AddToLog(QueryFailureText("RegQueryValueEx for ", root, path, name, rc), LOG_DEBUG, __FILE__,
                              __LINE__, "CVantrelReg::ReadDWORD");
        return FALSE;
    }
    value = data;
    return TRUE;
}

DWORD CVantrelReg::ReadDWORDOrZero(HKEY root, const CString& path, const CString& name)
{
    DWORD value = 0;
    return ReadDWORD(root, path, name, value) ? value : 0;
}

BOOL CVantrelReg::ReadString(HKEY root, const CString& path, const CString& name, CString& value)
{
    if (!CheckReadArguments(root, path, "CVantrelReg::ReadString", __LINE__))
        return FALSE;
    HKEY key = nullptr;
    if (RegOpenKeyExA(root, path.GetString(), 0, kReadAccess, &key) != ERROR_SUCCESS)
        return FALSE;
    DWORD type = REG_NONE;
    DWORD size = 0;
    LSTATUS rc = RegQueryValueExA(key, name.GetString(), nullptr, &type, nullptr, &size);
    if (rc != ERROR_SUCCESS || type != REG_SZ || size == 0)
    {
        RegCloseKey(key);
        return FALSE;
    }
    std::vector<BYTE> buffer(size + 1, 0);
    rc = RegQueryValueExA(key, name.GetString(), nullptr, &type, buffer.data(), &size);
    RegCloseKey(key);
    if (rc != ERROR_SUCCESS)
    {
        CVantrelLog::AddToLog(QueryFailureText("RegQueryValueEx 2nd pass for ", root, path, name, rc), LOG_DEBUG,
                              __FILE__, __LINE__, "CVantrelReg::ReadString");
        return FALSE;
    }
    buffer[std::min<size_t>(size, buffer.size() - 1)] = 0;
    value = CString(reinterpret_cast<const char*>(buffer.data()));
    return TRUE;
}

BOOL CVantrelReg::WriteDWORD(HKEY root, const CString& path, const CString& name, DWORD value, LONG& status)
{
    if (!root || path.IsEmpty() || name.IsEmpty())
        return FALSE;
    HKEY key = nullptr;
    status = RegCreateKeyExA(root, path.GetString(), 0, nullptr, REG_OPTION_NON_VOLATILE, kWriteAccess, nullptr, &key,
                             nullptr);
    if (status != ERROR_SUCCESS)
        return FALSE;
    status = RegSetValueExA(key, name.GetString(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
}

BOOL CVantrelReg::WriteString(HKEY root, const CString& path, const CString& name, const CString& value, LONG& status)
{
    if (!root || path.IsEmpty())
        return FALSE;
    HKEY key = nullptr;
    status = RegCreateKeyExA(root, path.GetString(), 0, nullptr, REG_OPTION_NON_VOLATILE, kWriteAccess, nullptr, &key,
                             nullptr);
    if (status != ERROR_SUCCESS)
        return FALSE;
    const QByteArray bytes = value.ToUtf8();
    status = RegSetValueExA(key, name.GetString(), 0, REG_SZ, reinterpret_cast<const BYTE*>(bytes.constData()),
                            static_cast<DWORD>(bytes.size() + 1));
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
}
