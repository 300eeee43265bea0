// The repositories of user-defined reports on a host and the column settings overrides.
#include "FolderUserDefinedReport.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "FolderCollection.h"
#include "CodeLookups.h"
#include "FolderMakers.h"
#include "FolderReportIds.h"
#include "HostNames.h"
#include "MainFrm.h"
#include "NumberReleaseText.h"
#include "ODBCDataManager.h"
#include "RemoteDBCommand.h"
#include "ReportCatalogLink.h"
#include "ReportDefinitionLink.h"
#include "SettingTexts.h"
#include "TextHelpers.h"
#include "VantrelEditColumnDlg.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VirtualList.h"

#include <memory>

IMPLEMENT_DYNAMIC(CFolderUserDefinedOthers, CFolderSection)
IMPLEMENT_DYNAMIC(CFolderUserDefinedLib, CFolderSection)
IMPLEMENT_DYNAMIC(CFolderUserDefinedLibSubFolder, CFolderSection)
IMPLEMENT_DYNAMIC(CFolderUserDefinedColumnsList, CFolderSection)
IMPLEMENT_DYNAMIC(CFolderUserDefinedColumn, CFolderSection)

namespace
{
constexpr int kRepositoryRows = 1000;
constexpr int kOverrideRows = 10000;
constexpr const char* kUserTables[] = {"QAZKMSQL", "QAZKMGPH", "QAZKMCATS", "QAZKMRGEN", "COLUMNDESCS"};

void AddCaptions(CVirtualList* list, std::initializer_list<const char*> captions)
{
    if (list)
        for (const char* caption : captions)
            list->AddColumn(caption, LVCFMT_LEFT);
}

// The rows of a statement on a data source, one call per row until it answers false.
bool RetrieveRows(const CString& dataSource, const CString& sql, int rowLimit, IVantrelWindow* owner,
                  const std::function<bool(const LookupRows&, size_t)>& eachRow)
{
    LookupRows rows;
    if (!RunLookupQueryOnDataManager(dataSource, sql, {}, rowLimit, owner, rows))
        return false;
    for (size_t row = 0; row < rows.rows.size(); ++row)
        if (!eachRow(rows, row))
            break;
    return true;
}

CString ColumnField(const LookupRows& rows, size_t row, const char* column)
{
    CString value = rows.Value(row, column);
    return value.TrimRight();
}
} // namespace

// ---- Repositories ----

CFolderUserDefinedOthers::CFolderUserDefinedOthers(CFolder* parent) : CFolderSection(parent, kFolderType, kGraphKind)
{
    SetValue(0, "Other repositories on " + m_strSystem);
    SetValue(1, "User-defined report repositories on " + m_strSystem);
}

void CFolderUserDefinedOthers::SetupListColumns(CVirtualList* list)
{
    AddCaptions(list, {"Library", "Description"});
}

BOOL CFolderUserDefinedOthers::BuildList()
{
    const CString sql = "SELECT LIB, OBJTEXT AS DESC \nFROM (\nSELECT DISTINCT SYSTEM_TABLE_SCHEMA AS LIB FROM "
                        "QSYS2/SYSTABLES \nWHERE TABLE_NAME = 'QAZKMSQL' AND TABLE_SCHEMA NOT LIKE 'QZKMGUI%') MYLIBS "
                        "\nINNER JOIN TABLE (QSYS2/OBJECT_STATISTICS('QSYS','*LIB', LIB) ) AS LIBINFO ON 1=1 \nORDER "
                        "BY 1";
    RetrieveRows(m_strSystem, sql, kRepositoryRows, GetOwnerWindow(),
                 [this](const LookupRows& rows, size_t row)
                 {
                     auto* library = new CFolderUserDefinedLib(this);
                     library->m_strOwnerLibrary = ColumnField(rows, row, "LIB");
                     library->SetValue(0, library->m_strOwnerLibrary);
                     library->SetValue(1, ColumnField(rows, row, "DESC"));
                     AddChild(library, -1);
                     return true;
                 });
    return TRUE;
}

