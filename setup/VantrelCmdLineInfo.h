#pragma once
// The installer's command line: run mode, hidden status window, install source and the
// install and log folders. Values are texts as typed; nothing of them is run.
#include "CCommandLineInfo.h"
#include "CString.h"

class CVantrelCmdLineInfo : public CCommandLineInfo
{
public:
    enum RunMode
    {
        RunSilent = 0,
        RunInteractive = 1,
        RunServer = 2
    };

    void ParseParam(const char* param, BOOL flag, BOOL last) override;
    // The decimal integer a text starts with (after blanks), 0 when there is none or it
    // does not fit an int.
    static int LeadingInteger(const CString& text);

    CString m_strInstallDir;
    CString m_strLogDir;
    int m_nRunMode = RunInteractive;
    BOOL m_bHideGUI = FALSE;
    int m_nInstallFrom = -1;
};
