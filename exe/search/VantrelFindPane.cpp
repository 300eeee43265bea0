#include "VantrelFindPane.h"

#include "CButton.h"
#include "CComboBox.h"
#include "CListCtrl.h"
#include "CSpinButtonCtrl.h"
#include "ChildFrameViews.h"
#include "CView.h"
#include "DockingPaneClasses.h"
#include "FindPaneIds.h"
#include "FrameSettings.h"
#include "MainFrm.h"
#include "TextHelpers.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelPreferences.h"
#include "VirtualList.h"

#include <algorithm>

using namespace FindPaneIds;

IMPLEMENT_DYNAMIC(CVantrelFindPane, CVantrelPane)

namespace
{
constexpr const char* kHistoryKey = "CVantrelFindPane_History";
constexpr size_t kMaxHistory = 20;
constexpr const char* kFindTip = "Find text within a view and highlights any hits.  Click a different view and/or "
                                 "control to change what you are searching.";
constexpr const char* kStepTip =
    "Step to the next (F3) or previous (Shift+F3) hit.  You can hold down the button.";

// Labels stay with their fields, the stepping buttons together, when a row wraps.
const PaneControlPlace kLayout[] = {
    {kFindLabel, 4, 44, 1, true},   {kFindBox, 46, 226, 1},       {kStatus, 230, 290, 1},
    {kClearHistory, 294, 334, 1},   {kReset, 338, 378, 1},        {kFirst, 382, 412, 1, true},
    {kSpin, 414, 428, 1, true},     {kLast, 430, 460, 1},         {kStartsWith, 4, 70, 2},
    {kMatchCell, 74, 140, 2},       {kMatchCase, 144, 210, 2},    {kSelectedColumnOnly, 214, 460, 2},
    {kTargetLabel, 4, 44, 3, true}, {kTarget, 46, 460, 3},
};

// The kinds whose target is a list, with their names.
const char* KindName(int kind)
{
    switch (kind)
    {
    case 2:
    case 8:
        return "SQL editor";
    case 4:
        return "Tree";
    case 5:
        return "Graph";
    case 7:
        return "Legend";
    case 21:
        return "Tree table";
    case 22:
        return "Window";
    default:
        return "List";
    }
}
} // namespace

CVantrelFindPane::CVantrelFindPane()
{
    m_strHistory = CVantrelPreferences::GetString(kHistoryKey, "");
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
    if (CComboBox* box = GetComboBox(kFindBox))
    {
        size_t added = 0;
        for (const CString& entry : SplitDelimitedString(m_strHistory, ','))
            if (added++ < kMaxHistory)
                box->AddString(entry.GetString());
    }
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetControl(kSpin)))
        spin->SetRange32(0, 1);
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
    const struct
    {
        int id;
        int* value;
    } checks[] = {{kStartsWith, &m_iStartsWith},
                  {kMatchCell, &m_iMatchCell},
                  {kMatchCase, &m_iMatchCase},
                  {kSelectedColumnOnly, &m_iSelectedColumnOnly}};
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
        SetDlgItemText(kStatus, m_strStatus);
        SetDlgItemText(kTarget, m_strTargetCaption);
        SetDlgItemText(kSelectedColumnOnly, m_strSelectedColumnCaption);
        ShowControls();
    }
    return TRUE;
}

void CVantrelFindPane::ShowControls()
{
    // Starts with means nothing while the whole cell must match.
    if (CWnd* startsWith = GetControl(kStartsWith))
        startsWith->ShowWindow(m_iMatchCell ? SW_HIDE : SW_SHOW);
    // Only a list has columns to choose from.
    if (CWnd* columnOnly = GetControl(kSelectedColumnOnly))
        columnOnly->ShowWindow(CString(KindName(m_iKind)) == "List" ? SW_SHOW : SW_HIDE);
}

void CVantrelFindPane::SetSelectedColumn(int column, const CString& heading)
{
    if (column != m_iSelectedColumn && m_iSelectedColumnOnly)
        ResetFind(true, true);
    m_iSelectedColumn = column;
    CString sqlName;
    m_strSelectedColumnCaption = FindRules::SelectedColumnCaption(column, heading, sqlName);
    if (!heading.IsEmpty())
        m_strSelectedColumnName = sqlName;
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
    m_strTargetCaption = caption.IsEmpty() ? CString(KindName(kind)) : caption + " - " + KindName(kind);
    if (GetSafeHwnd())
        SetDlgItemText(kTarget, m_strTargetCaption);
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
    if (view != m_pTarget)
    {
        m_pTarget = view;
        m_hTarget = view->GetSafeHwnd();
        CString caption;
        child->GetWindowText(caption);
        SetTarget(list->m_nViewKind, caption);
    }
    return true;
}