CFolderUserDefinedLib::CFolderUserDefinedLib(CFolder* parent) : CFolderSection(parent, kUserCategories, kGraphKind) {}

void CFolderUserDefinedLib::SetupListColumns(CVirtualList* list)
{
    AddCaptions(list, {"Folder", "Description"});
}

BOOL CFolderUserDefinedLib::BuildList()
{
    struct SubFolderRow
    {
        const char* category;
        int kind;
        const char* name;
        const char* description;
    };
    static const SubFolderRow kSubFolders[] = {{"SUM", kUserGraphsKind, "Graphs", "User defined graphs"},
                                               {"DTL", kUserReportsKind, "Tables", "User defined table reports"}};
    for (const SubFolderRow& row : kSubFolders)
    {
        auto* sub = new CFolderUserDefinedLibSubFolder(this);
        sub->m_strOwnerLibrary = GetValue(0);
        sub->m_strCategory = row.category;
        sub->SetSectionKind(row.kind);
        sub->SetValue(0, row.name);
        sub->SetValue(1, row.description);
        AddChild(sub, -1);
    }
    return TRUE;
}

int CFolderUserDefinedLib::Delete()
{
    if (!CanDelete())
        return 0;
    for (const char* table : kUserTables)
        CRemoteDBCommand::AddCommand(m_strSystem, "DROP TABLE " + m_strOwnerLibrary + "/" + table, "Table deleted",
                                     CRemoteDBCommand::kQueueConnection, FALSE);
    return 1;
}

CFolderUserDefinedLibSubFolder::CFolderUserDefinedLibSubFolder(CFolder* parent)
    : CFolderSection(parent, kUserGraphs, kGraphKind)
{
}

void CFolderUserDefinedLibSubFolder::SetupListColumns(CVirtualList* list)
{
    AddCaptions(list, {"Report description", "Modified by", "Modified on", "Minimum VRM", "Maximum VRM"});
}

BOOL CFolderUserDefinedLibSubFolder::BuildList()
{
    CReportCatalogFilter filter;
    filter.m_strDataSource = m_strSystem;
    filter.m_strUserLibrary = m_strOwnerLibrary;
    filter.m_iDatabaseType = m_iConnectionType;
    filter.m_strComponentCode = ComponentCode();
    filter.m_strCategory = m_strCategory;
    if (m_pCollection)
        filter.m_strRelease = m_pCollection->m_strVRM;
    CReportCatalogListPtr list =
        m_iSectionKind == kUserReportsKind ? GetReportCatalog(filter) : GetGraphCatalog(filter);
    AddUserDefinedEntries(list.get());
    return TRUE;
}

CFolder* CFolderUserDefinedLibSubFolder::CreateReportFolder(CReportCatalogEntry* entry)
{
    if (!entry)
        return nullptr;
    const CString code = entry->m_strComponent.IsEmpty() ? ComponentCode() : entry->m_strComponent;
    // Components without a user-report class show none of their entries.
    for (const char* known : {"VK", "QX", "CS", "PC", "GV", "DB", "ZR"})
        if (code == known)
            return CreateUserReportFolder(entry);
    return nullptr;
}

// ---- Column overrides ----

CFolderUserDefinedColumnsList::CFolderUserDefinedColumnsList(CFolder* parent)
    : CFolderSection(parent, kFolderType, kGraphKind)
{
    SetValue(0, "Column settings overrides");
    SetValue(1, "When columns are modified their changes are saved here.  These changes will effect Vantrel-supplied "
                "reports as well.");
}

void CFolderUserDefinedColumnsList::SetupListColumns(CVirtualList* list)
{
    AddCaptions(list, {"Name", "Description", "Color", "Palette", "Border color", "Border width", "Line width",
                       "Pattern index", "Line style", "Widget", "Widget color"});
}

