#pragma once
// What outlives one stored-procedure manager: the routine versions each system holds and the
// systems prepared since the start or the last cache reset. One lock guards both; managers
// run on the user-interface thread and on workers.
#include "CString.h"

#include <utility>
#include <vector>

class CRoutineVersionCache
{
public:
    // "SYSTEM_ROUTINE", trimmed and upper-cased.
    static CString Key(const CString& system, const CString& routine);
    // The installed version of the routine, or -1 when the system's versions hold none.
    static int Version(const CString& system, const CString& routine);
    static void SetVersion(const CString& system, const CString& routine, const CString& version);
    // Adds the version only when the routine has none yet.
    static void AddVersion(const CString& system, const CString& routine, const CString& version);
    // Marks the system prepared; FALSE when it already was.
    static bool MarkPrepared(const CString& system);
    static bool IsPrepared(const CString& system);
    // "\r\nStored procedure versions:\r\n" and a line "  KEY VERSION" for each routine of
    // the system.
    static CString Report(const CString& system);

    // Empties both; the next manager of a system prepares it again.
    static void Clear();
};

// A version as the cache keeps it: three digits; anything but a positive number of at most
// three characters is "000".
CString NormalizedRoutineVersion(const CString& version);

// The routine versions an install-state text carries: entries of 14 characters from position
// 207 (version 3, name 10, separator 1), up to the first blank name or the end of the text.
// None when the text is 250 characters or shorter: such a host carries no versions there.
std::vector<std::pair<CString, CString>> InstallTextVersions(const CString& text);

// Empties the process-wide state of the stored-procedure managers.
void ClearAnalysisProcedureCache();
