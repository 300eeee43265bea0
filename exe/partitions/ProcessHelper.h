#pragma once
// Runs an outside program on the workstation with pipes on its standard input and output:
// optionally waits for it (about 30 seconds at most) and collects what it wrote to its
// output and errors as text. The command line is split into arguments, never handed to a
// shell. Synchronous: the calling thread waits.
#include "CObject.h"
#include "CString.h"
#include "Processes.h"

class CProcessHelper : public CObject
{
    DECLARE_DYNAMIC(CProcessHelper)
public:
    // The exit code of a program still running when the wait ends.
    static constexpr DWORD kStillActive = 259;
    static constexpr int kPollMs = 10;
    static constexpr int kDefaultPolls = 3001;

    CProcessHelper();
    ~CProcessHelper() override;
    CProcessHelper(const CProcessHelper&) = delete;
    CProcessHelper& operator=(const CProcessHelper&) = delete;

    // TRUE once the pipes exist. The exit code, which the caller sets beforehand, is written
    // only when the program started and was waited for. The input is written to the
    // program once it has started, then its input is closed.
    BOOL Run(const CString& strCommandLine, const CString& strWorkingDir, int nShowWindow, int* pExitCode,
             BOOL bWait, const CString& strInput = CString());

    CString m_strOutput;
    // The reason the pipes could not be made, "" otherwise.
    CString m_strError;
    // How many times the wait looks at the program.
    int m_nMaxPolls = kDefaultPolls;
    PROCESS_INFORMATION m_processInfo;

private:
    void CloseAll();
    // Appends what the output pipe holds, waiting up to the time for each chunk: all of it,
    // or one chunk at most.
    void DrainOutput(int waitMs, bool all);

    HANDLE m_hChildStdinRd = nullptr;
    HANDLE m_hChildStdinWr = nullptr;
    HANDLE m_hChildStdoutRd = nullptr;
    HANDLE m_hChildStdoutWr = nullptr;
};
