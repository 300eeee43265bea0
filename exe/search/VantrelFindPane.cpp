#include "VantrelFindPane.h"

#include "AppPropertyPage.h"
#include "AppPropertySheet.h"
#include "BusyGuard.h"
#include "CButton.h"
#include "CComboBox.h"
#include "CEdit.h"
#include "CRichEditCtrl.h"
#include "CListCtrl.h"
#include "CSpinButtonCtrl.h"
#include "CView.h"
#include "ChildFrameViews.h"
#include "DataManagerLink.h"
#include "DockingPaneClasses.h"
#include "DrawingObjects.h"
#include "FindPaneIds.h"
#include "FrameSettings.h"
#include "KeyState.h"
#include "ListFind.h"
#include "MainFrm.h"
#include "ODBCDataManager.h"
#include "ProcessList.h"
#include "TextHelpers.h"
#include "VantrelClipboard.h"
#include "VantrelDlg.h"
#include "VantrelLegendView.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelPreferences.h"
#include "VantrelPropSheetView.h"
#include "VantrelQueryDefinition.h"
#include "VantrelSQLChildWnd.h"
#include "VantrelSQLView.h"
#include "VantrelSRGraphView.h"
#include "VantrelTreeListView.h"
#include "VantrelWizPage.h"
#include "VantrelWizSheet.h"
#include "VantrelWizSheetView.h"
#include "VirtualHeaderCtrl.h"
#include "VirtualList.h"
#include "VirtualListView.h"
#include "WindowRouting.h"

#include <QtCore/QEvent>
#include <QtCore/QFile>
#include <QtCore/QScopedValueRollback>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <algorithm>

using namespace FindPaneIds;

IMPLEMENT_DYNAMIC(CVantrelFindPane, CVantrelPane)

namespace
{
constexpr const char* kHistoryKey = "CVantrelFindPane_History";
constexpr const char* kLoadKey = "CVantrelFindPane_m_iLoad";
constexpr const char* kRowCountKey = "CVantrelFindPane_N";
const char* const kRowCounts[] = {"100", "500", "1000", "5000", "10000"};
constexpr const char* kFindTip = "Find text within a view and highlights any hits.  Click a different view and/or "
                                 "control to change what you are searching.";
constexpr const char* kStepTip =
    "Step to the next (F3) or previous (Shift+F3) hit.  You can hold down the button.";

// Labels stay with their fields, the stepping buttons together, when a row wraps.
const PaneControlPlace kLayout[] = {
    {kFindLabel, 4, 44, 1, true},   {kFindBox, 46, 226, 1},         {kStatus, 230, 290, 1},
    {kClearHistory, 294, 334, 1},   {kReset, 338, 378, 1},          {kFirst, 382, 412, 1, true},
    {kSpin, 414, 428, 1, true},     {kLast, 430, 460, 1},           {kStartsWith, 4, 70, 2},
    {kMatchCell, 74, 140, 2},       {kMatchCase, 144, 210, 2},      {kSelectedColumnOnly, 214, 296, 2},
    {kAllData, 298, 342, 2},        {kLoadMore, 344, 404, 2, true}, {kRowCount, 406, 460, 2},
    {kTargetLabel, 4, 44, 3, true}, {kTarget, 46, 330, 3},          {kHeader, 334, 394, 3},
    {kDuplicate, 400, 460, 3},
};

// A list, also a page's, a wizard page's or a dialog's.
bool IsListKind(int kind)
{
    return FindRules::KindName(kind) == "List" || kind == 10 || kind == 14 || kind == 18;
}

// The resident memory of the program's process, -1 when it cannot be read.
long long ResidentBytes()
{
    QFile status("/proc/self/status");
    ProcessReading reading;
    unsigned int uid = 0;
    if (!status.open(QIODevice::ReadOnly) || !proccounters::ParsePidStatus(status.readAll(), reading, uid) ||
        !reading.memoryRead)
        return -1;
    return static_cast<long long>(reading.workingSet);
}

// Tells the pane of every mouse press on a widget; the press goes on.
class PressWatch : public QObject
{
public:
    explicit PressWatch(CVantrelFindPane& pane) : m_pane(pane) {}
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress && object->isWidgetType())
            m_pane.RememberWorkedView(static_cast<QWidget*>(object));
        return false;
    }

private:
    CVantrelFindPane& m_pane;
};

// The cached rows that hold values (a cell asked for makes an empty entry).
long RowsWithValues(const CODBCDataManager& manager)
{
    long count = 0;
    for (const auto& entry : manager.m_mapRowCache)
        count += entry.second.size() > 0 ? 1 : 0;
    return count;
}

// One past the last row the cache holds values of; 0 for none.
long FetchedRowsEnd(const CODBCDataManager& manager)
{
    for (auto entry = manager.m_mapRowCache.rbegin(); entry != manager.m_mapRowCache.rend(); ++entry)
        if (entry->second.size() > 0)
            return entry->first + 1;
    return 0;
}
} // namespace

CVantrelFindPane::CVantrelFindPane()
{
    m_iLoad = CVantrelPreferences::GetInt(kLoadKey, 0);
    m_strN = CVantrelPreferences::GetString(kRowCountKey, "1000");
    m_strHistory = CVantrelPreferences::GetString(kHistoryKey, "");
}

CVantrelFindPane::~CVantrelFindPane()
{
    ReleaseHitSearch();
}

void CVantrelFindPane::RememberWorkedView(QWidget* pressed)
{
    if (CWnd* control = pressed ? CWnd::FromWidget(pressed) : nullptr; control && control != this && !IsChild(control))
    {
        m_pWorkedControl = control;
        m_hWorkedControl = control->GetSafeHwnd();
    }
    for (CWnd* window = pressed ? CWnd::FromWidget(pressed) : nullptr; window; window = window->GetParent())
    {
        if (window == this)
            return;
        if (auto* view = dynamic_cast<CView*>(window))
        {
            m_pWorkedView = view;
            m_hWorkedView = view->GetSafeHwnd();
            // The editor names itself as the target at once, so that the options follow it.
            if (dynamic_cast<CVantrelSQLView*>(view) && IsPaneVisible())
                DetectTarget();
            return;
        }
    }
}

CWnd* CVantrelFindPane::WorkedView(CWnd* child) const
{
    if (!child || !m_hWorkedView || !IsWindow(m_hWorkedView) ||
        CWnd::FromHandlePermanent(m_hWorkedView) != m_pWorkedView || !child->IsChild(m_pWorkedView))
        return nullptr;
    return m_pWorkedView;
}

CWnd* CVantrelFindPane::LiveTarget() const
{
    if (!m_pTarget || !m_hTarget || !IsWindow(m_hTarget) || CWnd::FromHandlePermanent(m_hTarget) != m_pTarget)
        return nullptr;
    return m_pTarget;
}

CVantrelSQLView* CVantrelFindPane::TargetEditor() const
{
    return dynamic_cast<CVantrelSQLView*>(LiveTarget());
}

CVantrelSRGraphView* CVantrelFindPane::TargetGraph() const
{
    return dynamic_cast<CVantrelSRGraphView*>(LiveTarget());
}

CVantrelLegendView* CVantrelFindPane::TargetLegend() const
{
    return dynamic_cast<CVantrelLegendView*>(LiveTarget());
}

CVantrelTreeListView* CVantrelFindPane::TargetTreeTable() const
{
    return dynamic_cast<CVantrelTreeListView*>(LiveTarget());
}

CWnd* CVantrelFindPane::TargetPage() const
{
    CWnd* target = LiveTarget();
    return PageFamilyKind(target) ? target : nullptr;
}

namespace
{
CEdit* MultiLineEdit(CWnd* window)
{
    auto* edit = dynamic_cast<CEdit*>(window);
    return edit && edit->GetSafeHwnd() && (edit->GetStyle() & ES_MULTILINE) ? edit : nullptr;
}

// An edit box or rich edit box searched on its own: a rich edit, or a multi-line edit.
CEdit* SearchableBox(CWnd* window)
{
    if (auto* rich = dynamic_cast<CRichEditCtrl*>(window); rich && rich->GetSafeHwnd())
        return rich;
    return MultiLineEdit(window);
}
} // namespace

