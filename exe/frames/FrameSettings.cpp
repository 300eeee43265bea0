#include "FrameSettings.h"

#include "DrawingObjects.h"
#include "MainFrm.h"
#include "PreferenceDefaults.h"
#include "TitleFormats.h"
#include "VantrelPreferences.h"
#include "VantrelResizer.h"

#include <QtCore/QLocale>
#include <QtCore/QString>

#include <cstdlib>

namespace
{
BOOL ReadFrameSettingFlag(const char* key, int fallback)
{
    return CVantrelPreferences::GetInt(key, fallback);
}

int ReadFrameSettingNumber(const char* key, const char* fallback)
{
    return std::atoi(CVantrelPreferences::GetString(key, fallback).GetString());
}
constexpr int kFrameSettingsPaneHeightLowest = 100;
constexpr int kFrameSettingsPaneHeightHighest = 1000;
constexpr int kFrameSettingsPaneHeightDefault = 200;
} // namespace

int BoundMinPaneHeight(int height)
{
    return height < kFrameSettingsPaneHeightLowest || height > kFrameSettingsPaneHeightHighest
               ? kFrameSettingsPaneHeightDefault
               : height;
}

int ReadMinPaneHeight()
{
    return BoundMinPaneHeight(CVantrelPreferences::GetInt("MinPaneHeight", kFrameSettingsPaneHeightDefault));
}

CFrameSettings& FrameSettings()
{
    static CFrameSettings settings;
    return settings;
}

FramePaneChanges LoadFrameSettings(CFrameSettingsBlock& frame, CFrameSettings& global)
{
    frame.nHeadingType = CVantrelPreferences::GetInt("HeadingType", 2);
    CMainFrame::StoreTabbedMDIMode(CVantrelPreferences::GetInt("TabbedMDIMode", 2));
    global.bResizeModeAvailable = TRUE;
    CMainFrame::SetReportMode(CVantrelPreferences::GetInt("ReportMode", 2));
    global.nIcons = CVantrelPreferences::GetInt("Icons", 0);
    global.nIndent = CVantrelPreferences::GetInt("Indent", 0);
    global.dTreeWidth = std::atof(CVantrelPreferences::GetString("TreeWidth", ".2").GetString());
    frame.bAppSituations = frame.bSituations = CVantrelPreferences::GetInt("SituationsMode", 1);
    CVantrelResizer::SetResizeMode(CVantrelPreferences::GetInt("ResizeMode2", 1));
    CVantrelResizer::SetRedrawRate(CVantrelPreferences::GetInt("RedrawRate", CVantrelResizer::kDefaultRedrawRate));
    CVantrelResizer::SetListMaxShare(
        std::atof(CVantrelPreferences::GetString("ListMaxSize", PreferenceDefaults::kListMaxSize).GetString()) / 100);
    global.nMsgBarDetail = CVantrelPreferences::GetInt("MsgBarDetail", 0);

    frame.strJobTitleFormat = CVantrelPreferences::GetString(
        "JobTitleFormat2", GetTitleFormatText(PreferenceDefaults::kJobTitleFormat));
    const auto graphFormat = [](int kind)
    {
        return CVantrelPreferences::GetString(GraphTitleFormatLoadKey(kind),
                                              GetTitleFormatText(PreferenceDefaults::kGraphTitleFormats[kind]));
    };
    frame.strGraphTitleFormat = graphFormat(0);
    frame.strGraphRankingsTitleFormat = graphFormat(1);
    frame.strGraphSelectionTitleFormat = graphFormat(2);
    frame.bTitleFormatYY = CVantrelPreferences::GetInt("TitleFormatYY", 1);
    frame.nJobTitleFormat = GetTitleFormatCode(frame.strJobTitleFormat);
    frame.nGraphTitleFormat[0] = GetTitleFormatCode(frame.strGraphTitleFormat);
    frame.nGraphTitleFormat[1] = GetTitleFormatCode(frame.strGraphRankingsTitleFormat);
    frame.nGraphTitleFormat[2] = GetTitleFormatCode(frame.strGraphSelectionTitleFormat);
    frame.nGraphKind = -1;

    global.bPreviews = ReadFrameSettingFlag("Previews", 1);
    global.nPreviewSize = ReadFrameSettingNumber("PreviewSize", "25");
    global.nRetain = CVantrelPreferences::GetInt("Retain", 100);
    global.bIncludeGraphs = ReadFrameSettingFlag("IncludeGraphs", 1);
    global.bIncludeTables = ReadFrameSettingFlag("IncludeTables", 1);
    global.bIncludeComponentViews = ReadFrameSettingFlag("IncludeComponentViews", 1);
    global.bIncludeSheets = ReadFrameSettingFlag("IncludeSheets", 1);
    global.bIncludeFrames = ReadFrameSettingFlag("IncludeFrames", 0);
    global.bIncludeWizards = ReadFrameSettingFlag("IncludeWizards", 0);
    global.bIncludeDialogs = ReadFrameSettingFlag("IncludeDialogs", 0);

    global.bThousands = ReadFrameSettingFlag("Thousands", PreferenceDefaults::kThousands);
    global.bGradients = ReadFrameSettingFlag("Gradients", 1);
    global.bShowColumnMenu = CVantrelPreferences::GetInt("ShowColumnMenu", 1) != 0;
    global.bDblClkStack = ReadFrameSettingFlag("DblClkStack", 0);
    global.nMaxWidth = ReadFrameSettingNumber("MaxWidth", PreferenceDefaults::kMaxWidthText);
    global.bApplyHeadingToMW = ReadFrameSettingFlag("ApplyHeadingToMW", 0);
    global.bExportAll = ReadFrameSettingFlag("ExportAll", 1);
    global.bCopyCSV = ReadFrameSettingFlag("CopyCSV2", 0);
    global.bCopyQuotes = ReadFrameSettingFlag("CopyQuotes", PreferenceDefaults::kCopyQuotes);
    global.bCopyHeadings = ReadFrameSettingFlag("CopyHeadings", 1);
    global.bCopyMultilines = ReadFrameSettingFlag("CopyMultilines", PreferenceDefaults::kCopyMultilines);
    global.bCopyAll = ReadFrameSettingFlag("CopyAll", 0);
    global.bCopyTree = ReadFrameSettingFlag("CopyTree", PreferenceDefaults::kCopyTree);
    global.bCopyVisible = ReadFrameSettingFlag("CopyVisible", PreferenceDefaults::kCopyVisible);
    global.bHideGUITips = ReadFrameSettingFlag("HideGUITips", 0);
    global.bHideStatusBarTips = ReadFrameSettingFlag("HideStatusBarTips", 0);

    const bool grippers = CVantrelPreferences::GetInt("Grippers", 0) != 0;
    const bool msgBars = CVantrelPreferences::GetInt("PaneMsgBar", 0) != 0;
    const bool floating = CVantrelPreferences::GetInt("Float", 0) != 0 && grippers && msgBars;
    const int height = ReadMinPaneHeight();
    FramePaneChanges changes;
    changes.captions = grippers != global.bGrippers;
    changes.floating = floating != global.bFloat;
    changes.msgBars = msgBars != global.bPaneMsgBar;
    changes.height = height != global.nPaneHeight;
    global.bGrippers = grippers;
    global.bPaneMsgBar = msgBars;
    global.bFloat = floating;
    global.nMinPaneHeight = height;
    return changes;
}

