#pragma once
// A process-wide lock per statement text: two managers never execute the same text at
// the same time. A waiter blocks only on its text's own lock, never on the map.
#include "CString.h"

class CNamedSQLLock
{
public:
    explicit CNamedSQLLock(const CString& key);
    ~CNamedSQLLock();
    CNamedSQLLock(const CNamedSQLLock&) = delete;
    CNamedSQLLock& operator=(const CNamedSQLLock&) = delete;

    // Entries in the process-wide map (tests).
    static int GetEntryCount();

    struct Entry;

private:
    CString m_strKey;
    Entry* m_pEntry;
};
