// The list's commands on one row or one column: the search popup of the clicked cell,
// the report definition's property sheet over the selected rows, and the removal of
// column filters.
#include "VirtualList.h"

#include "AppLog.h"
#include "AppPropertySheet.h"
#include "AppWndLink.h"
#include "CCmdUI.h"
#include "CMenu.h"
#include "ComponentTypes.h"
#include "DocumentOpener.h"
#include "EditContextMenu.h"
#include "FilterDialogRules.h"
#include "ListCommandIds.h"
#include "MainFrameLink.h"
#include "ODBCDataManager.h"
#include "ReportCatalogLink.h"
#include "ReportPropertySheets.h"
#include "VantrelDlg.h"
#include "VantrelEditColumnDlg.h"
#include "VantrelFilterDlg.h"
#include "VantrelQueryDefinition.h"

#include <array>
#include <memory>

namespace
{
// A heading holds at most this many characters.
constexpr int kMaxHeadingChars = 256;
// Menu labels show this many characters of a text, then "...".
constexpr int kSearchLabelChars = 35;

CString SearchLabel(const CString& text)
{
    return text.GetLength() > kSearchLabelChars ? text.Left(kSearchLabelChars) + "..." : text;
}

// The list's owner window (its owner, else its parent) as a dialog, when it is one.
CVantrelDlg* OwnerDialog(CListCtrl* list)
{
    CWnd* owner = list->GetOwner();
    if (!owner)
        owner = list->GetParent();
    return dynamic_cast<CVantrelDlg*>(owner);
}

CString Unquoted(CString field)
{
    field.Remove('"');
    field.Trim();
    return field;
}

} // namespace

void CVirtualList::AddSearchMenuItems(CMenu* pMenu, int x, int y)
{
    CListCtrl* list = GetListWindow();
    if (!pMenu || !list)
        return;
    m_strSearchCell.Empty();
    m_strSearchFieldName.Empty();
    m_strSearchHeading.Empty();
    std::vector<int> rows;
    GetSelectedRows(rows);
    if (rows.empty())
        return;
    CPoint point(x, y);
    list->ScreenToClient(&point);
    const int column = list->GetColumnCount() > 0 ? GetColumnAtPoint(point) : -1;
    QString cell;
    if (ListCellText(rows.front(), std::max(column, 0), cell))
        m_strSearchCell = CString(cell);

    const bool web = !GetWebSearchEndpoint().IsEmpty();
    CVantrelDlg* dialog = OwnerDialog(list);
    const bool knowledgeBase = !dialog || dialog->m_bAllowKnowledgeBaseSearch;
    // Greyed while the program holds no knowledge base to search.
    const UINT knowledgeBaseState = CVantrelDlg::IsKnowledgeBaseAvailable() ? MF_ENABLED : MF_GRAYED;
    CMenu search;
    search.CreatePopupMenu();
    const auto add = [&](UINT kbId, UINT webId, const CString& label)
    {
        if (knowledgeBase)
            search.AppendMenu(MF_STRING | knowledgeBaseState, kbId, ("KB for '" + label + "'").GetString());
        if (web)
            search.AppendMenu(MF_STRING, webId, ("Google for '" + label + "'").GetString());
    };
    if (!m_strSearchCell.IsEmpty())
        add(ID_LIST_SEARCH_KB_CELL, ID_LIST_SEARCH_WEB_CELL, SearchLabel(m_strSearchCell));
    if (column >= 0)
    {
        CString heading = GetColumnHeading(column);
        heading.Replace("\r\n", " ");
        heading.Replace('\n', ' ');
        heading.Replace('\r', ' ');
        CODBCDataManager* manager = GetOwnerManager();
        if (manager && column < static_cast<int>(manager->m_vecColumnNames.size()))
        {
            m_strCurrentFieldName = manager->m_vecColumnNames[static_cast<size_t>(column)];
            m_strSearchFieldName = m_strCurrentFieldName;
            if (!m_strSearchFieldName.IsEmpty())
            {
                add(ID_LIST_SEARCH_KB_FIELD, ID_LIST_SEARCH_WEB_FIELD, SearchLabel(m_strSearchFieldName));
                const CString named = "(" + m_strSearchFieldName + ")";
                if (heading.Find(named) >= 0)
                {
                    heading.Replace(named, "");
                    heading.Trim();
                }
                else
                    heading += " " + named;
            }
        }
        m_strSearchHeading = heading;
        if (!heading.IsEmpty())
            add(ID_LIST_SEARCH_KB_HEADING, ID_LIST_SEARCH_WEB_HEADING, SearchLabel(heading));
    }
    if (search.GetMenuItemCount() > 0)
        pMenu->AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(&search), "Search");
}