int CVantrelFindPane::PageFamilyKind(CWnd* window)
{
    if (dynamic_cast<CAppPropertyPage*>(window))
        return 9;
    if (dynamic_cast<CVantrelWizPage*>(window))
        return 13;
    if (dynamic_cast<CVantrelDlg*>(window))
        return 17;
    return 0;
}

CEdit* CVantrelFindPane::TargetPageEdit() const
{
    CWnd* page = TargetPage();
    if (!page || !m_hPageEdit || !IsWindow(m_hPageEdit) || CWnd::FromHandlePermanent(m_hPageEdit) != m_pPageEdit ||
        m_pPageEdit->GetParent() != page)
        return nullptr;
    return SearchableBox(m_pPageEdit);
}

CVantrelDlg* CVantrelFindPane::PressedDialog() const
{
    CWnd* pressed = m_hWorkedControl && IsWindow(m_hWorkedControl) &&
                            CWnd::FromHandlePermanent(m_hWorkedControl) == m_pWorkedControl
                        ? m_pWorkedControl
                        : nullptr;
    for (CWnd* window = pressed; window; window = window->GetParent())
    {
        if (window == this || dynamic_cast<CView*>(window))
            return nullptr;
        if (auto* dialog = dynamic_cast<CVantrelDlg*>(window))
            return dialog->IsWindowVisible() ? dialog : nullptr;
    }
    return nullptr;
}

bool CVantrelFindPane::TakePageTarget(CWnd* page, const CString& title)
{
    const int family = PageFamilyKind(page);
    // The page's own control that holds what was pressed last.
    CWnd* pressed = m_hWorkedControl && IsWindow(m_hWorkedControl) &&
                            CWnd::FromHandlePermanent(m_hWorkedControl) == m_pWorkedControl
                        ? m_pWorkedControl
                        : nullptr;
    while (pressed && pressed->GetParent() != page)
        pressed = pressed->GetParent();
    // The page's list pressed last is searched as a list.
    if (dynamic_cast<CVirtualList*>(pressed))
    {
        if (pressed != m_pTarget || m_iKind != family + 1)
        {
            m_pTarget = pressed;
            m_hTarget = pressed->GetSafeHwnd();
            SetTarget(family + 1, title);
        }
        return true;
    }
    CEdit* box = SearchableBox(pressed);
    m_pPageEdit = box;
    m_hPageEdit = box ? box->GetSafeHwnd() : nullptr;
    const int kind = !box ? family : dynamic_cast<CRichEditCtrl*>(box) ? family + 3 : family + 2;
    if (page != m_pTarget || kind != m_iKind)
    {
        m_pTarget = page;
        m_hTarget = page->GetSafeHwnd();
        SetTarget(kind, title);
    }
    return true;
}

void CVantrelFindPane::TakeTarget(CWnd* view, int kind, CWnd* child)
{
    if (view == m_pTarget && kind == m_iKind && LiveTarget())
        return;
    m_pTarget = view;
    m_hTarget = view->GetSafeHwnd();
    CString caption;
    child->GetWindowText(caption);
    SetTarget(kind, caption);
}

BOOL CVantrelFindPane::CreatePane(const DockingPaneRequest& request)
{
    return CreateFromTemplate(kTemplate, request.strTitle, request.pParent, request.bGripper, request.nCommandId,
                              request.dwStyle);
}

void CVantrelFindPane::InitResizeLayout(BOOL bFirstPass)
{
    CVantrelPane::InitResizeLayout(bFirstPass);
    PlaceControlRows(kLayout, std::size(kLayout), FrameSettings().bPaneMsgBar, bFirstPass);
}

BOOL CVantrelFindPane::InitPane()
{
    CVantrelPane::InitPane();
    for (int id : {kFindLabel, kFindBox})
        AddToolTip(id, kFindTip, 0);
    AddToolTip(kClearHistory, "Clears the find history from the drop down list.", 0);
    AddToolTip(kReset, "Clears the current find operation and any highlighted selections.", 0);
    AddToolTip(kFirst, "Move to the first hit.", 0);
    AddToolTip(kSpin, kStepTip, 0);
    AddToolTip(kLast, "Move to the last hit.", 0);
    AddToolTip(kStartsWith,
               "If checked, then only values that begin with the same characters provided in the 'Find what' box "
               "will be matched.",
               0);
    AddToolTip(kMatchCell, "If checked, the entire cell must match the 'Find what' value.", 0);
    AddToolTip(kMatchCase, "Check this option to perform a case-sensitive find operation.", 0);
    AddToolTip(kSelectedColumnOnly, "Check this option to only search a single (last clicked on) column from the list.",
               0);
    AddToolTip(kHeader,
               "Check this option to search the column heading text descriptions.  The list will NOT be searched if "
               "checked.",
               0);
    AddToolTip(kAllData,
               "Check this option to use an SQL statement to find hits instead of looking through only cached "
               "results.  If column N only is unchecked, then only the 1st hit per row is shown.",
               0);
    AddToolTip(kLoadMore,
               "If no hits, load more rows (per click or hold the button down.)  The GUI may hang and this consumes "
               "lots of PC memory.",
               0);
    AddToolTip(kDuplicate,
               "Duplicates the current graph or table.  Use the SQL Tables -> Duplicated Graphs folder to clean these "
               "up.",
               0);
    AddToolTip(kRowCount,
               "This indicates how many additional rows to search if no hits (per click, or hold the button down to "
               "loop.)",
               0);
    if (!m_status.GetSafeHwnd())
        m_status.SubclassDlgItem(kStatus, this);
    if (CComboBox* counts = GetComboBox(kRowCount))
        for (const char* count : kRowCounts)
            counts->AddString(count);
    if (CComboBox* box = GetComboBox(kFindBox))
        for (const CString& entry : FindRules::LoadedHistory(m_strHistory, static_cast<size_t>(m_iMaxHistory)))
            box->AddString(entry.GetString());
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetControl(kSpin)))
        spin->SetRange32(0, 1);
    if (!m_pressWatch && qApp)
    {
        m_pressWatch = std::make_unique<PressWatch>(*this);
        qApp->installEventFilter(m_pressWatch.get());
    }
    m_strFindWhat.Empty();
    SetTarget(0, CString());
    UpdateData(FALSE);
    SetInitComplete(TRUE);
    return TRUE;
}

BOOL CVantrelFindPane::UpdateData(BOOL save)
{
    if (CComboBox* box = GetComboBox(kFindBox))
    {
        if (save)
            box->GetWindowText(m_strFindWhat);
        else
            box->SetWindowText(m_strFindWhat);
    }
    if (CComboBox* counts = GetComboBox(kRowCount))
    {
        if (save)
            counts->GetWindowText(m_strN);
        else
            counts->SetWindowText(m_strN);
    }
    const struct
    {
        int id;
        int* value;
    } checks[] = {{kStartsWith, &m_iStartsWith}, {kMatchCell, &m_iMatchCell},
                  {kMatchCase, &m_iMatchCase},   {kSelectedColumnOnly, &m_iSelectedColumnOnly},
                  {kHeader, &m_iHeader},         {kAllData, &m_iAllData},
                  {kLoadMore, &m_iLoad}};
    for (const auto& check : checks)
        if (auto* button = dynamic_cast<CButton*>(GetControl(check.id)))
        {
            if (save)
                *check.value = button->GetCheck() == BST_CHECKED ? 1 : 0;
            else
                button->SetCheck(*check.value ? BST_CHECKED : BST_UNCHECKED);
        }
    if (!save)
    {
        ShowStatus();
        SetDlgItemText(kTarget, m_strTargetCaption);
        SetDlgItemText(kSelectedColumnOnly, m_strSelectedColumnCaption);
        UpdateOptionControls();
    }
    return TRUE;
}

void CVantrelFindPane::ShowStatus()
{
    SetDlgItemText(kStatus, m_strStatus);
    if (m_status.GetSafeHwnd())
        m_status.SetTextColor(m_bNoHits ? g_crRed : static_cast<COLORREF>(-1));
}

