#include "LibraryCleaner.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "CodeLookups.h"
#include "FolderSubRoot.h"
#include "HostNames.h"
#include "Quoting.h"
#include "RemoteCommand.h"
#include "StoredProcedureMgrLink.h"
#include "TraceLinks.h"
#include "VantrelWindow.h"

#include <cstdlib>

namespace
{
constexpr int kFilterRows = 100;
constexpr char kDropRoutine[] = "QZKMDRPTBL";
// The files of a collection: generic names end in "*".
constexpr const char* kCollectionFiles[] = {"SMTR*",     "PAGEOUTS",  "TASKINFO", "QAYPE*",
                                            "QAZKMGVCI", "QA710GVCI", "PF150"};

bool IsLibraryName(const CString& library, const char* method)
{
    if (IsHostObjectName(library))
        return true;
    VANTREL_LOG("'" + library + "' is not a library name; nothing was deleted", LOG_ERROR, method);
    return false;
}
} // namespace

CLibraryCleaner::CLibraryCleaner(const CString& system, IVantrelWindow* owner, const CString& componentCode,
                                 int componentType)
    : m_strSystem(system), m_pOwner(owner), m_strComponentCode(componentCode), m_iComponentType(componentType)
{
}

void CLibraryCleaner::Install()
{
    TraceLinks& links = GetTraceLinks();
    links.deleteAnalyses = [](const CString& system, IVantrelWindow* owner, const CString& library)
    { return CLibraryCleaner(system, owner).DeleteAnalyses(library); };
    links.deleteCollectionFiles = [](const CString& system, IVantrelWindow* owner, const CString& library)
    { return CLibraryCleaner(system, owner).DeleteCollectionFiles(library); };
}

std::vector<CString> CLibraryCleaner::CollectionFileCommands(const CString& library)
{
    std::vector<CString> commands;
    for (const char* file : kCollectionFiles)
        commands.push_back("QSYS/DLTF FILE(" + library + "/" + file + ") RMVCST(*REMOVE)");
    return commands;
}

BOOL CLibraryCleaner::DeleteCollectionFiles(const CString& library)
{
    if (!IsLibraryName(library, "CLibraryCleaner::DeleteCollectionFiles"))
        return FALSE;
    for (const CString& command : CollectionFileCommands(library))
        CRemoteCommand::AddCommand(m_strSystem, command, "Collection files of " + library + " deleted");
    CRemoteCommand::StartThread();
    return TRUE;
}

BOOL CLibraryCleaner::DeleteAnalyses(const CString& library)
{
    if (!IsLibraryName(library, "CLibraryCleaner::DeleteAnalyses"))
        return FALSE;
    const CString release = GetServerVRMBySystem(m_strSystem);
    CString sql = "SELECT FILTER FROM PROCEDURES WHERE TYPE IN(1,11) AND FILTER <> '' AND FILTER IS NOT NULL ";
    if (const int vrm = std::atoi(release.GetString()); vrm > 0)
        sql += CString::Formatted(" AND MINVRM <= %d AND (MAXVRM = 0 OR MAXVRM >= %d) ", vrm, vrm);
    LookupRows rows;
    if (!RunLookupQueryOnDataManager("LOCAL_VANTREL_" + m_strComponentCode, sql + "ORDER BY ANALNAME", {}, kFilterRows,
                                     m_pOwner, rows))
        return FALSE;
    StoredProcedureMgrRequest request;
    request.owner = m_pOwner;
    request.ownerHandle = m_pOwner ? m_pOwner->GetWindowHandle() : nullptr;
    request.system = m_strSystem;
    request.release = release;
    request.componentType = m_iComponentType;
    std::unique_ptr<IStoredProcedureMgr> manager = CreateStoredProcedureMgr(request);
    if (!manager || !manager->CreateRoutine(kDropRoutine))
        return FALSE;
    manager->SetBatchMode(FALSE, FALSE);
    BOOL dropped = TRUE;
    for (size_t row = 0; row < rows.rows.size(); ++row)
    {
        const CString filter = CFolderSubRoot::AnalysisObjectFilter(rows.Value(row, "FILTER"), CString());
        if (!manager->RunAnalysis(kDropRoutine, SqlLiteral(library) + ", '" + filter + "'", library,
                                  "SQL objects deleted successfully"))
            dropped = FALSE;
    }
    if (dropped && GetAppWnd())
        GetAppWnd()->SetError("SQL objects deleted successfully", 0, 0, 0, FALSE, FALSE);
    return dropped;
}
