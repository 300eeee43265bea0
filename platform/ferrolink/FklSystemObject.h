#pragma once
// A system object of fklco as the library's own files share it.
#include "FklHandleTable.h"

#include <mutex>
#include <string>

struct FklSystemObject
{
    std::mutex mutex;
    std::string name;
    std::string user;
    std::string password;
    UINT promptMode = 0;
    UINT validateMode = 0;
    UINT secureSockets = 0;
    bool signedOn = false;
    ULONG conversations = 0;
    ULONG hostCcsid = 0;
    // Kept for the callers that set it: these links look up no port.
    UINT portLookupMode = 0;
};

FklHandleTable<FklSystemObject>& FklSystemObjects();