void CVantrelFindPane::UpdateOptionControls()
{
    CVirtualList* list = TargetList();
    FindRules::OptionFacts facts;
    facts.iKind = m_iKind;
    facts.bHeaderChecked = m_iHeader != 0;
    facts.bMatchCellChecked = m_iMatchCell != 0;
    facts.bHasDataManager = list && list->GetDataManager();
    facts.bLoadChecked = m_iLoad != 0;
    facts.bHasDataView = IsReportTableTarget();
    facts.bAllDataChecked = m_iAllData != 0;
    const FindRules::OptionShow shown = FindRules::ShownOptions(facts);
    SetDlgItemText(kMatchCell, shown.pszMatchCellCaption);
    bool changed = false;
    for (const auto& [id, show] : {std::pair{kHeader, shown.bHeader},
                                   {kSelectedColumnOnly, shown.bSelectedColumnOnly},
                                   {kStartsWith, shown.bStartsWith},
                                   {kMatchCell, shown.bMatchCell},
                                   {kLoadMore, shown.bLoadMore},
                                   {kRowCount, shown.bRowCount},
                                   {kAllData, shown.bAllData},
                                   {kDuplicate, shown.bDuplicate}})
        if (CWnd* box = GetControl(id); box && (box->IsWindowVisible() != FALSE) != show)
        {
            box->ShowWindow(show ? SW_SHOW : SW_HIDE);
            changed = true;
        }
    if (changed)
        WrapControlRows();
}

void CVantrelFindPane::SetSelectedColumn(int column, const CString& heading)
{
    if (column != m_iSelectedColumn && m_iSelectedColumnOnly)
        ResetFind(true, true);
    m_iSelectedColumn = column;
    CString sqlName;
    m_strSelectedColumnCaption = FindRules::SelectedColumnCaption(column, heading, sqlName);
    if (!heading.IsEmpty() && sqlName != m_strSelectedColumnName)
    {
        m_strSelectedColumnName = sqlName;
        // A hit statement of another column is no longer the search.
        if (m_pHitManager)
        {
            ReleaseHitSearch();
            if (m_iAllData)
                ResetFind(true, true);
        }
    }
    if (GetSafeHwnd())
        SetDlgItemText(kSelectedColumnOnly, m_strSelectedColumnCaption);
}

void CVantrelFindPane::SetSearchText(const CString& text)
{
    if (text.IsEmpty())
        return;
    m_strFindWhat = text;
    AddToHistory(text);
    UpdateData(FALSE);
}

void CVantrelFindPane::SetTarget(int kind, const CString& caption)
{
    m_iKind = kind;
    const CString name = FindRules::KindName(kind);
    m_strTargetCaption = caption.IsEmpty() ? name : caption + " - " + name;
    m_strTargetCaption.Remove('\r');
    m_strTargetCaption.Remove('\n');
    if (!GetSafeHwnd())
        return;
    SetDlgItemText(kTarget, m_strTargetCaption);
    UpdateOptionControls();
}

CMainFrame* CVantrelFindPane::OwningFrame() const
{
    for (CWnd* parent = GetParent(); parent; parent = parent->GetParent())
        if (auto* frame = dynamic_cast<CMainFrame*>(parent))
            return frame;
    return nullptr;
}

CVirtualList* CVantrelFindPane::TargetList() const
{
    if (!m_pTarget || !m_hTarget || !IsWindow(m_hTarget) || CWnd::FromHandlePermanent(m_hTarget) != m_pTarget)
        return nullptr;
    return dynamic_cast<CVirtualList*>(m_pTarget);
}

bool CVantrelFindPane::DetectTarget()
{
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    CMainFrame* frame = OwningFrame();
    CVantrelMDIChildWndEx* child = frame ? frame->GetActiveChild() : nullptr;
    CWnd* view = child ? child->GetActiveView() : nullptr;
    // A dialog the user pressed in last, while it shows: its list, box or controls.
    if (CVantrelDlg* dialog = PressedDialog())
    {
        CString title;
        dialog->GetWindowText(title);
        return TakePageTarget(dialog, title);
    }
    if (CWnd* worked = WorkedView(child))
        view = worked;
    // The SQL editor of an SQL window is kind 2, of a graph or report window kind 8.
    if (auto* editor = dynamic_cast<CVantrelSQLView*>(view); editor && editor->GetEditor().GetSafeHwnd())
    {
        TakeTarget(view, dynamic_cast<CVantrelSQLChildWnd*>(child) ? 2 : 8, child);
        return true;
    }
    // A graph with its data, and a legend of a graph.
    if (auto* graph = dynamic_cast<CVantrelSRGraphView*>(view); graph && graph->GetGraphDataView())
    {
        TakeTarget(view, 5, child);
        return true;
    }
    if (auto* legend = dynamic_cast<CVantrelLegendView*>(view); legend && legend->GetGraphView())
    {
        TakeTarget(view, 7, child);
        return true;
    }
    if (dynamic_cast<CVantrelTreeListView*>(view) && view->GetSafeHwnd())
    {
        TakeTarget(view, 21, child);
        return true;
    }
    // A sheet's active page, a wizard's current page: the list or box pressed last in it.
    CWnd* page = nullptr;
    if (auto* sheetView = dynamic_cast<CVantrelPropSheetView*>(view))
    {
        CAppPropertySheet* sheet = sheetView->GetSheet();
        page = sheet ? dynamic_cast<CAppPropertyPage*>(sheet->GetActivePage()) : nullptr;
    }
    else if (auto* wizardView = dynamic_cast<CVantrelWizSheetView*>(view))
        page = wizardView->GetCurrentPage();
    if (page && page->GetSafeHwnd())
    {
        CString title;
        child->GetWindowText(title);
        return TakePageTarget(page, title);
    }
    // A graph that shows its data table is searched in the table.
    if (child && !dynamic_cast<CVirtualList*>(view))
        if (CWnd* table = child->GetFrameView(FrameViewRole::CachePane); table && table->IsWindowVisible())
            view = table;
    auto* list = dynamic_cast<CVirtualList*>(view);
    if (!list || !view->GetSafeHwnd())
    {
        // The last list stays the target while its window lives.
        if (TargetList())
            return true;
        m_pTarget = nullptr;
        m_hTarget = nullptr;
        return false;
    }
    // An SQL window's data view is kind 1; any other list view of a child window that
    // names no list kind of its own is kind 0.
    int kind = list->m_nViewKind;
    if (view == child->GetFrameView(FrameViewRole::DataView))
        kind = 1;
    else if (!IsListKind(kind))
        kind = 0;
    if (view != m_pTarget || kind != m_iKind)
    {
        m_pTarget = view;
        m_hTarget = view->GetSafeHwnd();
        CString caption;
        child->GetWindowText(caption);
        SetTarget(kind, caption);
    }
    return true;
}

void CVantrelFindPane::AddToHistory(const CString& text)
{
    CComboBox* box = GetComboBox(kFindBox);
    CString trimmed = text;
    trimmed.Trim();
    if (!box || trimmed.IsEmpty())
        return;
    int equal = -1;
    for (int i = 0; i < box->GetCount() && equal < 0; ++i)
    {
        CString entry;
        box->GetLBText(i, entry);
        if (entry == trimmed)
            equal = i;
    }
    if (equal < 0)
        box->InsertString(0, trimmed.GetString());
    box->SetWindowText(text.GetString());
}

void CVantrelFindPane::MoveToHistoryTop(const CString& text)
{
    CComboBox* box = GetComboBox(kFindBox);
    if (!box)
        return;
    for (int i = box->GetCount() - 1; i >= 0; --i)
    {
        CString entry;
        box->GetLBText(i, entry);
        if (entry == text)
            box->DeleteString(static_cast<UINT>(i));
    }
    if (!text.IsEmpty())
        box->InsertString(0, text.GetString());
    box->SetWindowText(text.GetString());
}

