#include "FolderVantrelReport.h"

#include "AppLog.h"
#include "CMenu.h"
#include "CWnd.h"
#include "Clock.h"
#include "ComponentDefinitions.h"
#include "Cursor.h"
#include "FolderCollection.h"
#include "FolderLinks.h"
#include "FolderReportIds.h"
#include "FolderSection.h"
#include "HostNames.h"
#include "ModuleTexts.h"
#include "RemoteCommand.h"
#include "ReportDefinitionLink.h"
#include "TextHelpers.h"
#include "Util.h"
#include "VantrelQueryDefinition.h"
#include "VirtualList.h"
#include "WindowRouting.h"

#include <memory>

IMPLEMENT_DYNAMIC(CFolderVantrelReport, CFolder)

namespace
{

CString StripPlaceholderPhrases(const CString& title)
{
    std::shared_ptr<ReportDefinitionLink> link = GetReportDefinitionLink();
    return link ? link->StripTitlePlaceholders(title) : title;
}
} // namespace

CFolderVantrelReport::CFolderVantrelReport(CFolder* parent, const CReportCatalogEntry* entry)
    : CFolder(parent, CString()), m_entry(entry ? *entry : CReportCatalogEntry())
{
    // A copy, not an assignment: an assigned entry keeps its own (empty) long description.
    m_bIsGraph = !m_entry.m_strGraphID.IsEmpty();
    m_strEntryLibrary = m_entry.m_strFileLibrary;
    SetFolderType(m_bIsGraph ? kGraphType : kReportType);
    CFolder* owner = parent;
    while (owner && owner->IsKindOf(RUNTIME_CLASS(CFolderSection)))
        owner = owner->GetParent();
    m_pCollection = dynamic_cast<CFolderCollection*>(owner);
    SetValueByName("MEMBER", m_entry.m_strMember);
    SetValueByName("FILE", m_entry.m_strFile);
    SetValue(0, StripPlaceholderPhrases(m_entry.m_strTitle));
    if (!m_entry.m_strDescription.IsEmpty())
        SetValue(1, m_entry.m_strDescription);
    SetValue(2, m_entry.m_bHierarchical ? CString("Yes") : CString());
}

void CFolderVantrelReport::SetupListColumns(CVirtualList* list)
{
    if (!list)
        return;
    if (m_bIsGraph)
    {
        list->AddColumn("Output file", LVCFMT_LEFT);
        return;
    }
    list->AddColumnById(IDS_REPORT_FOLDER_COLUMN, LVCFMT_LEFT);
    if (const FolderFieldList* fields = GetFieldDefinitions())
        for (const CFolderField& field : *fields)
            if (field.m_bShown)
                list->AddColumn(field.m_strCaption, field.m_bRightAligned ? LVCFMT_RIGHT : LVCFMT_LEFT);
}

UINT CFolderVantrelReport::GetMenuId()
{
    if (!m_pCollection)
        return IDR_REPORT_FOLDER_PLAIN_MENU;
    return CanDelete() ? IDR_OUTPUT_FILE_DELETE_MENU : IDR_PRODUCT_REPORT_MENU;
}

BOOL CFolderVantrelReport::PrepareDefinition(CVantrelQueryDefinition* d)
{
    if (!d)
        return FALSE;
    d->m_bGraphMode = m_bIsGraph != FALSE;
    d->SetOwnerWnd(GetOwnerWindow());
    d->m_iComponentType = static_cast<int>(m_doc->m_iComponentType);
    CString file = m_entry.m_strFile.IsEmpty() ? m_entry.m_strObjectName : m_entry.m_strFile;
    d->m_strFileName = file;
    d->SetCollectionAndLibrary(m_entry.m_strMember, m_strEntryLibrary);
    d->m_strSystemName = m_strConnection;
    if (!m_entry.m_strSQL.IsEmpty())
        d->SetSQL(m_entry.m_strSQL);
    if (m_bOutputFile && CString(d->m_strSQL).MakeUpper().Find("ORDER BY") < 0)
        d->AddKeyOrderBy();
    if (!m_entry.m_strTitle.IsEmpty())
    {
        d->SetReportDesc(m_entry.m_strTitle);
        d->m_strDescription = m_entry.m_strTitle;
    }
    d->SetReportOSVRM(m_entry.m_strReportOSVRM);
    d->SetReportCreatedOnVRM(m_entry.m_strReportCreatedOnVRM);
    d->SetReportRecord(&m_entry);
    if (m_pCollection)
    {
        if (const auto& set = FolderReportLinks().setDefinitionParameters)
            set(m_pCollection, d);
        d->m_strDuration = m_pCollection->m_strDuration;
    }
    if (d->m_strDescription.IsEmpty() || d->m_strDescription == d->m_strReportDesc)
        d->m_strDescription = d->GetLibraryName() + "/" + d->GetMemberName() + "/" + d->m_strReportDesc;
    if (m_bIsGraph)
    {
        if (!d->LoadGraphDefinition(GetOwnerWindow(), &m_entry))
        {
            MsgBoxAppWnd("Unable to retrieve graph definition", MB_OK | MB_ICONINFORMATION, g_strProductTitle);
            return FALSE;
        }
    }
    const int rows = TextToInt(GetValueByName("NUMBER_ROWS"));
    if (m_pCollection && !m_pCollection->IsActive() && rows > 0)
        d->SetNumberOfRows(rows);
    if (m_pCollection)
        m_pCollection->PrepareIntervalDefinition(d);
    return TRUE;
}

