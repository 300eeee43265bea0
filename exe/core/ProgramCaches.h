#pragma once
// The program-wide caches: each owner registers how its cache is emptied, and the
// clear-caches command empties them all in one step. Owners register when they first
// fill their cache (file-scope registrations of a static library may never be linked).
#include "CString.h"

#include <functional>
#include <vector>

class CProgramCaches
{
public:
    using ClearFunction = std::function<void()>;

    // A second registration under the same name replaces the first.
    static void Register(const CString& name, ClearFunction clear);
    static void Unregister(const CString& name);
    // Empties every registered cache in registration order, then logs "GUI cache cleared".
    static void ClearAll();
    static std::vector<CString> GetNames();
};
