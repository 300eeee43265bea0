#include "ConnectionStatusRows.h"

#include "ODBCConnectionCopy.h"
#include "RPCSessionCopy.h"

#include <cstdint>

namespace
{
// The first rule that matches gives the owner; the numbers belong to the callers that
// open sessions and connections.
struct OwnerKindRule
{
    int modulo; // 0: the number itself
    int value;
    const char* text;
};
constexpr OwnerKindRule kOwnerKindRules[] = {
    {0, 0, "GUI"},
    {100, 1, "Component view"},
    {0, 2, "Remote command status"},
    {0, 102, "Remote SQL statement status"},
    {100, 3, "Property page"},
    {100, 4, "Property sheet"},
};
} // namespace

CString GetOwnerKindText(int number)
{
    for (const OwnerKindRule& rule : kOwnerKindRules)
        if ((rule.modulo ? number % rule.modulo : number) == rule.value)
            return rule.text;
    return "Data viewer";
}

CString FormatStatusHandle(const void* handle)
{
    if (!handle)
        return CString();
    return CString::Formatted("0x%016llX", static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(handle)));
}

std::vector<ConnectionStatusRow> BuildConnectionStatusRows(const std::vector<CRPCSessionCopy>& sessions,
                                                           const std::vector<CODBCConnectionCopy>& records)
{
    std::vector<ConnectionStatusRow> rows;
    for (const CRPCSessionCopy& session : sessions)
    {
        ConnectionStatusRow row;
        row[kStatusSystem] = session.m_strSystem;
        row[kStatusType] = "RC";
        row[kStatusIndex] = CString::Formatted("%d", session.m_iThread);
        row[kStatusDescription] = GetOwnerKindText(session.m_iThread);
        row[kStatusStatus] = session.m_bInUse ? "Active - In use" : "Active";
        row[kStatusJob] = session.m_strJob;
        row[kStatusLastUsed] = session.m_strLastActivityTime;
        row[kStatusLastCommand] = session.m_strLastActivity;
        rows.push_back(row);
    }
    for (const CODBCConnectionCopy& record : records)
    {
        ConnectionStatusRow row;
        row[kStatusSystem] = record.m_strSystem;
        row[kStatusType] = "ODBC";
        row[kStatusIndex] = CString::Formatted("%d", record.m_iConnection);
        row[kStatusDescription] = GetOwnerKindText(record.m_iConnection);
        row[kStatusStatus] = "Active";
        row[kStatusJob] = record.m_strJobName;
        row[kStatusLastUsed] = record.m_strLastUsed;
        row[kStatusLastCommand] = record.m_strLastStatement;
        if (record.m_bInUse || record.m_vecUserStatements.empty())
        {
            row[kStatusUser] = "-1";
            rows.push_back(row);
            continue;
        }
        for (size_t user = 0; user < record.m_vecUserStatements.size(); ++user)
        {
            row[kStatusUser] = CString::Formatted("%d", static_cast<int>(user));
            row[kStatusEnvHandle] = FormatStatusHandle(record.m_envHandle);
            row[kStatusConnHandle] = FormatStatusHandle(record.m_conHandle);
            row[kStatusStmtHandle] = FormatStatusHandle(record.m_vecUserStatements[user]);
            rows.push_back(row);
        }
    }
    return rows;
}
