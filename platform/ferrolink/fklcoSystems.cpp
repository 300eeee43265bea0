// The queries of fklco by system name over the process's system objects.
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
