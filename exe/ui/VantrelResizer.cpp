#include "VantrelResizer.h"

#include "GridPlacement.h"
#include "WindowRouting.h"

#include "CComboBox.h"
#include "CDC.h"
#include "CEdit.h"
#include "CListCtrl.h"
#include "CRichEditCtrl.h"
#include "CWnd.h"
#include "DrawingObjects.h"
#include "GdiObjects.h"
#include "Screen.h"
#include "TextHelpers.h"
#include "UiIds.h"
#include "VantrelFont.h"
#include "VantrelPreferences.h"

#include <QtWidgets/QWidget>

#include <algorithm>
#include <cmath>

namespace
{
int g_nResizeMode = 2;
int g_nRedrawRate = CVantrelResizer::kDefaultRedrawRate;
double g_dListMaxShare = CVantrelResizer::kDefaultListMaxShare;
int g_nFrameReferenceWidth = 925;
int g_nFrameReferenceHeight = 200;
} // namespace

void CVantrelResizer::SetResizeMode(int mode)
{
    g_nResizeMode = mode;
}
int CVantrelResizer::GetResizeMode()
{
    return g_nResizeMode;
}
void CVantrelResizer::SetRedrawRate(int milliseconds)
{
    g_nRedrawRate = milliseconds;
}
int CVantrelResizer::GetRedrawRate()
{
    return g_nRedrawRate;
}
void CVantrelResizer::SetListMaxShare(double share)
{
    g_dListMaxShare = share > 0 && share <= 1 ? share : kDefaultListMaxShare;
}
double CVantrelResizer::GetListMaxShare()
{
    return g_dListMaxShare;
}
void CVantrelResizer::SetFrameReferenceSize(int width, int height)
{
    g_nFrameReferenceWidth = width;
    g_nFrameReferenceHeight = height;
}

CVantrelResizer::CVantrelResizer(CWnd* pOwner, int) : m_pOwner(pOwner)
{
    m_nLineHeight = 23 * GetScreenDPI() / 96;
    m_nOriginalFontPoints = CVantrelResizer::GetFontPoints();
    m_grid.m_dScale = m_dPreviousScale = ComputeResizeScale();
}

CVantrelResizer::~CVantrelResizer()
{
    // Controls are found through their permanent window objects, so no entry owns one.
    for (CResizeControl* control : m_vecControls)
        delete control;
    DeleteYesNoButtons();
}

int CVantrelResizer::GetFontPoints() const
{
    const CVantrelFont* font = CVantrelPreferences::GetFont();
    return font ? font->m_nPointSize : 10;
}

CWnd* CVantrelResizer::FindOwner() const
{
    if (!m_bInitialised)
        return m_pOwner;
    return m_hOwner ? CWnd::FromHandle(m_hOwner) : nullptr;
}

CWnd* CVantrelResizer::FindControlWindow(const CResizeControl& control) const
{
    return control.m_hCtrlWnd ? CWnd::FromHandle(control.m_hCtrlWnd) : nullptr;
}

CWnd* CVantrelResizer::GetOwnerWnd() const
{
    return FindOwner();
}

BOOL CVantrelResizer::TakeSnapshot()
{
    CWnd* owner = FindOwner();
    if (!owner || !owner->GetWidget())
        return FALSE;
    m_imgSnapshot = owner->GetWidget()->grab().toImage();
    return m_imgSnapshot.isNull() ? FALSE : TRUE;
}

void CVantrelResizer::SetSmallIcon(UINT nIconId)
{
    m_nSmallIconId = nIconId;
    CWnd* owner = FindOwner();
    if (owner && owner->GetSafeHwnd() && nIconId != 0)
        owner->SetIcon(LoadSmallIcon(nIconId), FALSE);
}

void CVantrelResizer::SetOwnerWnd(CWnd* pOwner)
{
    m_pOwner = pOwner;
    m_hOwner = pOwner ? pOwner->GetSafeHwnd() : nullptr;
}

