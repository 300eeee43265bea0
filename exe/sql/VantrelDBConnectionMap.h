#pragma once
// The program-wide registry of ODBC connections: one per-system map for every system
// used, keyed by the lower-cased name. Connects and statement set-ups run on workers
// while the caller waits pumping. All members are static.
#include "ODBCConnection.h"
#include "Win32Types.h"

#include <functional>
#include <vector>

struct CODBCConnectionCopy;

class CVantrelODBCMap;

class CVantrelDBConnectionMap
{
public:
    static CVantrelODBCMap* GetMap(const CString& system, BOOL noCreate);
    // A ready connection at once, else connects on a worker under the Timeout preference.
    static CODBCConnection* ODBCConnectMulti(HWND frame, HWND owner, const CString& system, CString& errorText,
                                             int kind, const CString& userId, const CString& password, int index,
                                             const CString& connectionString, BOOL showErrors);
    // Worker body of ODBCConnectMulti; *mapped tells whether the map took the record.
    static bool ODBCConnect(HWND frame, HWND owner, CString system, CString& errorText, CODBCConnection* record,
                            int kind, CString userId, CString password, int index, const CString& connectionString,
                            BOOL showErrors, bool* mapped = nullptr);
    // Allocates a statement handle on a worker; TRUE only tells that the record exists.
    static bool RunSetHandles(SQLHSTMT* statement, HWND frame, HWND owner, const CString& system, CString& errorText,
                              BOOL forwardOnly, const CString& userId, const CString& password, int index,
                              const CString& connectionString, BOOL showErrors);
    static bool SetHandles(SQLHSTMT* statement, HWND frame, HWND owner, CString system, CString& errorText,
                           BOOL forwardOnly, int index, BOOL showErrors, CODBCConnection* record);

    static CODBCConnection* GetConnection(const CString& system, int index);
    static CODBCConnection* GetDataViewerConnection(const CString& system, class IVantrelWindow* window);
    static void Disconnect(const CString& system, int index);
    static void DisconnectAll(const CString& system);
    static void Reconnect(const CString& system, int index);
    static void GetConnections(const CString& system, std::vector<CODBCConnection*>& records, BOOL noCreate);
    // Copies of every record of the system (all systems for an empty name) with their
    // users' statement handles, the user lists locked in the caller's name; none while
    // the program shuts down.
    static void GetConnectionCopies(const CString& system, std::vector<CODBCConnectionCopy>& copies,
                                    const char* caller);
    static CString GetConnectionText(const CString& system, int index);
    static int GetIdleMinutes(const CString& system, int index);
    static void UpdateLastUsed(const CString& system, int index);
    static BOOL HasConnection(const CString& system, int index);
    static BOOL IsConnectionBusy(const CString& system, int index);
    static void GetSystems(std::vector<CString>& systems);
    static BOOL GetMaps(BOOL internalHosts);
    static void ClearConnectionAliases();
    static void ResetConnectionAliases();

    // The connect of one record (ODBCConnect.cpp).
    static CString BuildConnectionString(HWND window, CString& dataSource, const CString& system, int kind,
                                         const CString& userId, const CString& password);
    static bool RunHostCommand(HWND window, const CString& system, SQLHSTMT statement, CString command, BOOL quiet);
    static CString QueryServerJob(const CString& system, HWND window, SQLHSTMT statement);
    static bool IsSystemValid(HWND window, const CString& system);
    static bool CheckCanceled(HWND window, const CString& system, CString& errorText);
    // The connection string with every password replaced by "<password>".
    static CString MaskConnectionString(const CString& connectionString, const CString& password);
    // The "CALL QSYS/QCMDEXC ('...', 0000000012.00000)" statement of a command.
    static CString BuildQcmdexcCall(const CString& command, const CString& separator, BOOL lengthAfterDoubling);
    // The wait of a connect in seconds: the Timeout preference, 30 below 1.
    static int GetConnectTimeout();

    static CCriticalSection s_csMap;

private:
    // Every system's map under the map lock, waited for up to lockMs; the list is copied so
    // that no map's own work runs under the guard of the list.
    static void ForEachMap(const char* function, DWORD lockMs, const std::function<void(CVantrelODBCMap&)>& visit);
};

// The client-job options of the preferences, read by every later connect.
void LoadClientJobOptions();
// The server job's set-up call for the loaded options, each value one SQL literal.
CString ClientJobSetupCall();
