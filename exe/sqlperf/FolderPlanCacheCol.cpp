#include "FolderPlanCacheCol.h"

#include "FolderPlanCacheSection.h"
#include "FolderSubRoot.h"
#include "FolderVorsk.h"
#include "HostApiWrappers.h"
#include "HostTimestamps.h"
#include "PlanCacheDataDefinition.h"
#include "RemoteDBCommand.h"
#include "SqlPerfIds.h"
#include "SqlPerfResourceIds.h"
#include "TextHelpers.h"
#include "VantrelRPC.h"
#include "WindowRouting.h"

#include <memory>

IMPLEMENT_DYNAMIC(CFolderPlanCacheCol, CFolderCollection)

namespace
{
constexpr std::int64_t kYearMicroseconds = 31556952000000LL;
constexpr int kQualifiedJobLength = 26;
constexpr int kJobWaitComponentType = 1;
} // namespace

BOOL EndMonitorJob(CFolder* folder, const CString& job, bool reportFailure)
{
    CVantrelRPC* session = folder ? folder->GetRPCConnection() : nullptr;
    if (!session || job.GetLength() != kQualifiedJobLength)
        return FALSE;
    CString name = job.Left(10);
    CString user = job.Mid(10, 10);
    name.TrimRight();
    user.TrimRight();
    const CString command = "QSYS/ENDJOB JOB(" + job.Right(6) + "/" + user + "/" + name + ") OPTION(*IMMED) ";
    if (session->RunCommand(folder->m_strSystem, command) == 0)
        return TRUE;
    if (reportFailure)
        session->DisplayHostError("Unable to end collection", FALSE);
    return FALSE;
}

BOOL AddLinkedJobWaitFolder(CFolderCollection* folder, const CString& library, const CString& collection)
{
    CVantrelRPC* session = folder->GetRPCConnection();
    if (!session || library.IsEmpty() || collection.IsEmpty() ||
        !MemberExists(session, library, "QAPYVKRUNI", collection))
        return FALSE;
    auto* linked = new CFolderVorsk(folder, library, collection, folder->m_strSystem, CString());
    linked->GetStatusText(CString(), CString(), 0, CString());
    linked->SetComponentType(kJobWaitComponentType, CString());
    linked->SetReleaseLevels(folder->m_strVRM, CString());
    linked->EditDocument().m_iComponentType = kJobWaitComponentType;
    linked->SetValue(1, "Linked Vorsker collection");
    folder->AddChild(linked, -1);
    return TRUE;
}

CFolderPlanCacheCol::CFolderPlanCacheCol(CFolder* root) : CFolderCollection(root, "QTEMP", CString())
{
    m_strVRM = root ? root->GetServerVRM() : CString();
    SetFolderType(SqlPerfIds::kLiveFolderType);
    SetValue(0, "System plan cache");
    SetValue(1, "Graphs and reports over the system's currently active plan cache.");
    m_strDescriptionColumn = "TABLE_TEXT";
}

CFolderPlanCacheCol::CFolderPlanCacheCol(CFolder* parent, const CString& library, const CString& snapshot,
                                         const CString& table, const CString& createdSystem, const CString& creator,
                                         const CString& /*created*/, const CString& start, const CString& end,
                                         const CString& jobWaitCollection)
    : CFolderCollection(parent, library, snapshot), m_strSnapshotName(snapshot), m_strSnapshotTable(table)
{
    m_strMainFile = table;
    m_strCollectionSystem = createdSystem;
    m_strDescriptionColumn = "TABLE_TEXT";
    SetFolderType(SqlPerfIds::kSnapshotFolderType);
    if (!creator.IsEmpty())
    {
        SetCollectionStart(start);
        m_strCollectionEnd = end;
        const int slash = jobWaitCollection.Find('/');
        if (slash >= 0)
        {
            m_strLinkLibrary = jobWaitCollection.Left(slash);
            m_strLinkCollection = jobWaitCollection.Mid(slash + 1);
        }
        m_bOld = IsOldSnapshot(end, FormatLocalTimestamp());
        if (m_bOld)
            SetFolderType(SqlPerfIds::kOldSnapshotFolderType);
    }
    else
    {
        SetValue(0, library + "/" + table);
        SetValue(1, "Linked Plan Cache snapshot " + snapshot);
    }
    m_strCollectionName.MakeUpper();
}

bool CFolderPlanCacheCol::IsOldSnapshot(const CString& end, const CString& now)
{
    if (end.GetLength() < 26)
        return false;
    return TimestampDiffMicroseconds(end, now) >= kYearMicroseconds;
}

void CFolderPlanCacheCol::FillDefinition(CPlanCacheDataDefinition& definition) const
{
    definition.m_strFileName = m_strSnapshotTable;
    definition.SetSnapshotName(m_strSnapshotName);
    definition.m_bLivePlanCache = IsLive();
    definition.m_bSnapshotCollection = IsSnapshot();
}

bool CFolderPlanCacheCol::IsSnapshot() const
{
    return m_iFolderType == SqlPerfIds::kSnapshotFolderType || m_iFolderType == SqlPerfIds::kOldSnapshotFolderType;
}

bool CFolderPlanCacheCol::IsLive() const
{
    return m_iFolderType == SqlPerfIds::kLiveFolderType;
}

