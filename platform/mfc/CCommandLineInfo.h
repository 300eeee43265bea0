#pragma once
// The class library's command-line record: CWinApp::ParseCommandLine hands it one
// token at a time, a switch ("-x" or "/x") without its switch character.
#include "CString.h"
#include "Win32Types.h"

#include <string>
#include <vector>

class CCommandLineInfo
{
public:
    virtual ~CCommandLineInfo() = default;
    // flag: the token was a switch; last: it is the last token.
    virtual void ParseParam(const char* param, BOOL flag, BOOL last);
};

// Hands the record each argument (the program's name not among them) as
// CWinApp::ParseCommandLine does.
void ParseCommandLineArguments(CCommandLineInfo& info, const std::vector<std::string>& arguments);

// The program's command line as one text: its arguments joined by blanks, one that
// holds a blank in double quotes.
CString GetCommandLineText();
