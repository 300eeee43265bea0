#include "LibraryCleaner.h"

#include "AppLog.h"
#include "ActiveExplorerLink.h"
#include "AppWndLink.h"
#include "CProgressCtrl.h"
#include "CodeLookups.h"
#include "FolderSubRoot.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "HostReceivers.h"
#include "NumberText.h"
#include "Quoting.h"
#include "RemoteCommand.h"
#include "StoredProcedureMgrLink.h"
#include "TextHelpers.h"
#include "TraceLinks.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelRPCMgr.h"
#include "VantrelWindow.h"

#include <cstdlib>

namespace
{
constexpr int kFilterRows = 100;
constexpr char kDropRoutine[] = "QZKMDRPTBL";
// Both callers delete the analyses of the host's own database.
constexpr int kDatabaseType = 0;
// The files of a collection: generic names end in "*".
constexpr const char* kCollectionFiles[] = {"SMTR*",     "PAGEOUTS",  "TASKINFO", "QAYPE*",
                                            "QAZKMPACI", "QA710GVCI", "PF150"};

bool IsLibraryName(const CString& library, const char* method)
{
    if (IsHostObjectName(library))
        return true;
    VANTREL_LOG("'" + library + "' is not a library name; nothing was deleted", LOG_ERROR, method);
    return false;
}

CVantrelRPC* Connection(const CString& system, IVantrelWindow* owner)
{
    CString error;
    return CVantrelRPCMgr::GetConnection(system, owner ? owner->GetWindowHandle() : nullptr, error, 0);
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

BOOL CLibraryCleaner::ListFiles(std::vector<CString>& files, const CString& pattern, const CString& library)
{
    CVantrelRPC* session = Connection(m_strSystem, m_pOwner);
    if (!session)
        return FALSE;
    const CString qualified = PadOrTruncate(pattern, 10) + PadOrTruncate(library, 10);
    UserSpaceList list;
    if (!ListObjects_QUSLOBJ(session, list, qualified, "*FILE", "OBJL0200"))
    {
        if (!list.m_strSpace.IsEmpty())
            DeleteUserSpace_DLTUSRSPC(session, list.m_strSpace);
        return FALSE;
    }
    CProgressCtrl* progress =
        GetAppWnd() ? GetAppWnd()->ShowStatusProgress("Building list of objects for " + qualified, list.m_iCount)
                    : nullptr;
    // An entry without a library ends its slice.
    const int perSlice = UserSpaceSliceEntries(list.m_iSize);
    int entry = 0;
    int endedSlice = -1;
    const BOOL read = ReadUserSpaceList(session, list.m_strSpace, list.m_iStart, list.m_iCount, list.m_iSize,
                                        [&](const BYTE* text, const BYTE*)
                                        {
                                            const int slice = entry++ / perSlice;
                                            if (slice == endedSlice)
                                                return true;
                                            const CString attribute = ReadFixedText(text, 31, 10);
                                            if (attribute != "PF" && attribute != "LF")
                                                return true;
                                            if (ReadFixedText(text, 10, 10).IsEmpty())
                                            {
                                                endedSlice = slice;
                                                return true;
                                            }
                                            files.push_back(ReadFixedText(text, 0, 10));
                                            if (progress)
                                                progress->StepIt();
                                            return true;
                                        });
    DeleteUserSpace_DLTUSRSPC(session, list.m_strSpace);
    if (GetAppWnd())
        GetAppWnd()->HideStatusProgress();
    return read;
}

BOOL CLibraryCleaner::DeleteFile(const CString& file, const CString& library)
{
    const CString key = PadOrTruncate(file, 10) + PadOrTruncate(library, 10);
    // A dependent reached twice, or relations that loop, are queued once.
    if (!m_setVisited.insert(key).second)
        return TRUE;
    CVantrelRPC* session = Connection(m_strSystem, m_pOwner);
    if (!session)
        return FALSE;
    UserSpaceList list;
    if (!ListDatabaseRelations_QDBLDBR(session, list, "DBRL0100", key, CString()))
    {
        if (!list.m_strSpace.IsEmpty())
            DeleteUserSpace_DLTUSRSPC(session, list.m_strSpace);
        return list.m_strSpace.IsEmpty() ? TRUE : FALSE;
    }
    std::vector<std::pair<CString, CString>> dependents;
    const BOOL read = ReadUserSpaceList(session, list.m_strSpace, list.m_iStart, list.m_iCount, list.m_iSize,
                                        [&](const BYTE* text, const BYTE*)
                                        {
                                            const CString dependent = ReadFixedText(text, 20, 10);
                                            const CString type = ReadFixedText(text, 40, 1);
                                            if ((dependent != "*NONE" && !dependent.IsEmpty()) || !type.IsEmpty())
                                                dependents.emplace_back(PadOrTruncate(dependent, 10),
                                                                        PadOrTruncate(ReadFixedText(text, 30, 10), 10));
                                            return true;
                                        });
    DeleteUserSpace_DLTUSRSPC(session, list.m_strSpace);
    if (!read)
        return FALSE;
    for (const auto& [dependent, dependentLibrary] : dependents)
        DeleteFile(CString(dependent).Trim(), CString(dependentLibrary).Trim());
    CRemoteCommand::AddCommand(m_strSystem, "QSYS/DLTF FILE(" + library + "/" + file + ") RMVCST(*REMOVE)",
                               "File deleted successfully");
    m_vecQueued.push_back(file);
    return TRUE;
}

BOOL CLibraryCleaner::DeleteCollectionFiles(const CString& library)
{
    if (!IsLibraryName(library, "CLibraryCleaner::DeleteCollectionFiles"))
        return FALSE;
    // A pattern whose listing fails adds no names; the others still go.
    std::vector<CString> files;
    for (const char* pattern : kCollectionFiles)
        ListFiles(files, pattern, library);
    for (const CString& file : files)
        DeleteFile(file, library);
    // The explorer's list shows what is going: it is forgotten before the host deletes.
    SetActiveExplorer(nullptr);
    CRemoteCommand::StartThread();
    return TRUE;
}

BOOL CLibraryCleaner::DeleteCollections(const CString& library)
{
    const BOOL files = DeleteCollectionFiles(library);
    const BOOL analyses = DeleteAnalyses(library);
    return files && analyses ? TRUE : FALSE;
}

BOOL CLibraryCleaner::DeleteAnalyses(const CString& library)
{
    if (!IsLibraryName(library, "CLibraryCleaner::DeleteAnalyses"))
        return FALSE;
    const CString release = GetServerVRMBySystem(m_strSystem);
    CString sql = "SELECT FILTER FROM PROCEDURES WHERE TYPE IN(1,11) AND FILTER <> '' AND FILTER IS NOT NULL AND "
                  "DBTYPE = " +
                  CString::Formatted("%d", kDatabaseType) + " ";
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
    // The component's aliases over the dropped tables are gone with them.
    if (m_strComponentCode == "CS")
        CVantrelDBConnectionMap::ResetConnectionAliases();
    if (dropped && GetAppWnd())
        GetAppWnd()->SetError("SQL objects deleted successfully", 0, 0, 0, FALSE, FALSE);
    return dropped;
}