void CVantrelFindPane::AddToHistory(const CString& text)
{
    CComboBox* box = GetComboBox(kFindBox);
    if (!box || text.IsEmpty())
        return;
    if (box->FindStringExact(-1, text.GetString()) < 0)
        box->InsertString(0, text.GetString());
    CString history;
    for (int i = 0; i < box->GetCount() && static_cast<size_t>(i) < kMaxHistory; ++i)
    {
        CString entry;
        box->GetLBText(i, entry);
        // A text with a comma cannot be told apart in the stored list.
        if (entry.Find(',') < 0)
            history += (history.IsEmpty() ? "" : ",") + entry;
    }
    m_strHistory = history;
    CVantrelPreferences::SetString(kHistoryKey, m_strHistory, TRUE);
    box->SetWindowText(text.GetString());
}

void CVantrelFindPane::DoFind(bool forward, bool first, bool last)
{
    if (!GetSafeHwnd() || RefuseWhenBusy("CVantrelFindPane::DoFind"))
        return;
    UpdateData(TRUE);
    m_iDirection = forward ? 1 : 0;
    const bool found = DetectTarget();
    CVirtualList* list = found ? TargetList() : nullptr;
    m_bNoHits = true;
    if (!list || CString(KindName(m_iKind)) != "List")
        m_strStatus = "Not available";
    else if (m_strFindWhat.IsEmpty())
        m_strStatus = "No value";
    else if (m_iSelectedColumnOnly && (m_strSelectedColumnName.IsEmpty() || m_iSelectedColumn < 0))
    {
        SetError("A column name has not been set.  Click one in the table view or uncheck the 'Column N only' "
                 "option.",
                 0, 0, 0, FALSE, TRUE);
        return;
    }
    else if (CListCtrl* rows = list->GetListWindow(); !rows || !rows->GetSafeHwnd())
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
            FindRules::Options options;
            options.bMatchCase = m_iMatchCase != 0;
            options.bMatchCell = m_iMatchCell != 0;
            options.bStartsWith = m_iStartsWith != 0;
            const int columns = rows->GetHeaderCtrl() ? rows->GetHeaderCtrl()->GetItemCount() : 0;
            const int firstColumn = m_iSelectedColumnOnly ? m_iSelectedColumn : 0;
            const int endColumn = m_iSelectedColumnOnly ? std::min(m_iSelectedColumn + 1, columns) : columns;
            for (int row = 0; row < rows->GetItemCount(); ++row)
                for (int column = firstColumn; column < endColumn; ++column)
                    if (FindRules::Matches(rows->GetItemText(row, column), m_strFindWhat, options))
                        hits.push_back({row, column});
            m_iDirection = 1;
            m_strLastFind = m_strFindWhat;
            AddToHistory(m_strFindWhat);
            if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetControl(kSpin)))
                spin->SetRange32(0, static_cast<int>(hits.size()) + 1);
            if (!hits.empty())
                list->GoToFindResult(last ? static_cast<int>(hits.size()) - 1 : 0);
        }
        m_strStatus = FindRules::HitStatus(list->GetFindIndex(), static_cast<int>(hits.size()));
        m_bNoHits = hits.empty();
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
        UpdateData(FALSE);
    }
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetControl(kSpin)))
        spin->SetRange32(0, 1);
    if (!clearHighlights)
        return;
    m_bNoHits = true;
    m_strStatus = "Reset";
    m_strLastFind.Empty();
    SetDlgItemText(kStatus, m_strStatus);
    if (CVirtualList* list = TargetList())
    {
        list->ClearFindState(FALSE, FALSE);
        list->GetFindHits().clear();
    }
}

BOOL CVantrelFindPane::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (code == CBN_EDITCHANGE && id == static_cast<UINT>(kFindBox))
    {
        ResetFind(true, true);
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
            m_strHistory.Empty();
            CVantrelPreferences::SetString(kHistoryKey, m_strHistory, TRUE);
            return TRUE;
        case kReset:
            ResetFind(false, true);
            return TRUE;
        case kFirst:
            DoFind(true, true, false);
            return TRUE;
        case kLast:
            DoFind(true, false, true);
            return TRUE;
        case kStartsWith:
        case kMatchCell:
        case kMatchCase:
        case kSelectedColumnOnly:
            UpdateData(TRUE);
            ShowControls();
            ResetFind(true, true);
            return TRUE;
        default:
            break;
        }
    return CVantrelPane::OnCommand(wParam, lParam);
}

BOOL CVantrelFindPane::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && header->idFrom == static_cast<UINT_PTR>(kSpin) && header->code == UDN_DELTAPOS)
    {
        const auto* change = reinterpret_cast<const NMUPDOWN*>(lParam);
        DoFind(change->iDelta > 0, false, false);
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
            return pane;
        });
}
