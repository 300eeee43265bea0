// The frame's preference commands: one setting switched or chosen per command, saved at
// once and confirmed in the message bar, and the menu state of each, from tables.
#include "MainFrm.h"

#include "ChildFrameView.h"
#include "ChildFrameViews.h"
#include "VantrelMDIChildWndEx.h"
#include "MainFrmCommandTables.h"

#include "AppLog.h"
#include "CCmdUI.h"
#include "CMenu.h"
#include "Cursor.h"
#include "DrawingObjects.h"
#include "ProgramRunner.h"
#include "Screen.h"
#include "TextVariables.h"
#include "TitleFormats.h"
#include "TopLevelWindows.h"
#include "VantrelFont.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelPreferences.h"
#include "VantrelResizer.h"
#include "VirtualHeaderCtrl.h"
#include "WindowRouting.h"

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <iterator>

namespace
{
// Above this many dots per inch the screen counts as high-DPI.

enum class PrefFollowUp
{
    None,
    RefreshMainWindowList,
    RepaintList,
    Captions,
    Floating,
    MessageBars,
};

// An on/off setting: its value, how it is written back, and the byte flag rule.
struct PrefToggleRow
{
    UINT id;
    const char* key;
    const char* format; // %s is "enabled" or "disabled"
    PrefFollowUp follow;
    bool byteFlag;
    int (*get)();
    void (*set)(int);
};

#define PREF_FLAG(member)                                                                                              \
    [] { return static_cast<int>(FrameSettings().member); }, [](int value) { FrameSettings().member = value; }
#define PREF_BYTE(member)                                                                                              \
    [] { return FrameSettings().member ? 1 : 0; }, [](int value) { FrameSettings().member = value != 0; }

const PrefToggleRow kPrefToggleRows[] = {
    {38299, "CopyQuotes", "Add quotes around strings %s", PrefFollowUp::None, false, PREF_FLAG(bCopyQuotes)},
    {38131, "CopyAll", "Copy all rows %s", PrefFollowUp::None, false, PREF_FLAG(bCopyAll)},
    {38135, "CopyTree", "Copy tree %s", PrefFollowUp::None, false, PREF_FLAG(bCopyTree)},
    {38300, "CopyCSV2", "Use CSV text format %s", PrefFollowUp::None, false, PREF_FLAG(bCopyCSV)},
    {38133, "CopyVisible", "Copy visible columns only %s", PrefFollowUp::None, false, PREF_FLAG(bCopyVisible)},
    {38297, "CopyHeadings", "Include headings %s", PrefFollowUp::None, false, PREF_FLAG(bCopyHeadings)},
    {38298, "CopyMultilines", "Use multiple line headings %s", PrefFollowUp::None, false, PREF_FLAG(bCopyMultilines)},
    {38130, "ExportAll", "Export all data %s", PrefFollowUp::None, false, PREF_FLAG(bExportAll)},
    {37654, "ApplyHeadingToMW", "Main Window Column Labels %s", PrefFollowUp::RefreshMainWindowList, false,
     PREF_FLAG(bApplyHeadingToMW)},
    {38255, "CheckTruncation", "Check truncation %s", PrefFollowUp::RepaintList, false,
     [] { return static_cast<int>(g_bCheckTruncation); }, [](int value) { g_bCheckTruncation = value; }},
    {38075, "Gradients", "Gradients %s", PrefFollowUp::RepaintList, false, PREF_FLAG(bGradients)},
    {38074, "Thousands", "Thousands separators %s", PrefFollowUp::RepaintList, false, PREF_FLAG(bThousands)},
    {38081, "DblClkStack", "Double-click shows call stack %s", PrefFollowUp::None, false, PREF_FLAG(bDblClkStack)},
    {38079, "ShowColumnMenu", "Right-click header menu options %s", PrefFollowUp::None, true,
     PREF_BYTE(bShowColumnMenu)},
    {38090, "Previews", "Tab Previews %s", PrefFollowUp::None, false, PREF_FLAG(bPreviews)},
    {38271, "Grippers", "Pane captions %s.", PrefFollowUp::Captions, true, PREF_BYTE(bGrippers)},
    {38270, "Float", "Pane floating %s.", PrefFollowUp::Floating, true, PREF_BYTE(bFloat)},
    {38290, "PaneMsgBar", "Message bars for panes %s.", PrefFollowUp::MessageBars, true, PREF_BYTE(bPaneMsgBar)},
    // The list wheel code reads these two from the preferences each time.
    {38312, "MouseWheelAuto", "Mouse-wheel vertical automatic scroll adjustment %s", PrefFollowUp::None, true,
     [] { return CVantrelPreferences::GetInt("MouseWheelAuto", 1) != 0 ? 1 : 0; }, [](int) {}},
    {38313, "MouseWheelAutoH", "Mouse-wheel horizontal automatic scroll adjustment %s", PrefFollowUp::None, true,
     [] { return CVantrelPreferences::GetInt("MouseWheelAutoH", 1) != 0 ? 1 : 0; }, [](int) {}},
};
#undef PREF_FLAG
#undef PREF_BYTE

// What the tab previews and the session history include.
struct PrefInclusionRow
{
    UINT id;
    const char* key;
    BOOL CFrameSettings::*member;
    const char* words;
};
const PrefInclusionRow kPrefInclusionRows[] = {
    {38146, "IncludeGraphs", &CFrameSettings::bIncludeGraphs, "include graphs"},
    {38147, "IncludeTables", &CFrameSettings::bIncludeTables, "include tables"},
    {38152, "IncludeComponentViews", &CFrameSettings::bIncludeComponentViews, "include component views"},
    {38156, "IncludeFrames", &CFrameSettings::bIncludeFrames, "include the Main Window and Data Viewers"},
    {38157, "IncludeSheets", &CFrameSettings::bIncludeSheets, "include property sheets"},
    {38148, "IncludeDialogs", &CFrameSettings::bIncludeDialogs, "include dialogs"},
    {38151, "IncludeWizards", &CFrameSettings::bIncludeWizards, "include wizards"},
};
constexpr UINT kPrefIncludeAll = 38154;
constexpr UINT kPrefIncludeNone = 38159;

enum class PrefChoice
{
    ReportMode,
    ResizeMode,
    MsgBarDetail,
    HeadingType,
    Indent,
    TreeWidthTenths,
    MaxJoin,
    MaxTile,
    MaxWidth,
    WheelVertical,
    WheelHorizontal,
    PaneHeight,
    Retain,
    PreviewSize,
};
struct PrefChoiceRow
{
    UINT id;
    int value;
    PrefChoice choice;
};
const PrefChoiceRow kPrefChoiceRows[] = {
    {37334, 0, PrefChoice::ReportMode},       {37335, 1, PrefChoice::ReportMode},
    {37336, 2, PrefChoice::ReportMode},       {38225, 0, PrefChoice::ResizeMode},
    {37792, 1, PrefChoice::ResizeMode},       {37788, 2, PrefChoice::ResizeMode},
    {37791, 3, PrefChoice::ResizeMode},       {37789, 4, PrefChoice::ResizeMode},
    {37844, 0, PrefChoice::MsgBarDetail},     {37845, 1, PrefChoice::MsgBarDetail},
    {36992, 0, PrefChoice::HeadingType},      {32946, 1, PrefChoice::HeadingType},
    {36993, 2, PrefChoice::HeadingType},      {37644, 3, PrefChoice::HeadingType},
    {37756, 0, PrefChoice::Indent},           {37757, 1, PrefChoice::Indent},
    {37758, 2, PrefChoice::Indent},           {37759, 3, PrefChoice::Indent},
    {37764, 1, PrefChoice::TreeWidthTenths},  {37765, 2, PrefChoice::TreeWidthTenths},
    {37766, 3, PrefChoice::TreeWidthTenths},  {38250, 2, PrefChoice::MaxJoin},
    {38251, 3, PrefChoice::MaxJoin},          {38252, 4, PrefChoice::MaxJoin},
    {37886, 2, PrefChoice::MaxTile},          {37887, 3, PrefChoice::MaxTile},
    {37888, 4, PrefChoice::MaxTile},          {37889, 5, PrefChoice::MaxTile},
    {37890, 6, PrefChoice::MaxTile},          {38265, 25, PrefChoice::MaxWidth},
    {38266, 35, PrefChoice::MaxWidth},        {38083, 50, PrefChoice::MaxWidth},
    {38268, 60, PrefChoice::MaxWidth},        {38084, 75, PrefChoice::MaxWidth},
    {38085, 95, PrefChoice::MaxWidth},        {38086, 100, PrefChoice::MaxWidth},
    {38087, 200, PrefChoice::MaxWidth},       {38088, 300, PrefChoice::MaxWidth},
    {38102, 1, PrefChoice::WheelVertical},    {38117, 2, PrefChoice::WheelVertical},
    {38101, 3, PrefChoice::WheelVertical},    {38118, 4, PrefChoice::WheelVertical},
    {38100, 5, PrefChoice::WheelVertical},    {38119, 10, PrefChoice::WheelVertical},
    {38109, 1, PrefChoice::WheelHorizontal},  {38120, 2, PrefChoice::WheelHorizontal},
    {38110, 3, PrefChoice::WheelHorizontal},  {38121, 4, PrefChoice::WheelHorizontal},
    {38111, 5, PrefChoice::WheelHorizontal},  {38122, 10, PrefChoice::WheelHorizontal},
    {38288, 150, PrefChoice::PaneHeight},     {38289, 160, PrefChoice::PaneHeight},
    {38279, 170, PrefChoice::PaneHeight},     {38280, 180, PrefChoice::PaneHeight},
    {38281, 190, PrefChoice::PaneHeight},     {38282, 200, PrefChoice::PaneHeight},
    {38283, 210, PrefChoice::PaneHeight},     {38284, 220, PrefChoice::PaneHeight},
    {38285, 230, PrefChoice::PaneHeight},     {38286, 240, PrefChoice::PaneHeight},
    {38287, 250, PrefChoice::PaneHeight},     {38161, 50, PrefChoice::Retain},
    {38162, 100, PrefChoice::Retain},         {38165, 300, PrefChoice::Retain},
    {38164, 500, PrefChoice::Retain},         {38091, 10, PrefChoice::PreviewSize},
    {38092, 15, PrefChoice::PreviewSize},     {38093, 20, PrefChoice::PreviewSize},
    {38094, 25, PrefChoice::PreviewSize},     {38095, 30, PrefChoice::PreviewSize},
    {38096, 40, PrefChoice::PreviewSize},     {38097, 50, PrefChoice::PreviewSize},
    {38098, 75, PrefChoice::PreviewSize},
};

// Runs of consecutive command ids that select consecutive title-format numbers.
struct PrefTitleRun
{
    UINT firstId;
    UINT lastId;
    int firstNumber;
};
const PrefTitleRun kPrefReportTitleRuns[] = {{37769, 37772, 1}, {38062, 38066, 5}, {38067, 38072, 10}};
const PrefTitleRun kPrefGraphTitleRuns[] = {{37665, 37669, 1}, {37773, 37775, 6}, {38054, 38054, 9},
                                            {38055, 38055, 10}, {38056, 38056, 11}, {38058, 38061, 12}};

constexpr UINT kPrefYearFlag = 37751;
constexpr UINT kPrefSituations = 33428;
constexpr UINT kPrefTabsStandard = 36969;
constexpr UINT kPrefTabsGrouped = 36970;
constexpr UINT kPrefTabsPreferences = 36971;
constexpr UINT kPrefMaxTileMenu = 37884;
constexpr UINT kPrefFontSmaller = 37674;
constexpr UINT kPrefFontLarger = 37677;
constexpr UINT kPrefMouseSettings = 38106;
constexpr int kPrefTabsPreferencesPage = 15;
const UINT kPrefSingleIds[] = {kPrefYearFlag,         kPrefSituations,  kPrefTabsStandard, kPrefTabsGrouped,
                               kPrefTabsPreferences,  kPrefMaxTileMenu, kPrefFontSmaller,  kPrefFontLarger,
                               kPrefMouseSettings};

const char* PrefStateText(int value)
{
    return value == 1 ? "enabled" : "disabled";
}

void PrefConfirm(CMainFrame& frame, const CString& text)
{
    frame.SetError(text, 1, 0, 0, TRUE, TRUE);
}

int PrefTitleNumber(const PrefTitleRun* first, const PrefTitleRun* last, UINT id)
{
    for (const PrefTitleRun* run = first; run != last; ++run)
        if (id >= run->firstId && id <= run->lastId)
            return run->firstNumber + static_cast<int>(id - run->firstId);
    return -1;
}

void PumpPrefPendingMessages()
{
    QCoreApplication::processEvents();
}

bool PrefWheelIsPagePerNotch(UINT action)
{
    UINT value = 0;
    SystemParametersInfo(action, 0, &value, 0);
    return static_cast<int>(value) == -1;
}

void RunPrefToggle(CMainFrame& frame, const PrefToggleRow& row)
{
    CFrameSettings& global = FrameSettings();
    if (row.id == 38290 && global.bFloat && global.bPaneMsgBar)
    {
        frame.SetError("Unable to disable the message bar for Panes if the Float option is enabled", 0, 0, 0, TRUE,
                       TRUE);
        return;
    }
    const int old = row.get();
    const int value = row.byteFlag ? (old ? 0 : 1) : (old == 1 ? 0 : 1);
    row.set(value);
    CVantrelPreferences::SetInt(row.key, value, TRUE);
    if (row.follow == PrefFollowUp::RepaintList)
        frame.RefreshActiveList(0);
    PrefConfirm(frame, CString::Formatted(row.format, PrefStateText(value)));
    switch (row.follow)
    {
    case PrefFollowUp::RefreshMainWindowList:
        if (frame.m_iFrameKind == 1)
            frame.RefreshActiveList(2);
        break;
    case PrefFollowUp::Captions:
        frame.ApplyPaneStyle(TRUE, FALSE, FALSE);
        break;
    case PrefFollowUp::Floating:
        frame.ApplyPaneStyle(FALSE, TRUE, FALSE);
        break;
    case PrefFollowUp::MessageBars:
        frame.ApplyPaneStyle(FALSE, FALSE, TRUE);
        break;
    default:
        break;
    }
}

void UpdatePrefToggle(const PrefToggleRow& row, CCmdUI& ui)
{
    const CFrameSettings& global = FrameSettings();
    BOOL enabled = TRUE;
    if (row.id == 38270)
        enabled = global.bGrippers && global.bPaneMsgBar;
    else if (row.id == 38290)
        enabled = !(global.bFloat && global.bPaneMsgBar);
    ui.Enable(enabled);
    ui.SetCheck(row.get() == 1 ? 1 : 0);
}

void RunPrefInclusion(CMainFrame& frame, const PrefInclusionRow& row)
{
    BOOL& flag = FrameSettings().*row.member;
    flag = flag == 1 ? 0 : 1;
    CVantrelPreferences::SetInt(row.key, flag, TRUE);
    PrefConfirm(frame, CString("Tab Previews and session history will ") + (flag ? "" : "NOT ") + row.words);
}

void SetAllPrefInclusions(CMainFrame& frame, BOOL on)
{
    for (const PrefInclusionRow& row : kPrefInclusionRows)
    {
        FrameSettings().*row.member = on;
        CVantrelPreferences::SetInt(row.key, on, TRUE);
    }
    PrefConfirm(frame, on ? "Tab Previews and session history will include all interfaces"
                          : "Tab Previews and session history disabled!");
}

bool AllPrefInclusionsAre(BOOL value)
{
    return std::all_of(std::begin(kPrefInclusionRows), std::end(kPrefInclusionRows),
                       [value](const PrefInclusionRow& row) { return FrameSettings().*row.member == value; });
}

void RunPrefChoice(CMainFrame& frame, const PrefChoiceRow& row)
{
    CFrameSettings& global = FrameSettings();
    const int value = row.value;
    switch (row.choice)
    {
    case PrefChoice::ReportMode:
    {
        static const char* const names[] = {"Basic", "Intermediate", "Advanced"};
        CMainFrame::SetReportMode(value);
        CVantrelPreferences::SetInt("ReportMode", value, TRUE);
        PrefConfirm(frame, CString("Report visibility set to ") + names[value]);
        break;
    }
    case PrefChoice::ResizeMode:
        frame.SetResizeMode(value);
        break;
    case PrefChoice::MsgBarDetail:
        global.nMsgBarDetail = value;
        CVantrelPreferences::SetInt("MsgBarDetail", value, TRUE);
        PrefConfirm(frame, value == 1 ? "Message bar detail set to Verbose" : "Message bar detail set to Default");
        break;
    case PrefChoice::HeadingType:
        CVantrelPreferences::SetInt("HeadingType", value, TRUE);
        frame.SetHeadingType(value);
        break;
    case PrefChoice::Indent:
        global.nIndent = value;
        CVantrelPreferences::SetInt("Indent", value, TRUE);
        frame.SetTreeIndent(LargeTreeIndent(value));
        break;
    case PrefChoice::TreeWidthTenths:
        global.dTreeWidth = value / 10.0;
        frame.SetTreeIndent(LargeTreeIndent(global.nIndent));
        break;
    case PrefChoice::MaxJoin:
        frame.SetTabbedMaxJoin(value);
        break;
    case PrefChoice::MaxTile:
        frame.SetTabbedMaxTile(value);
        break;
    case PrefChoice::MaxWidth:
        frame.SetMaxColumnWidth(value);
        break;
    case PrefChoice::WheelVertical:
        frame.SetMouseWheelSpeed(value, FALSE);
        break;
    case PrefChoice::WheelHorizontal:
        frame.SetMouseWheelSpeed(value, TRUE);
        break;
    case PrefChoice::PaneHeight:
        frame.SetMinPaneHeight(value, FALSE);
        break;
    case PrefChoice::Retain:
        frame.SetRetainScreenshots(value);
        break;
    case PrefChoice::PreviewSize:
        frame.SetPreviewSize(value);
        break;
    }
}

void UpdatePrefChoice(CMainFrame& frame, const PrefChoiceRow& row, CCmdUI& ui)
{
    const CFrameSettings& global = FrameSettings();
    const CString valueText = CString::Formatted("%d", row.value);
    BOOL enabled = TRUE;
    bool checked = false;
    switch (row.choice)
    {
    case PrefChoice::ReportMode:
        checked = CMainFrame::GetReportMode() == row.value;
        break;
    case PrefChoice::ResizeMode:
        enabled = global.bResizeModeAvailable;
        checked = CVantrelResizer::GetResizeMode() == row.value;
        break;
    case PrefChoice::MsgBarDetail:
        checked = global.nMsgBarDetail == row.value;
        break;
    case PrefChoice::HeadingType:
        checked = frame.m_settings.nHeadingType == row.value;
        break;
    case PrefChoice::Indent:
        checked = global.nIndent == row.value;
        break;
    case PrefChoice::TreeWidthTenths:
        checked = global.dTreeWidth == row.value / 10.0;
        break;
    case PrefChoice::MaxJoin:
        checked = g_strTabbedMaxJoin == valueText;
        break;
    case PrefChoice::MaxTile:
        checked = g_strTabbedMaxTile == valueText;
        break;
    case PrefChoice::MaxWidth:
        checked = global.nMaxWidth == row.value;
        break;
    case PrefChoice::WheelVertical:
        enabled = !PrefWheelIsPagePerNotch(SPI_GETWHEELSCROLLLINES) &&
                  CVantrelPreferences::GetInt("MouseWheelAuto", 1) == 0;
        checked = enabled && global.nMouseWheel == row.value;
        break;
    case PrefChoice::WheelHorizontal:
        enabled = !PrefWheelIsPagePerNotch(SPI_GETWHEELSCROLLCHARS) &&
                  CVantrelPreferences::GetInt("MouseWheelAutoH", 1) == 0;
        checked = enabled && global.nMouseWheelHorz == row.value;
        break;
    case PrefChoice::PaneHeight:
        checked = ReadMinPaneHeight() == row.value;
        break;
    case PrefChoice::Retain:
        checked = global.nRetain == row.value;
        break;
    case PrefChoice::PreviewSize:
        checked = global.nPreviewSize == row.value;
        break;
    }
    ui.Enable(enabled);
    ui.SetCheck(checked ? 1 : 0);
}

void RunPrefSituations(CMainFrame& frame)
{
    CFrameSettingsBlock& settings = frame.m_settings;
    if (frame.m_iFrameKind == 1)
    {
        settings.bAppSituations = settings.bAppSituations ? FALSE : TRUE;
        settings.bSituations = settings.bAppSituations;
        CVantrelPreferences::SetInt("SituationsMode", settings.bAppSituations, TRUE);
        PrefConfirm(frame, CString("Situations ") + PrefStateText(settings.bAppSituations));
        return;
    }
    settings.bSituations = settings.bSituations ? FALSE : TRUE;
    frame.ShowGraphSituations(settings.bSituations);
    PrefConfirm(frame, CString("Situations (in this Data Viewer) ") + PrefStateText(settings.bSituations));
}

void RunPrefTabbedStyle(CMainFrame& frame, int style)
{
    frame.SetTabbedMDIMode(style);
    PrefConfirm(frame, style == 2 ? "MDI Tabbed Style set to Grouped" : "MDI Tabbed Style set to Standard");
    if (style != 1)
        return;
    if (frame.m_iFrameKind == 1)
        for (CMainFrame* viewer : LiveDataViewerFrames())
            viewer->SetTabbedMDIMode(1);
    PumpPrefPendingMessages();
    BOOL maximized = FALSE;
    if (frame.HasTabs())
        if (CVantrelMDIChildWndEx* child = frame.GetActiveChild(&maximized))
        {
            child->RestoreMaximizedWindows();
            PumpPrefPendingMessages();
        }
}

void RunPrefFontStep(CMainFrame& frame, bool larger)
{
    CWnd* focus = CWnd::GetFocus();
    const HWND focusWindow = focus ? focus->GetSafeHwnd() : nullptr;
    CVantrelFont* normal = CVantrelPreferences::GetFont();
    CVantrelFont* bold = CVantrelPreferences::GetBoldFont();
    CVantrelFont* fixed = CVantrelPreferences::GetFixedFont();
    const auto step = [&frame, larger](CVantrelFont* font)
    {
        if (font)
            larger ? font->IncreaseSize(&frame) : font->DecreaseSize(&frame);
    };
    if (fixed && bold && fixed->m_nPointSize == bold->m_nPointSize)
        step(fixed);
    step(bold);
    step(normal);
    if (!normal)
        return;
    frame.ApplyFontToAllFrames(normal);
    frame.m_pFont = normal;
    PrefConfirm(frame, CString::Formatted(larger ? "Font size increased to %d" : "Font size decreased to %d",
                                          normal->m_nPointSize));
    if (IsWindow(focusWindow))
        ::SetFocus(focusWindow);
}

void RunPrefMouseSettings(CMainFrame& frame)
{
    DWORD exitCode = 0;
    if (RunProcess("explorer.exe", {"ms-settings:mousetouchpad"}, CString(), SW_SHOWNORMAL, &exitCode))
    {
        frame.SetError("You can modify mouse-wheel scroll speed in Windows settings or use the 2x-10x modifiers to "
                       "increase it within Vantrel only.",
                       4, 0, 0, TRUE, TRUE);
        return;
    }
    frame.SetError(CString::Formatted("Command failed (%lu): explorer.exe ms-settings:mousetouchpad",
                                      static_cast<unsigned long>(GetLastError())),
                   0, 0, 0, TRUE, TRUE);
}

void ShowPrefMaxTileMenu(CMainFrame& frame)
{
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return;
    for (int count = 2; count <= 6; ++count)
        menu.AppendMenu(MF_STRING, 37886 + static_cast<UINT>(count - 2), CString::Formatted("%d", count).GetString());
    POINT cursor{};
    GetCursorPos(&cursor);
    TrackContextMenu(&menu, &frame, cursor.x, cursor.y, FALSE, FALSE);
}

CVantrelFont* PrefFrameFont(CMainFrame& frame)
{
    return frame.m_pFont ? frame.m_pFont : CVantrelPreferences::GetFont();
}

// The commands of no table: run or update one; FALSE for an id that is none of them.
BOOL DispatchPrefSingle(CMainFrame& frame, UINT id, CCmdUI* ui)
{
    CFrameSettingsBlock& settings = frame.m_settings;
    switch (id)
    {
    case kPrefYearFlag:
        if (ui)
            ui->SetCheck(settings.bTitleFormatYY == 1 ? 1 : 0);
        else
            frame.SetGraphTitleFormat(-1);
        return TRUE;
    case kPrefSituations:
        if (ui)
            ui->SetCheck((frame.m_iFrameKind == 1 ? settings.bAppSituations : settings.bSituations) ? 1 : 0);
        else
            RunPrefSituations(frame);
        return TRUE;
    case kPrefTabsStandard:
    case kPrefTabsGrouped:
    {
        const int style = id == kPrefTabsGrouped ? 2 : 1;
        if (ui)
        {
            const int current = CMainFrame::GetTabbedMDIMode() == 1 ? 1 : 2;
            ui->Enable(current != style);
            ui->SetCheck(current == style ? 1 : 0);
        }
        else
            RunPrefTabbedStyle(frame, style);
        return TRUE;
    }
    case kPrefTabsPreferences:
        if (!ui)
        {
            VANTREL_LOG("CMainFrame::OnMDITabbedPreferences", LOG_DEBUG, "CMainFrame::OnMDITabbedPreferences");
            frame.OpenPreferencesSheet(kPrefTabsPreferencesPage, TRUE);
        }
        return TRUE;
    case kPrefMaxTileMenu:
        if (!ui)
            ShowPrefMaxTileMenu(frame);
        return TRUE;
    case kPrefFontSmaller:
    case kPrefFontLarger:
        if (ui)
        {
            CVantrelFont* font = PrefFrameFont(frame);
            ui->Enable(font && (id == kPrefFontSmaller ? font->m_nPointSize > kFontMinPoints
                                                       : font->m_nPointSize < kFontMaxPoints));
        }
        else
            RunPrefFontStep(frame, id == kPrefFontLarger);
        return TRUE;
    case kPrefMouseSettings:
        if (!ui)
            RunPrefMouseSettings(frame);
        return TRUE;
    default:
        return FALSE;
    }
}
} // namespace

