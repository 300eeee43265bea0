// The queries of fklco by system name and the port lookup mode of a system object.
#include "fklco.h"

#include "AsciiText.h"
#include "FklSystemObject.h"

UINT fklCO_IsSystemSignedOn(const char* system, BOOL* signedOn)
{
    if (!system || !signedOn)
        return FKL_INVALID_POINTER;
    const std::string wanted = AsciiUpper(system);
    bool any = false;
    FklSystemObjects().ForEach(
        [&](FKLHANDLE, FklSystemObject& object)
        {
            std::lock_guard<std::mutex> lock(object.mutex);
            any = any || (object.signedOn && AsciiUpper(object.name) == wanted);
        });
    *signedOn = any ? TRUE : FALSE;
    return FKL_OK;
}

UINT fklCO_GetActiveConversations(const char* system, ULONG* count)
{
    if (!system || !count)
        return FKL_INVALID_POINTER;
    const std::string wanted = AsciiUpper(system);
    ULONG total = 0;
    FklSystemObjects().ForEach(
        [&](FKLHANDLE, FklSystemObject& object)
        {
            std::lock_guard<std::mutex> lock(object.mutex);
            if (AsciiUpper(object.name) == wanted)
                total += object.conversations;
        });
    *count = total;
    return FKL_OK;
}

UINT fklCO_CanModifyPortLookupMode(FKLHANDLE sysObject, BOOL* canModify)
{
    if (!canModify)
        return FKL_INVALID_POINTER;
    if (!FklSystemObjects().Find(sysObject))
        return FKL_INVALID_HANDLE;
    *canModify = TRUE;
    return FKL_OK;
}

UINT fklCO_SetPortLookupMode(FKLHANDLE sysObject, UINT mode)
{
    if (mode > 2)
        return FKL_INVALID_PARAMETER;
    const auto found = FklSystemObjects().Find(sysObject);
    if (!found)
        return FKL_INVALID_HANDLE;
    std::lock_guard<std::mutex> lock(found->mutex);
    found->portLookupMode = mode;
    return FKL_OK;
}

UINT fklCO_GetPortLookupMode(FKLHANDLE sysObject, UINT* mode)
{
    if (!mode)
        return FKL_INVALID_POINTER;
    const auto found = FklSystemObjects().Find(sysObject);
    if (!found)
        return FKL_INVALID_HANDLE;
    std::lock_guard<std::mutex> lock(found->mutex);
    *mode = found->portLookupMode;
    return FKL_OK;
}
