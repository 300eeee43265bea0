#pragma once
// The Welcome page's caches of the two web sources' listings, shared with their fetch
// workers under one lock.
#include "CString.h"

#include <mutex>
#include <vector>

struct InstallBuildCache
{
    std::vector<CString> entries;
    // Set and cleared on the user-interface thread only.
    bool fetched = false;
};

struct InstallBuildCaches
{
    std::mutex lock;
    InstallBuildCache publicSite;
    InstallBuildCache internalSite;
};
