#pragma once
// The connection checks of a run without a display: the workbench signs on to one
// system and reaches each of its host services once, printing one line per check.
#include "CString.h"

class CVantrelAppWnd;

class CHeadlessChecks
{
public:
    // Reads the password from the file into the system's connection record, with the
    // system's configured user, and deletes the file. FALSE with the reason when the
    // file cannot be read or holds no password.
    static BOOL TakePasswordFile(CVantrelAppWnd& window, const CString& system, const CString& path, CString& error);
    // Runs the checks in order, each printing "<check>: OK <detail>" or "<check>: FAILED
    // <text>"; stops at the first failure. 0 when all passed, else 1.
    static int Run(CVantrelAppWnd& window, const CString& system);
};
