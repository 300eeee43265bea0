// The tree-table view's row commands: the row menu with the report's own entries, the
// report properties sheet over the selected records and the collection's properties.
#include "VantrelTreeDataView.h"

#include "AppLog.h"
#include "CCmdUI.h"
#include "CMenu.h"
#include "MainFrameLink.h"
#include "ODBCDataManager.h"
#include "ReportPropertySheets.h"
#include "Util.h"
#include "VantrelFont.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "WheelScroll.h"
#include "WindowRouting.h"

#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QScrollBar>

#include <array>
#include <utility>

namespace
{
// Pages of the report properties sheet that the properties commands start on.
constexpr int kReportPropertiesPage = 4657;
constexpr int kReportSQLPage = 844;
constexpr int kWindowMenuBookmarkThreshold = 5;

// Report entries that the definition adds to the row menu: component reports, their
// second block and the sub-query reports; the detail reports are the view's own range.
bool IsDefinitionReportId(UINT id)
{
    constexpr std::array<std::pair<UINT, UINT>, 3> ranges = {{{1000, 4999}, {6000, 6249}, {56900, 56998}}};
    for (const auto& range : ranges)
        if (id >= range.first && id <= range.second)
            return true;
    return false;
}
} // namespace

void CVantrelTreeDataView::PrepareRowMenu(CMenu& popup)
{
    CVantrelQueryDefinition* definition = GetDefinition();
    CODBCDataManager* manager = GetDataManager();
    const int row = GetSelectedRow();
    if (!definition || !manager || row < 0)
        return;
    const int record = GetRowRecord(row);
    manager->SetPosition(record);
    CString value;
    if (manager->GetFieldValue("JOBGRPTYPE", value, record) && !value.IsEmpty())
        definition->SetJobGroupType(value);
    if (manager->GetFieldValue("OBJVALUE", value, record) && !value.IsEmpty())
        definition->SetGroupValue(value);
    if (manager->GetFieldValue("OBJNAME", value, record) && !value.IsEmpty())
        definition->SetGroupName(value);
    if (manager->GetFieldValue("DSKGRPTYPE", value, record) && !value.IsEmpty())
        definition->SetDiskGroupType(value);
    const std::vector<int> records = GetSelectedRecords();
    const int node = NodeOfRow(row);
    const bool leaf = node >= 0 && GetNodes()[static_cast<size_t>(node)].leaf != 0;
    definition->PrepareContextMenu(popup.GetSafeHmenu(), GetListCtrl().GetSafeHwnd(), 0, manager, &records, leaf);
    popup.EnableMenuItem(ID_TREEDATA_ROWS, MF_GRAYED);
}

void CVantrelTreeDataView::RunRowMenuCommand(UINT command)
{
    if (command == 0 || !IsWindow(GetSafeHwnd()))
        return;
    CVantrelQueryDefinition* definition = GetDefinition();
    if (definition && IsDefinitionReportId(command))
    {
        const std::vector<int> records = GetSelectedRecords();
        if (!records.empty())
            definition->InstantiateReport(static_cast<int>(command), records, GetDataManager());
        return;
    }
    SendMessage(WM_COMMAND, command);
}

void CVantrelTreeDataView::DisplayProperties(int page)
{
    CVantrelQueryDefinition* definition = GetDefinition();
    std::vector<int> records = GetSelectedRecords();
    if (!definition || records.empty() || !IsValid())
        return;
    definition->SetSelectedRows(&records);
    VANTREL_LOG("CVantrelTreeDataView::DisplayProperties", LOG_DEBUG, "CVantrelTreeDataView::DisplayProperties");
    OpenReportPropertySheet(&GetListCtrl(), *definition, GetDataManager(), records, page, CString(), GetMainFrame(),
                            m_mapSheets, this, nullptr);
}

