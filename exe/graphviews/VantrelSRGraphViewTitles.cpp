// The graph view's axis-label, font and margin commands.
#include "VantrelSRGraphView.h"

#include "BusyGuard.h"
#include "FrameSettings.h"
#include "GraphCommandIds.h"
#include "GraphWindowView.h"
#include "MainFrm.h"
#include "NumberText.h"
#include "PathTemplates.h"
#include "PreferenceDefaults.h"
#include "TextHelpers.h"
#include "VantrelGraphDefinition.h"
#include "VantrelGraphNewDataManager.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

#include <utility>

namespace
{
constexpr std::pair<UINT, int> kHorzLimits[] = {{38048, 15}, {37951, 30}, {37952, 40},  {37953, 50},
                                                {37954, 60}, {37965, 75}, {37966, 100}, {37967, 250}};
constexpr std::pair<UINT, int> kVertLimits[] = {{38047, 15}, {37959, 30}, {37960, 40},  {37961, 50},
                                                {37962, 60}, {37963, 75}, {37964, 100}, {37968, 250}};
constexpr std::pair<UINT, int> kFontSizes[] = {{38016, 6},  {38017, 7},  {38018, 8},  {38019, 9}, {38020, 10},
                                               {38021, 11}, {38022, 12}, {38023, 15}, {38044, -1}};

int ValueOf(const auto& table, UINT id)
{
    for (const auto& [command, value] : table)
        if (command == id)
            return value;
    return 0;
}
} // namespace

void CVantrelSRGraphView::OnGraphLabelCommand(UINT id)
{
    if (id >= 37710 && id <= 37712)
        SetXFormatHelper(static_cast<int>(id - 37709));
    else if (id >= 37776 && id <= 37780)
        SetTitleMargin(static_cast<int>(id - 37775), TRUE);
    else if (const int size = ValueOf(kFontSizes, id))
        SetFontSize(size);
    else if (const int horizontal = ValueOf(kHorzLimits, id))
        SetXAxisLabelLimit(TRUE, horizontal);
    else if (const int vertical = ValueOf(kVertLimits, id))
        SetXAxisLabelLimit(FALSE, vertical);
}

void CVantrelSRGraphView::SetXFormatHelper(int kind)
{
    if (!GetSafeHwnd() || RefuseWhenBusy("CVantrelSRGraphView::SetXFormatHelper") || !GetDataManager())
        return;
    CBusyGuard<CVantrelSRGraphView> guard(this, FALSE);
    ResetFind(TRUE);
    CGraphViewSettings& settings = Settings();
    static constexpr const char* kKeys[] = {"XAxisDates", "ShowMilliseconds", "XAxisTips"};
    int* flags[] = {&settings.bXAxisDates, &settings.bShowMilliseconds, &settings.bXAxisTips};
    if (kind < 1 || kind > 3)
        return;
    int& flag = *flags[kind - 1];
    flag = flag ? 0 : 1;
    CVantrelPreferences::SetInt(kKeys[kind - 1], flag, TRUE);
    // The labels are made again from the preferences.
    ApplyGraphOptions(TRUE);
}

void CVantrelSRGraphView::SetXAxisLabelLimit(BOOL horizontal, int limit)
{
    if (IsQuietlyRefused())
        return;
    (horizontal ? Settings().iHorzLabelLimit : Settings().iVertLabelLimit) = limit;
    CVantrelPreferences::SetString(horizontal ? "HorzXAxisLabelLimitNew" : "VertXAxisLabelLimitNew", IntToString(limit),
                                   TRUE);
    ApplyGraphOptions(TRUE);
    ShowOptionText(CString("Set ") + (horizontal ? "Horizontal" : "Vertical") + " graph X-axis label limit to " +
                   IntToString(limit));
}

void CVantrelSRGraphView::SetTabFormatHelper()
{
    if (!GetSafeHwnd() || RefuseWhenBusy("CVantrelSRGraphView::SetTabFormatHelper") || !GetDataManager())
        return;
    CVantrelQueryDefinition* definition = GetReportDefinition();
    if (!definition)
        return;
    CBusyGuard<CVantrelSRGraphView> guard(this, FALSE);
    const CString format =
        CVantrelPreferences::GetString("JobTitleFormat2", GetTitleFormat(PreferenceDefaults::kJobTitleFormat));
    definition->m_strParameterizedTitle = format;
    CString title = definition->FormatTitle(format, GetDataManager());
    definition->m_strDescription = title;
    CWnd* frame = GetParentFrame();
    if (!frame || !frame->GetSafeHwnd())
        return;
    // A numbered report window keeps its number in front.
    CString caption;
    frame->GetWindowText(caption);
    if (const int blank = caption.Find(' '); blank > 0 && TextToInt(caption.Left(blank)) >= 1)
        title = caption.Left(blank + 1) + title;
    frame->SetWindowText(title.GetString());
    if (auto* child = dynamic_cast<IVantrelWindow*>(frame))
        if (IErrorLine* line = child->GetErrorLine())
            line->SetError("Set tab/report title format to " + format, 1, 0, 0, FALSE, FALSE);
}

void CVantrelSRGraphView::SetTitleFormatHelper()
{
    if (!GetSafeHwnd() || RefuseWhenBusy("CVantrelSRGraphView::SetTitleFormatHelper") || !GetDataManager())
        return;
    CVantrelQueryDefinition* definition = GetReportDefinition();
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    if (!definition)
        return;
    CBusyGuard<CVantrelSRGraphView> guard(this, FALSE);
    ResetFind(TRUE);
    const int kind = GraphTitleKindOf(definition);
    // Overview (0), ranking (1) and, for any other kind, selection-over-time graphs.
    const int slot = kind == 0 || kind == 1 ? kind : 2;
    const CString format = CVantrelPreferences::GetString(
        GraphTitleFormatKey(slot), GetTitleFormat(PreferenceDefaults::kGraphTitleFormats[slot]));
    StartTiming();
    definition->m_strParameterizedTitle2 = format;
    const CString title = definition->FormatTitle(format, GetDataManager());
    if (graph)
        graph->m_strTitle = title;
    BuildGraph(0, 0);
    RedrawGraph(0, TRUE);
}

void CVantrelSRGraphView::SetFontSize(int size)
{
    if (!GetSafeHwnd() || RefuseWhenBusy("CVantrelSRGraphView::SetFontSize"))
        return;
    CBusyGuard<CVantrelSRGraphView> guard(this, FALSE);
    const CString text = size == -1 ? CString("Auto") : IntToString(size);
    m_bFontSizeAuto = size == -1;
    m_iFontSize = size == -1 ? 11 : size;
    CVantrelPreferences::SetString("GraphFontSize", text, TRUE);
    if (!GetDataManager())
        return;
    ApplyGraphOptions(TRUE);
    ShowOptionText("Set graph font size to " + text);
}

void CVantrelSRGraphView::SetTitleMargin(int choice, BOOL propagate)
{
    if (IsQuietlyRefused() || !GetDataManager() || choice < 1 || choice > 5)
        return;
    // One command changes every graph window of the frame; they are called without the flag.
    if (propagate)
        if (auto* frame = dynamic_cast<CMainFrame*>(GetMainFrame()))
            frame->SetGraphTitleMarginAll(choice);
    // The margin is class-wide: every graph view of the class takes it at its next build.
    const int margin = 110 - 10 * choice;
    Settings().iTitleMargin = margin;
    CVantrelPreferences::SetInt("TitleMargin", margin, TRUE);
    ApplyGraphOptions(TRUE);
    ShowOptionText("Set graph margin to " + IntToString(margin) + "%");
}
