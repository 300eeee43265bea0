#include "ReportAliases.h"

#include "AppLog.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "ODBCConnection.h"
#include "ODBCDataManager.h"
#include "StoredProcedureMgrLink.h"
#include "TextHelpers.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPCMgr.h"

#include <map>
#include <memory>
#include <mutex>

namespace
{
// Two reports starting together on one collection call its routine once.
std::shared_ptr<std::mutex> KeyLock(const CString& key)
{
    static std::mutex guard;
    static std::map<CString, std::shared_ptr<std::mutex>> locks;
    std::lock_guard<std::mutex> lock(guard);
    std::shared_ptr<std::mutex>& entry = locks[key];
    if (!entry)
        entry = std::make_shared<std::mutex>();
    return entry;
}

CString AliasKey(const CVantrelQueryDefinition& d, const CString& code, const CString& library, const CString& member)
{
    CString key = d.m_strSystemName + "_" + code + "_" + library + "_" + member;
    key.MakeUpper();
    return key;
}

bool ValidNames(const CString& library, const CString& member)
{
    if (IsValidObjectName(library, false) && IsValidObjectName(member, false))
        return true;
    VANTREL_LOG("Collection " + library + "/" + member + " is not a host object name; no aliases are made", LOG_ERROR,
                "CVantrelQueryDefinition::PrepareAliases");
    return false;
}
} // namespace

CString CReportAliases::RoutineName(const CString& code)
{
    return "QZKM" + code + "CRT" + (code == "CS" ? "1" : "A");
}

CString CReportAliases::RunInformationFile(const CString& code)
{
    if (code == "GV")
        return "QAYPERUNI";
    if (code == "CS")
        return "QAPMCONF";
    return "QAPY" + code + "RUNI";
}

BOOL CReportAliases::PrepareAliases(CVantrelQueryDefinition& d, CODBCDataManager* manager, const CString& code)
{
    // 1. to 3.
    if (code != "GV" && code != "VK" && code != "CS" && code != "QX")
        return TRUE;
    if (!manager || !manager->HasConnection() || !manager->GetConnection())
        return FALSE;
    CODBCConnection* connection = manager->GetConnection();
    if (d.m_strSystemName.Find("LOCAL_VANTREL") >= 0 || d.m_strLibraryName == "QTEMP" ||
        (d.m_strParameterizedSQL.Find("<<MBRNAME>>") < 0 && d.m_strSQL.Find("QTEMP" + d.m_strNamingSeparator) < 0))
        return TRUE;
    // A statement of its own over QTEMP that names no collection has none to alias.
    if (d.m_vecOfCollections.empty() && d.m_strLibraryName.IsEmpty() && d.m_strMemberName.IsEmpty())
        return TRUE;
    // 4. and 5.
    const HWND owner = d.GetOwnerHwnd() ? d.GetOwnerHwnd() : manager->m_hOwnerWnd;
    StoredProcedureMgrRequest request;
    request.ownerHandle = owner;
    request.system = d.m_strSystemName;
    request.release = d.m_ReportRecord.m_strReportOSVRM;
    request.componentType = code == "QX" ? 5 : d.m_iComponentType;
    request.namingSeparator = d.m_strNamingSeparator;
    std::unique_ptr<IStoredProcedureMgr> procedures = CreateStoredProcedureMgr(request);
    CString errorText;
    CVantrelRPC* session =
        CVantrelRPCMgr::GetConnection(d.m_strSystemName, owner, errorText, manager->m_iConnectionIndex);
    if (!session)
        return FALSE;
    const CString release = GetServerVRM(session);
    const CString routine = RoutineName(code);

    // 6. One collection.
    if (d.m_vecOfCollections.empty())
    {
        if (d.m_strMemberName.Find('/') >= 0)
            d.m_strMemberName = d.m_strMemberName.Mid(d.m_strMemberName.Find('/') + 1);
        const CString key = AliasKey(d, code, d.m_strLibraryName, d.m_strMemberName);
        std::shared_ptr<std::mutex> keyLock = KeyLock(key);
        std::lock_guard<std::mutex> serial(*keyLock);
        if (connection->HasAlias(key))
            return TRUE;
        TrimUpper(d.m_strLibraryName);
        TrimUpper(d.m_strMemberName);
        if (!ValidNames(d.m_strLibraryName, d.m_strMemberName))
            return FALSE;
        if (!MemberExists(session, d.m_strLibraryName, RunInformationFile(code), d.m_strMemberName))
            return TRUE;
        CString parameters = "'" + d.m_strLibraryName + "', '" + d.m_strMemberName + "'";
        if (code == "CS")
            parameters += ", " + release;
        if (!procedures->RunRoutineStatement(manager, routine, parameters))
            return FALSE;
        connection->RememberAlias(key);
        return TRUE;
    }
    // 7. Listed collections.
    for (const CString& entry : d.m_vecOfCollections)
    {
        CString library = d.m_strLibraryName;
        CString collection = entry;
        const int slash = collection.Find('/');
        if (slash >= 0)
        {
            library = collection.Left(slash);
            collection = collection.Mid(slash + 1);
            if (collection.Left(12) == "QAZKMZYVSUM_" || collection.Left(11) == "QAZKMVKSUM_")
                collection = collection.Mid(collection.Find('_') + 1);
        }
        const int open = collection.Find('(');
        if (open >= 0)
            collection = collection.Left(open);
        TrimUpper(library);
        TrimUpper(collection);
        const CString key = AliasKey(d, code, library, collection);
        std::shared_ptr<std::mutex> keyLock = KeyLock(key);
        std::lock_guard<std::mutex> serial(*keyLock);
        if (connection->HasAlias(key))
            continue;
        if (!ValidNames(library, collection))
            return FALSE;
        CString parameters = "'" + library + "', '" + collection + "'";
        if (code == "CS")
            parameters += ", " + release;
        if (!procedures->RunRoutineStatement(manager, routine, parameters))
            return FALSE;
        connection->RememberAlias(key);
    }
    return TRUE;
}
