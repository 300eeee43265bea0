#pragma once
// The rows of the connection status view, built from copies of the sessions and the
// ODBC connection records: one row per session, one per user data manager of a record
// (one with "-1" for a reserved record or one without users).
#include "CString.h"

#include <array>
#include <vector>

struct CRPCSessionCopy;
struct CODBCConnectionCopy;

enum ConnectionStatusColumn
{
    kStatusSystem,
    kStatusType,
    kStatusIndex,
    kStatusDescription,
    kStatusStatus,
    kStatusJob,
    kStatusLastUsed,
    kStatusLastCommand,
    kStatusUser,
    kStatusEnvHandle,
    kStatusConnHandle,
    kStatusStmtHandle,
    kStatusColumnCount
};

using ConnectionStatusRow = std::array<CString, kStatusColumnCount>;

// Who owns a thread or connection number: "GUI", "Component view", "Data viewer", ...
CString GetOwnerKindText(int number);
// A handle as "0x" and sixteen hex digits; empty for a null handle.
CString FormatStatusHandle(const void* handle);
std::vector<ConnectionStatusRow> BuildConnectionStatusRows(const std::vector<CRPCSessionCopy>& sessions,
                                                           const std::vector<CODBCConnectionCopy>& records);