bool CFolderUserDefinedColumnsList::ReadOverride(const std::function<CString(const char*)>& value, CGraphField& field)
{
    field.m_strName = value("RCNAM");
    if (field.m_strName.IsEmpty())
        return false;
    field.m_strDesc = value("RCDESC");
    field.m_strColor = value("COLOR");
    field.m_strPalette = value("PALETTE");
    field.m_strLineWidth = value("LINEWIDTH");
    field.m_iBorderColor = TextToInt(value("BORDERCOLOR"));
    field.m_iBorderWidth = TextToInt(value("BORDERWIDTH"));
    field.m_iPattern = TextToInt(value("PATTERNINDEX"));
    const CString reserved3 = value("RESERVED3");
    const CString lineStyle = value("LINESTYLE");
    if (!lineStyle.IsEmpty())
        field.m_iLineStyle = TextToInt(lineStyle);
    else if (reserved3.GetLength() > 3)
        field.m_iLineStyle = TextToInt(reserved3.Mid(3, 1));
    field.m_strWidget = value("WIDGET");
    if (field.m_strWidget.IsEmpty())
        field.m_strWidget = value("RESERVED1");
    field.m_strWidgetColor = value("WIDGETCOLOR");
    if (field.m_strWidgetColor.IsEmpty())
    {
        field.m_strWidgetColor = value("RESERVED2");
        if (field.m_strWidgetColor.GetLength() == 10)
            field.m_strWidgetColor += reserved3.Left(1);
    }
    if (field.m_strLineWidth.IsEmpty() || field.m_strLineWidth == "1")
        field.m_strLineWidth = "2";
    if (field.m_strWidgetColor.IsEmpty())
        field.m_strWidgetColor = "0,0,255";
    return true;
}

BOOL CFolderUserDefinedColumnsList::BuildList()
{
    const CString system = GetUserDBSystemName();
    const bool onHost =
        CVantrelPreferences::GetInt("CVantrelChangeUserDBDlg_m_iLocalDB", 1) == 0 && system.Find("LOCAL_") < 0;
    const CString library =
        CVantrelPreferences::GetString("CVantrelChangeUserDBDlg_m_strLibraryName", GetDefaultUserReportsLibrary());
    CString sql = "SELECT * FROM ";
    if (onHost && !library.IsEmpty())
        sql += library + "/";
    sql += "COLUMNDESCS ORDER BY RCNAM";
    const bool ran = RetrieveRows(
        system, sql, kOverrideRows, GetOwnerWindow(),
        [this](const LookupRows& rows, size_t row)
        {
            CGraphField field;
            // A row without a name ends the overrides.
            if (!ReadOverride([&rows, row](const char* column) { return ColumnField(rows, row, column); }, field))
                return false;
            AddChild(new CFolderUserDefinedColumn(this, field), -1);
            return true;
        });
    return ran ? TRUE : FALSE;
}

CFolderUserDefinedColumn::CFolderUserDefinedColumn(CFolder* parent, CGraphField field)
    : CFolderSection(parent, kFolderType, kGraphKind), m_field(std::move(field))
{
    const CString values[] = {m_field.m_strName,
                              m_field.m_strDesc,
                              m_field.m_strColor,
                              m_field.m_strPalette,
                              GetTextColorName(m_field.m_iBorderColor),
                              IntToString(m_field.m_iBorderWidth),
                              m_field.m_strLineWidth,
                              IntToString(m_field.m_iPattern),
                              IntToString(m_field.m_iLineStyle),
                              m_field.m_strWidget,
                              m_field.m_strWidgetColor};
    for (int i = 0; i < 11; ++i)
        SetValue(i, values[i]);
}

UINT CFolderUserDefinedColumn::GetMenuId()
{
    return IDR_COLUMN_OVERRIDE_MENU;
}

int CFolderUserDefinedColumn::DisplayProperties(IVantrelWindow* window)
{
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CFolderUserDefinedColumn::DisplayProperties");
    CVantrelEditColumnDlg dialog(dynamic_cast<CWnd*>(window), &m_field);
    return dialog.DoModal() == IDOK ? TRUE : FALSE;
}

int CFolderUserDefinedColumn::Delete()
{
    if (std::shared_ptr<ReportDefinitionLink> link = GetReportDefinitionLink())
        link->DeleteUserColumnDescription(m_field);
    if (auto* frame = dynamic_cast<CMainFrame*>(GetAppWnd()))
        frame->ClearGUICache();
    return 1;
}
