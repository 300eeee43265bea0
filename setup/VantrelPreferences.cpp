#include "VantrelPreferences.h"

#include "CWnd.h"
#include "Screen.h"
#include "VantrelSetupApp.h"
#include "fklco.h"
#include "globals.h"

#include <QtCore/QByteArray>

#include <chrono>
#include <map>
#include <thread>
#include <vector>

namespace
{
constexpr const char* kGeneralSettingsKey = "KVD.Halvos.Network\\3RD PARTY EXTENSIONS\\KVD.PEX\\General Settings";
constexpr const char* kConnectionKey =
    "Software\\KVD\\Ferrolink Express\\CurrentVersion\\Environments\\%s\\Communication";
constexpr DWORD kNotLoaded = 0xFFFFFFFF;
// Budgets of the timed try-lock, in 100 ms steps.
constexpr int kValueBudgetMs = 50;

std::map<CString, CString>& StringCache()
{
    static std::map<CString, CString> cache;
    return cache;
}
std::map<CString, DWORD>& NumberCache()
{
    static std::map<CString, DWORD> cache;
    return cache;
}

// Tries the lock; while it is held, sleeps 100 ms and tries again, the last time once the
// time slept reaches the budget: a wait always ends with a try, so a holder that let go
// meanwhile is not taken for one that still holds it.
bool TryLock(std::unique_lock<std::recursive_timed_mutex>& lock, int budgetMs)
{
    for (int elapsed = 0;; elapsed += 100)
    {
        if (lock.try_lock())
            return true;
        if (elapsed >= budgetMs)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

void LogInUse(const char* operation, int line)
{
    CVantrelSetupApp::AddToLog(CString("CVantrelPreferences::") + operation + " failed - in use", LOG_ERROR, __FILE__,
                               line, (CString("CVantrelPreferences::") + operation).GetString());
}

// The value operations' lock: one try, a 100 ms wait; a miss is logged.
bool TakeValueLock(std::unique_lock<std::recursive_timed_mutex>& lock, const char* operation, int line)
{
    if (TryLock(lock, kValueBudgetMs))
        return true;
    LogInUse(operation, line);
    return false;
}

HKEY RootOrDefault(HKEY root)
{
    return root ? root : HKEY_CURRENT_USER;
}

bool ReadRegistryString(HKEY root, const CString& subkey, const CString& name, CString& value)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(root, subkey.GetString(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    DWORD type = 0;
    DWORD size = 0;
    const QByteArray valueName = name.ToUtf8();
    bool ok = RegQueryValueExA(key, valueName.constData(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
              (type == REG_SZ || type == REG_EXPAND_SZ);
    if (ok)
    {
        std::vector<char> data(size + 1, '\0');
        DWORD length = size;
        ok = RegQueryValueExA(key, valueName.constData(), nullptr, &type, reinterpret_cast<LPBYTE>(data.data()),
                              &length) == ERROR_SUCCESS;
        if (ok)
            value = CString(data.data());
    }
    RegCloseKey(key);
    return ok;
}

bool ReadRegistryDWORD(HKEY root, const CString& subkey, const CString& name, DWORD& value)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(root, subkey.GetString(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    DWORD type = 0;
    DWORD data = 0;
    DWORD size = sizeof data;
    const bool ok = RegQueryValueExA(key, name.ToUtf8().constData(), nullptr, &type, reinterpret_cast<LPBYTE>(&data),
                                     &size) == ERROR_SUCCESS &&
                    type == REG_DWORD;
    RegCloseKey(key);
    if (ok)
        value = data;
    return ok;
}

void WriteRegistry(HKEY root, const CString& subkey, const CString& name, DWORD type, const QByteArray& data)
{
    HKEY key = nullptr;
    if (RegCreateKeyExA(root, subkey.GetString(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        return;
    RegSetValueExA(key, name.ToUtf8().constData(), 0, type, reinterpret_cast<const BYTE*>(data.constData()),
                   static_cast<DWORD>(data.size()));
    RegCloseKey(key);
}

CString ActiveEnvironmentName()
{
    char buffer[100] = {};
    ULONG length = sizeof buffer;
    const UINT rc = fklCO_GetActiveEnvironment(buffer, &length);
    // 6008 (no active environment) and any other failure give the package's default name.
    if (rc != FKL_OK)
        return kFerrolinkDefaultEnvironment;
    return CString(buffer);
}
} // namespace

std::recursive_timed_mutex& CVantrelPreferences::Lock()
{
    static std::recursive_timed_mutex lock;
    return lock;
}

CString CVantrelPreferences::GeneralSettingsKey()
{
    return kGeneralSettingsKey;
}

CString CVantrelPreferences::MakeCacheKey(HKEY& root, CString& subkey, CString& name)
{
    root = RootOrDefault(root);
    if (name.IsEmpty())
        name = "Default";
    if (subkey.IsEmpty())
        subkey = kGeneralSettingsKey;
    const char* code = root == HKEY_CURRENT_USER ? "1" : root == HKEY_LOCAL_MACHINE ? "2" : "0";
    CString key = CString(code) + "_" + subkey + "_" + name;
    key.MakeLower();
    return key;
}

void CVantrelPreferences::ClearCaches()
{
    std::lock_guard lock(Lock());
    StringCache().clear();
    NumberCache().clear();
}

CString CVantrelPreferences::GetString(const CString& nameIn, const CString& defaultValue, HKEY root, CString subkey,
                                       BOOL bypassCache)
{
    CString name = nameIn;
    const CString key = MakeCacheKey(root, subkey, name);
    bool hit = false;
    CString value;
    {
        std::unique_lock lock(Lock(), std::defer_lock);
        if (!TakeValueLock(lock, "GetString", __LINE__))
            return CString();
        const auto found = StringCache().find(key);
        if (found != StringCache().end() && !(found->second.IsEmpty() && !defaultValue.IsEmpty()))
        {
            hit = true;
            value = found->second;
        }
    }
    if (hit && !bypassCache)
        return value;
    // A stored empty text is cached as it is and answered with the default, so that it is
    // read again next time; a missing value caches the default.
    CString stored;
    const bool read = ReadRegistryString(root, subkey, name, stored);
    value = read && !(stored.IsEmpty() && !defaultValue.IsEmpty()) ? stored : defaultValue;
    if (!read)
        stored = defaultValue;
    std::unique_lock lock(Lock(), std::defer_lock);
    if (!TakeValueLock(lock, "GetString", __LINE__))
        return CString();
    StringCache()[key] = stored;
    return value;
}

void CVantrelPreferences::SetString(const CString& nameIn, const CString& value, BOOL write, HKEY root, CString subkey)
{
    CString name = nameIn;
    const CString key = MakeCacheKey(root, subkey, name);
    {
        std::unique_lock lock(Lock(), std::defer_lock);
        if (!TakeValueLock(lock, "SetString", __LINE__))
            return;
        StringCache()[key] = value;
    }
    if (write)
    {
        QByteArray data = value.ToUtf8();
        data.append('\0');
        WriteRegistry(root, subkey, name, REG_SZ, data);
    }
}

DWORD CVantrelPreferences::GetDWORD(const CString& nameIn, DWORD defaultValue, HKEY root, CString subkey,
                                    BOOL bypassCache)
{
    CString name = nameIn;
    const CString key = MakeCacheKey(root, subkey, name);
    if (!bypassCache)
    {
        std::unique_lock lock(Lock(), std::defer_lock);
        if (!TakeValueLock(lock, "GetDWORD", __LINE__))
            return 0;
        const auto found = NumberCache().find(key);
        if (found != NumberCache().end() && found->second != kNotLoaded)
            return found->second;
    }
    DWORD value = defaultValue;
    if (!ReadRegistryDWORD(root, subkey, name, value))
        value = defaultValue;
    // A read past the cache leaves the cached value as it was.
    if (bypassCache)
        return value;
    std::unique_lock lock(Lock(), std::defer_lock);
    if (!TakeValueLock(lock, "GetDWORD", __LINE__))
        return 0;
    NumberCache()[key] = value;
    return value;
}

void CVantrelPreferences::SetDWORD(const CString& nameIn, DWORD value, BOOL write, HKEY root, CString subkey)
{
    CString name = nameIn;
    const CString key = MakeCacheKey(root, subkey, name);
    {
        std::unique_lock lock(Lock(), std::defer_lock);
        if (!TakeValueLock(lock, "SetDWORD", __LINE__))
            return;
        NumberCache()[key] = value;
    }
    if (write)
        WriteRegistry(root, subkey, name, REG_DWORD,
                      QByteArray(reinterpret_cast<const char*>(&value), static_cast<qsizetype>(sizeof value)));
}

int CVantrelPreferences::GetInt(const CString& name, int defaultValue, HKEY root, CString subkey)
{
    const CString value = GetString(name, CString(QString::number(defaultValue)), root, subkey);
    return value.IsEmpty() ? defaultValue : std::atoi(value.GetString());
}

void CVantrelPreferences::SetInt(const CString& name, int value, BOOL write, HKEY root, CString subkey)
{
    SetString(name, CString(QString::number(value)), write, root, subkey);
}

CString CVantrelPreferences::GetConnectionKeyPath(const CString& system)
{
    return CString::Formatted(kConnectionKey, (ActiveEnvironmentName() + "\\" + system).GetString());
}

CString CVantrelPreferences::GetConnectionString(const CString& system, const CString& valueName, BOOL skip)
{
    if (skip)
        return CString();
    CString value = GetString(valueName, "", HKEY_CURRENT_USER, GetConnectionKeyPath(system));
    if (valueName == "FTPPort" && (value.IsEmpty() || value == "Default"))
        value = "0";
    return value;
}

DWORD CVantrelPreferences::GetConnectionDWORD(const CString& system, const CString& valueName, BOOL skip)
{
    return skip ? 0 : GetDWORD(valueName, 0, HKEY_CURRENT_USER, GetConnectionKeyPath(system));
}

void CVantrelPreferences::SetConnectionString(const CString& system, const CString& valueName, const CString& value,
                                              BOOL skip)
{
    if (!skip)
        SetString(valueName, value, TRUE, HKEY_CURRENT_USER, GetConnectionKeyPath(system));
}

void CVantrelPreferences::SetConnectionDWORD(const CString& system, const CString& valueName, DWORD value, BOOL skip)
{
    if (!skip)
        SetDWORD(valueName, value, TRUE, HKEY_CURRENT_USER, GetConnectionKeyPath(system));
}

bool CVantrelPreferences::TakeLock(std::unique_lock<std::recursive_timed_mutex>& lock, int budgetMs,
                                   const char* operation, int line)
{
    if (TryLock(lock, budgetMs))
        return true;
    LogInUse(operation, line);
    return false;
}

COLORREF CVantrelPreferences::GetHighlightColor(CWnd* listControl)
{
    if (listControl && ::IsWindow(listControl->GetSafeHwnd()) && CWnd::GetFocus() == listControl)
        return kColorHighlight;
    return kColorHighlight2;
}

int CVantrelPreferences::GetTipMaxWidth()
{
    const int percent = std::atoi(GetString("TipMaxWidth5", "50").GetString());
    return GetSystemMetrics(SM_CXSCREEN) * percent / 100;
}

CString CVantrelPreferences::GetLocalReportsDB()
{
    return GetString("LocalReportsDB", GetAppDataDir() + "/VantrelUserDefined.mdb");
}
