#pragma once
// Host API calls of the installer's pages on the installer's own program-call session.
#include "CString.h"
#include "Win32Types.h"

class CVantrelRPC;

// QSYCUSRS: whether the user holds all the special authorities (10-character names run
// together); indicator "Y" or "N". FALSE when the call failed.
BOOL CheckUserSpecialAuthority_QSYCUSRS(CVantrelRPC* session, const CString& user, const CString& authorities,
                                        int callLevel, CString& indicator);

// The host's release as three digits ("740"), from the sign-on service's answer; when this
// process has none for the system yet, the session's own system object is signed on to
// learn it. "" when it cannot be determined.
CString GetServerVRMBySystem(CVantrelRPC* session, const CString& system);
// "V7R4M0" for "740"; any other text as it is.
CString ServerVRMText(const CString& vrm);
