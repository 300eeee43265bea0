#pragma once
// The ODBC connections of one host system or local data source, keyed by the lower-case
// system, "_" and the connection index. One program-wide lock guards the records of every
// map; each operation tries it in 100 ms steps within its own budget.
#include "CString.h"
#include "CriticalSection.h"
#include "Win32Types.h"

#include <map>
#include <memory>
#include <vector>

class CWnd;
class ODBCConnectionRecord;

class CVantrelODBCMap
{
public:
    using RecordPtr = std::shared_ptr<ODBCConnectionRecord>;

    explicit CVantrelODBCMap(const CString& system);
    ~CVantrelODBCMap();
    CVantrelODBCMap(const CVantrelODBCMap&) = delete;
    CVantrelODBCMap& operator=(const CVantrelODBCMap&) = delete;

    // A null record stores nothing.
    void Add(int index, RecordPtr record);
    // Drops the records of the system given (every record for an empty filter).
    void DisconnectAll(const CString& systemFilter);
    RecordPtr GetConnection(const CString& system, int index);
    // The record served by the qualified job (26 characters); the index is set only when
    // one is found.
    RecordPtr GetConnection(const CString& system, const CString& job, int& index);
    // Each record's job, "_" and its index.
    void GetJobsVector(const CString& system, std::vector<CString>* jobs);
    CString GetConnectionJobName(const CString& system, int index);
    BOOL HasConnection(const CString& system, int index);
    // Whole minutes since the last use; 0 for a record never used, -1 without one.
    int GetIdleMinutes(const CString& system, int index);
    // "QZDA-123456  4.5 mins", or empty without a record.
    CString GetConnectionText(const CString& system, int index);
    void TouchConnection(const CString& system, int index);
    // Drops the system's records (every record for an empty filter) and connects each
    // again under its key; the managers registered on them make their handles again.
    void ReconnectAll(CWnd* owner, const CString& systemFilter);

    CString GetSystem() const { return m_strSystem; }
    // The lock every map shares, for callers that must hold it across calls.
    static CRITICAL_SECTION& ProgramLock();

private:
    CString KeyOf(const CString& system, int index) const;

    CString m_strSystem;
    std::map<CString, RecordPtr> m_records;
};