CVantrelQueryDefinition* CFolderVantrelReport::CreateDefinition()
{
    std::unique_ptr<CVantrelQueryDefinition> definition(
        CreateComponentDefinition(static_cast<int>(m_doc->m_iComponentType)));
    if (!PrepareDefinition(definition.get()))
        return nullptr;
    return definition.release();
}

CString CFolderVantrelReport::GetViewInfo(CString& title)
{
    if (m_doc->m_strComponentCode == "SQ" || !m_pCollection)
        return CString();
    if (m_bOutputFile)
    {
        CString text;
        const auto& pane = FolderReportLinks().tablesPaneViewInfo;
        if (!pane || !pane(text, title))
            return CString();
        if (text.Find(",lib=") >= 0)
        {
            text.Replace("tables=0", "tables=1");
            text.Replace("PF=0", "PF=1");
            text.Replace("LF=0", "LF=1");
            CString library = m_strEntryLibrary;
            CString file = m_entry.m_strFile;
            library.MakeUpper();
            file.MakeUpper();
            for (const auto& [key, value] : {std::pair<CString, CString>{"lib", library}, {"file", file}})
            {
                const CString old = GetViewInfoValue(text, key);
                text.Replace("," + key + "=" + old, "," + key + "=" + value);
                if (!old.IsEmpty() && title.Find(old) >= 0)
                    title.Replace(old, value);
                else
                    title += ", " + key + "=" + value;
            }
        }
        if (!m_entry.m_strObjectName.IsEmpty() && m_entry.m_strObjectName != m_entry.m_strFile)
            title += ", SQLtable=" + m_entry.m_strObjectName;
        return text;
    }
    CString text = m_pCollection->GetViewInfo(title);
    const CString listTitle = GetListTitle();
    const int slash = listTitle.ReverseFind('\\');
    title += " - " + (slash >= 0 ? listTitle.Mid(slash + 1) : listTitle);
    const int id = m_bIsGraph ? TextToInt(m_entry.m_strGraphID) + 40000 : TextToInt(m_entry.m_strReportID) + 49000;
    return text + CString::Formatted(",id=%d", id);
}

void CFolderVantrelReport::BuildPopupMenu(IVantrelWindow* asker, BOOL fromTree, UINT /*defaultCommand*/)
{
    if (!GetListCtrl() && !fromTree)
        return;
    const UINT openCommand = m_bIsGraph ? ID_SECTION_OPEN_GRAPHS : ID_SECTION_OPEN_TABLES;
    const auto& build = FolderReportLinks().buildReportContextMenu;
    if (OpensReport() && build)
    {
        CMenu menu;
        const UINT id = m_bOutputFile ? IDR_OUTPUT_FILE_MENU
                                      : (m_bIsGraph ? IDR_PRODUCT_GRAPH_REPORT_MENU : IDR_PRODUCT_TABLE_REPORT_MENU);
        const UINT variant = m_bOutputFile ? IDR_OUTPUT_FILE_VARIANT : IDR_PRODUCT_REPORT_VARIANT;
        if (CMenu* popup = build(menu, id, variant, m_bIsGraph, asker, m_bIsGraph, !m_bIsGraph, CanDelete()))
            return TrackReportMenu(*this, menu, popup, asker, fromTree, openCommand);
    }
    CFolder::BuildPopupMenu(asker, fromTree, openCommand);
}

void TrackReportMenu(CFolder& folder, CMenu& menu, CMenu* popup, IVantrelWindow* asker, BOOL fromTree,
                     UINT defaultCommand)
{
    folder.EnableMenuItems(popup, fromTree);
    CString title;
    CUtil util(asker);
    util.AddBookmarksMenu(popup, folder.GetViewInfo(title), title, 10);
    popup->SetMenuDefaultItem(defaultCommand, FALSE);
    POINT point{};
    GetCursorPos(&point);
    // The menu runs its own loop; the folder is not touched after it.
    TrackContextMenu(popup, dynamic_cast<CWnd*>(asker), point.x, point.y, FALSE, FALSE);
    menu.DestroyMenu();
}

int CFolderVantrelReport::Delete()
{
    const CString file = m_entry.m_strFile;
    CRemoteCommand::AddCommand(m_strSystem, "QSYS/DLTF " + m_strEntryLibrary + "/" + file,
                               "Deleted " + file + " in library " + m_strEntryLibrary);
    return 1;
}

int CFolderVantrelReport::DisplayProperties(IVantrelWindow* window)
{
    VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CFolderVantrelReport::DisplayProperties");
    (void)window;
    OpenObjectProperties(m_strEntryLibrary, m_entry.m_strFile, "*FILE", "PF", m_entry.m_strTitle);
    return 0;
}

int CFolderVantrelReport::DisplayMemberProperties(IVantrelWindow* window)
{
    VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CFolderVantrelReport::DisplayMemberProperties");
    if (const auto& sheet = FolderReportLinks().memberPropertiesSheet)
        sheet(this, m_strEntryLibrary, m_entry.m_strFile, m_entry.m_strMember, window);
    return 1;
}