void CVantrelTreeDataView::OnPropertiesCommand(UINT id)
{
    DisplayProperties(id == ID_TREEDATA_REPORT_PROPERTIES ? kReportPropertiesPage
                      : id == ID_TREEDATA_REPORT_SQL      ? kReportSQLPage
                                                          : 0);
}

void CVantrelTreeDataView::OnLButtonDblClk(UINT flags, CPoint point)
{
    Default();
    CODBCDataManager* manager = GetDataManager();
    if (flags != MK_LBUTTON || !GetDefinition() || !manager || manager->GetRecordCount() < 1 ||
        GetListCtrl().HitTest(point) < 0)
        return;
    DisplayProperties(0);
}

void CVantrelTreeDataView::OnCollectionProperties()
{
    CVantrelQueryDefinition* definition = GetDefinition();
    if (!definition || !GetMainFrame())
        return;
    VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CVantrelTreeDataView::OnCollectionProperties");
    OpenCollectionProperties(*definition, this, this, GetDataManager(), definition->m_strSystemName, GetMainFrame(),
                             m_mapSheets);
}

void CVantrelTreeDataView::OnNotSupported()
{
    MsgBox(this, "This function is not supported.", MB_OK | MB_ICONINFORMATION, "KVD Vantrel for Halvos");
}

void CVantrelTreeDataView::OnUpdateRows(CCmdUI* ui)
{
    if (ui)
        ui->Enable(FALSE);
}

void CVantrelTreeDataView::OpenReportAsTable()
{
    CMainFrameLink* frame = GetMainFrame();
    CODBCDataManager* manager = GetDataManager();
    if (!frame || !manager || !GetDefinition())
        return;
    CVantrelQueryDefinition* copy = manager->CloneDefinition();
    if (!copy)
        return;
    copy->m_bTreeTable = 0;
    frame->CreateReportWindow(copy);
}

void CVantrelTreeDataView::OnChooseFont()
{
    if (!IsValid() || !CVantrelPreferences::ChooseFont(this))
        return;
    GetListCtrl().SetFont(CVantrelPreferences::GetFont());
    OnAutoSizeColumns();
}

void CVantrelTreeDataView::OnUpdateEditCopy(CCmdUI* ui)
{
    if (ui)
        ui->Enable(IsValid() && (GetSelectedRow() >= 0 || HasValidBlock()) ? TRUE : FALSE);
}

BOOL CVantrelTreeDataView::OnMouseWheel(UINT, short delta, CPoint screen)
{
    auto* area = IsValid() ? qobject_cast<QAbstractScrollArea*>(GetListCtrl().GetWidget()) : nullptr;
    if (!area)
        return TRUE;
    // The bars' own steps: a row down, a scroll bar's step sideways, or a page.
    const WheelScroll scroll = WheelScrollAt(GetListCtrl(), false, delta, screen);
    QScrollBar* bar = scroll.horizontal ? area->horizontalScrollBar() : area->verticalScrollBar();
    const QAbstractSlider::SliderAction action =
        scroll.page ? (scroll.forward ? QAbstractSlider::SliderPageStepAdd : QAbstractSlider::SliderPageStepSub)
                    : (scroll.forward ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub);
    for (int step = 0; step < scroll.steps; ++step)
        bar->triggerAction(action);
    return TRUE;
}

void CVantrelTreeDataView::ShowWindowMenu(CPoint screen)
{
    CMenu menu;
    CMenu* popup = menu.LoadMenu(IDR_TREEDATA_WINDOW_MENU) ? menu.GetSubMenu(0) : nullptr;
    if (!popup)
    {
        VANTREL_LOG("Unable to load menu 6364", LOG_ERROR, "CVantrelTreeDataView::ShowWindowMenu");
        return;
    }
    CString bookmark;
    CString title;
    GetViewInfo(bookmark, title);
    CUtil util(this);
    util.AddBookmarksMenu(popup, bookmark, title, kWindowMenuBookmarkThreshold);
    TrackContextMenu(popup, this, screen.x, screen.y, FALSE, FALSE);
}