void CVantrelFindPane::SaveHistory()
{
    CComboBox* box = GetComboBox(kFindBox);
    if (!box)
        return;
    std::vector<CString> entries;
    for (int i = 0; i < box->GetCount(); ++i)
    {
        CString entry;
        box->GetLBText(i, entry);
        entries.push_back(entry);
    }
    m_strHistory = FindRules::HistoryText(entries);
    CVantrelPreferences::SetString(kHistoryKey, m_strHistory, TRUE);
    CVantrelPreferences::SetString(kRowCountKey, m_strN, TRUE);
}

bool CVantrelFindPane::RunGuarded(const char* handler, const std::function<void()>& run)
{
    // A statement of the target's data manager makes the pane busy too.
    CVirtualList* list = TargetList();
    IDataManagerLink* manager = list ? list->GetDataManager() : nullptr;
    if (RefuseWhenBusy(handler, manager && (manager->IsRunning() || manager->IsCanceling())))
        return false;
    CBusyGuard<CVantrelPane> guard(this, FALSE);
    run();
    return true;
}

void CVantrelFindPane::OnFindNext()
{
    RunGuarded("CVantrelFindPane::OnFindNext",
               [this]
               {
                   UpdateData(TRUE);
                   DoFind(true, false, false);
                   SaveHistory();
               });
}

void CVantrelFindPane::Search(BOOL bForward, int, int, int)
{
    RunGuarded("CVantrelFindPane::OnFindNext", [this, bForward] { DoFind(bForward != FALSE, false, false); });
}

void CVantrelFindPane::OnFirst()
{
    RunGuarded("CVantrelFindPane::OnFirst", [this] { DoFind(true, true, false); });
}

void CVantrelFindPane::OnLast()
{
    RunGuarded("CVantrelFindPane::OnLast", [this] { DoFind(true, false, true); });
}

void CVantrelFindPane::OnReset()
{
    RunGuarded("CVantrelFindPane::OnReset", [this] { ResetFind(false, true); });
}

void CVantrelFindPane::OnResetKeepFindWhat()
{
    RunGuarded("CVantrelFindPane::OnResetKeepFindWhat", [this] { ResetFind(true, true); });
}

void CVantrelFindPane::OnDeltaSpinPos(int delta)
{
    RunGuarded("CVantrelFindPane::OnDeltaSpinPos",
               [this, delta]
               {
                   UpdateData(TRUE);
                   DoFind(delta > 0, false, false);
               });
}

bool CVantrelFindPane::IsReportTableTarget() const
{
    return m_iKind == 1 && TargetList() != nullptr;
}

void CVantrelFindPane::OnDuplicate()
{
    RunGuarded("CVantrelFindPane::OnDuplicate",
               [this]
               {
                   CVirtualList* list = TargetList();
                   if (!list || !list->GetDataManager() || !IsReportTableTarget())
                   {
                       SetError("This option only available for table or graph views created using SQL.", 0, 0, 0,
                                FALSE, TRUE);
                       return;
                   }
                   m_pTarget->SendMessage(WM_COMMAND, kDataViewDuplicateCommand, 0);
               });
}

FindRules::Options CVantrelFindPane::Options() const
{
    FindRules::Options options;
    options.bMatchCase = m_iMatchCase != 0;
    options.bMatchCell = m_iMatchCell != 0;
    options.bStartsWith = m_iStartsWith != 0;
    return options;
}

void CVantrelFindPane::FindInHeadings(CVirtualList& list, bool forward, bool first, bool last)
{
    CListCtrl* rows = list.GetListWindow();
    CVirtualHeaderCtrl* header = rows && rows->GetSafeHwnd() ? list.GetHeaderCtrl() : nullptr;
    if (!header || !header->GetSafeHwnd())
    {
        m_strStatus = "No hits - UI destroyed";
        SetError(m_strStatus, 0, 0, 0, FALSE, TRUE);
        return;
    }
    m_iDirection = forward ? 1 : 0;
    std::vector<int> hits = header->GetFindColumns();
    const int current = header->GetCurrentFindColumn();
    if (!first && current >= 0 && current < static_cast<int>(hits.size()) && m_strFindWhat == m_strLastFind)
        header->SetCurrentFindColumn(last ? static_cast<int>(hits.size()) - 1
                                          : FindRules::StepHit(current, static_cast<int>(hits.size()), forward));
    else
    {
        m_iDirection = 1;
        hits.clear();
        const FindRules::Options options = Options();
        for (int column = 0; column < header->GetItemCount(); ++column)
            if (FindRules::Matches(header->GetHeadingText(column), m_strFindWhat, options))
                hits.push_back(column);
        header->SetFindColumns(hits);
        header->SetCurrentFindColumn(hits.empty() ? -1 : 0);
        m_strLastFind = m_strFindWhat;
        if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetControl(kSpin)))
            spin->SetRange32(0, static_cast<int>(hits.size()) + 1);
    }
    if (hits.empty())
        SetError("Nothing found in the column headings.  To search the list, uncheck the \"Header\" checkbox.", 0, 0,
                 0, FALSE, TRUE);
    m_strStatus = FindRules::HitStatus(header->GetCurrentFindColumn(), static_cast<int>(hits.size()));
    m_bNoHits = hits.empty();
    header->Invalidate();
}

void CVantrelFindPane::FindInSQLEditor(bool forward, bool first, bool last)
{
    CVantrelSQLView* editor = TargetEditor();
    CVantrelRichEditCtrl* control = editor ? &editor->GetEditor() : nullptr;
    if (!control || !control->GetSafeHwnd())
    {
        m_strStatus = "No hits - UI destroyed";
        SetError(m_strStatus, 0, 0, 0, FALSE, TRUE);
        return;
    }
    control->SetFocus();
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    m_iDirection = forward ? 1 : 0;
    const CString text = editor->GetSQLText();
    const int length = m_strFindWhat.GetLength();
    std::vector<int>& hits = editor->m_vecFindHits;
    int& current = editor->m_iFindHit;
    const int count = static_cast<int>(hits.size());
    // A hit stays one while the text there is still the find text (the text may have been
    // edited since).
    const auto stillThere = [&](int hit)
    {
        const CString there = text.Mid(hit, length);
        return m_iMatchCase ? there == m_strFindWhat : there.CompareNoCase(m_strFindWhat) == 0;
    };
    const bool step = !first && current >= 0 && current < count && m_strFindWhat == m_strLastFind &&
                      std::all_of(hits.begin(), hits.end(), stillThere);
    if (step)
        current = last ? count - 1 : FindRules::StepHit(current, count, forward);
    else
    {
        m_iDirection = 1;
        // Match word (Match cell elsewhere) finds whole words only, as the selection does.
        hits = FindRules::TextHits(text, m_strFindWhat, m_iMatchCase != 0, m_iMatchCell != 0);
        current = hits.empty() ? -1 : 0;
        m_strLastFind = m_strFindWhat;
        if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetControl(kSpin)))
            spin->SetRange32(0, static_cast<int>(hits.size()) + 1);
    }
    if (current >= 0)
        control->SetSel(hits[static_cast<size_t>(current)], hits[static_cast<size_t>(current)] + length);
    m_bNoHits = hits.empty();
    m_strStatus = FindRules::HitStatus(current, static_cast<int>(hits.size()));
    if (hits.empty())
        SetError("No hits in the SQL editor   Click another view to search that instead.", 0, 0, 0, FALSE, TRUE);
}

void CVantrelFindPane::FindInTexts(std::vector<int>& hits, int& current, int texts,
                                   const std::function<CString(int)>& text, bool forward, bool first, bool last)
{
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    m_iDirection = forward ? 1 : 0;
    const int count = static_cast<int>(hits.size());
    if (!first && current >= 0 && current < count && m_strFindWhat == m_strLastFind)
        current = last ? count - 1 : FindRules::StepHit(current, count, forward);
    else
    {
        m_iDirection = 1;
        hits.clear();
        const FindRules::Matcher matches(m_strFindWhat, Options());
        for (int index = 0; index < texts; ++index)
            if (matches(text(index).Q()))
                hits.push_back(index);
        current = hits.empty() ? -1 : 0;
        m_strLastFind = m_strFindWhat;
        if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetControl(kSpin)))
            spin->SetRange32(0, static_cast<int>(hits.size()) + 1);
    }
    m_bNoHits = hits.empty();
    m_strStatus = FindRules::HitStatus(current, static_cast<int>(hits.size()));
}

