// folderMonitor: the collections a monitor made, one branch per collector: the system
// collector's members of the monitor's library, the job-wait and disk collectors' members
// named after the monitor, and the trace collector's members or management collection
// objects with the sessions it may be writing now.
#include "FolderMonitor.h"

#include "AppWndLink.h"
#include "CachedRowReader.h"
#include "Clock.h"
#include "FolderCollection.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostInfoQueries.h"
#include "HostReceivers.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "ProgramListFormats.h"
#include "Quoting.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

#include <cstdlib>
#include <memory>

namespace
{
constexpr int kSystemType = 5;
constexpr int kJobWaitType = 1;
constexpr int kDiskType = 7;
constexpr int kSystemRowLimit = 500;
constexpr int kNoCacheRelease = 720;
constexpr int kRowSetSize = 200;
constexpr int kSuspendedLookups = 20;
constexpr int kPendingLookups = 2;

// Why the reading of a collector's rows stopped.
enum class RowEnd
{
    Done,
    Stale
};
} // namespace

CString CFolderMonitor::CollectionsStatement(const CString& qualifier, int componentType, const CString& library,
                                             int limit, const CString& release, int noCache, const CString& order)
{
    const CString head = "CALL QZKMGUI" + qualifier;
    const CString number = CString::Formatted("%d", limit);
    const CString cache = noCache ? "1" : "0";
    const CString lib = SqlLiteral(library);
    const CString sort = SqlLiteral(order);
    switch (componentType)
    {
    case kSystemType:
        return head + "QZKMCSGRIA(" + lib + ", " + CString::Formatted("%d", kSystemRowLimit) + ", '', " +
               CString::Formatted("%d", std::atoi(release.GetString())) + ", " + cache + ", " + sort + ")";
    case kJobWaitType:
        return head + "QZKMVKGRIA(" + lib + ", " + number + ", '', " + cache + ", " + sort + ")";
    case kDiskType:
        return head + "QZKMQXGRI9(" + lib + ", " + number + ", " + cache + ", " + sort + ")";
    default:
        return head + "QZKMGVGRI9(" + lib + ", " + number + ", " + cache + ", " + sort + ")";
    }
}

bool CFolderMonitor::IsMonitorCollectionName(const CString& name, const CString& monitor)
{
    return name.GetLength() == monitor.GetLength() + 3 && name.Left(monitor.GetLength()) == monitor &&
           std::atoi(name.Right(3).GetString()) > 0;
}

std::vector<CString> CFolderMonitor::NextSuffixes(const CString& last, int count)
{
    std::vector<CString> suffixes;
    int suffix = std::atoi(last.GetString());
    for (int i = 0; i < count; ++i)
    {
        suffix = suffix + 1 > 999 ? 1 : suffix + 1;
        suffixes.push_back(PadLeftZeros(CString::Formatted("%d", suffix), 3));
    }
    return suffixes;
}

FolderMakeArgs CFolderMonitor::CollectionArgs(const CString& library, const CString& collection,
                                              const CCachedRowReader* row, const CString& release)
{
    FolderMakeArgs args;
    args.parent = this;
    args.system = m_strSystem;
    args.library = library;
    args.collection = collection;
    args.listRow = row;
    args.release = release;
    return args;
}

void CFolderMonitor::AddCollection(FolderRole role, const FolderMakeArgs& args)
{
    CFolder* made = CFolderMakers::Make(role, m_doc->m_strComponentCode, args);
    if (auto* collection = dynamic_cast<CFolderCollection*>(made))
    {
        collection->m_iPartitionCount = m_iPartitionCount;
        collection->m_strMonitor = m_strMonitorName;
    }
    if (made)
        AddChild(made, -1);
}