const char* GraphTitleFormatKey(int kind)
{
    return kind == 0 ? "GraphTitleFormat2" : kind == 1 ? "GraphRankingsTitleFormat" : "GraphSelectionTitleFormat";
}

const char* GraphTitleFormatLoadKey(int kind)
{
    return kind == 0 ? "GraphTitleFormat2" : kind == 1 ? "GraphRankingsTitleFormat2" : "GraphSelectionTitleFormat2";
}

CString HeadingTypeName(int kind)
{
    switch (kind)
    {
    case 1:
        return "Descriptions";
    case 2:
        return "Descriptions (Names)";
    case 3:
        return "Names - Descriptions";
    default:
        return "Names";
    }
}

CString ResizeModeName(int mode)
{
    switch (mode)
    {
    case 0:
        return "Minimally 1%";
    case 2:
        return "Compact";
    case 3:
        return "Standard";
    case 4:
        return "Full";
    default:
        return "Minimally";
    }
}

CString GraphKindName(int kind)
{
    return kind == 1 ? "Ranking" : kind == 2 ? "Selection over time" : "Overview";
}

BOOL LargeTreeIndent(int indent)
{
    // Screens above 167 dots per inch count as high resolution.
    constexpr int kHighDpiAbove = 167;
    return indent == 1 || (indent == 0 && GetScreenDPI() > kHighDpiAbove);
}

int TreeIndentPixels(BOOL large, int indent, CString& name)
{
    if (large)
    {
        name = "large";
        return 35;
    }
    if (indent == 1 || indent == 3)
    {
        name = "tiny";
        return 8;
    }
    name = "small";
    return 19;
}

CString FormatTreeWidth(double fraction)
{
    return CString(QString::number(fraction, 'g', QLocale::FloatingPointShortest));
}
