#pragma once
// Signs a system on as a simulated host's user, as a main window's sign-on does: a
// client handle for the system with the user and password, the user in the parameters.
// Header only: its users link the host layer and the client library themselves.
#include "ConnectionInfo.h"
#include "HostSimFixture.h"
#include "fklco.h"

inline BOOL SignOnAsHostUser(const HostSimFixture& host, SignonParms* parms)
{
    FKLHANDLE system = 0;
    if (fklCO_CreateSystem(parms->m_strSystem.GetString(), &system) != 0)
        return FALSE;
    fklCO_SetUserIDEx(system, host.User().c_str());
    fklCO_SetPassword(system, host.Password().c_str());
    parms->m_strUserID = CString(host.User().c_str());
    parms->m_strPassword = CString(host.Password().c_str());
    parms->m_hSystem = system;
    return TRUE;
}
