#pragma once
// The ODBC connections of one system, one record per connection index, keyed by the
// lower-cased system name, "_" and the index. The map owns its records.
#include "ODBCConnection.h"
#include "ODBCConnectionCopy.h"

#include <map>
#include <mutex>
#include <vector>

class IVantrelWindow;

class CVantrelODBCMap
{
public:
    explicit CVantrelODBCMap(const CString& system);
    ~CVantrelODBCMap();
    CVantrelODBCMap(const CVantrelODBCMap&) = delete;
    CVantrelODBCMap& operator=(const CVantrelODBCMap&) = delete;

    // Replaces a record stored under the index; FALSE when the map lock was not had.
    BOOL Add(int index, CODBCConnection* record);
    CODBCConnection* GetConnection(int index);
    // The record of the index with its state, read while the map still holds it, so that a
    // drop on another thread cannot free it under the reading.
    struct RecordState
    {
        CODBCConnection* record = nullptr;
        bool connecting = false;
        bool failed = false;
        CString lastError;
    };
    RecordState GetRecordState(int index);
    BOOL HasConnection(int index);
    BOOL IsConnectionBusy(int index);
    // -1 without a record.
    int GetIdleMinutes(int index);
    void UpdateLastUsed(int index);
    CString GetConnectionText(int index);
    void GetConnections(std::vector<CODBCConnection*>& records);
    // Copies of the records, appended; each user list is read under its lock, taken
    // in the caller's name.
    void GetConnectionCopies(std::vector<CODBCConnectionCopy>& copies, const char* caller);
    CODBCConnection* GetDataViewerConnection(IVantrelWindow* window);
    void Disconnect(int index);
    void DisconnectAll();
    void Reconnect(int index);
    // Pings every host connection of the selector's kind; always TRUE.
    BOOL KeepAlive(BOOL internalHosts);
    void ClearConnectionAliases();
    void ResetConnectionAliases() { ClearConnectionAliases(); }

    CString MakeKey(int index) const;
    // The text of an idle time in microseconds ("1.5 mins", "2.00 hrs").
    static CString FormatIdleTime(long long microseconds);

    CString m_strSystemName;
    int m_iKind = 0;

    // Shared by every per-system map; taken after the connection map's lock.
    static CCriticalSection s_csMap;

    // Frees a record taken out of its map, its users let go first; a record whose connect
    // runs is freed by that connect when it ends.
    static void DropRecord(CODBCConnection* record, const char* caller);

private:
    CODBCConnection* Find(const CString& key);

    // Guards the structure of m_mapConnections only, for the lock-free lookups; never
    // held while another lock is taken.
    std::mutex m_structure;
    std::map<CString, CODBCConnection*> m_mapConnections;
};
