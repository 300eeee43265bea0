#include "FolderUserDefinedReport.h"

#include "CMenu.h"
#include "CWnd.h"
#include "Clock.h"
#include "ComponentDefinitions.h"
#include "Cursor.h"
#include "FolderCollection.h"
#include "FolderLinks.h"
#include "FolderListView.h"
#include "FolderMakers.h"
#include "FolderReportIds.h"
#include "FolderVantrelReport.h"
#include "HostApiWrappers.h"
#include "ModuleTexts.h"
#include "NotAvailable.h"
#include "NumberReleaseText.h"
#include "ReportCatalogEntry.h"
#include "ReportDefinitionLink.h"
#include "SettingTexts.h"
#include "Util.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VirtualList.h"
#include "WindowRouting.h"

#include <memory>

IMPLEMENT_DYNAMIC(CFolderUserDefinedReport, CFolder)
IMPLEMENT_DYNAMIC(CFolderUserDefinedReports, CFolderSection)

CFolderUserDefinedReport::CFolderUserDefinedReport(CFolder* parent, CReportCatalogEntry* entry)
    : CFolder(parent, CString()), m_pEntry(entry)
{
    if (entry)
        m_strEntryLibrary = entry->m_strFileLibrary;
    SetFolderType(entry && !entry->m_strGraphID.IsEmpty() ? kGraphType : kReportType);
    for (CFolder* owner = parent; owner; owner = owner->GetParent())
        if (auto* collection = dynamic_cast<CFolderCollection*>(owner))
        {
            m_pCollection = collection;
            break;
        }
    if (!entry)
        return;
    SetValue(0, entry->m_strTitle);
    SetValueByName("CHGDATE", entry->m_strModifiedOn);
    if (entry->m_bHierarchical)
        SetValueByName("TREETABLE", "Yes");
}

bool CFolderUserDefinedReport::OpensGraph()
{
    return m_pEntry && !m_pEntry->m_strGraphID.IsEmpty() && OpensReport();
}

UINT CFolderUserDefinedReport::GetMenuId()
{
    return IDR_USER_REPORT_MENU;
}

BOOL CFolderUserDefinedReport::PrepareDefinition(CVantrelQueryDefinition* d)
{
    if (!d || !m_pEntry)
        return FALSE;
    CReportCatalogEntry& entry = *m_pEntry;
    m_strEntryLibrary.MakeUpper();
    entry.m_strMember.MakeUpper();
    const CString library = entry.m_strFileLibrary.IsEmpty() ? m_strEntryLibrary : entry.m_strFileLibrary;
    const CString file = entry.m_strFile;
    CString member = entry.m_strMember;
    if (!file.IsEmpty())
    {
        CVantrelRPC* session = GetRPCConnection();
        if (!session || !MemberExists(session, library, file, member))
        {
            if (!session || !MemberExists(session, library, file, file))
            {
                if (!g_bGeneratingReports)
                    MsgBoxAppWnd("Unable to open report because member " + member + " does not exist in file " + file +
                                     " in library " + library,
                                 MB_OK | MB_ICONINFORMATION, g_strProductTitle);
                return FALSE;
            }
            member = file;
            entry.m_strMember = file;
        }
    }
    CString title = entry.m_strTitle;
    if (title.IsEmpty())
        title = GetValueByName("FILEALIAS");
    if (title.IsEmpty())
        title = GetValue(0);
    d->SetCollectionAndLibrary(member, library);
    d->SetReportDesc(title);
    d->m_strDescription = library + "/" + member + "/" + title;
    d->m_bIsUserDefined = 1;
    d->m_iComponentType = static_cast<int>(m_doc->m_iComponentType);
    d->SetReportOSVRM(entry.m_strReportOSVRM);
    d->SetReportCreatedOnVRM(entry.m_strReportCreatedOnVRM);
    d->SetReportRecord(&entry);
    if (m_pCollection)
    {
        if (const auto& set = FolderReportLinks().setDefinitionParameters)
            set(m_pCollection, d);
    }
    else
    {
        d->m_strSystemName = m_strSystem;
        d->m_strFileName = file;
        d->SetCollectionAndLibrary(member, m_strEntryLibrary);
    }
    if (!entry.m_strSQL.IsEmpty())
        d->SetSQL(entry.m_strSQL);
    if (entry.m_strGraphID.IsEmpty())
        return TRUE;
    if (d->LoadGraphDefinition(GetOwnerWindow(), &entry))
    {
        d->m_bGraphMode = true;
        return TRUE;
    }
    MsgBoxAppWnd("Unable to retrieve graph definition", MB_OK | MB_ICONINFORMATION, g_strProductTitle);
    return FALSE;
}

CVantrelQueryDefinition* CFolderUserDefinedReport::CreateDefinition()
{
    std::unique_ptr<CVantrelQueryDefinition> definition(
        CreateComponentDefinition(static_cast<int>(m_doc->m_iComponentType)));
    definition->m_strSystemName = m_strSystem;
    if (!PrepareDefinition(definition.get()))
        return nullptr;
    return definition.release();
}

