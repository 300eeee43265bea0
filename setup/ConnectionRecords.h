#pragma once
// The installer's per-system connection records and its object-check cache, program-wide
// under one lock. A record is made from the system's settings the first time it is asked
// for; callers get and store copies.
#include "InstallerLinks.h"

#include <map>

class CConnectionRecords
{
public:
    // The system's record, made first when there is none.
    static ConnectionInfo Get(const CString& system);
    // False when the system has no record.
    static bool Find(const CString& system, ConnectionInfo& record);
    static void Store(const CString& system, const ConnectionInfo& record);
    // False when the system had no record; host tells whether it was a Halvos host's.
    static bool Remove(const CString& system, bool* host = nullptr);
    static void SetCanceled(const CString& system, bool canceled);
    static void RemoveAll();

    // The object checks by their key (the command and the system).
    static bool FindObjectCheck(const CString& key, bool& exists);
    static void PutObjectCheck(const CString& key, bool exists);
    static std::map<CString, bool> GetObjectCheckCache();
    // Empties the cache; with keepPrograms, entries of programs, service programs and data
    // areas stay.
    static void ClearObjectCheckCache(bool keepPrograms);

    static CString KeyOf(const CString& system);
};
