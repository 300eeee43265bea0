// Click selection, double clicks, the keyboard's focus movement, the wheel and the
// find and situation hooks of the legend.
#include "VantrelLegendView.h"

#include "CDocument.h"
#include "FrameSettings.h"
#include "GraphViewHost.h"
#include "KeyState.h"
#include "LegendRules.h"
#include "MainFrm.h"
#include "Screen.h"
#include "VantrelEditColumnDlg.h"
#include "VantrelFilterDlg.h"
#include "VantrelGraphDataManager.h"
#include "VantrelGraphDefinition.h"
#include "WindowRouting.h"

#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <cstdlib>

namespace
{
bool KeyDown(int key)
{
    return (GetKeyState(key) & 0x8000) != 0;
}

// The drawn row of a field index (the number of drawn fields before it).
int DrawnRowOf(const std::vector<CGraphField>& fields, int index)
{
    int row = 0;
    for (int i = 0; i < index && i < static_cast<int>(fields.size()); ++i)
        row += CVantrelLegendView::IsDrawnField(fields[static_cast<size_t>(i)]) ? 1 : 0;
    return row;
}

// The next drawn index after (down) or before (up) the index, -1 when none.
int NextDrawn(const std::vector<CGraphField>& fields, int index, bool down)
{
    const int size = static_cast<int>(fields.size());
    for (int i = down ? index + 1 : std::min(index, size) - 1; i >= 0 && i < size; i += down ? 1 : -1)
        if (CVantrelLegendView::IsDrawnField(fields[static_cast<size_t>(i)]))
            return i;
    return -1;
}
} // namespace

int CVantrelLegendView::FieldAt(int y, int top, int rows, const std::vector<CGraphField>* drawnFrom) const
{
    const int row = legend_rules::SectionRow(y, top, rows, m_cyRow);
    if (row < 0)
        return -1;
    return drawnFrom ? DrawnRowToFieldIndex(*drawnFrom, row) : row;
}

void CVantrelLegendView::SelectAtPoint(CPoint point, BOOL clear)
{
    IGraphViewHost* host = Host();
    if (m_cyRow < 1 || !host || !m_pGraphDef)
        return;
    const bool control = KeyDown(VK_CONTROL);
    if (clear && !control && !KeyDown(VK_SHIFT))
    {
        m_iCurSituation = -1;
        ClearSelection();
    }
    m_bSituationClicked = false;
    const int y = point.y + GetScrollPosition().y;

    if (m_nSituationRows > 0)
        if (const int row = legend_rules::SectionRow(y, m_ySituations, m_nSituationRows, m_cyRow); row >= 0)
        {
            m_iCurSituation = row;
            std::map<CString, CSituationRecord> situations;
            host->GetSituations(situations);
            int id = 0;
            if (row < static_cast<int>(situations.size()))
            {
                const CString key = std::next(situations.begin(), row)->first;
                if (key.GetLength() > 2)
                    id = std::atoi(key.Mid(2).ToStdString().c_str());
            }
            m_pGraphDef->m_bHideBackground = id == 0;
            m_pGraphDef->m_iSelectedSituation = id < 0 ? -1 : id;
            RefreshSharedGraphs(TRUE);
            m_bSituationClicked = true;
        }

    struct Section
    {
        int top, rows;
        const std::vector<CGraphField>* fields;
        bool drawnRows;
        int* current;
        std::vector<int>* selection;
    };
    const Section sections[] = {
        {m_yX, m_nXRows, &m_pGraphDef->m_vecXFields, false, &m_iCurX, &m_vecSelX},
        {m_yY1, m_nY1Rows, &m_pGraphDef->m_vecY1Fields, true, &m_iCurY1, &m_vecSelY1},
        {m_yY2, m_nY2Rows, &m_pGraphDef->m_vecY2Fields, true, &m_iCurY2, &m_vecSelY2},
        {m_yFlyover, m_nFlyoverRows, &m_pGraphDef->m_vecFlyoverFields, false, &m_iCurFlyover, &m_vecSelFlyover},
        {m_yAvail, m_nAvailRows, nullptr, false, &m_iCurAvail, &m_vecSelAvail},
    };
    for (const Section& section : sections)
    {
        int index = FieldAt(y, section.top, section.rows, section.drawnRows ? section.fields : nullptr);
        if (index < 0)
            continue;
        for (const Section& other : sections)
            if (other.selection != section.selection)
                other.selection->clear();
        const int count = section.fields ? static_cast<int>(section.fields->size()) : section.rows;
        if (index >= count)
            index = -1;
        if (index != -1 && control && IsSelected(*section.selection, index))
        {
            section.selection->erase(std::find(section.selection->begin(), section.selection->end(), index));
            index = -1;
        }
        *section.current = index;
        if (index != -1)
            SelectRow(*section.selection, index);
    }
    // Open dialogs follow the clicked field.
    if (m_pFilterDlg && m_pFilterDlg->GetSafeHwnd())
        m_pFilterDlg->SelectField(GetCurrentFieldName());
    if (m_pEditColumnDlg && m_pEditColumnDlg->GetSafeHwnd())
        if (CVantrelGraphDataManager* manager = host->GetGraphDataManager())
            m_pEditColumnDlg->LoadRecord(GetCurrentField(), manager->FindColumn(GetCurrentFieldName()));
    RedrawNow();
    RefreshSharedGraphs(m_bSituationClicked);
}

