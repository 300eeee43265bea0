#pragma once
// The command ids of the graph views, shared with the resource library's menus,
// accelerators and toolbars.
#include "Win32Types.h"

// The bitmap that paints lines of frame kind 3.
inline constexpr UINT IDB_GRAPH_LINE_PATTERN = 391;

// Menus of the graph views.
inline constexpr UINT IDR_GRAPH_CONTEXT_MENU = 4940;
inline constexpr UINT IDR_TRACE_GRAPH_CONTEXT_MENU = 5076;
inline constexpr UINT IDR_GRAPH_COMPONENT_MENU = 5228;
inline constexpr UINT IDR_GRAPH_BARS_MENU = 6358;
inline constexpr UINT IDR_GRAPH_LEGEND_MENU = 6359;

// Saving a graph's definition.
inline constexpr UINT ID_GRAPH_SAVE_DEFINITION = 32977;

// Bars per page and the bars default.
inline constexpr UINT ID_GRAPH_BARS_1 = 33744;
inline constexpr UINT ID_GRAPH_BARS_10 = 33122;
inline constexpr UINT ID_GRAPH_BARS_20 = 37930;
inline constexpr UINT ID_GRAPH_BARS_25 = 33123;
inline constexpr UINT ID_GRAPH_BARS_50 = 33124;
inline constexpr UINT ID_GRAPH_BARS_75 = 33125;
inline constexpr UINT ID_GRAPH_BARS_100 = 33126;
inline constexpr UINT ID_GRAPH_BARS_200 = 33127;
inline constexpr UINT ID_GRAPH_BARS_288 = 37926;
inline constexpr UINT ID_GRAPH_BARS_300 = 33128;
inline constexpr UINT ID_GRAPH_BARS_1000 = 37191;
inline constexpr UINT ID_GRAPH_BARS_5000 = 37192;
inline constexpr UINT ID_GRAPH_BARS_DEFAULT_TYPE = 33129;
inline constexpr UINT ID_GRAPH_BARS_DEFAULT = 37920;
inline constexpr UINT ID_GRAPH_BARS_MENU = 37929;

// Class-wide option groups.
inline constexpr UINT ID_GRAPH_BORDER_100 = 38004;
inline constexpr UINT ID_GRAPH_BORDER_1000 = 38041;
inline constexpr UINT ID_GRAPH_PIE_STYLE_0 = 37229;
inline constexpr UINT ID_GRAPH_SELECTION_WIDTH_2 = 37994;
inline constexpr UINT ID_GRAPH_SELECTION_WIDTH_10 = 38002;
inline constexpr UINT ID_GRAPH_SITUATIONS_WIDTH_100 = 37989;
inline constexpr UINT ID_GRAPH_SITUATIONS_WIDTH_25 = 37991;
inline constexpr UINT ID_GRAPH_WIDGET_SIZE_5 = 38008;
inline constexpr UINT ID_GRAPH_WIDGET_SIZE_12 = 38011;
inline constexpr UINT ID_GRAPH_WIDGET_SIZE_20 = 38043;

// On/off settings.
inline constexpr UINT ID_GRAPH_AUTO_SCALING = 37975;
inline constexpr UINT ID_GRAPH_PATTERNS = 37976;
inline constexpr UINT ID_GRAPH_WIDGETS = 37978;
inline constexpr UINT ID_GRAPH_TABLE_POSITION = 38046;
inline constexpr UINT ID_GRAPH_CONTRAST_SITUATIONS = 37982;
inline constexpr UINT ID_GRAPH_SITUATIONS_MULTIPLES = 37984;
inline constexpr UINT ID_GRAPH_X_AXIS = 38038;
inline constexpr UINT ID_GRAPH_Y2_AXIS = 38039;

// Graph type and format.
inline constexpr UINT ID_GRAPH_TYPE_DEFAULT = 33351;
inline constexpr UINT ID_GRAPH_TYPE_VBAR = 33352;
inline constexpr UINT ID_GRAPH_TYPE_STRATAHBAR = 33353;
inline constexpr UINT ID_GRAPH_TYPE_HBAR = 33354;
inline constexpr UINT ID_GRAPH_TYPE_PIE = 33743;
inline constexpr UINT ID_GRAPH_TYPE_AREA = 33361;
inline constexpr UINT ID_GRAPH_TYPE_STACKVBAR = 33355;
inline constexpr UINT ID_GRAPH_TYPE_STACKHBAR = 33356;
inline constexpr UINT ID_GRAPH_TYPE_LINE = 33360;
inline constexpr UINT ID_GRAPH_TYPE_GANTT = 33463;
inline constexpr UINT ID_GRAPH_PIE_OF_SELECTION = 33746;
inline constexpr UINT ID_GRAPH_TOGGLE_FORMAT = 37152;
inline constexpr UINT ID_GRAPH_NORMALIZE = 33198;
inline constexpr UINT ID_GRAPH_VAR_WIDTH = 33199;
inline constexpr UINT ID_GRAPH_WAITS = 33349;
inline constexpr UINT ID_GRAPH_JOB_FILTER_ALL = 33524;
inline constexpr UINT ID_GRAPH_JOB_FILTER_SELECTED = 33525;
inline constexpr UINT ID_GRAPH_JOB_FILTER_PROMPT = 32993;

