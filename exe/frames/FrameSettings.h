#pragma once
// The frame settings: the process-wide display and copy values that every main frame
// loads from the preferences, the members each frame keeps of them, and the load itself
// as one function that reports which pane values changed.
#include "CString.h"

// One value for the whole program; every frame that loads writes it.
struct CFrameSettings
{
    int nIcons = 0;
    int nIndent = 0;
    double dTreeWidth = 0.2;
    int nMsgBarDetail = 0;
    BOOL bPreviews = TRUE;
    int nPreviewSize = 25;
    int nRetain = 100;
    BOOL bIncludeGraphs = TRUE;
    BOOL bIncludeTables = TRUE;
    BOOL bIncludeComponentViews = TRUE;
    BOOL bIncludeSheets = TRUE;
    BOOL bIncludeFrames = FALSE;
    BOOL bIncludeWizards = FALSE;
    BOOL bIncludeDialogs = FALSE;
    BOOL bThousands = TRUE;
    BOOL bGradients = TRUE;
    bool bShowColumnMenu = true;
    BOOL bDblClkStack = FALSE;
    int nMaxWidth = 75;
    BOOL bApplyHeadingToMW = FALSE;
    BOOL bExportAll = TRUE;
    BOOL bCopyCSV = FALSE;
    BOOL bCopyQuotes = TRUE;
    BOOL bCopyHeadings = TRUE;
    BOOL bCopyMultilines = TRUE;
    BOOL bCopyAll = FALSE;
    BOOL bCopyTree = TRUE;
    BOOL bCopyVisible = TRUE;
    BOOL bHideGUITips = FALSE;
    BOOL bHideStatusBarTips = FALSE;
    // Pane captions, message bars and floating start as on, so the first load applies them.
    bool bGrippers = true;
    bool bPaneMsgBar = true;
    bool bFloat = true;
    int nMinPaneHeight = 200;
    int nPaneHeight = 200;
    int nPaneMsgBarOffset = 16;
    BOOL bResizeModeAvailable = TRUE;
    int nMouseWheel = 1;
    int nMouseWheelHorz = 1;
};
CFrameSettings& FrameSettings();

// What each frame keeps of the settings.
struct CFrameSettingsBlock
{
    int nHeadingType = 2;
    CString strJobTitleFormat;
    CString strGraphTitleFormat;
    CString strGraphRankingsTitleFormat;
    CString strGraphSelectionTitleFormat;
    int nJobTitleFormat = -1;
    // Title-format numbers of overview (0), ranking (1) and selection-over-time (2) graphs.
    int nGraphTitleFormat[3] = {-1, -1, -1};
    int nGraphKind = -1;
    BOOL bTitleFormatYY = TRUE;
    BOOL bAppSituations = TRUE;
    BOOL bSituations = TRUE;
};

// Which pane values the last load changed.
struct FramePaneChanges
{
    bool captions = false;
    bool floating = false;
    bool msgBars = false;
    bool height = false;
};

// Loads every setting of the block into the frame's members and the process-wide values.
FramePaneChanges LoadFrameSettings(CFrameSettingsBlock& frame, CFrameSettings& global);

// The default pane height in pixels at 96 DPI: a height outside 100 to 1000 (a hand-edited
// preference, a text that is no number) is the default 200.
int BoundMinPaneHeight(int height);
// The stored "MinPaneHeight", bounded.
int ReadMinPaneHeight();

// The preference keys of the graph title formats by graph kind: the key the graph views
// read and the key the next load reads.
const char* GraphTitleFormatKey(int kind);
const char* GraphTitleFormatLoadKey(int kind);

// Confirmation words of the settings.
CString HeadingTypeName(int kind);
CString ResizeModeName(int mode);
CString GraphKindName(int kind);
// The tree indent in pixels and its name: large, else by the Indent setting.
int TreeIndentPixels(BOOL large, int indent, CString& name);
// Whether the Indent setting asks for the large indent (auto: on a high-resolution screen).
BOOL LargeTreeIndent(int indent);
// The tree-width fraction as the shortest text that reads back as the same number.
CString FormatTreeWidth(double fraction);
