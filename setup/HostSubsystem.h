#pragma once
// Whether a subsystem is active on the session's host, from the host's list of active
// subsystems; an inactive one is started only when the user answers Yes.
#include "CString.h"
#include "Win32Types.h"

class CVantrelRPC;

BOOL StartSubsystemIfInactive(CVantrelRPC* session, const CString& library, const CString& name, HWND owner);