void CVantrelLegendView::OnLButtonDblClk(UINT, CPoint point)
{
    IGraphViewHost* host = Host();
    if (!m_bInitialized || !host)
        return;
    SelectAtPoint(point, TRUE);
    const int y = point.y + GetScrollPosition().y;
    const auto on = [&](int top, int rows) { return y >= top && y < rows * m_cyRow + top + 2; };
    if (y < m_ySituations)
        host->DisplayGraphDefinition(1);
    else if (y < m_yX)
        DisplaySituation();
    else if (on(m_yX, m_nXRows) || on(m_yY1, m_nY1Rows) || on(m_yY2, m_nY2Rows) || y >= m_yFlyover)
        OnColumnOptions();
    else if (y < m_yY1)
        host->DisplayGraphDefinition(2);
    else if (y < m_yY2)
        host->DisplayGraphDefinition(3);
    else
        host->DisplayGraphDefinition(4);
}

BOOL CVantrelLegendView::StepFocusX(BOOL down, int row)
{
    if (!down)
    {
        m_iCurX = std::max(0, row - 1);
        return TRUE;
    }
    m_iCurX = row + 1;
    if (m_iCurX < m_nXRows && m_iCurX < static_cast<int>(m_pGraphDef->m_vecXFields.size()))
        return TRUE;
    m_iCurX = -1;
    m_vecSelX.clear();
    return StepFocusY1(TRUE, -1);
}

BOOL CVantrelLegendView::StepFocusY1(BOOL down, int row)
{
    m_iCurY1 = NextDrawn(m_pGraphDef->m_vecY1Fields, row, down != FALSE);
    if (m_iCurY1 != -1)
        return TRUE;
    m_vecSelY1.clear();
    return down ? StepFocusY2(TRUE, -1) : StepFocusX(FALSE, m_nXRows);
}

BOOL CVantrelLegendView::StepFocusY2(BOOL down, int row)
{
    m_iCurY2 = NextDrawn(m_pGraphDef->m_vecY2Fields, row, down != FALSE);
    if (m_iCurY2 != -1)
        return TRUE;
    m_vecSelY2.clear();
    return down ? StepFocusFlyover(TRUE, -1)
                : StepFocusY1(FALSE, static_cast<int>(m_pGraphDef->m_vecY1Fields.size()));
}

BOOL CVantrelLegendView::StepFocusFlyover(BOOL down, int row)
{
    m_iCurFlyover = down ? row + 1 : row - 1;
    if (m_iCurFlyover >= 0 && m_iCurFlyover < m_nFlyoverRows)
        return TRUE;
    m_iCurFlyover = -1;
    m_vecSelFlyover.clear();
    return down ? StepFocusAvail(TRUE, -1)
                : StepFocusY2(FALSE, static_cast<int>(m_pGraphDef->m_vecY2Fields.size()));
}

BOOL CVantrelLegendView::StepFocusAvail(BOOL down, int row)
{
    if (down)
    {
        m_iCurAvail = m_nAvailRows > 0 ? std::min(row + 1, m_nAvailRows - 1) : -1;
        return m_iCurAvail != -1;
    }
    m_iCurAvail = row - 1;
    if (m_iCurAvail >= 0)
        return TRUE;
    m_iCurAvail = -1;
    m_vecSelAvail.clear();
    return StepFocusFlyover(FALSE, m_nFlyoverRows);
}

void CVantrelLegendView::MoveFocus(UINT key)
{
    if (!m_pGraphDef)
        return;
    const int remembered[] = {m_iCurX, m_iCurY1, m_iCurY2, m_iCurFlyover, m_iCurAvail};
    if (!KeyDown(VK_SHIFT))
        ClearSelection();
    BOOL (CVantrelLegendView::*const steps[])(BOOL, int) = {
        &CVantrelLegendView::StepFocusX, &CVantrelLegendView::StepFocusY1, &CVantrelLegendView::StepFocusY2,
        &CVantrelLegendView::StepFocusFlyover, &CVantrelLegendView::StepFocusAvail};
    if (key == VK_DOWN || key == VK_UP)
        for (size_t i = 0; i < std::size(remembered); ++i)
            if (remembered[i] != -1)
            {
                (this->*steps[i])(key == VK_DOWN, remembered[i]);
                break;
            }
    int* currents[] = {&m_iCurX, &m_iCurY1, &m_iCurY2, &m_iCurFlyover, &m_iCurAvail};
    std::vector<int>* selections[] = {&m_vecSelX, &m_vecSelY1, &m_vecSelY2, &m_vecSelFlyover, &m_vecSelAvail};
    for (size_t i = 0; i < std::size(currents); ++i)
        if (*currents[i] != -1)
            SelectRow(*selections[i], *currents[i]);

    int y = 0;
    if (m_iCurX != -1)
        y = m_yX + m_iCurX * m_cyRow;
    else if (m_iCurY1 != -1)
        y = m_yY1 + DrawnRowOf(m_pGraphDef->m_vecY1Fields, m_iCurY1) * m_cyRow;
    else if (m_iCurY2 != -1)
        y = m_yY2 + DrawnRowOf(m_pGraphDef->m_vecY2Fields, m_iCurY2) * m_cyRow;
    else if (m_iCurFlyover != -1)
        y = m_yFlyover + m_iCurFlyover * m_cyRow;
    else if (m_iCurAvail != -1)
        y = m_yAvail + m_iCurAvail * m_cyRow;
    CPoint scroll = GetScrollPosition();
    if (y < m_sizeTotal.cy - m_cyRow)
    {
        if (y < scroll.y)
            scroll.y -= m_sizeLine.cy;
        else if (y > scroll.y + m_cyClient - m_cyRow)
            scroll.y += m_sizeLine.cy;
        ScrollToPosition(scroll);
    }
    RedrawNow();
    RefreshSharedGraphs(FALSE);
    if (CDocument* document = GetDocument())
        document->UpdateAllViews(nullptr, 5);
}