void CVantrelFindPane::FindInTreeTable(bool forward, bool first, bool last)
{
    CVantrelTreeListView* tree = TargetTreeTable();
    CListCtrl* rows = tree ? &tree->GetListCtrl() : nullptr;
    CHeaderCtrl* header = rows && rows->GetSafeHwnd() ? rows->GetHeaderCtrl() : nullptr;
    if (!header || !header->GetSafeHwnd())
    {
        m_strStatus = "No hits - UI destroyed";
        SetError(m_strStatus, 0, 0, 0, FALSE, TRUE);
        return;
    }
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    const int rowCount = rows->GetItemCount();
    const int columnCount = header->GetItemCount();
    if (m_iSelectedColumnOnly && m_iSelectedColumn >= columnCount)
    {
        m_iSelectedColumnOnly = 0;
        UpdateData(FALSE);
    }
    m_iDirection = forward ? 1 : 0;
    auto& hits = tree->GetFindHits();
    const int count = static_cast<int>(hits.size());
    const int current = tree->GetFindIndex();
    const bool step = !first && current >= 0 && current < count && m_strFindWhat == m_strLastFind;
    int next = -1;
    if (step)
        next = last ? count - 1 : FindRules::StepHit(current, count, forward);
    else
    {
        m_iDirection = 1;
        hits.clear();
        const FindRules::Matcher matches(m_strFindWhat, Options());
        const int firstColumn = m_iSelectedColumnOnly ? m_iSelectedColumn : 0;
        const int endColumn = m_iSelectedColumnOnly ? std::min(m_iSelectedColumn + 1, columnCount) : columnCount;
        for (int row = 0; row < rowCount; ++row)
        {
            // A parent row holds its texts in its first two columns only.
            const int node = tree->NodeOfRow(row);
            const bool dataRow = node >= 0 && tree->IsNodeLeaf(node);
            for (int column = firstColumn; column < endColumn; ++column)
                if ((dataRow || column < 2) && matches(tree->GetCellText(row, column).Q()))
                    hits.push_back({row, column});
        }
        next = hits.empty() ? -1 : 0;
        m_strLastFind = m_strFindWhat;
        if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetControl(kSpin)))
            spin->SetRange32(0, static_cast<int>(hits.size()) + 1);
    }
    tree->SetFindIndex(next);
    if (next >= 0)
    {
        const int row = hits[static_cast<size_t>(next)].m_nRow;
        for (int other = rows->GetNextItem(-1, LVNI_SELECTED); other >= 0;
             other = rows->GetNextItem(other, LVNI_SELECTED))
            rows->SetItemState(other, 0, LVIS_SELECTED);
        rows->SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        rows->EnsureVisible(row, FALSE);
    }
    rows->Invalidate();
    m_bNoHits = hits.empty();
    m_strStatus = FindRules::HitStatus(next, static_cast<int>(hits.size()));
    if (hits.empty())
        SetError("No hits in the tree view.  Click another view to search that instead", 0, 0, 0, FALSE, TRUE);
}

namespace
{
// The box's first occurrence of the text from a position, as the box finds it: a rich
// edit by its own find, an edit box in its text; -1 for none.
int BoxOccurrence(CEdit& box, const CString& text, const CString& wanted, int from, bool matchCase)
{
    if (auto* rich = dynamic_cast<CRichEditCtrl*>(&box))
    {
        FINDTEXTEX find;
        find.chrg.cpMin = from;
        find.chrg.cpMax = -1;
        const QByteArray bytes = wanted.Q().toLocal8Bit();
        find.lpstrText = bytes.constData();
        return static_cast<int>(rich->FindText(FR_DOWN | (matchCase ? FR_MATCHCASE : 0), &find));
    }
    return static_cast<int>(text.Q().indexOf(wanted.Q(), from, matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive));
}
} // namespace

void CVantrelFindPane::FindInPage(bool forward, bool first, bool last)
{
    CWnd* page = TargetPage();
    auto* mixin = dynamic_cast<CVantrelView*>(page);
    if (!page || !mixin)
    {
        SetError("Error: Interface not detected.", 0, 0, 0, FALSE, TRUE);
        return;
    }
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    m_iDirection = forward ? 1 : 0;
    const int family = PageFamilyKind(page);
    auto& hits = mixin->GetFindHits();
    const int count = static_cast<int>(hits.size());
    const int current = mixin->GetFindIndex();
    const int length = m_strFindWhat.GetLength();
    const bool matchCase = m_iMatchCase != 0;
    int next = -1;
    const bool step = !first && current >= 0 && current < count && m_strFindWhat == m_strLastFind &&
                      m_strFindWhat == m_strPageLastFind;
    // One hit in a multi-line edit box or a rich edit box: the next step searches inside
    // that box.
    CEdit* narrowed = step && count == 1 && m_iKind == family ? SearchableBox(page->GetDlgItem(hits[0].m_nRow)) : nullptr;
    if (narrowed)
    {
        // As if the box had been pressed: the next finds stay in it.
        m_pPageEdit = m_pWorkedControl = narrowed;
        m_hPageEdit = m_hWorkedControl = narrowed->GetSafeHwnd();
        CString title;
        if (family == 17)
            page->GetWindowText(title);
        else if (CWnd* frame = page->GetParentFrame())
            frame->GetWindowText(title);
        SetTarget(dynamic_cast<CRichEditCtrl*>(narrowed) ? family + 3 : family + 2, title);
    }
    bool wrapped = false;
    if (step && !narrowed)
    {
        next = last ? count - 1 : FindRules::StepHit(current, count, forward);
        wrapped = forward ? next < current : next > current;
    }
    else
    {
        m_iDirection = 1;
        hits.clear();
        const FindRules::Options options = Options();
        CEdit* box = m_iKind == family + 2 || m_iKind == family + 3 ? TargetPageEdit() : nullptr;
        if (box)
        {
            // Every occurrence in the box; Match cell and Starts with keep the one at 0.
            CString text;
            box->GetWindowText(text);
            const int id = box->GetDlgCtrlID();
            if (options.bMatchCell || options.bStartsWith)
            {
                if (FindRules::Matches(text, m_strFindWhat, options))
                    hits.push_back({id, 0});
            }
            else if (!m_strFindWhat.IsEmpty())
                for (int at = BoxOccurrence(*box, text, m_strFindWhat, 0, matchCase); at >= 0;
                     at = BoxOccurrence(*box, text, m_strFindWhat, at + 1, matchCase))
                    hits.push_back({id, at});
        }
        else
            for (CWnd* control = page->GetWindow(GW_CHILD); control; control = control->GetWindow(GW_HWNDNEXT))
            {
                CString text;
                control->GetWindowText(text);
                if (!FindRules::Matches(text, m_strFindWhat, options))
                    continue;
                auto* edit = dynamic_cast<CEdit*>(control);
                hits.push_back({control->GetDlgCtrlID(),
                                edit ? std::max(0, BoxOccurrence(*edit, text, m_strFindWhat, 0, matchCase)) : 0});
            }
        next = hits.empty() ? -1 : 0;
        m_strLastFind = m_strFindWhat;
        if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetControl(kSpin)))
            spin->SetRange32(0, static_cast<int>(hits.size()) + 1);
    }
    mixin->SetFindIndex(next);
    m_strPageLastFind = m_strFindWhat;
    if (next >= 0)
    {
        const CVantrelView::CFindHit& hit = hits[static_cast<size_t>(next)];
        CWnd* control = page->GetDlgItem(hit.m_nRow);
        if (auto* list = dynamic_cast<CListCtrl*>(control))
        {
            for (int row = 0; row < list->GetItemCount(); ++row)
                list->SetItemState(row, 0, LVIS_SELECTED);
            list->SetItemState(hit.m_nColumn, LVIS_SELECTED, LVIS_SELECTED);
        }
        else if (auto* edit = dynamic_cast<CEdit*>(control))
        {
            edit->SetSel(hit.m_nColumn, hit.m_nColumn + length);
            // Stepping on through a rich edit box keeps the hit's line in view.
            if (dynamic_cast<CRichEditCtrl*>(edit) && hits.size() >= 2 && step && (forward != wrapped) &&
                edit->LineFromChar(hit.m_nColumn) > edit->GetFirstVisibleLine())
                edit->LineScroll(1);
        }
    }
    page->Invalidate();
    m_bNoHits = hits.empty();
    m_strStatus = FindRules::HitStatus(next, static_cast<int>(hits.size()));
    if (!hits.empty())
        return;
    CWnd* pageList = nullptr;
    for (CWnd* control = page->GetWindow(GW_CHILD); control && !pageList; control = control->GetWindow(GW_HWNDNEXT))
        if (dynamic_cast<CVirtualList*>(control))
            pageList = control;
    if (m_iKind == family && pageList)
        SetError("Click the list first, if you wish to find something within it.", 0, 0, 0, FALSE, TRUE);
    else
        SetError("No hits in the property page.  Click another view to search that instead", 0, 0, 0, FALSE, TRUE);
}

