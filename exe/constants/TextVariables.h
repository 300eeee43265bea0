#pragma once
// Program-wide texts that start from a fixed text and are set by one owner each.
#include "CString.h"

#include <mutex>

// A text that one thread sets while others read it: each read takes a copy under the lock.
class CLockedText
{
public:
    CLockedText() = default;
    CLockedText(const CLockedText&) = delete;
    CLockedText& operator=(const CLockedText&) = delete;
    CLockedText& operator=(const CString& text)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_strText = text;
        return *this;
    }
    CLockedText& operator=(const char* text) { return *this = CString(text); }
    operator CString() const
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_strText;
    }
    void Empty() { *this = CString(); }
    bool IsEmpty() const { return CString(*this).IsEmpty(); }
    bool operator==(const char* text) const { return CString(*this) == text; }
    friend CString operator+(const char* left, const CLockedText& right) { return CString(left) + CString(right); }

private:
    mutable std::mutex m_lock;
    CString m_strText;
};

// Host connection settings (set by the connection map from the preferences).
extern CString g_strClientJobCcsid;
extern CString g_strClientJobPriority;
extern CString g_strClientJobTimeSlice;
extern CString g_strClientJobLogCl;
extern CString g_strSqlCcsid;
extern CString g_strSqlTimeLimit;
extern CString g_strSqlOptionsLib;

// Window settings.
extern CString g_strWidgetSize;
extern CString g_strTabbedMaxTile;
extern CString g_strTabbedMaxJoin;

// Workstation and client-access facts, filled on first use by their routines.
extern CString g_strAppDataDir;
extern CString g_strTempDir;
extern CString g_strClientAccessInstallPath;
extern CString g_strClientAccessOpenCommand;
extern CString g_strClientAccessLevel;
extern CString g_strClientAccessProduct;
extern CString g_strDotNetVersion;
extern CString g_strClientBuild;
extern CString g_strPcName;
extern CString g_strEmulatorDir;
extern CString g_strCurrentEnvironment;
extern CString g_strDefaultSystemCache;

// Working state of the program.
// Set by the web checks' thread, read by every thread that logs.
extern CLockedText g_strInternalMode;
extern CString g_strLastLogLine;
extern CString g_strPendingLogText;
extern CString g_strSourceFolder;
extern CString g_strSessionStamp;
extern CString g_strReconnectText;
extern CString g_strHoskelImportLib;
extern CString g_strHoskelRunKey;
extern CString g_strHoskelSnapshotsFile;
extern CString g_strHoskelDetailsFile;
