#include "FolderHSKLCol.h"

#include "CMenu.h"
#include "FolderHSKL.h"
#include "FolderSubRoot.h"
#include "HostNames.h"
#include "MinorIds.h"
#include "RemoteDBCommand.h"
#include "TextHelpers.h"
#include "VantrelQueryDefinition.h"

#include <vector>

IMPLEMENT_DYNAMIC(CFolderHSKLCol, CFolderCollection)

namespace
{
// The watcher's graphs of a job: its intervals, and the applications by processor.
constexpr const char* kJobIntervalsGraph = "20";
constexpr const char* kAllJobsGraph = "1";
} // namespace

CFolderHSKLCol::CFolderHSKLCol(CFolder* parent, const CString& month, const CString& library, bool active)
    : CFolderCollection(parent, library, month)
{
    SetFolderType(kFolderType);
    SetComponentType(kComponentType, CString());
    SetActive(active);
}

BOOL CFolderHSKLCol::BuildList()
{
    auto* tables = new CFolderHSKLSubRoot(this, CFolderSubRoot::kSQLTables, m_strCollectionLib);
    tables->m_strCollection = m_strCollectionName;
    AddChild(tables, -1);
    std::vector<CFolder*> sections;
    BuildReportCatalogList(this, &sections, MinorIds::kWatcherCategory);
    for (CFolder* section : sections)
        AddChild(section, -1);
    AddOutputFilesSection();
    AddUserDefinedReports();
    return TRUE;
}

std::vector<CString> CFolderHSKLCol::DropStatements(const CString& library, const CString& month)
{
    return {"DROP TABLE " + library + "/HSKLSUM_" + month, "DROP TABLE " + library + "/HSKLDTL_" + month};
}

int CFolderHSKLCol::Delete()
{
    if (m_bSQLTable || m_bSQLIndex)
        return CFolderCollection::Delete();
    // Both tables go by name: the library and the month must be names.
    if (!IsValidObjectName(m_strCollectionLib, false) || !IsValidObjectName("HSKLSUM_" + m_strCollectionName, false))
        return FALSE;
    for (const CString& statement : DropStatements(m_strCollectionLib, m_strCollectionName))
        CRemoteDBCommand::AddCommand(m_strSystem, statement, "Deleted table successfully.",
                                     CRemoteDBCommand::kQueueConnection, FALSE);
    return TRUE;
}

int CFolderHSKLCol::DisplayProperties(IVantrelWindow* window)
{
    if (m_bSQLTable || m_bSQLIndex)
        return CFolderCollection::DisplayProperties(window);
    NotImplemented();
    return 0;
}

CString CFolderHSKLCol::GetReportVersionFilter()
{
    if (m_bSQLTable || m_bSQLIndex)
        return CFolderCollection::GetReportVersionFilter();
    if (m_strVersionFilter.IsEmpty())
        m_strVersionFilter = MinorIds::kReportVersionFilter;
    return m_strVersionFilter;
}

void CFolderHSKLCol::PrepareIntervalDefinition(CVantrelQueryDefinition* definition)
{
    if (!definition || !definition->m_bGraphMode || !definition->m_pGraphDefinition ||
        definition->m_vecOfCollections.size() > 1)
        return;
    // A month's row has no interval of its own; a collection row that gives one groups by it.
    if (const int interval = TextToInt(GetValueByName("INTERVAL")); interval > 0)
        ApplyTimeRangeGrouping(interval, definition);
}

CFolder* CFolderHSKLCol::CreateSectionFolder(CFolder* parent)
{
    return new CFolderHSKLSection(parent, MinorIds::kSectionFolderType, CFolderSection::kReportKind);
}

void CFolderHSKLCol::AddSection(int folderType, int sectionKind)
{
    auto* section = new CFolderHSKLSection(this, folderType, sectionKind);
    section->SetSectionKind(sectionKind);
    AddChild(section, -1);
}

int CFolderHSKLCol::EnableMenuItems(CMenu* menu, BOOL fromTree)
{
    const int result = CFolderCollection::EnableMenuItems(menu, fromTree);
    if (TextToInt(m_strVRM) > 0 && !m_bSQLTable && !m_bSQLIndex)
        BuildAnalysesMenu(menu, 2);
    return result;
}

void CFolderHSKLCol::GraphJobSummary(const CString&)
{
    GraphJobs(nullptr, GetOwnerWindow(), MinorIds::kWatcherCategory, kJobIntervalsGraph);
}

void CFolderHSKLCol::GraphAllJobs()
{
    GraphJobs(nullptr, GetOwnerWindow(), MinorIds::kWatcherCategory, kAllJobsGraph);
}

bool CFolderHSKLCol::ChangeDescription()
{
    NotImplemented();
    return false;
}

void CFolderHSKLCol::CopyCollection(const CString&, const CString&, int, int)
{
    NotImplemented();
}

void CFolderHSKLCol::SearchCollection(const CString&, int, const CString&)
{
    NotImplemented();
}

bool CFolderHSKLCol::UpdateFlags(const CString&)
{
    NotImplemented();
    return true;
}