BOOL CFolderMonitor::BuildList()
{
    CVantrelQueryDefinition* definition = GetQueryDefinition();
    CODBCDataManager* manager = GetDataManager();
    CVantrelRPC* session = GetRPCConnection();
    m_tLoadStart = GetTickCount64();
    if (!definition || !manager || IsSQLRunning() || !GetAppWnd() || m_vecValues.empty() || !session)
        return FALSE;
    if (m_strSortColumn.IsEmpty())
    {
        m_bSortAscending = false;
        SetSortColumn("STARTTOD");
    }
    switch (m_doc->m_iComponentType)
    {
    case kSystemType:
        return BuildSystemCollections(manager);
    case kJobWaitType:
        TrimUpper(m_strMonitorLibrary);
        return ReadMonitorMembers(manager,
                                  std::atoi(CVantrelPreferences::GetString("MaxCollectionsVK", "500").GetString()),
                                  GetServerVRM(), false);
    case kDiskType:
        return ReadMonitorMembers(manager,
                                  std::atoi(CVantrelPreferences::GetString("MaxCollectionsQX", "500").GetString()),
                                  GetServerVRM(), true);
    default:
        return BuildTraceCollections(manager, session);
    }
}

bool CFolderMonitor::RunCollectorRoutine(CODBCDataManager* manager, const CString& statement, int limit)
{
    CVantrelQueryDefinition* definition = GetQueryDefinition();
    manager->m_iExplicitRowSetSize = kRowSetSize;
    definition->SetSQL(statement);
    definition->SetReportDesc(GetListTitle());
    const BOOL ran = manager->RetrieveAllRecordsIntoCache(FALSE, limit, FALSE, FALSE, FALSE, -1);
    if (!manager->HasConnection())
        return false;
    // An empty answer on a release that caches it may be stale: ask afresh next time.
    if (GetServerVRMNumber() >= kNoCacheRelease && (!ran || manager->GetCachedRowCount() <= 0))
        m_bNoCache = 1;
    if (!ran || manager->m_bStop)
    {
        LogFolderListEnd(manager, GetValue(0), "failed");
        manager->CloseCursor();
        return false;
    }
    return true;
}

namespace
{
// Walks the cached rows; the visitor says whether the row is stale. A cancel ends the walk.
template <typename Visit> RowEnd ReadCollectorRows(CODBCDataManager* manager, const CString& name, Visit visit)
{
    const CCachedRowReader field(manager);
    for (manager->m_lCurrentRow = 0; !manager->IsEOF(); manager->MoveNextRow())
    {
        if (manager->m_bStop)
        {
            LogFolderListEnd(manager, name, "canceled");
            break;
        }
        if (field("MBRNAME").IsEmpty() || !visit(field))
            return RowEnd::Stale;
    }
    return RowEnd::Done;
}
} // namespace

BOOL CFolderMonitor::BuildSystemCollections(CODBCDataManager* manager)
{
    const CString release = GetServerVRM();
    if (!RunCollectorRoutine(manager,
                             CollectionsStatement(m_strQualifier, kSystemType, m_strMonitorLibrary, kSystemRowLimit,
                                                  release, m_bNoCache, GetOrderBy()),
                             kSystemRowLimit))
        return FALSE;
    // Rows come newest first: only the newest started collection can be the one written now.
    bool candidate = true;
    const RowEnd end = ReadCollectorRows(manager, GetValue(0),
                                         [&](const CCachedRowReader& field)
                                         {
                                             if (field("FILELEVEL").IsEmpty())
                                                 return false;
                                             const CString name = field("MBRNAME");
                                             const CString start = field("STARTTOD");
                                             FolderMakeArgs args =
                                                 CollectionArgs(m_strMonitorLibrary, name, &field, release);
                                             args.active = candidate && !start.IsEmpty() && field("ENDTOD").IsEmpty();
                                             if (candidate && name.Left(1) == "Q" && !start.IsEmpty())
                                                 candidate = false;
                                             AddCollection(FolderRole::MonitorCollection, args);
                                             return true;
                                         });
    if (end == RowEnd::Stale)
        m_bNoCache = 1;
    manager->CloseCursor();
    ShowLimitInName(kSystemRowLimit);
    return TRUE;
}

