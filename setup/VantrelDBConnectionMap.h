#pragma once
// The installer's ODBC connections of every system: one CVantrelODBCMap per lower-case
// system name, records connected on a worker while the caller waits, and the map
// operations forwarded to the system's map.
#include "CString.h"
#include "Win32Types.h"

#include <memory>

class CVantrelODBCMap;
class CVantrelRPCMgr;
class CWnd;
class ODBCConnectionRecord;

class CVantrelDBConnectionMap
{
public:
    using RecordPtr = std::shared_ptr<ODBCConnectionRecord>;

    // The system's map, made on first use; null for an empty name or when the lock is
    // not had within its budget.
    static CVantrelODBCMap* GetMap(const CString& system);
    // The record of the system and index: the one in the map, else a new one connected on
    // a worker while this thread waits (pumping on the user-interface thread) for at most
    // the "Timeout" preference's seconds. A host signs on with the given user and password,
    // else with the system's connection record or "DEFAULT_VANTREL_SIGNON"; a "LOCAL_"
    // source is the data source of that name; a non-empty connection string is used as it
    // is. Null on failure, with the reason in error.
    static RecordPtr ODBCConnectMulti(CWnd* window, HWND owner, const CString& system, CString& error, int kind,
                                      const CString& userId, const CString& password, int index,
                                      const CString& connectionString, BOOL showErrors);
    // Every system's connections for an empty name; the lock is tried three times.
    static void DisconnectAll(const CString& system);

    static RecordPtr GetConnection(const CString& system, int index);
    static int GetIdleMinutes(const CString& system, int index);
    static CString GetConnectionText(const CString& system, int index);
    static BOOL HasConnection(const CString& system, int index);
    static void ReconnectAll(CWnd* owner, const CString& system);
    static void TouchConnection(const CString& system, int index);

    // The session manager whose sessions a reconnect touches; none by default.
    static void SetSessionManager(CVantrelRPCMgr* manager);
    static CVantrelRPCMgr* GetSessionManager();

    // The connection string with every PWD value shown as "<password>".
    static CString MaskConnectionString(const CString& connectionString);
    // The host connection string for a system, user and password.
    static CString BuildHostConnectionString(const CString& system, const CString& userId, const CString& password);
};