void CVantrelFindPane::FindInGraph(bool forward, bool first, bool last)
{
    CVantrelSRGraphView* graph = TargetGraph();
    if (!graph)
    {
        m_strStatus = "No hits - UI destroyed";
        SetError(m_strStatus, 0, 0, 0, FALSE, TRUE);
        return;
    }
    // The labels' drawing order numbers them, as the drawing marks them.
    FindInTexts(
        graph->m_vecFound, graph->m_iFindPosition, static_cast<int>(graph->m_vecCells.size()),
        [graph](int label) { return graph->m_vecCells[static_cast<size_t>(label)]; }, forward, first, last);
    graph->Invalidate(FALSE);
    if (m_bNoHits)
        SetError("No hits in the graph labels.  Use CTRL+T to open the table and click another view to search that "
                 "instead.",
                 0, 0, 0, FALSE, TRUE);
}

void CVantrelFindPane::FindInLegend(bool forward, bool first, bool last)
{
    CVantrelLegendView* legend = TargetLegend();
    if (!legend)
    {
        m_strStatus = "No hits - UI destroyed";
        SetError(m_strStatus, 0, 0, 0, FALSE, TRUE);
        return;
    }
    int current = legend->GetFindIndex();
    FindInTexts(
        legend->m_vecFindHits, current, legend->GetRowTextCount(),
        [legend](int entry) { return legend->GetRowText(entry); }, forward, first, last);
    legend->SetCurrentFindHit(current);
    legend->ScrollToFindHit(current);
    legend->RedrawLegend();
    if (m_bNoHits)
        SetError("No hits in the graph legend.  Click another view to search that instead", 0, 0, 0, FALSE, TRUE);
}

void CVantrelFindPane::ReleaseHitSearch()
{
    if (m_pHitManager)
        m_pHitManager->CloseCursor();
    m_pHitManager.reset();
    m_pHitDefinition.reset();
    m_iHitColumn = -1;
}

bool CVantrelFindPane::AddRelRecNbrColumn(CVirtualList& list)
{
    CODBCDataManager* manager = list.GetOwnerManager();
    auto* definition = manager ? dynamic_cast<CVantrelQueryDefinition*>(manager->m_pQueryDefinition) : nullptr;
    if (!definition)
    {
        SetError("This option is only available for tables created using SQL.", 0, 0, 0, FALSE, TRUE);
        return false;
    }
    SetError("Adding RELRECNBR column to the current report, please wait...", 0, 0, 0, FALSE, TRUE);
    CString sql = definition->m_strSQL;
    CString head;
    if (sql.Find(';') >= 0)
    {
        sql.TrimRight();
        if (sql.Right(1) == ";")
            sql = sql.Left(sql.GetLength() - 1);
        // Of a script only its last statement gives the rows.
        if (const int last = sql.ReverseFind(';'); last >= 0)
        {
            head = sql.Left(last + 1) + "\r\n";
            sql = sql.Mid(last + 1);
        }
    }
    {
        const CWaitCursorOnUIThread wait(dynamic_cast<IVantrelWindow*>(this));
        definition->SetNewSQL(head + definition->WrapRelativeRecordNumbers(sql, true, false, true));
    }
    auto* view = dynamic_cast<CVirtualListView*>(CWnd::FromHandle(manager->m_hOwnerWnd));
    if (!view)
    {
        SetError("This option is not supported for this type of view", 0, 0, 0, FALSE, TRUE);
        return false;
    }
    view->ViewRefresh();
    SetError("Ready", 0, 0, 0, FALSE, FALSE);
    return true;
}

void CVantrelFindPane::FillHitsFromAllData(int first, int last)
{
    if (CVirtualList* list = TargetList(); list && m_iAllData && m_pHitManager)
        FillHitsFromAllData(*list, first, last);
}

void CVantrelFindPane::FillHitsFromAllData(CVirtualList& list, long first, long last)
{
    if (!m_pHitManager || m_bFillingHits)
        return;
    const QScopedValueRollback filling(m_bFillingHits, true);
    auto& hits = list.GetFindHits();
    const long count = static_cast<long>(hits.size());
    first = std::max(0L, first);
    last = std::min(last, count - 1);
    // Only the hits not read yet are fetched.
    const auto unread = [&](long row) { return hits[static_cast<size_t>(row)].m_nRow < 0; };
    while (first <= last && !unread(first))
        ++first;
    while (last >= first && !unread(last))
        --last;
    if (first > last)
        return;
    m_pHitManager->PrepareCache(first, last + 1, FALSE, FALSE, TRUE);
    for (long row = first; row <= last; ++row)
    {
        CString number;
        CString fields;
        if (!m_pHitManager->GetFieldValue("RELRECNBR", number, row) || number.Trim().IsEmpty())
            continue;
        int column = m_iHitColumn;
        if (m_iHitColumn < 0 && m_pHitManager->GetFieldValue("FIELDLIST", fields, row))
            column = FindRules::FirstMatchingColumn(fields);
        hits[static_cast<size_t>(row)] = {TextToInt(number) - 1, column};
    }
}

