#include "FolderPexAnalysisSection.h"

#include "CMenu.h"
#include "FolderPexUserReport.h"
#include "FolderPexVantrelReport.h"
#include "FolderReportIds.h"
#include "FoldersResourceIds.h"
#include "PexCollection.h"
#include "Quoting.h"
#include "RemoteDBCommand.h"
#include "StoredProcedureMgrLink.h"
#include "TraceResourceIds.h"
#include "VirtualList.h"

IMPLEMENT_DYNAMIC(CFolderPexAnalysisSection, CFolderSection)

CFolderPexAnalysisSection::CFolderPexAnalysisSection(CFolder* parent, int folderType, int sectionKind)
    : CFolderSection(parent, folderType, sectionKind)
{
    if (auto* collection = dynamic_cast<CPexCollection*>(parent))
        m_strRelease = collection->GetRelease();
    InitFieldDefinitions();
    SetKindTexts();
}

void CFolderPexAnalysisSection::SetKindTexts()
{
    switch (m_iFolderType)
    {
    case kOutputFiles:
        SetValue(0, "Server side output files");
        SetValue(1, "PEX collection and Gavrex supplemental files containing data");
        break;
    case kUserCategories:
        SetValue(0, "User defined reports");
        SetValue(1, "Graphs and table reports applicable to this analysis");
        break;
    case kSqlAnalyses:
        SetValue(0, "SQL based Analyses");
        SetValue(1, "Contains the new SQL-based reports generated for the current collection.");
        break;
    default:
        break;
    }
}

void CFolderPexAnalysisSection::SetupListColumns(CVirtualList* list)
{
    if (!list)
        return;
    switch (m_iFolderType)
    {
    case kReportSection:
        list->AddColumn("Report", LVCFMT_LEFT);
        list->AddColumn("Description", LVCFMT_LEFT);
        list->AddColumn("Tree table", LVCFMT_LEFT);
        break;
    case kAnalysisNames:
        list->AddColumn("Analysis Name", LVCFMT_LEFT);
        InsertFieldColumns(list);
        break;
    case kSqlAnalyses:
        list->AddColumn("Analysis Name", LVCFMT_LEFT);
        list->AddColumnById(IDS_FOLDER_COLLECTION_TYPE, LVCFMT_LEFT);
        break;
    default:
        CFolderSection::SetupListColumns(list);
        break;
    }
}

bool CFolderPexAnalysisSection::IsLeafInTree()
{
    return m_iFolderType != kAnalysisNames && m_iFolderType != kSqlAnalyses;
}

UINT CFolderPexAnalysisSection::GetMenuId()
{
    if (m_iFolderType == kReportSection)
        return IDR_MENU_PEX_REPORT_SECTION;
    if (m_iFolderType == kUserReports || m_iFolderType == kUserGraphs)
        return IDR_USER_SECTION_MENU;
    return IDR_SECTION_MENU;
}

CString CFolderPexAnalysisSection::GetNameColumnCaption() const
{
    switch (m_iFolderType)
    {
    case kReportSection:
        return "Report";
    case kOutputFiles:
        return "Output file";
    case kAnalysisNames:
    case kSqlAnalyses:
        return "Analysis Name";
    default:
        return CFolderSection::GetNameColumnCaption();
    }
}

BOOL CFolderPexAnalysisSection::BuildList()
{
    auto* collection = dynamic_cast<CPexCollection*>(GetParent());
    if (m_iFolderType != kSqlAnalyses || !collection)
        return CFolderSection::BuildList();
    // Statements still queued may be making analyses: their report versions are read again.
    if (CRemoteDBCommand::m_bRunning)
        collection->m_strReportVersions.Empty();
    // The collection's own top-level "SUM" sections: each keeps the collection as its parent,
    // which its reports read their collection from.
    std::vector<CFolder*> children;
    collection->BuildReportCatalogList(collection, &children, "SUM");
    for (CFolder* child : children)
        AddChild(child, -1);
    return TRUE;
}

void CFolderPexAnalysisSection::BuildPopupMenu(IVantrelWindow* asker, BOOL fromTree, UINT defaultCommand)
{
    auto* collection = dynamic_cast<CPexCollection*>(GetParent());
    if (m_iFolderType != kSqlAnalyses || !collection)
    {
        CFolderSection::BuildPopupMenu(asker, fromTree, defaultCommand);
        return;
    }
    CMenu menu;
    if (!menu.LoadMenu(GetMenuId()))
        return;
    EnableMenuItems(&menu, fromTree);
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup)
        return;
    collection->BuildAnalysesMenu(popup, 0);
    FinishPopupMenu(popup, asker, defaultCommand);
    ShowPopupMenu(menu, popup, asker);
}

CFolder* CFolderPexAnalysisSection::CreateReportFolder(CReportCatalogEntry* entry)
{
    if (!entry)
        return nullptr;
    if (m_iSectionKind == kOutputFilesKind)
        return new CFolderPexVantrelReport(this, entry);
    return new CFolderPexUserReport(this, entry);
}

CFolder* CFolderPexAnalysisSection::CreateProductReportFolder(CReportCatalogEntry* entry)
{
    return entry ? new CFolderPexVantrelReport(this, entry) : nullptr;
}

int CFolderPexAnalysisSection::Delete()
{
    if (m_strDeleteProgram.IsEmpty())
        return CFolderSection::Delete();
    StoredProcedureMgrRequest request;
    request.owner = GetOwnerWindow();
    request.system = m_strSystem;
    request.release = m_strRelease;
    request.componentType = CPexCollection::kComponentType;
    std::unique_ptr<IStoredProcedureMgr> manager = CreateStoredProcedureMgr(request);
    if (!manager || !manager->CreateRoutine(m_strDeleteProgram))
        return FALSE;
    manager->RunAnalysis(m_strDeleteProgram, SqlLiteral(m_strOwnerLibrary) + ", " + SqlLiteral(m_strOwnerCollection),
                         m_strOwnerLibrary + "/" + m_strOwnerCollection, "Analysis deleted successfully");
    // The analyses' report versions are read again.
    if (auto* collection = dynamic_cast<CPexCollection*>(GetParent()))
        collection->m_strReportVersions.Empty();
    return TRUE;
}