std::vector<CMainFrame*> LiveDataViewerFrames()
{
    std::vector<CMainFrame*> frames;
    for (CWnd* window : platform::TopLevelWindows())
        if (auto* frame = dynamic_cast<CMainFrame*>(window);
            frame && frame->m_iFrameKind == 0 && frame->IsValidFrame() && IsWindow(frame->GetSafeHwnd()))
            frames.push_back(frame);
    // The viewers' numbers follow the order they were opened in.
    std::stable_sort(frames.begin(), frames.end(),
                     [](const CMainFrame* left, const CMainFrame* right)
                     { return left->m_nFrameNumber < right->m_nFrameNumber; });
    return frames;
}

BOOL DispatchPreferenceCommand(CMainFrame& frame, UINT id, CCmdUI* ui, BOOL probe)
{
    for (const PrefToggleRow& row : kPrefToggleRows)
        if (row.id == id)
        {
            if (!probe)
                ui ? UpdatePrefToggle(row, *ui) : RunPrefToggle(frame, row);
            return TRUE;
        }
    for (const PrefInclusionRow& row : kPrefInclusionRows)
        if (row.id == id)
        {
            if (probe)
                return TRUE;
            if (ui)
            {
                ui->Enable(TRUE);
                ui->SetCheck(FrameSettings().*row.member == 1 ? 1 : 0);
            }
            else
                RunPrefInclusion(frame, row);
            return TRUE;
        }
    if (id == kPrefIncludeAll || id == kPrefIncludeNone)
    {
        if (!probe)
        {
            if (ui)
                ui->SetCheck(AllPrefInclusionsAre(id == kPrefIncludeAll ? 1 : 0) ? 1 : 0);
            else
                SetAllPrefInclusions(frame, id == kPrefIncludeAll ? TRUE : FALSE);
        }
        return TRUE;
    }
    for (const PrefChoiceRow& row : kPrefChoiceRows)
        if (row.id == id)
        {
            if (!probe)
                ui ? UpdatePrefChoice(frame, row, *ui) : RunPrefChoice(frame, row);
            return TRUE;
        }
    if (const int number = PrefTitleNumber(std::begin(kPrefReportTitleRuns), std::end(kPrefReportTitleRuns), id);
        number > 0)
    {
        if (probe)
            return TRUE;
        if (ui)
            ui->SetCheck(frame.m_settings.nJobTitleFormat == number ? 1 : 0);
        else
            frame.SetJobTitleFormat(number);
        return TRUE;
    }
    if (const int number = PrefTitleNumber(std::begin(kPrefGraphTitleRuns), std::end(kPrefGraphTitleRuns), id);
        number > 0)
    {
        if (probe)
            return TRUE;
        const int kind = frame.m_settings.nGraphKind;
        if (ui)
        {
            ui->Enable(kind != -1);
            ui->SetCheck(kind >= 0 && kind <= 2 && frame.m_settings.nGraphTitleFormat[kind] == number ? 1 : 0);
        }
        else
            frame.SetGraphTitleFormat(number);
        return TRUE;
    }
    if (probe)
        return std::find(std::begin(kPrefSingleIds), std::end(kPrefSingleIds), id) != std::end(kPrefSingleIds);
    return DispatchPrefSingle(frame, id, ui);
}

void CMainFrame::SetGraphTitleMarginAll(int choice)
{
    std::vector<CVantrelMDIChildWndEx*> children;
    GetChildWnds(&children);
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (auto* view = dynamic_cast<IChildFrameView*>((*child)->GetFrameView(FrameViewRole::GraphView)))
            view->SetViewTitleMargin(choice);
}

void CMainFrame::ShowGraphSituations(BOOL bShow)
{
    std::vector<CVantrelMDIChildWndEx*> children;
    GetChildWnds(&children);
    for (CVantrelMDIChildWndEx* child : children)
        if (auto* view = dynamic_cast<IChildFrameView*>(child->GetFrameView(FrameViewRole::GraphView)))
            view->ShowSituations(bShow);
}