bool CVantrelFindPane::RunAllDataSearch(CVirtualList& list, bool& fresh)
{
    fresh = false;
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    if (m_pHitManager && (m_strFindWhat != m_strLastFind || m_strSelectedColumnName != m_strLastColumnName))
        ReleaseHitSearch();
    if (m_pHitManager)
        return true;
    m_strLastColumnName = m_strSelectedColumnName;
    CODBCDataManager* manager = list.GetOwnerManager();
    auto* definition = manager ? dynamic_cast<CVantrelQueryDefinition*>(manager->m_pQueryDefinition) : nullptr;
    if (!definition)
    {
        SetError("This option is only available for tables created using SQL.", 0, 0, 0, FALSE, TRUE);
        return false;
    }
    const auto hasRelRecNbr = [&]
    {
        int index = -1;
        definition->FindFieldDef("RELRECNBR", &index);
        return index >= 0 || manager->FindColumn("RELRECNBR") >= 0 || definition->m_strSQL.Find("AS RELRECNBR") >= 0;
    };
    // The report's columns as its table shows them (taken before a refresh empties them);
    // a RELRECNBR added now comes first.
    std::vector<FindRules::HitSearchColumn> columns;
    for (const CString& name : manager->m_vecColumnNames)
    {
        int index = -1;
        const CFieldDefCriteria field = definition->FindFieldDef(name, &index);
        columns.push_back({name, name.CompareNoCase("RELRECNBR") != 0 && !(index >= 0 && field.m_bHidden)});
    }
    if (!hasRelRecNbr())
    {
        if (!AddRelRecNbrColumn(list))
            return false;
        if (!hasRelRecNbr())
        {
            SetError("Unable to add RELRECNBR column to the report.  Find operation failed", 0, 0, 0, FALSE, TRUE);
            return false;
        }
        columns.insert(columns.begin(), {"RELRECNBR", false});
    }
    m_iHitColumn = -1;
    CString column;
    if (m_iSelectedColumnOnly)
    {
        column = m_strSelectedColumnName;
        for (size_t i = 0; i < columns.size() && m_iHitColumn < 0; ++i)
            if (columns[i].strName.CompareNoCase(column) == 0)
                m_iHitColumn = static_cast<int>(i);
    }
    SetError("Running SQL to look for hits...", 0, 0, 0, FALSE, TRUE);
    const CString statement =
        FindRules::HitSearchStatement(definition->m_strSQL, columns, column, m_strFindWhat, Options());
    if (statement.IsEmpty())
    {
        SetError("'All data' find operation failed.  No column can be searched.", 0, 0, 0, FALSE, TRUE);
        return false;
    }
    m_pHitDefinition.reset(definition->CreateNewDefinition());
    if (!m_pHitDefinition)
        return false;
    m_pHitDefinition->SetSQL(statement);
    m_pHitManager = std::make_unique<CODBCDataManager>(m_pHitDefinition.get(), nullptr, FALSE, 0, CString(), FALSE,
                                                       TRUE, nullptr, nullptr, FALSE);
    SetError("Fetching results to identify hits...", 0, 0, 0, FALSE, TRUE);
    fresh = true;
    if (!m_pHitManager->RetrieveAllRecordsIntoCache(TRUE, 0, FALSE, FALSE, FALSE, m_iAllDataRows))
    {
        const CString error = m_pHitDefinition->m_strSQLErrorText.IsEmpty() ? m_pHitManager->GetLastErrorText()
                                                                            : m_pHitDefinition->m_strSQLErrorText;
        ReleaseHitSearch();
        SetError("'All data' find operation failed.  " + error, 0, 0, 0, FALSE, TRUE);
        return false;
    }
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    auto& hits = list.GetFindHits();
    list.ClearFindState(FALSE, FALSE);
    hits.assign(static_cast<size_t>(std::max(0L, m_pHitManager->GetRecordCount())), {-1, -1});
    FillHitsFromAllData(list, 0, std::min<long>(m_iAllDataRows, static_cast<long>(hits.size()) - 1));
    return true;
}

void CVantrelFindPane::FindWithAllData(CVirtualList& list, bool forward, bool first, bool last)
{
    CODBCDataManager* manager = list.GetOwnerManager();
    auto* definition = manager ? dynamic_cast<CVantrelQueryDefinition*>(manager->m_pQueryDefinition) : nullptr;
    if (!IsReportTableTarget() || !definition)
    {
        SetError("'All data' is only available for graphs and tables.", 0, 0, 0, FALSE, TRUE);
        return;
    }
    if (FindRules::BeginsWithWithClause(definition->m_strSQL))
    {
        SetError("The 'All data' option does not support 'WITH' SQL statements.  Use the Duplicate option first.", 0, 0,
                 0, FALSE, TRUE);
        return;
    }
    // The column enters the statement only as a column of the report.
    if (m_iSelectedColumnOnly)
    {
        int index = -1;
        definition->FindFieldDef(m_strSelectedColumnName, &index);
        if (index < 0 && manager->FindColumn(m_strSelectedColumnName) < 0)
        {
            SetError("A column name has not been set.  Click one in the table view or uncheck the 'Column N only' "
                     "option.",
                     0, 0, 0, FALSE, TRUE);
            return;
        }
    }
    bool fresh = false;
    if (!RunAllDataSearch(list, fresh))
        return;
    m_strLastFind = m_strFindWhat;
    auto& hits = list.GetFindHits();
    const int count = static_cast<int>(hits.size());
    // A list reset keeps the statement's rows: the hits come back from them.
    if (!fresh && count != m_pHitManager->GetRecordCount())
    {
        hits.assign(static_cast<size_t>(std::max(0L, m_pHitManager->GetRecordCount())), {-1, -1});
        fresh = true;
    }
    const int total = static_cast<int>(hits.size());
    int next = -1;
    if (total > 0)
        next = fresh || first ? 0 : last ? total - 1 : FindRules::StepHit(list.GetFindIndex(), total, forward);
    // A hit not read yet comes with its block of the statement's rows.
    if (next >= 0 && hits[static_cast<size_t>(next)].m_nRow < 0)
    {
        const long block = m_iAllDataRows;
        if (forward && !last)
            FillHitsFromAllData(list, next, next + block);
        else
            FillHitsFromAllData(list, next - block, next);
    }
    if (fresh)
    {
        m_iDirection = 1;
        AddToHistory(m_strFindWhat);
        if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetControl(kSpin)))
            spin->SetRange32(0, total + 1);
    }
    if (next >= 0)
        list.GoToFindResult(next);
    m_bNoHits = total == 0;
    m_strStatus = FindRules::HitStatus(list.GetFindIndex(), total);
    if (total == 0)
    {
        FindRules::NoHitsFacts facts;
        facts.bHasDataManager = true;
        facts.lRecordCount = manager->GetRecordCount();
        facts.strColumnName = m_iSelectedColumnOnly ? m_strSelectedColumnName : CString();
        facts.options = Options();
        facts.bAllDataOffered = facts.bAllData = true;
        SetError(FindRules::NoHitsMessage(facts), 0, 0, 0, FALSE, TRUE);
    }
}