UINT CFolderPlanCacheCol::GetMenuId()
{
    if (IsLive())
        return IDR_PC_LIVE_MENU;
    return IsSnapshot() ? IDR_PC_SNAPSHOT_MENU : IDR_PC_COLLECTION_OTHER_MENU;
}

BOOL CFolderPlanCacheCol::BuildList()
{
    if (!IsSnapshot() && !IsLive())
    {
        auto* tables = new CFolderSubRoot(this, CFolderSubRoot::kSQLTables, TRUE, m_strCollectionLib);
        // Named "SQL tables"; it lists only this collection's tables.
        tables->m_strCollection = m_strCollectionName;
        AddChild(tables, -1);
    }
    // A snapshot holds its statements themselves: the catalogue's sections apply without a summary.
    std::vector<CFolder*> sections;
    BuildReportCatalogList(this, &sections, "SUM");
    for (CFolder* section : sections)
        AddChild(section, -1);
    AddLinkedCollectionFolder();
    if (!IsLive())
    {
        AddOutputFilesSection();
        AddUserDefinedReports();
    }
    return TRUE;
}

int CFolderPlanCacheCol::EnableMenuItems(CMenu* menu, BOOL fromTree)
{
    if (!GetListCtrl() && !fromTree)
        return 0;
    const int result = CFolderCollection::EnableMenuItems(menu, fromTree);
    const BOOL one = fromTree || m_iSelectedCount == 1;
    for (UINT id : {SqlPerfIds::kSearch, SqlPerfIds::kLink, SqlPerfIds::kExtract})
        EnableContextMenuItem(menu, id, one);
    return result;
}

CString CFolderPlanCacheCol::GetReportVersionFilter()
{
    const int version = IsLive() ? 3 : IsSnapshot() ? 1 : 0;
    return CString::Formatted(" AND (SQRYVER IS NULL OR SQRYVER = %d)", version);
}

CVantrelQueryDefinition* CFolderPlanCacheCol::CreateDefinition()
{
    auto* definition =
        new CPlanCacheDataDefinition(m_strSystem, m_strCollectionLib, m_strSnapshotTable, GetValueByName("TABLE_TEXT"));
    SetDefinitionParameters(definition);
    return definition;
}

void CFolderPlanCacheCol::SetDefinitionParameters(CVantrelQueryDefinition* definition)
{
    if (!definition)
        return;
    CFolderCollection::SetDefinitionParameters(definition);
    auto* planCache = dynamic_cast<CPlanCacheDataDefinition*>(definition);
    if (planCache && IsSnapshot())
    {
        planCache->m_strFileName = m_strSnapshotTable;
        planCache->SetSnapshotName(m_strSnapshotName);
        planCache->m_bSnapshotCollection = true;
    }
    if (planCache && IsLive())
        planCache->m_bLivePlanCache = true;
}

CFolder* CFolderPlanCacheCol::CreateSectionFolder(CFolder* parent)
{
    return new CFolderPlanCacheSection(parent ? parent : this, CFolderSection::kReportSection);
}

void CFolderPlanCacheCol::AddSection(int folderType, int sectionKind)
{
    auto* section = new CFolderPlanCacheSection(this, folderType);
    section->SetSectionKind(sectionKind);
    AddChild(section, -1);
}

int CFolderPlanCacheCol::Delete()
{
    if (IsLive())
        return FALSE;
    if (m_bSQLTable || m_bSQLIndex)
        return CFolderCollection::Delete();
    if (IsSnapshot())
    {
        CString name = m_strSnapshotName;
        name.Replace("'", "''");
        CRemoteDBCommand::AddCommand(m_strSystem, "DROP TABLE " + m_strCollectionLib + "/" + m_strSnapshotTable,
                                     "Removed snapshot table successfully", CRemoteDBCommand::kQueueConnection, FALSE);
        CRemoteDBCommand::AddCommand(m_strSystem,
                                     "DELETE FROM QUSRSYS/QAUGDBPMD2 WHERE \"Name\" = '" + name +
                                         "' AND \"Free Storage Method\" = 'PLAN'",
                                     "Removed snapshot record successfully", CRemoteDBCommand::kQueueConnection, FALSE);
    }
    return TRUE;
}

BOOL CFolderPlanCacheCol::EndCollection()
{
    if (!IsActive() || !GetRPCConnection())
        return FALSE;
    if (m_strJob1.GetLength() == kQualifiedJobLength && !EndMonitorJob(this, m_strJob1, true))
        return FALSE;
    if (m_strJob2.GetLength() != kQualifiedJobLength)
        return FALSE;
    EndMonitorJob(this, m_strJob2, false);
    return TRUE;
}

BOOL CFolderPlanCacheCol::AddLinkedCollectionFolder()
{
    return AddLinkedJobWaitFolder(this, m_strLinkLibrary, m_strLinkCollection);
}

void CFolderPlanCacheCol::ExtractSnapshot(CWnd* parent)
{
    if (!IsSnapshot())
        return;
    std::unique_ptr<CVantrelQueryDefinition> definition(CreateDefinition());
    if (auto* planCache = dynamic_cast<CPlanCacheDataDefinition*>(definition.get()))
        planCache->SplitCollection(parent, m_strSystem, m_strCollectionLib, m_strSnapshotTable, m_strVRM,
                                   m_strCollectionStart, m_strCollectionEnd, nullptr, nullptr);
}

