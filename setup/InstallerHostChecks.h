#pragma once
// The host's release as the installer's pages ask for it.
#include "CString.h"
#include "Win32Types.h"

class CVantrelRPC;

// The host's release as three digits ("740"), from the sign-on service's answer; when this
// process has none for the system yet, the session's own system object is signed on to
// learn it. "" when it cannot be determined.
CString GetServerVRMBySystem(CVantrelRPC* session, const CString& system);
// "V7R4M0" for "740"; any other text as it is.
CString ServerVRMText(const CString& vrm);