void CVantrelLegendView::OnKeyDown(UINT key, UINT, UINT)
{
    // A modifier alone changes nothing: it only holds for the next key or click.
    if (key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU)
        return;
    CPoint scroll = GetScrollPosition();
    const int page = std::max(1, static_cast<int>(m_sizePage.cy));
    switch (key)
    {
    case VK_PRIOR:
        ScrollToPosition(CPoint(scroll.x, scroll.y - page));
        return;
    case VK_NEXT:
        ScrollToPosition(CPoint(scroll.x, scroll.y + page));
        return;
    case VK_END:
        ScrollToPosition(CPoint(scroll.x, m_sizeTotal.cy));
        return;
    case VK_HOME:
        ScrollToPosition(CPoint(scroll.x, 0));
        return;
    case VK_MULTIPLY:
    case VK_ADD:
    case VK_SUBTRACT:
    case VK_DIVIDE:
        // The keypad moves the graph's threshold line.
        if (CWnd* graphView = GetGraphView())
            graphView->SendMessage(WM_KEYDOWN, key, 0);
        return;
    default:
        break;
    }
    if (KeyDown(VK_CONTROL))
        return;
    MoveFocus(key);
}

void CVantrelLegendView::OnKeyUp(UINT key, UINT, UINT)
{
    auto* frame = dynamic_cast<CMainFrame*>(GetOwningMainFrame(this));
    if (key == VK_F3 && frame)
    {
        if (KeyDown(VK_SHIFT))
            frame->FindPrevious();
        else
            frame->FindNext();
        return;
    }
    if (CWnd* graphView = GetGraphView())
        graphView->SendMessage(WM_KEYUP, key, 0);
}

BOOL CVantrelLegendView::OnMouseWheel(UINT, short delta, CPoint point)
{
    QScrollBar* horizontal = HorizontalBar();
    QScrollBar* vertical = VerticalBar();
    const bool horizontalShown = horizontal && horizontal->isVisible();
    const bool verticalShown = vertical && vertical->isVisible();
    CPoint client = point;
    ScreenToClient(&client);
    const bool onHorizontal =
        horizontalShown && horizontal->geometry().contains(QPoint(client.x, client.y));
    const bool sideways = onHorizontal || (horizontalShown && !verticalShown);
    UINT lines = 3, characters = 3;
    SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    SystemParametersInfo(SPI_GETWHEELSCROLLCHARS, 0, &characters, 0);
    CPoint scroll = GetScrollPosition();
    const int sign = delta > 0 ? -1 : 1;
    if (static_cast<int>(lines) == -1)
    {
        if (sideways)
            scroll.x += sign * m_sizePage.cx;
        else
            scroll.y += sign * m_sizePage.cy;
        ScrollToPosition(scroll);
        return TRUE;
    }
    const int notches = std::abs(static_cast<int>(delta)) / 120;
    if (sideways)
        scroll.x += sign * notches * static_cast<int>(characters) * FrameSettings().nMouseWheelHorz * m_sizeLine.cx;
    else
        scroll.y += sign * notches * static_cast<int>(lines) * FrameSettings().nMouseWheel * m_sizeLine.cy;
    ScrollToPosition(scroll);
    return TRUE;
}

void CVantrelLegendView::ResetSituationRow(int code)
{
    m_iCurSituation = code == 1 ? -1 : 0;
    RedrawLegend();
}

void CVantrelLegendView::SetCurrentFindHit(int hit)
{
    // The mixin counts its current hit within its own list: it holds the legend's lines.
    std::vector<CFindHit>& hits = GetFindHits();
    hits.clear();
    for (int line : m_vecFindHits)
        hits.push_back(CFindHit{line, 0});
    SetFindIndex(hit < static_cast<int>(m_vecFindHits.size()) ? hit : -1);
}
