#pragma once
// The sheet's sign-on for the installer's tests: a client-access system object signed on
// to the simulated host, or 0 when the host refuses.
#include "CString.h"
#include "fklco.h"

inline ULONG SignOnToHost(const CString& system, const CString& user, const CString& password)
{
    FKLHANDLE object = 0;
    if (fklCO_CreateSystem(system.GetString(), &object) != FKL_OK)
        return 0;
    fklCO_SetUserIDEx(object, user.GetString());
    fklCO_SetPassword(object, password.GetString());
    if (fklCO_Signon(object, 0) != FKL_OK)
    {
        fklCO_DeleteSystem(object);
        return 0;
    }
    return object;
}
