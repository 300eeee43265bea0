#pragma once
// The work-with shortcuts of the View menu: each command opens one search pane on fixed
// host libraries and objects that the server code and the collectors use.
#include "CString.h"

#include <vector>

enum class WorkWithOpener
{
    Objects,
    LibraryLocks,
    ObjectLocks,
    Tables,
    Jobs,
};

struct WorkWithShortcut
{
    unsigned int m_nCommand = 0;
    WorkWithOpener m_opener = WorkWithOpener::Objects;
    const char* m_pszLibrary = "";
    const char* m_pszObject = ""; // object, filter or job name; "" all tables
    const char* m_pszType = "";
    bool m_bNewestFirst = false;
    const char* m_pszCondition = ""; // an extra condition of the objects list
    const char* m_pszStatus = "";    // job status
    bool m_bCurrentSystem = false;   // the frame's current system, else the pane's own
};

// The shortcuts in menu order (the table is in VantrelAppWndViewCommands.cpp).
const std::vector<WorkWithShortcut>& GetWorkWithShortcuts();
const WorkWithShortcut* FindWorkWithShortcut(unsigned int command);