BOOL CVirtualList::SearchWeb(UINT nId)
{
    const CString text = nId == ID_LIST_SEARCH_WEB_CELL    ? m_strSearchCell
                         : nId == ID_LIST_SEARCH_WEB_FIELD ? m_strSearchFieldName
                                                           : m_strSearchHeading;
    const CString address = WebSearchQueryAddress(GetWebSearchEndpoint(), text);
    if (address.IsEmpty() || text.IsEmpty())
        return FALSE;
    return OpenURLOrFile(dynamic_cast<IVantrelWindow*>(this), address) == 1;
}

void CVirtualList::OnUpdateSearchKnowledgeBase(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(CVantrelDlg::IsKnowledgeBaseAvailable() ? TRUE : FALSE);
}

BOOL CVirtualList::OnSearchCommand(UINT nId)
{
    if (nId >= ID_LIST_SEARCH_WEB_CELL && nId <= ID_LIST_SEARCH_WEB_HEADING)
        return SearchWeb(nId);
    if (!IsValid() || IsListBusy() || !CVantrelDlg::IsKnowledgeBaseAvailable())
        return FALSE;
    const CString text = nId == ID_LIST_SEARCH_KB_CELL    ? m_strSearchCell
                         : nId == ID_LIST_SEARCH_KB_FIELD ? m_strSearchFieldName
                                                          : m_strSearchHeading;
    CVantrelAppWndLink* app = GetAppWnd();
    if (!app || text.IsEmpty())
        return FALSE;
    app->SearchKnowledgeBase(text);
    return TRUE;
}

void CVirtualList::DisplayProperties(int nPage, BOOL bGroupLevel, const CString& strCaller)
{
    CListCtrl* list = GetListWindow();
    if (m_bNoProperties || !IsValid() || !list)
        return;
    std::vector<int> rows;
    GetSelectedRows(rows);
    if (rows.empty())
        return;
    CODBCDataManager* manager = GetOwnerManager();
    CVantrelQueryDefinition* definition = manager ? manager->m_pQueryDefinition : nullptr;
    // Without a manager a plain definition makes the sheet and goes with this call.
    std::unique_ptr<CVantrelQueryDefinition> plain;
    if (!definition)
    {
        plain = std::make_unique<CVantrelQueryDefinition>();
        definition = plain.get();
    }
    if (manager)
    {
        definition->TakeRowForProperties(*manager, rows.front(), bGroupLevel);
        definition->SetSelectedRows(&rows);
    }
    VANTREL_LOG("CVirtualList::DisplayProperties", LOG_DEBUG, "CVirtualList::DisplayProperties");
    OpenReportPropertySheet(list, *definition, manager, rows, nPage, strCaller, GetMainFrame(), m_mapSheets, this,
                            &m_hSheetFrame);
}

void CVirtualList::RunWithFilters(CVantrelQueryDefinition& definition)
{
    FilterDialogRules::StoreFilteredSQL(definition);
    ViewRefresh();
}

void CVirtualList::ShowFilterDialog()
{
    CODBCDataManager* manager = GetOwnerManager();
    CListCtrl* list = GetListWindow();
    if (!manager || !manager->m_pQueryDefinition || !list)
        return;
    if (!m_pFilterDlg || !m_pFilterDlg->GetSafeHwnd())
    {
        m_pFilterDlg = std::make_unique<CVantrelFilterDlg>(list, manager->m_pQueryDefinition, this,
                                                           m_strCurrentFieldName);
        if (!m_pFilterDlg->DoModeless())
        {
            m_pFilterDlg.reset();
            return;
        }
    }
    else
        m_pFilterDlg->SelectField(m_strCurrentFieldName);
    m_pFilterDlg->ShowWindowAndNotify(SW_SHOW);
}

CVantrelFilterDlg* CVirtualList::GetFilterDialog() const
{
    return m_pFilterDlg && m_pFilterDlg->GetSafeHwnd() ? m_pFilterDlg.get() : nullptr;
}

void CVirtualList::FeedFilterDialog(int nRow, int nColumn)
{
    CVantrelFilterDlg* dialog = GetFilterDialog();
    CODBCDataManager* manager = GetOwnerManager();
    if (!manager || nColumn < 0 || nColumn >= static_cast<int>(manager->m_vecColumnNames.size()))
        return;
    m_strCurrentFieldName = manager->m_vecColumnNames[static_cast<size_t>(nColumn)];
    if (m_pColumnDlg && m_pColumnDlg->GetSafeHwnd())
        ShowColumnDescription();
    if (!dialog)
        return;
    dialog->SelectField(m_strCurrentFieldName);
    QString cell;
    if (ListCellText(nRow, nColumn, cell))
        dialog->AppendValue(CString(cell.remove(QLatin1Char(','))));
}

