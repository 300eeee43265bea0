#pragma once
// The class library's command-line record: CWinApp::ParseCommandLine hands it one
// token at a time, a switch ("-x" or "/x") without its switch character.
#include "CString.h"
#include "Win32Types.h"

class CCommandLineInfo
{
public:
    virtual ~CCommandLineInfo() = default;
    // flag: the token was a switch; last: it is the last token.
    virtual void ParseParam(const char* param, BOOL flag, BOOL last);
};

// The program's command line as one text: its arguments joined by blanks, one that
// holds a blank in double quotes.
CString GetCommandLineText();
