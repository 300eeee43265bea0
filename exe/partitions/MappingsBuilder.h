#pragma once
// The disk mapping builder's workstation side: its run log, the outside programs it runs
// and their logged answers, the key tool's texts, and the version of the local Java
// runtime, which the application's properties page shows among its diagnostics.
#include "CString.h"
#include "ProcessHelper.h"

#include <array>

// The first four numbers of a version text, each ended by "." or "_" ("1.8.0_281": 1, 8,
// 0, 281; "1..8": 1, 8, 0, 0); other characters are skipped, missing numbers are 0.
std::array<int, 4> ParseVersionNumbers(const CString& version);

class CMappingsBuilder
{
public:
    // One line of the run: the program log at DEBUG and the run log.
    void AddToLog(const CString& text);
    // Runs the command hidden and waits (about 30 seconds at most) with the input on its
    // standard input; logs the log text (else the command), "rc=" and the exit code, and
    // the output. FALSE when the runner failed; a program not found leaves the code -1.
    BOOL RunAndLog(const CString& command, int* exitCode, const CString& logText, const CString& input);
    // The key tool's installation answer other than 0, with the manager host where it belongs.
    static CString KeyToolExitText(int code, const CString& managerHost);

    CProcessHelper m_process;
    // Every line given to AddToLog during the run.
    CString m_strRunLog;

    // The newest runtime the registry names, looked up once per run (also when none was
    // found, "UNKNOWN"); the user-interface thread's call.
    static CString GetLocalJavaVersion();
    // The registry search itself: the newest version among the runtime keys' sub-keys, ""
    // when there is none.
    static CString FindNewestJavaVersion();
};