int CFolderUserDefinedReport::DisplayProperties(IVantrelWindow* window)
{
    if (!IsValid() || !GetParent() || !m_pEntry)
        return 0;
    std::unique_ptr<CVantrelQueryDefinition> definition(CreateDefinition());
    if (!definition)
        return 0;
    const CFolderReportLinks& links = FolderReportLinks();
    const bool graph = !m_pEntry->m_strGraphID.IsEmpty();
    const auto& sheet = graph ? links.graphDefinitionSheet : nullptr;
    if (graph ? !sheet : !links.userReportPropertiesSheet)
    {
        SetMessage(NotAvailableText(graph ? "The graph definition sheet" : "The user-defined report properties sheet"),
                   0);
        return 0;
    }
    const BOOL ok = graph ? sheet(window, definition.get(), m_pEntry)
                          : links.userReportPropertiesSheet(window, m_pEntry, definition.get());
    if (!ok)
        return 0;
    definition->m_strDescription = definition->m_strReportDesc;
    definition->SetSQL(m_pEntry->m_strSQL);
    if (!links.saveUserDefinition || !links.saveUserDefinition(window, definition.get(), graph))
        return 0;
    if (!graph)
    {
        // The save stores the row under a new number: the row keeps what was stored, so a
        // later save replaces this row and not the one already gone.
        m_pEntry->m_strReportID = definition->m_strReportID;
        m_pEntry->m_strTitle = m_pEntry->m_strStoredTitle = definition->m_strReportDesc;
        m_pEntry->m_strMinVRM = definition->m_ReportRecord.m_strMinVRM;
        m_pEntry->m_strMaxVRM = definition->m_ReportRecord.m_strMaxVRM;
        SetValue(0, m_pEntry->m_strTitle);
    }
    if (IFolderListView* view = GetListView())
        view->InvalidateList();
    return 0;
}

void CFolderUserDefinedReport::BuildPopupMenu(IVantrelWindow* asker, BOOL fromTree, UINT defaultCommand)
{
    const bool graph = m_pEntry && !m_pEntry->m_strGraphID.IsEmpty();
    const auto& build = FolderReportLinks().buildReportContextMenu;
    if (OpensReport() && build)
    {
        CMenu menu;
        if (CMenu* popup = build(menu, graph ? IDR_USER_GRAPH_MENU : IDR_USER_REPORT_MENU, IDR_USER_REPORT_VARIANT,
                                 graph, asker, graph, !graph, TRUE))
            return TrackReportMenu(*this, menu, popup, asker, fromTree, defaultCommand);
    }
    CFolder::BuildPopupMenu(asker, fromTree, defaultCommand);
}

int CFolderUserDefinedReport::Delete()
{
    std::shared_ptr<ReportDefinitionLink> link = GetReportDefinitionLink();
    if (link && m_pEntry)
    {
        if (m_pEntry->m_strGraphID.IsEmpty())
            link->DeleteUserReportDefinition(*m_pEntry);
        else
            link->DeleteUserGraphDefinition(*m_pEntry);
    }
    return 1;
}

// ---- "User defined reports" ----

CFolderUserDefinedReports::CFolderUserDefinedReports(CFolder* parent, BOOL withDescription)
    : CFolderSection(parent, kUserCategories, kGraphKind)
{
    SetValue(0, "User defined reports");
    if (withDescription)
        SetValue(1, UserRepositoryDescription());
}

void CFolderUserDefinedReports::SetupListColumns(CVirtualList* list)
{
    if (!list)
        return;
    list->AddColumn("Folder", LVCFMT_LEFT);
    list->AddColumn("Description", LVCFMT_LEFT);
}

BOOL CFolderUserDefinedReports::BuildList()
{
    struct SectionRow
    {
        int hostType;
        const char* category;
        int kind;
        const char* name;
        const char* description;
    };
    static const SectionRow kSections[] = {
        {kUserGraphs, "SUM", kUserGraphsKind, "Graphs", "User defined graphs"},
        {kUserReports, "DTL", kUserReportsKind, "Tables", "User defined table reports"}};
    for (const SectionRow& row : kSections)
    {
        CFolder* made = m_pCollection ? m_pCollection->CreateSectionFolder(this) : nullptr;
        if (!m_pCollection)
        {
            // The host object explorer's section, when its subsystem is there.
            FolderMakeArgs args;
            args.parent = this;
            args.system = m_strSystem;
            args.folderType = row.hostType;
            made = CFolderMakers::Make(FolderRole::Section, "BA", args);
            if (!made)
                made = new CFolderSection(this, row.hostType, kGraphKind);
        }
        auto* section = dynamic_cast<CFolderSection*>(made);
        if (!section)
        {
            delete made;
            continue;
        }
        // Below a collection the tables are its component's user reports of any category but
        // the graphs' (a plan cache's are saved as "PC").
        const bool anyTable = m_pCollection && row.kind == kUserReportsKind;
        section->m_strCategory = anyTable ? CString() : CString(row.category);
        if (anyTable)
            section->m_strExcludedCategory = "SUM";
        section->SetSectionKind(row.kind);
        if (!m_strTableFilter.IsEmpty())
            section->m_strTablePrefix = m_strTableFilter;
        section->SetValue(0, row.name);
        section->SetValue(1, row.description);
        AddChild(section, -1);
    }
    AddChild(new CFolderUserDefinedColumnsList(this), -1);
    if (m_pCollection)
        AddChild(new CFolderUserDefinedOthers(this), -1);
    return TRUE;
}