int CVantrelResizer::ComputeResizeScale()
{
    const int minPct =
        ResizeLayout::ParsePercent(CVantrelPreferences::GetString("ResizeMinPct", "20"), ResizeLayout::kDefaultMinPct);
    const int compactPct = ResizeLayout::ParsePercent(CVantrelPreferences::GetString("ResizeCompactPct", "33"),
                                                      ResizeLayout::kDefaultCompactPct);
    const int standardPct = ResizeLayout::ParsePercent(CVantrelPreferences::GetString("ResizeDefaultPct", "50"),
                                                       ResizeLayout::kDefaultStandardPct);
    if (!m_bScaleChanged)
        m_dPreviousScale = ResizeLayout::PreviousScale(m_grid.m_dScale);
    const int scale =
        ResizeLayout::ComputeScale(GetFontPoints(), g_nResizeMode, m_bFrameLayout, minPct, compactPct, standardPct);
    if (!m_bScaleChanged && !m_bFirstLayoutPending)
        m_bScaleChanged = scale != m_dPreviousScale;
    return scale;
}

void CVantrelResizer::InitResizer(int nMaxWidth, int nMaxHeight)
{
    CWnd* owner = FindOwner();
    if (!owner || !owner->GetSafeHwnd() || m_bInitialised)
        return;
    if (nMaxWidth != -1)
        m_nMaxWidth = nMaxWidth;
    if (nMaxHeight != -1)
        m_nMaxHeight = nMaxHeight;
    if (m_bFrameLayout)
    {
        m_rectReference = CRect(0, 0, g_nFrameReferenceWidth, g_nFrameReferenceHeight);
    }
    else
    {
        CRect window;
        owner->GetWindowRect(&window);
        owner->ScreenToClient(&window);
        m_rectReference = window;
    }
    m_rectDesign = m_rectReference;
    m_bInitialised = TRUE;
    m_hOwner = owner->GetSafeHwnd();
    InitResizeLayout(TRUE);
}

void CVantrelResizer::InitResizeLayout(BOOL)
{
    if (m_grid.m_dColumns <= 0)
        return;
    m_dCurrentRow = 0;
    ResizeLayout::SetUpGrid(m_grid, ComputeResizeScale());
}

void CVantrelResizer::PlaceControl(int nID, double dLeft, double dTop, double dRight, double dBottom, BOOL bFirstPass,
                                   double dRow, CWnd* pWnd, int nOption)
{
    if (bFirstPass)
    {
        AddControl(nID, dLeft, dTop, dRight, dBottom, dRow, pWnd, nOption);
        return;
    }
    CResizeControl* control = FindControlEntry(nID);
    if (!control)
        return;
    control->m_dLeft = dLeft;
    control->m_dTop = dTop;
    control->m_dRight = dRight;
    control->m_dBottom = dBottom;
    control->m_nRow = ResizeLayout::RowOf(dTop, dRow, m_grid);
    control->m_nOption = nOption;
}

void CVantrelResizer::AddControl(int nID, double dLeft, double dTop, double dRight, double dBottom, double dRow,
                                 CWnd* pWnd, int nOption)
{
    CWnd* owner = FindOwner();
    if (!owner)
        return;
    if (const CResizeControl* existing = FindControlEntry(nID); existing && FindControlWindow(*existing))
        return;
    CWnd* window = owner->GetDlgItem(nID);
    if (!window && pWnd && pWnd->GetSafeHwnd())
        window = pWnd;
    if (!window)
    {
        if (!pWnd)
        {
            m_bMissingControl = TRUE;
            return;
        }
        window = pWnd;
    }
    auto* control = new CResizeControl;
    control->m_nID = nID;
    control->m_nOption = nOption;
    control->m_strClass = window->GetWindowClassName().Left(100);
    control->m_pWnd = window;
    control->m_hCtrlWnd = window->GetSafeHwnd();
    control->m_dLeft = dLeft;
    control->m_dTop = dTop;
    control->m_dRight = dRight;
    control->m_dBottom = dBottom;
    if (control->m_strClass == "ComboBox")
        window->SendMessage(CB_SETMINVISIBLE, static_cast<WPARAM>(DropDownListItems()));
    if (control->m_strClass == "Button" && nID != IDOK && nID != IDCANCEL && (window->GetStyle() & 0x7) != 0)
        window->ModifyStyleEx(0, WS_EX_TRANSPARENT);
    CRect rect;
    window->GetWindowRect(&rect);
    owner->ScreenToClient(&rect);
    control->m_rectCurrent = rect;
    control->m_rectInitial = rect;
    control->m_nColumnSpan = ResizeLayout::ColumnSpan(dLeft, dRight, m_grid);
    control->m_nColumn = ResizeLayout::ColumnOf(dLeft, m_grid);
    control->m_nRow = ResizeLayout::RowOf(dTop, dRow, m_grid);
    m_vecControls.push_back(control);
}

