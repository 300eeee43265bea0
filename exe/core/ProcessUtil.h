#pragma once
// The workstation's processes by the name of the program they run: whether one runs, and
// ending the leftovers of the product's earlier runs. Only the user's own processes are
// looked at; names are compared upper-cased.
#include "CString.h"
#include "Win32Types.h"

class CProcessUtil
{
public:
    explicit CProcessUtil(const CString& name);
    virtual ~CProcessUtil();

    // Whether a process's program path holds the name (a Windows name ending in ".EXE" also
    // matches its program file without the ending). TRUE when the processes cannot be listed,
    // so a wait that asks keeps waiting.
    bool IsProcessRunning(const CString& imageName);
    // Ends every leftover process whose program file name holds the pattern up to its first
    // "*". The workbench itself, build and set-up tools, this process, and the helpers of a
    // run that still goes on stay. FALSE at the first process that cannot be ended, with the
    // message when showMessage is set; TRUE when the processes cannot be listed.
    bool EndProcesses(const CString& pattern, BOOL showMessage);

    // Whether a program file name (upper-cased, without its folder) is one EndProcesses leaves.
    static bool StaysRunning(const CString& fileName);

private:
    CString m_strName;
};
