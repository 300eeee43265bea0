#pragma once
// The installer's application object: start-up in a fixed order, the debug log every
// installer class writes to, the start-up threads that exit waits for, and shut-down.
#include "CString.h"
#include "LogLevels.h"
#include "Win32Types.h"
#include "WinApp.h"
#include "WinThread.h"

#include <atomic>
#include <mutex>
#include <vector>

class CWnd;

// A text that one thread writes and others read: a reader sees the old or the new value
// whole.
class CPublishedText
{
public:
    CString Get() const
    {
        std::lock_guard lock(m_mutex);
        return m_strValue;
    }
    void Set(const CString& value)
    {
        std::lock_guard lock(m_mutex);
        m_strValue = value;
    }

private:
    mutable std::mutex m_mutex;
    CString m_strValue;
};

// Set first thing at exit and never cleared; workers and waits poll it.
extern std::atomic<bool> g_bClosing;
// "1" when the maker-internal probe succeeded, "0" when it ran and failed, else empty.
extern CPublishedText g_strInternalMode;
// This run's debug log; set once by InitInstance.
extern CPublishedText g_strLogFilePath;
extern int g_bHideGUITips;
// "   [INSTALLVANTREL.EXE <last-write time>]", empty when the program file is not in the
// current folder.
extern CString g_strInstallerBuildStamp;

class CVantrelSetupApp : public CWinAppEx
{
public:
    CVantrelSetupApp();

    BOOL InitInstance() override;
    int ExitInstance() override;

    // One line of the debug log, from any thread; the window and the display flag are
    // accepted for the callers' sake: the installer's log never reaches a window.
    static void AddToLog(const CString& text, int level, const char* sourceFile, int line, const char* function,
                         CWnd* window = nullptr, BOOL display = FALSE);
    // The line AddToLog writes for a text, without the line end and the location.
    static CString CleanLogText(const CString& text);
    // The tag a level stands under in the line, and whether its lines are written.
    static const char* LevelTag(int level);
    static bool IsLevelWritten(int level);

    // Starts the procedure on an auto-deleting worker whose handle exit waits for.
    static BOOL StartStartupThread(AFX_THREADPROC procedure, LPVOID parameter);
    // Sets g_bClosing, waits for each start-up thread at most waitMs, closes their handles.
    static void WaitForStartupThreads(DWORD waitMs = 5000);
    static size_t StartupThreadCount();

    // The application name that titles the program's message boxes.
    static const char* const kAppName;
};

// The installer's application object, or null while there is none.
CVantrelSetupApp* GetApp();

// Thread procedure of the maker-internal probe (its parameter is ignored): 0 after a
// probe or when the flag is already "1", 1 when no internet handle opens or the program
// is closing. Its endpoints and title are the preferences InternalProbeURL1,
// InternalProbeURL2 and InternalProbeTitle; only HTTPS pages are read, and what they hold
// is only looked at.
UINT CheckForKVDInternal(LPVOID parameter);
