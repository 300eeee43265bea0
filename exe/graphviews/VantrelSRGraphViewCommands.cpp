// The graph view's simple option commands: value groups and on/off settings.
#include "VantrelSRGraphView.h"

#include "AppLog.h"
#include "BusyGuard.h"
#include "GraphCommandIds.h"
#include "MainFrameLink.h"
#include "NumberText.h"
#include "VantrelGraphDefinition.h"
#include "VantrelGraphNewDataManager.h"
#include "VantrelPreferences.h"

#include <algorithm>

BOOL CVantrelSRGraphView::IsQuietlyRefused()
{
    return IsConnectionBusy() || !GetSafeHwnd() || !GetMainFrame();
}

BOOL CVantrelSRGraphView::RefuseWhenBusy(const char* method)
{
    if (!IsValid())
        return TRUE;
    if (!IsBusy())
        return FALSE;
    const CString text = CString("Interface already in use.") + method;
    SetError(text, 0);
    VANTREL_LOG(text, LOG_ERROR, method);
    return TRUE;
}

void CVantrelSRGraphView::ShowOptionText(const CString& text)
{
    if (CMainFrameLink* frame = GetMainFrame())
        frame->ShowMessageBarText(text, GetSafeHwnd(), 1);
}

void CVantrelSRGraphView::OnGraphOption(UINT id)
{
    const CGraphOptionCommand* command = FindGraphOptionCommand(id);
    if (!command || IsQuietlyRefused())
        return;
    switch (command->group)
    {
    case GraphOptionGroup::BarsPerPage:
        SetBarsPerPage(command->value, TRUE);
        break;
    case GraphOptionGroup::BarsDefault:
        SetBarsDefault();
        break;
    case GraphOptionGroup::BorderLimit:
        SetBorderLimit(command->value);
        break;
    case GraphOptionGroup::PieStyle:
        SetPieStyle(command->value);
        break;
    case GraphOptionGroup::SelectionWidth:
        SetSelectionWidth(command->value);
        break;
    case GraphOptionGroup::SituationsWidth:
        SetSituationsWidth(command->value);
        break;
    case GraphOptionGroup::WidgetSize:
        SetWidgetSize(command->value);
        break;
    case GraphOptionGroup::Toggle:
        ToggleSetting(static_cast<GraphToggle>(command->value));
        break;
    }
}

void CVantrelSRGraphView::SetBarsPerPage(int bars, BOOL redraw)
{
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    if (IsQuietlyRefused() || !graph)
        return;
    graph->m_iBarsPerPage = bars;
    ShowPosition(m_iPage, TRUE, TRUE, TRUE, FALSE);
    if (redraw)
        ApplyGraphOptions(TRUE);
    ShowOptionText(GraphOptionText(*FindGraphOptionCommand(ID_GRAPH_BARS_1), bars));
}

void CVantrelSRGraphView::SetBarsDefault()
{
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    CVantrelGraphNewDataManager* manager = GetDataManager();
    if (IsQuietlyRefused() || !graph || !manager)
        return;
    const int bars = graph->m_iBarsPerPage;
    const CString text = IntToString(bars);
    if (manager->IsHorizontal())
    {
        m_iBarsPerPageHorz = bars;
        CVantrelPreferences::SetString("BarsPerPageHorz", text, TRUE);
        ShowOptionText("Set Horizontal bars default value to " + text);
        return;
    }
    m_iBarsPerPageVert = bars;
    CVantrelPreferences::SetString("BarsPerPageVert", text, TRUE);
    ShowOptionText("Set Vertical bars default value to " + text);
}

namespace
{
// The data manager's copies of the class-wide settings it builds with.
void ShareSettings(CVantrelSRGraphView& view)
{
    if (CVantrelGraphNewDataManager* manager = view.GetDataManager())
    {
        manager->m_bAutoScaling = CVantrelSRGraphView::Settings().bAutoScaling;
        manager->m_bEnableWidgets = CVantrelSRGraphView::Settings().bEnableWidgets;
        manager->m_strWidgetSize = CVantrelSRGraphView::Settings().strWidgetSize;
    }
}

// Stores a class-wide integer and its preference, redraws and confirms.
void SetClassWide(CVantrelSRGraphView& view, UINT id, int& setting, int value)
{
    const CGraphOptionCommand* command = FindGraphOptionCommand(id);
    setting = value;
    CVantrelPreferences::SetInt(command->key, value, TRUE);
    view.ApplyGraphOptions(TRUE);
    view.ShowOptionText(GraphOptionText(*command, value));
}
} // namespace

void CVantrelSRGraphView::SetBorderLimit(int bars)
{
    if (!IsQuietlyRefused())
        SetClassWide(*this, ID_GRAPH_BORDER_100, Settings().iBorderMax, bars);
}

void CVantrelSRGraphView::SetSelectionWidth(int pixels)
{
    if (!IsQuietlyRefused())
        SetClassWide(*this, ID_GRAPH_SELECTION_WIDTH_2, Settings().iSelectionWidth, pixels);
}

void CVantrelSRGraphView::SetSituationsWidth(int width)
{
    if (!IsQuietlyRefused())
        SetClassWide(*this, ID_GRAPH_SITUATIONS_WIDTH_100, Settings().iSituationsWidth, width);
}

void CVantrelSRGraphView::SetWidgetSize(int size)
{
    if (IsQuietlyRefused())
        return;
    Settings().strWidgetSize = IntToString(size);
    CVantrelPreferences::SetString("WidgetSize", Settings().strWidgetSize, TRUE);
    ShareSettings(*this);
    ApplyGraphOptions(TRUE);
    ShowOptionText(GraphOptionText(*FindGraphOptionCommand(ID_GRAPH_WIDGET_SIZE_5), size));
}

void CVantrelSRGraphView::SetPieStyle(int style)
{
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    if (IsQuietlyRefused() || !graph)
        return;
    graph->m_iPieStyle = style;
    ApplyGraphOptions(TRUE);
    ShowOptionText(GraphOptionText(*FindGraphOptionCommand(ID_GRAPH_PIE_STYLE_0), style));
}

void CVantrelSRGraphView::ToggleSetting(GraphToggle toggle)
{
    if (IsQuietlyRefused())
        return;
    const auto& table = GraphOptionCommands();
    const auto row = std::find_if(table.begin(), table.end(), [toggle](const CGraphOptionCommand& c)
                                  { return c.group == GraphOptionGroup::Toggle && c.value == static_cast<int>(toggle); });
    int* flag = GraphToggleFlag(toggle, Settings(), m_bUseHatchings, &m_bShowXAxis, &m_bShowY2Axis);
    if (row == table.end() || !flag)
        return;
    const CGraphOptionCommand* command = &*row;
    // The situation options turn on from any value but 1; the others are negated.
    const bool situations = toggle == GraphToggle::ContrastSituations || toggle == GraphToggle::SituationsMultiples;
    *flag = situations ? (*flag == 1 ? 0 : 1) : (*flag ? 0 : 1);
    if (command->key)
        CVantrelPreferences::SetInt(command->key, *flag, TRUE);
    ShareSettings(*this);
    ApplyGraphOptions(TRUE);
    ShowOptionText(GraphOptionText(*command, *flag));
}
