#pragma once
// The application log: one text file per run, written from any thread. Information
// levels are written only with the DebugLog switch on; every other level is written,
// flushed and closed at once. Error levels also reach a window's message bar.
#include "CString.h"
#include "LogLevels.h"
#include "Win32Types.h"

#include <functional>

class CVantrelLog
{
public:
    // Shows the text of an error-level line in the message bar of the target window
    // (null: the main window). Called after the log lock is released.
    using MessageBarSink = std::function<void(HWND target, const CString& text, int kind)>;

    // Always returns 0. The function name is "Class::Method".
    static int AddToLog(const CString& text, int level, const char* sourceFile, int sourceLine, const char* function,
                        HWND target = nullptr, int kind = 2);
    // Flushes and closes the file when open and the lock is free within 250 ms.
    static void LogFlushTimer();
    // Deletes the matching files but the newest `keep` (by creation day, then name);
    // an empty newestName receives the newest file's name. Links and folders are neither
    // counted nor deleted.
    static void KeepNewestFiles(const CString& pattern, int keep, CString* newestName = nullptr);

    // The switch is read once at start (DWORD "DebugLog" of the product key).
    static void SetDebugLog(bool on);
    static bool IsDebugLog();
    static void SetMessageBarSink(MessageBarSink sink);
    // "Zkmdebug_" + build + start timestamp + ".log" in the data folder.
    static CString MakeLogFilePath(const CString& appDataDir, const CString& clientBuild, const CString& startStamp);
    // Names the run's session from the build and the local time now: the session id
    // (g_strSessionStamp) and its log in the data folder (g_strLogFilePath), whose path is
    // returned. A log still open is closed, so the next line goes to the new one.
    static CString StartSession(const CString& appDataDir, const CString& clientBuild);
    // The five-character tag of a level ("INFO " for levels outside 0 to 13).
    static CString LevelTag(int level);
    static bool IsAlwaysWritten(int level);
    static bool IsShownInMessageBar(int level);
    // Closes the file (exit and tests).
    static void Close();
};

#define VANTREL_LOG(text, level, function) CVantrelLog::AddToLog((text), (level), __FILE__, __LINE__, (function))