void CVantrelResizer::PlaceInRows(int nID, double dLeft, double dRight, double dTopRow, double dBottomRow,
                                  BOOL bFirstPass, int nOption)
{
    const double rows = m_grid.m_dRows > 0 ? m_grid.m_dRows : 1;
    PlaceControl(nID, dLeft, std::min(1.0, dTopRow / rows), dRight, std::min(1.0, dBottomRow / rows), bFirstPass,
                 dTopRow, nullptr, nOption);
}

void CVantrelResizer::PlaceInCells(UINT nID, int nFirstColumn, int nLastColumn, double dRow, BOOL bFirstPass)
{
    PlaceInColumns(*this, static_cast<int>(nID), nFirstColumn, nLastColumn + 1, dRow, bFirstPass);
}

void CVantrelResizer::AddChildWindow(CWnd* pWnd, const RECT& rect, double dRow)
{
    if (!pWnd)
        return;
    auto* control = new CResizeControl;
    control->m_nID = pWnd->GetDlgCtrlID();
    control->m_strClass = pWnd->GetWindowClassName().Left(100);
    control->m_pWnd = pWnd;
    control->m_hCtrlWnd = pWnd->GetSafeHwnd();
    control->m_dRight = 1;
    control->m_dBottom = 1;
    control->m_rectCurrent = rect;
    control->m_rectInitial = rect;
    control->m_nRow = static_cast<int>(std::trunc(dRow));
    m_vecControls.push_back(control);
}

BOOL CVantrelResizer::RepositionControls(BOOL bRedraw)
{
    CWnd* owner = FindOwner();
    if (!owner || !owner->GetSafeHwnd())
        return FALSE;
    const int fontPoints = GetFontPoints();
    CRect client;
    owner->GetClientRect(&client);
    if (m_bFrameLayout)
    {
        client = ResizeLayout::ClampFrameClient(client, g_nFrameReferenceWidth, g_nFrameReferenceHeight, fontPoints);
    }
    else
    {
        const RECT desktop = platform::Screen().Desktop();
        if (m_nMaxWidth == -1)
            m_nMaxWidth = desktop.right - desktop.left;
        if (m_nMaxHeight == -1)
            m_nMaxHeight = desktop.bottom - desktop.top;
        client = ResizeLayout::ClampClient(client, m_nMinWidth, m_nMinHeight, m_nMaxWidth, m_nMaxHeight);
    }
    m_rectClient = client;
    if (m_rectReference.IsRectNull())
        m_rectReference = m_rectClient;
    int dx = m_rectClient.Width() - m_rectReference.Width();
    int dy = m_rectClient.Height() - m_rectReference.Height();

    // Placements are gathered first and applied together, as one deferred batch.
    struct Pending
    {
        CWnd* window;
        ResizePlacement placement;
    };
    std::vector<Pending> batch;
    batch.reserve(m_vecControls.size());
    for (CResizeControl* control : m_vecControls)
    {
        if (m_bScaleChanged)
        {
            bool restore = m_bRestoreSnapshotRects;
            ResizeLayout::ApplyScaleChange(fontPoints, m_nOriginalFontPoints, m_bFirstLayoutPending, m_dPreviousScale,
                                           m_grid.m_dScale, m_rectClient, dx, dy, restore);
            m_bRestoreSnapshotRects = restore;
        }
        if (!ResizeLayout::MoveEdges(*control, dx, dy, m_bRestoreSnapshotRects))
            continue;
        CWnd* window = FindControlWindow(*control);
        if (!window)
            continue;
        ResizePlacement placement =
            ResizeLayout::Place(*control, m_rectClient, m_bRestoreSnapshotRects, window->IsWindowVisible());
        // A list in a sheet or dialog leaves room below it for the owner's scroll bar.
        if (!m_bFrameLayout && dynamic_cast<CListCtrl*>(window))
            placement.cy = std::min(placement.cy, static_cast<int>(g_dListMaxShare * m_rectClient.Height()));
        batch.push_back({window, placement});
    }
    for (const Pending& pending : batch)
        pending.window->SetWindowPos(nullptr, pending.placement.x, pending.placement.y, pending.placement.cx,
                                     pending.placement.cy, pending.placement.flags);
    SetComboDropWidths();

    if (!m_bFrameLayout)
        m_bFirstLayoutPending = FALSE;
    m_rectReference = m_rectClient;
    m_bScaleChanged = FALSE;
    if (bRedraw)
        owner->Invalidate(TRUE);
    return TRUE;
}