void CVantrelFindPane::DoFind(bool forward, bool first, bool last)
{
    if (!GetSafeHwnd())
        return;
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    UpdateData(TRUE);
    if (m_iSelectedColumnOnly && (m_strSelectedColumnName.IsEmpty() || m_iSelectedColumn < 0))
    {
        SetError("A column name has not been set.  Click one in the table view or uncheck the 'Column N only' "
                 "option.",
                 0, 0, 0, FALSE, TRUE);
        return;
    }
    m_iDirection = forward ? 1 : 0;
    const bool hadList = TargetList() != nullptr;
    bool found = DetectTarget();
    MoveToHistoryTop(m_strFindWhat);
    if (IsListKind(m_iKind) && !hadList)
        found = DetectTarget();
    const CString kindName = FindRules::KindName(m_iKind);
    const bool pageKind = PageFamilyKind(TargetPage()) != 0 && !IsListKind(m_iKind);
    if (found && (pageKind || kindName == "SQL editor" || kindName == "Graph" || kindName == "Legend" ||
                  kindName == "Tree table"))
    {
        m_bNoHits = true;
        if (m_strFindWhat.IsEmpty())
            m_strStatus = "No value";
        else if (kindName == "SQL editor")
            FindInSQLEditor(forward, first, last);
        else if (kindName == "Legend")
            FindInLegend(forward, first, last);
        else if (pageKind)
            FindInPage(forward, first, last);
        else if (kindName == "Tree table")
            FindInTreeTable(forward, first, last);
        else
            FindInGraph(forward, first, last);
        UpdateData(FALSE);
        return;
    }
    CVirtualList* list = found ? TargetList() : nullptr;
    m_bNoHits = true;
    CListCtrl* rows = list ? list->GetListWindow() : nullptr;
    const int columns = rows && rows->GetSafeHwnd() && rows->GetHeaderCtrl() ? rows->GetHeaderCtrl()->GetItemCount() : 0;
    // A column the list no longer has cannot be searched alone.
    if (m_iSelectedColumnOnly && IsListKind(m_iKind) && rows && m_iSelectedColumn >= columns)
    {
        m_iSelectedColumnOnly = 0;
        UpdateData(FALSE);
    }
    if (!list || !IsListKind(m_iKind))
        m_strStatus = "Not available";
    else if (m_strFindWhat.IsEmpty())
        m_strStatus = "No value";
    else if (m_iHeader)
        FindInHeadings(*list, forward, first, last);
    else if (m_iAllData && rows && rows->GetSafeHwnd())
        FindWithAllData(*list, forward, first, last);
    else if (!rows || !rows->GetSafeHwnd())
    {
        m_strStatus = "No hits - UI destroyed";
        SetError(m_strStatus, 0, 0, 0, FALSE, TRUE);
    }
    else
    {
        auto& hits = list->GetFindHits();
        const int count = static_cast<int>(hits.size());
        const bool step = m_strFindWhat == m_strLastFind && count > 0 && (first || list->GetFindIndex() >= 0);
        if (step)
        {
            int next = 0;
            if (last)
                next = count - 1;
            else if (!first)
                next = FindRules::StepHit(list->GetFindIndex(), count, forward);
            list->GoToFindResult(next);
        }
        else
        {
            list->ClearFindState(FALSE, FALSE);
            hits.clear();
            const int firstColumn = m_iSelectedColumnOnly ? m_iSelectedColumn : 0;
            const int endColumn = m_iSelectedColumnOnly ? std::min(m_iSelectedColumn + 1, columns) : columns;
            CollectListHits(*list, *rows, firstColumn, endColumn, m_strFindWhat, Options());
            // Load more: one fetch of N more rows per find, then the search once more.
            if (CODBCDataManager* manager = list->GetOwnerManager(); hits.empty() && m_iLoad && manager)
            {
                const long from = FetchedRowsEnd(*manager);
                const long to = from + std::max(0, TextToInt(m_strN));
                SetError(FindRules::FetchingMessage(from, to, manager->GetRecordCount()), 0, 0, 0, FALSE, TRUE);
                manager->PrepareCache(from, to, FALSE, FALSE, TRUE);
                SetError(CString(), 0, 0, 0, FALSE, FALSE);
                if (rows->GetSafeHwnd())
                    CollectListHits(*list, *rows, firstColumn, endColumn, m_strFindWhat, Options());
            }
            m_iDirection = 1;
            m_strLastFind = m_strFindWhat;
            AddToHistory(m_strFindWhat);
            if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetControl(kSpin)))
                spin->SetRange32(0, static_cast<int>(hits.size()) + 1);
            // A new search starts at its first hit, also for Last.
            if (!hits.empty())
                list->GoToFindResult(0);
        }
        m_strStatus = FindRules::HitStatus(list->GetFindIndex(), static_cast<int>(hits.size()));
        m_bNoHits = hits.empty();
        if (hits.empty())
        {
            FindRules::NoHitsFacts facts;
            CODBCDataManager* manager = list->GetOwnerManager();
            facts.bHasDataManager = manager != nullptr;
            facts.lCachedRows = manager ? RowsWithValues(*manager) : 0;
            facts.lRecordCount = manager ? manager->GetRecordCount() : 0;
            facts.strColumnName = m_iSelectedColumnOnly ? m_strSelectedColumnName : CString();
            facts.bLoadMore = m_iLoad != 0;
            facts.options = Options();
            facts.llMemoryBytes = m_iLoad ? ResidentBytes() : -1;
            facts.bAllDataOffered = IsReportTableTarget();
            SetError(FindRules::NoHitsMessage(facts), 0, 0, 0, FALSE, TRUE);
        }
        if (rows->GetSafeHwnd())
            rows->Invalidate();
    }
    UpdateData(FALSE);
}

void CVantrelFindPane::ResetFind(bool keepFindText, bool clearHighlights)
{
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    if (keepFindText)
    {
        if (CComboBox* box = GetComboBox(kFindBox))
            box->GetWindowText(m_strFindWhat);
    }
    else
    {
        UpdateData(TRUE);
        DetectTarget();
        m_strFindWhat.Empty();
        m_strStatus.Empty();
        m_strLastFind.Empty();
        m_strLastColumnName.Empty();
        UpdateData(FALSE);
    }
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetControl(kSpin)))
        spin->SetRange32(0, 1);
    if (!clearHighlights)
        return;
    m_bNoHits = true;
    m_strStatus = "Reset";
    m_strLastFind.Empty();
    ShowStatus();
    if (CVirtualList* list = TargetList())
    {
        list->ClearFindState(FALSE, FALSE);
        list->GetFindHits().clear();
    }
    if (CVantrelSRGraphView* graph = TargetGraph())
        graph->ResetFind(TRUE);
    if (CVantrelLegendView* legend = TargetLegend())
        legend->ResetFind(TRUE);
    if (CVantrelTreeListView* tree = TargetTreeTable())
    {
        tree->ClearFindState(FALSE, FALSE);
        tree->GetFindHits().clear();
    }
    if (auto* page = dynamic_cast<CVantrelView*>(TargetPage()))
    {
        page->ClearFindState(FALSE, FALSE);
        page->GetFindHits().clear();
        m_strPageLastFind.Empty();
    }
    if (CVantrelSQLView* editor = TargetEditor())
    {
        editor->m_iFindHit = -1;
        if (editor->GetEditor().GetSafeHwnd())
            editor->GetEditor().SetSel(0, 0);
    }
}

BOOL CVantrelFindPane::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (code == CBN_EDITCHANGE && id == static_cast<UINT>(kFindBox))
    {
        OnResetKeepFindWhat();
        return TRUE;
    }
    if (code == BN_CLICKED)
        switch (id)
        {
        case kClearHistory:
            if (CComboBox* box = GetComboBox(kFindBox))
            {
                const CString text = m_strFindWhat;
                box->ResetContent();
                box->SetWindowText(text.GetString());
            }
            // The stored history changes with the next save.
            return TRUE;
        case kReset:
            OnReset();
            return TRUE;
        case kFirst:
            OnFirst();
            return TRUE;
        case kDuplicate:
            OnDuplicate();
            return TRUE;
        case kLast:
            OnLast();
            return TRUE;
        case kStartsWith:
        case kMatchCell:
        case kMatchCase:
        case kSelectedColumnOnly:
        case kHeader:
        case kAllData:
        case kLoadMore:
            UpdateData(TRUE);
            UpdateOptionControls();
            OnResetKeepFindWhat();
            return TRUE;
        default:
            break;
        }
    return CVantrelPane::OnCommand(wParam, lParam);
}

BOOL CVantrelFindPane::PreTranslateMessage(MSG* message)
{
    const bool controlC = message->message == WM_KEYDOWN && (message->wParam == 'C' || message->wParam == 'c') &&
                          (GetKeyState(VK_CONTROL) & 0x8000) != 0;
    CComboBox* box = controlC && GetSafeHwnd() ? GetComboBox(kFindBox) : nullptr;
    CWnd* focus = box ? CWnd::FromHandle(message->hwnd) : nullptr;
    if (focus && (focus == box || (focus->GetDlgCtrlID() == static_cast<int>(kComboEditId) && focus->GetParent() == box)))
    {
        CString typed;
        box->GetWindowText(typed);
        int start = 0;
        int end = 0;
        if (auto* edit = dynamic_cast<CEdit*>(focus))
            edit->GetSel(start, end);
        const CString copied = end > start ? typed.Mid(start, end - start) : typed;
        if (!copied.IsEmpty())
            CopyFormattedTextToClipboard(GetSafeHwnd(), copied);
    }
    return CVantrelPane::PreTranslateMessage(message);
}

BOOL CVantrelFindPane::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && header->idFrom == static_cast<UINT_PTR>(kSpin) && header->code == UDN_DELTAPOS)
    {
        const auto* change = reinterpret_cast<const NMUPDOWN*>(lParam);
        OnDeltaSpinPos(change->iDelta);
        if (result)
            *result = 0;
        return TRUE;
    }
    return CVantrelPane::OnNotify(wParam, lParam, result);
}

void RegisterFindPaneClass()
{
    RegisterDockingPaneOf<CVantrelFindPane>("CVantrelFindPane");
    SetFindPaneSource(
        [](CMainFrameLink* link, BOOL create) -> IFindPane*
        {
            auto* frame = dynamic_cast<CMainFrame*>(link);
            if (!frame)
                return nullptr;
            auto* pane = dynamic_cast<CVantrelFindPane*>(frame->m_findPane.Get());
            if (pane && create && !pane->IsPaneShown())
                frame->ShowFindPane();
            // A tab behind another one of its group is brought to the front.
            else if (pane && create && !pane->IsWindowVisible())
                frame->ShowPane(pane, TRUE, FALSE, TRUE);
            return pane;
        });
}