void CVirtualList::RemoveColumnFilter()
{
    CODBCDataManager* manager = GetOwnerManager();
    if (!manager || !manager->m_pQueryDefinition || m_strCurrentFieldName.IsEmpty())
        return;
    CVantrelQueryDefinition* definition = manager->m_pQueryDefinition;
    const CString hex = "CHAR(HEX(" + m_strCurrentFieldName + "))";
    for (int index = 0; index < definition->GetFilterCount(); ++index)
    {
        const CString field = Unquoted(definition->GetFilter(index).m_strFieldName);
        if (field.CompareNoCase(m_strCurrentFieldName) == 0 || field.CompareNoCase(hex) == 0)
        {
            definition->RemoveFilter(index);
            if (CVantrelFilterDlg* dialog = GetFilterDialog())
            {
                dialog->SelectField(m_strCurrentFieldName);
                dialog->Apply();
            }
            else
                RunWithFilters(*definition);
            return;
        }
    }
}

void CVirtualList::ClearAllFilters()
{
    CODBCDataManager* manager = GetOwnerManager();
    if (!manager || !manager->m_pQueryDefinition)
        return;
    CVantrelFilterDlg* dialog = GetFilterDialog();
    if (manager->m_pQueryDefinition->GetFilterCount() > 0)
    {
        manager->m_pQueryDefinition->ClearFilters();
        if (dialog)
        {
            dialog->SelectField(m_strCurrentFieldName);
            dialog->Apply();
        }
        else
            RunWithFilters(*manager->m_pQueryDefinition);
    }
    if (dialog)
        dialog->ShowWindow(SW_HIDE);
    if (m_pFilterDlg && m_pFilterDlg->GetSafeHwnd())
        m_pFilterDlg->DestroyWindow();
    m_pFilterDlg.reset();
}

void CVirtualList::ShowColumnDescription()
{
    CODBCDataManager* manager = GetOwnerManager();
    auto* owner = dynamic_cast<CWnd*>(this);
    if (!manager || !manager->m_pQueryDefinition || !owner || m_strCurrentFieldName.IsEmpty())
        return;
    if (!m_pColumnDlg || !m_pColumnDlg->GetSafeHwnd())
    {
        m_pColumnDlg = std::make_unique<CVantrelEditColumnDlg>(owner, nullptr);
        if (!m_pColumnDlg->CreateModeless())
        {
            m_pColumnDlg.reset();
            return;
        }
    }
    const int column = manager->FindColumn(m_strCurrentFieldName);
    const CString component = GetComponentCode(manager->m_pQueryDefinition->m_iComponentType);
    m_pColumnDlg->m_strComponentCode = component;
    CGraphField record;
    LookupColumnOverride(m_strCurrentFieldName, component, record);
    if (record.m_strDesc.IsEmpty())
    {
        record.m_strName = m_strCurrentFieldName;
        record.m_strDesc = manager->GetColumnCaption(column, FALSE);
    }
    m_pColumnDlg->LoadRecord(record, column);
    m_pColumnDlg->ShowWindowAndNotify(SW_SHOW);
}

CVantrelEditColumnDlg* CVirtualList::GetColumnDialog() const
{
    return m_pColumnDlg && m_pColumnDlg->GetSafeHwnd() ? m_pColumnDlg.get() : nullptr;
}

void CVirtualList::OnColumnDescriptionChanged(int nColumn)
{
    CODBCDataManager* manager = GetOwnerManager();
    if (nColumn < 0 || !manager || !manager->m_pQueryDefinition ||
        nColumn >= static_cast<int>(manager->m_vecColumnNames.size()))
        return;
    const CString field = manager->m_vecColumnNames[static_cast<size_t>(nColumn)];
    CGraphField record;
    if (!LookupColumnOverride(field, GetComponentCode(manager->m_pQueryDefinition->m_iComponentType), record) ||
        record.m_strName != field || record.m_strDesc.IsEmpty())
        return;
    CVantrelQueryDefinition* definition = manager->m_pQueryDefinition;
    int index = -1;
    CFieldDefCriteria fieldDef = definition->FindFieldDef(field, &index);
    if (index >= 0)
    {
        fieldDef.m_strDescription = record.m_strDesc;
        definition->SetFieldDef(index, fieldDef);
    }
    definition->SetColumnDesc(field, record.m_strDesc, true);
    SetColumnHeading(nColumn, record.m_strDesc.Left(kMaxHeadingChars));
    SizeColumns(TRUE, TRUE);
}