BOOL CVantrelResizer::MoveControls(int dy)
{
    CWnd* owner = FindOwner();
    if (!owner || !owner->GetSafeHwnd())
        return FALSE;
    CRect ownerWindow;
    owner->GetWindowRect(&ownerWindow);
    for (CWnd* child : owner->GetChildren())
    {
        const int id = child->GetDlgCtrlID();
        if (id <= 0 || id == ID_CAPTION_BAR)
            continue;
        CRect rect;
        child->GetWindowRect(&rect);
        owner->ScreenToClient(&rect);
        const int left = std::max<int>(rect.left, 0);
        const int height = std::min(rect.Height(), ownerWindow.Height() - 2);
        const int width = std::min<int>(rect.right - left, ownerWindow.Width() - 2);
        child->SetWindowPos(nullptr, left, rect.top + dy, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    for (CResizeControl* control : m_vecControls)
    {
        if (control->m_nID == ID_MESSAGE_BAR)
            continue;
        control->m_rectCurrent.OffsetRect(0, dy);
        control->m_rectInitial.OffsetRect(0, dy);
    }
    m_bScaleChanged = FALSE;
    m_bFirstLayoutPending = TRUE;
    RepositionControls(TRUE);
    for (CResizeControl* control : m_vecControls)
        control->m_rectSnapshot = control->m_rectCurrent;
    m_bScaleChanged = FALSE;
    m_bFirstLayoutPending = FALSE;
    return TRUE;
}

BOOL CVantrelResizer::MoveControlsBelowBar(int dy)
{
    CWnd* owner = FindOwner();
    if (!owner || !owner->GetSafeHwnd())
        return FALSE;
    if (dy > 0)
    {
        CRect window;
        owner->GetWindowRect(&window);
        CRect client;
        owner->GetClientRect(&client);
        // The grown client is the reference, so the growth moves no anchored control.
        m_rectReference = CRect(0, 0, client.Width(), client.Height() + dy);
        owner->SetWindowPos(nullptr, 0, 0, window.Width(), window.Height() + dy,
                            SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return MoveControls(dy);
}

CResizeControl* CVantrelResizer::FindControlEntry(int nID) const
{
    for (CResizeControl* control : m_vecControls)
        if (control->m_nID == nID)
            return control;
    return nullptr;
}

CWnd* CVantrelResizer::GetControl(int nID) const
{
    const CResizeControl* control = FindControlEntry(nID);
    return control ? FindControlWindow(*control) : nullptr;
}

CComboBox* CVantrelResizer::GetComboBox(int nID) const
{
    const CResizeControl* control = FindControlEntry(nID);
    return control && control->m_strClass == "ComboBox" ? dynamic_cast<CComboBox*>(FindControlWindow(*control))
                                                        : nullptr;
}

CEdit* CVantrelResizer::GetEdit(int nID) const
{
    const CResizeControl* control = FindControlEntry(nID);
    return control && control->m_strClass == "Edit" ? dynamic_cast<CEdit*>(FindControlWindow(*control)) : nullptr;
}

CListCtrl* CVantrelResizer::GetListCtrl(int nID) const
{
    const CResizeControl* control = FindControlEntry(nID);
    return control && control->m_strClass == "SysListView32" ? dynamic_cast<CListCtrl*>(FindControlWindow(*control))
                                                             : nullptr;
}

CRichEditCtrl* CVantrelResizer::GetRichEdit(int nID) const
{
    const CResizeControl* control = FindControlEntry(nID);
    return control && control->m_strClass.Left(8) == "RichEdit"
               ? dynamic_cast<CRichEditCtrl*>(FindControlWindow(*control))
               : nullptr;
}

int CVantrelResizer::DropDownListItems()
{
    const int items = TextToInt(CVantrelPreferences::GetString("DropDownListItems", "30"));
    return items < 5 ? 30 : items;
}

HBRUSH CVantrelResizer::OnCtlColorReadOnlyEdit(CDC* pDC, CWnd* pWnd)
{
    static CBrush readOnlyBrush(RGB(0xE6, 0xE6, 0xE6));
    if (!pDC || !pWnd)
        return nullptr;
    for (const CResizeControl* control : m_vecControls)
        if (control->m_strClass == "Edit" && FindControlWindow(*control) == pWnd && (pWnd->GetStyle() & ES_READONLY))
        {
            pDC->SetBkColor(RGB(0xE6, 0xE6, 0xE6));
            return readOnlyBrush;
        }
    return nullptr;
}

void CVantrelResizer::ClearEditSelections()
{
    for (const CResizeControl* control : m_vecControls)
    {
        CWnd* window = FindControlWindow(*control);
        if (!window)
            continue;
        if (control->m_strClass == "ComboBox")
            window = window->GetDlgItem(1001);
        auto* edit = dynamic_cast<CEdit*>(window);
        if (!edit)
            continue;
        int start = 0;
        int end = 0;
        edit->GetSel(start, end);
        if (end != start)
            edit->SetSel(0, 0);
    }
}

void CVantrelResizer::GetLayoutExtent(RECT* rect) const
{
    if (!rect)
        return;
    CRect extent(0, 0, 0, 0);
    for (const CResizeControl* control : m_vecControls)
    {
        CRect current = control->m_rectCurrent;
        if (control->m_strClass == "SysListView32")
            if (auto* list = dynamic_cast<CListCtrl*>(FindControlWindow(*control)))
            {
                CRect item;
                const int count = list->GetItemCount();
                if (count > list->GetCountPerPage() && list->GetItemRect(0, &item, 0) && item.Height() > 0)
                    // Tall enough for every row below the list's header.
                    current.bottom = std::max(current.bottom, current.top + item.top + count * item.Height());
            }
        extent.right = std::max(extent.right, current.right);
        extent.bottom = std::max(extent.bottom, current.bottom);
    }
    *rect = extent;
}

int CVantrelResizer::GetControlAt(POINT point) const
{
    for (const CResizeControl* control : m_vecControls)
        if (control->m_rectCurrent.PtInRect(point))
            return control->m_nID;
    return -1;
}

int CVantrelResizer::GetRowCount() const
{
    int highest = -1;
    for (const CResizeControl* control : m_vecControls)
        highest = std::max(highest, control->m_nRow);
    return highest + 1;
}

BOOL CVantrelResizer::IsOwnControl(CWnd* pWnd) const
{
    if (!pWnd)
        return FALSE;
    for (const CResizeControl* control : m_vecControls)
    {
        CWnd* window = FindControlWindow(*control);
        if (!window)
            continue;
        if (window == pWnd)
            return TRUE;
        if (control->m_strClass == "ComboBox" && window->GetDlgItem(1001) == pWnd)
            return TRUE;
    }
    return FALSE;
}

void CVantrelResizer::GetMinTrackSize(MINMAXINFO* info) const
{
    if (!info || m_rectDesign.IsRectEmpty())
        return;
    info->ptMinTrackSize.x = m_rectDesign.Width();
    info->ptMinTrackSize.y = m_rectDesign.Height();
}