bool CFolderMonitor::ReadMonitorMembers(CODBCDataManager* manager, int limit, const CString& release, bool capitalise)
{
    if (!RunCollectorRoutine(manager,
                             CollectionsStatement(m_strQualifier, static_cast<int>(m_doc->m_iComponentType),
                                                  m_strMonitorLibrary, limit, release, m_bNoCache, GetOrderBy()),
                             limit))
        return false;
    const RowEnd end = ReadCollectorRows(manager, GetValue(0),
                                         [&](const CCachedRowReader& field)
                                         {
                                             const CString name = field("MBRNAME");
                                             if (IsMonitorCollectionName(name, m_strMonitorName))
                                                 AddCollection(FolderRole::MonitorCollection,
                                                               CollectionArgs(m_strMonitorLibrary,
                                                                              capitalise ? CapitalizeFirst(name) : name,
                                                                              &field, release));
                                             return true;
                                         });
    if (end == RowEnd::Stale)
        m_bNoCache = 1;
    manager->CloseCursor();
    return true;
}

void CFolderMonitor::AddManagementCollections(CVantrelRPC* session, CString& lastSuffix)
{
    using namespace hostfmt;
    UserSpaceList list;
    const CString qualified = PadOrTruncate(m_strMonitorName + "*", 10) + PadOrTruncate(m_strMonitorLibrary, 10);
    if (!ListObjects_QUSLOBJ(session, list, qualified, "*MGTCOL", "OBJL0700"))
    {
        if (!list.m_strSpace.IsEmpty())
            DeleteUserSpace_DLTUSRSPC(session, list.m_strSpace);
        return;
    }
    ReadUserSpaceList(session, list.m_strSpace, list.m_iStart, list.m_iCount, list.m_iSize,
                      [&](const BYTE* text, const BYTE* raw)
                      {
                          const CString name = ReadText(text, OBJL0100::Object);
                          const CString library = ReadText(text, OBJL0100::Library);
                          lastSuffix = name.Right(3);
                          if (ReadText(text, OBJL0700::ExtendedAttribute) != "*PEX" || library == "QSYS" ||
                              !IsMonitorCollectionName(name, m_strMonitorName))
                              return true;
                          // Size and its multiplier: a collection past 4 GB needs the 64-bit product.
                          const LONGLONG bytes = static_cast<LONGLONG>(ReadInt(raw, OBJL0700::ObjectSize)) *
                                                 static_cast<LONGLONG>(ReadInt(raw, OBJL0700::SizeMultiplier));
                          CString size = FormatByteSize(bytes, false, true, false);
                          size.Replace(" MB", "");
                          FolderMakeArgs args = CollectionArgs(library, name, nullptr, CString());
                          args.texts = {ReadText(text, OBJL0700::Text), size, ReadText(text, OBJL0700::SystemName),
                                        ReadText(text, OBJL0700::Release)};
                          AddCollection(FolderRole::MonitorManagementCollection, args);
                          return true;
                      });
    DeleteUserSpace_DLTUSRSPC(session, list.m_strSpace);
}

BOOL CFolderMonitor::BuildTraceCollections(CODBCDataManager* manager, CVantrelRPC* session)
{
    const int limit = std::atoi(CVantrelPreferences::GetString("MaxCollectionsGV", "500").GetString());
    ClearObjectCheckCache(TRUE);
    CString release = GetServerVRM();
    CString lastSuffix = "000";
    const CString option = m_rec.m_strDataOption;
    BOOL result = TRUE;
    if (option == "*MGTCOL")
        AddManagementCollections(session, lastSuffix);
    else if (MemberExists(session, m_strMonitorLibrary, "QAYPERUNI", "*FIRST"))
    {
        release = GetCollectionVRM(session, m_strMonitorLibrary, GetOwnerWindow());
        if (!ReadMonitorMembers(manager, limit, release, true))
            result = FALSE;
        else
            ShowLimitInName(limit);
    }
    // The sessions the monitor may be writing now, after the last one it made.
    for (const CString& suffix : NextSuffixes(lastSuffix, option == "*SUSPEND" ? kSuspendedLookups : kPendingLookups))
    {
        AddCollection(FolderRole::MonitorPendingCollection,
                      CollectionArgs(m_strMonitorLibrary, m_strMonitorName + suffix, nullptr, release));
    }
    return result;
}
