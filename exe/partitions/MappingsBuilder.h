#pragma once
// The disk mapping builder's workstation side: the version of the local Java runtime,
// which the application's properties page shows among its diagnostics.
#include "CString.h"

#include <array>

// The first four numbers of a version text, each ended by "." or "_" ("1.8.0_281": 1, 8,
// 0, 281; "1..8": 1, 8, 0, 0); other characters are skipped, missing numbers are 0.
std::array<int, 4> ParseVersionNumbers(const CString& version);

class CMappingsBuilder
{
public:
    // The newest runtime the registry names, looked up once per run (also when none was
    // found, "UNKNOWN"); the user-interface thread's call.
    static CString GetLocalJavaVersion();
    // The registry search itself: the newest version among the runtime keys' sub-keys, ""
    // when there is none.
    static CString FindNewestJavaVersion();
};