// Scales and the Y2 threshold.
inline constexpr UINT ID_GRAPH_Y1_SCALE_0_1 = 33108;
inline constexpr UINT ID_GRAPH_Y1_SCALE_0_25 = 33109;
inline constexpr UINT ID_GRAPH_Y1_SCALE_0_5 = 33110;
inline constexpr UINT ID_GRAPH_Y1_SCALE_0_75 = 33111;
inline constexpr UINT ID_GRAPH_Y1_SCALE_RESET = 33112;
inline constexpr UINT ID_GRAPH_Y1_SCALE_1_5 = 33115;
inline constexpr UINT ID_GRAPH_Y1_SCALE_2 = 33117;
inline constexpr UINT ID_GRAPH_Y1_SCALE_0_01 = 33130;
inline constexpr UINT ID_GRAPH_Y2_SCALE_0_01 = 33163;
inline constexpr UINT ID_GRAPH_Y2_SCALE_0_1 = 33164;
inline constexpr UINT ID_GRAPH_Y2_SCALE_2 = 33169;
inline constexpr UINT ID_GRAPH_Y2_SCALE_RESET = 33170;
inline constexpr UINT ID_GRAPH_Y2_MAX_25 = 37293;
inline constexpr UINT ID_GRAPH_Y2_MAX_150 = 37296;
inline constexpr UINT ID_GRAPH_Y2_THRESHOLD_0_1 = 33664;
inline constexpr UINT ID_GRAPH_Y2_THRESHOLD_0_5 = 33666;
inline constexpr UINT ID_GRAPH_Y2_THRESHOLD_NONE = 33673;
inline constexpr UINT ID_GRAPH_STACKED_LIMIT_5 = 38257;
inline constexpr UINT ID_GRAPH_STACKED_LIMIT_25 = 38263;

// Fonts and margins.
inline constexpr UINT ID_GRAPH_FONT_6 = 38016;
inline constexpr UINT ID_GRAPH_FONT_15 = 38023;
inline constexpr UINT ID_GRAPH_FONT_AUTO = 38044;

// Selection, context menu and property commands.
inline constexpr UINT ID_GRAPH_SELECT_SHOWN = 37749;
inline constexpr UINT ID_GRAPH_COPY = 57634;
inline constexpr UINT ID_GRAPH_QUICK_VIEW = 32848;
inline constexpr UINT ID_GRAPH_REPORT_SQL = 32851;
inline constexpr UINT ID_GRAPH_ODBC = 32845;
inline constexpr UINT ID_GRAPH_COLLECTION = 32860;
inline constexpr UINT ID_GRAPH_DEFINITION_GENERAL = 32978;
inline constexpr UINT ID_GRAPH_DEFINITION_X = 33149;
inline constexpr UINT ID_GRAPH_DEFINITION_Y1 = 33074;
inline constexpr UINT ID_GRAPH_DEFINITION_Y2 = 33073;
inline constexpr UINT ID_GRAPH_DEFINITION_FLYOVER = 32982;
inline constexpr UINT ID_GRAPH_NOT_YET = 37305;
inline constexpr UINT ID_GRAPH_LEGEND_SHOW = 33121;

// The legend.
inline constexpr UINT ID_GRAPH_LEGEND_TOGGLE = 33133;
inline constexpr UINT ID_GRAPH_LEGEND_FREEZE = 37923;
inline constexpr UINT ID_GRAPH_LEGEND_MENU = 37933;
inline constexpr UINT ID_GRAPH_LEGEND_WIDTH_10 = 37935;
inline constexpr UINT ID_GRAPH_LEGEND_WIDTH_40 = 37941;

// Jobs of the selected bars.
inline constexpr UINT ID_GRAPH_END_JOBS = 37299;
inline constexpr UINT ID_GRAPH_END_JOBS_IMMEDIATE = 37085;
inline constexpr UINT ID_GRAPH_ACTIVE_JOB = 37303;
inline constexpr UINT ID_GRAPH_JOB_LOG = 33070;

// Time-range grouping.
inline constexpr UINT ID_GRAPH_TIME_RANGE_MENU = 33219;
inline constexpr UINT ID_GRAPH_TIME_RANGE_FIRST = 57100;
inline constexpr UINT ID_GRAPH_TIME_RANGE_HOUR = 57113;
inline constexpr UINT ID_GRAPH_TIME_RANGE_DEFAULT = 57120;

// Reports from a graph.
inline constexpr UINT ID_GRAPH_REPORT_FIRST = 40000;
inline constexpr UINT ID_GRAPH_REPORT_LAST = 56999;
inline constexpr UINT ID_GRAPH_OPEN_TABLE_NEW_VIEWER = 33836;
inline constexpr UINT ID_GRAPH_OPEN_GRAPH_NEW_VIEWER = 33837;
inline constexpr UINT ID_GRAPH_OPEN_TABLE_VIEWER = 36100;
inline constexpr UINT ID_GRAPH_OPEN_GRAPH_VIEWER = 36200;
inline constexpr UINT ID_GRAPH_PREVIOUS_COLLECTION = 37571;
inline constexpr UINT ID_GRAPH_NEXT_COLLECTION = 37572;
inline constexpr UINT ID_GRAPH_CHANGE_COLLECTION = 33316;

// Panes and views.
inline constexpr UINT ID_GRAPH_VIEW_SQL = 33191;
// Shows or hides the data viewer's Alternate Views pane.
inline constexpr UINT ID_GRAPH_ALTERNATE_VIEWS = 33187;
inline constexpr UINT ID_GRAPH_DATA_TABLE = 33239;
inline constexpr UINT ID_GRAPH_DATA_TABLE_ONLY = 37863;
inline constexpr UINT ID_GRAPH_CHANGE_PARAMETERS = 33276;

// Compare mode.
inline constexpr UINT ID_GRAPH_SYNC_SCROLL = 33380;
inline constexpr UINT ID_GRAPH_SYNC_Y1 = 33381;
inline constexpr UINT ID_GRAPH_SYNC_Y2 = 37892;
