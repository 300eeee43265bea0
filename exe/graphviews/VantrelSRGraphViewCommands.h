#pragma once
// The message-map entries of the graph view's commands and their update rules, one pair
// per id, for the view's own table.
#include "GraphCommandIds.h"
#include "ListCommandIds.h"
#include "MessageMap.h"

#define GRAPH_COMMAND_ENTRY(id, handler)                                                                               \
    ON_COMMAND_RANGE(id, id, handler)                                                                                  \
    ON_UPDATE_COMMAND_UI_RANGE(id, id, OnUpdateGraphCommand)
#define GRAPH_COMMAND_RANGE(first, last, handler)                                                                      \
    ON_COMMAND_RANGE(first, last, handler)                                                                             \
    ON_UPDATE_COMMAND_UI_RANGE(first, last, OnUpdateGraphCommand)

// Value groups and on/off settings.
#define GRAPH_OPTION_ENTRIES()                                                                                         \
    GRAPH_COMMAND_ENTRY(33744, OnGraphOption)                                                                          \
    GRAPH_COMMAND_RANGE(33122, 33129, OnGraphOption)                                                                   \
    GRAPH_COMMAND_ENTRY(37930, OnGraphOption)                                                                          \
    GRAPH_COMMAND_ENTRY(37926, OnGraphOption)                                                                          \
    GRAPH_COMMAND_RANGE(37191, 37192, OnGraphOption)                                                                   \
    GRAPH_COMMAND_ENTRY(37920, OnGraphOption)                                                                          \
    GRAPH_COMMAND_RANGE(38004, 38007, OnGraphOption)                                                                   \
    GRAPH_COMMAND_RANGE(38040, 38041, OnGraphOption)                                                                   \
    GRAPH_COMMAND_RANGE(37229, 37236, OnGraphOption)                                                                   \
    GRAPH_COMMAND_RANGE(37994, 38002, OnGraphOption)                                                                   \
    GRAPH_COMMAND_RANGE(37989, 37991, OnGraphOption)                                                                   \
    GRAPH_COMMAND_RANGE(38008, 38012, OnGraphOption)                                                                   \
    GRAPH_COMMAND_ENTRY(38043, OnGraphOption)                                                                          \
    GRAPH_COMMAND_RANGE(37975, 37976, OnGraphOption)                                                                   \
    GRAPH_COMMAND_ENTRY(37978, OnGraphOption)                                                                          \
    GRAPH_COMMAND_ENTRY(37982, OnGraphOption)                                                                          \
    GRAPH_COMMAND_ENTRY(37984, OnGraphOption)                                                                          \
    GRAPH_COMMAND_ENTRY(38046, OnGraphOption)                                                                          \
    GRAPH_COMMAND_RANGE(38038, 38039, OnGraphOption)

// Graph type, format, scales, threshold, stacked limit and job filter.
#define GRAPH_TYPE_ENTRIES()                                                                                           \
    GRAPH_COMMAND_RANGE(33351, 33356, OnGraphTypeCommand)                                                              \
    GRAPH_COMMAND_RANGE(33360, 33361, OnGraphTypeCommand)                                                              \
    GRAPH_COMMAND_ENTRY(33463, OnGraphTypeCommand)                                                                     \
    GRAPH_COMMAND_ENTRY(33743, OnGraphTypeCommand)                                                                     \
    GRAPH_COMMAND_ENTRY(33746, OnGraphTypeCommand)                                                                     \
    GRAPH_COMMAND_ENTRY(37152, OnGraphTypeCommand)                                                                     \
    GRAPH_COMMAND_RANGE(33198, 33199, OnGraphTypeCommand)                                                              \
    GRAPH_COMMAND_ENTRY(33349, OnGraphTypeCommand)                                                                     \
    GRAPH_COMMAND_RANGE(33108, 33112, OnGraphScaleCommand)                                                             \
    GRAPH_COMMAND_ENTRY(33115, OnGraphScaleCommand)                                                                    \
    GRAPH_COMMAND_ENTRY(33117, OnGraphScaleCommand)                                                                    \
    GRAPH_COMMAND_ENTRY(33130, OnGraphScaleCommand)                                                                    \
    GRAPH_COMMAND_RANGE(33163, 33170, OnGraphScaleCommand)                                                             \
    GRAPH_COMMAND_RANGE(37293, 37296, OnGraphScaleCommand)                                                             \
    GRAPH_COMMAND_RANGE(33664, 33673, OnGraphScaleCommand)                                                             \
    GRAPH_COMMAND_RANGE(38257, 38263, OnGraphScaleCommand)                                                             \
    GRAPH_COMMAND_RANGE(33524, 33525, OnJobFilterCommand)                                                              \
    GRAPH_COMMAND_ENTRY(32993, OnJobFilterCommand)

// Axis labels, fonts and margins.
#define GRAPH_LABEL_ENTRIES()                                                                                          \
    GRAPH_COMMAND_RANGE(37710, 37712, OnGraphLabelCommand)                                                             \
    GRAPH_COMMAND_RANGE(37776, 37780, OnGraphLabelCommand)                                                             \
    GRAPH_COMMAND_RANGE(37951, 37954, OnGraphLabelCommand)                                                             \
    GRAPH_COMMAND_RANGE(37959, 37968, OnGraphLabelCommand)                                                             \
    GRAPH_COMMAND_RANGE(38047, 38048, OnGraphLabelCommand)                                                             \
    GRAPH_COMMAND_RANGE(38016, 38023, OnGraphLabelCommand)                                                             \
    GRAPH_COMMAND_ENTRY(38044, OnGraphLabelCommand)

// The context menu's own commands and the sheets it opens.
#define GRAPH_MENU_ENTRIES()                                                                                           \
    ON_WM_CONTEXTMENU()                                                                                                \
    ON_WM_MENUSELECT()                                                                                                 \
    ON_COMMAND_RANGE(ID_LIST_SEARCH_WEB_CELL, ID_LIST_SEARCH_KB_HEADING, OnGraphSearchCommand)                         \
    GRAPH_COMMAND_ENTRY(37749, OnGraphMenuCommand)                                                                     \
    GRAPH_COMMAND_ENTRY(57634, OnGraphMenuCommand)                                                                     \
    GRAPH_COMMAND_ENTRY(32978, OnGraphMenuCommand)                                                                     \
    GRAPH_COMMAND_ENTRY(33149, OnGraphMenuCommand)                                                                     \
    GRAPH_COMMAND_RANGE(33073, 33074, OnGraphMenuCommand)                                                              \
    GRAPH_COMMAND_ENTRY(32982, OnGraphMenuCommand)                                                                     \
    GRAPH_COMMAND_ENTRY(32860, OnGraphMenuCommand)                                                                     \
    GRAPH_COMMAND_ENTRY(37305, OnGraphMenuCommand)                                                                     \
    ON_COMMAND_RANGE(32856, 32856, OnRecordPropertiesCommand)                                                          \
    ON_COMMAND_RANGE(32857, 32857, OnRecordPropertiesCommand)                                                          \
    ON_COMMAND_RANGE(32858, 32858, OnRecordPropertiesCommand)                                                          \
    ON_COMMAND_RANGE(32859, 32859, OnRecordPropertiesCommand)                                                          \
    ON_COMMAND_RANGE(32826, 32826, OnRecordPropertiesCommand)                                                          \
    ON_COMMAND_RANGE(32820, 32820, OnRecordPropertiesCommand)                                                          \
    ON_COMMAND_RANGE(32810, 32810, OnRecordPropertiesCommand)                                                          \
    ON_COMMAND_RANGE(32846, 32846, OnRecordPropertiesCommand)                                                          \
    ON_COMMAND_RANGE(32847, 32847, OnRecordPropertiesCommand)                                                          \
    ON_COMMAND_RANGE(32836, 32836, OnRecordPropertiesCommand)                                                          \
    ON_COMMAND_RANGE(32838, 32838, OnRecordPropertiesCommand)                                                          \
    ON_COMMAND_RANGE(32833, 32833, OnRecordPropertiesCommand)                                                          \
    ON_COMMAND_RANGE(32851, 32851, OnRecordPropertiesCommand)                                                          \
    ON_COMMAND_RANGE(32845, 32845, OnRecordPropertiesCommand)                                                          \
    ON_COMMAND_RANGE(32848, 32848, OnRecordPropertiesCommand)                                                          \
    ON_UPDATE_COMMAND_UI_RANGE(32848, 32848, OnUpdateGraphCommand)                                                     \
    ON_UPDATE_COMMAND_UI_RANGE(32896, 32896, OnUpdateGraphCommand)                                                     \
    ON_UPDATE_COMMAND_UI_RANGE(57642, 57642, OnUpdateGraphCommand)                                                     \
    ON_UPDATE_COMMAND_UI_RANGE(32940, 32940, OnUpdateGraphCommand)                                                     \
    ON_UPDATE_COMMAND_UI_RANGE(37001, 37001, OnUpdateGraphCommand)                                                     \
    ON_UPDATE_COMMAND_UI_RANGE(37010, 37012, OnUpdateGraphCommand)                                                     \
    ON_UPDATE_COMMAND_UI_RANGE(37014, 37014, OnUpdateGraphCommand)

// The legend.
#define GRAPH_LEGEND_ENTRIES()                                                                                         \
    GRAPH_COMMAND_ENTRY(33121, OnGraphLegendCommand)                                                                   \
    GRAPH_COMMAND_ENTRY(33133, OnGraphLegendCommand)                                                                   \
    GRAPH_COMMAND_ENTRY(37923, OnGraphLegendCommand)                                                                   \
    GRAPH_COMMAND_ENTRY(37933, OnGraphLegendCommand)                                                                   \
    GRAPH_COMMAND_RANGE(37935, 37941, OnGraphLegendCommand)

// Jobs of the selected bars.
#define GRAPH_JOB_ENTRIES()                                                                                            \
    ON_COMMAND_RANGE(37299, 37299, OnGraphJobCommand)                                                                  \
    ON_COMMAND_RANGE(37085, 37085, OnGraphJobCommand)                                                                  \
    ON_COMMAND_RANGE(37303, 37303, OnGraphJobCommand)                                                                  \
    ON_COMMAND_RANGE(33070, 33070, OnGraphJobCommand)

// Time-range grouping and the bars popup.
#define GRAPH_TIME_RANGE_ENTRIES()                                                                                     \
    ON_COMMAND(33219, OnShowTimeRangeMenu)                                                                             \
    ON_UPDATE_COMMAND_UI_RANGE(33219, 33219, OnUpdateGraphCommand)                                                     \
    ON_COMMAND_RANGE(57100, 57120, OnSetTimeRange)                                                                     \
    ON_COMMAND(37929, OnShowBarsMenu)                                                                                  \
    ON_UPDATE_COMMAND_UI_RANGE(37929, 37929, OnUpdateGraphCommand)

// Reports from a graph.
#define GRAPH_REPORT_ENTRIES()                                                                                         \
    ON_COMMAND_RANGE(40000, 56999, OnOpenDetailReport)                                                                 \
    ON_COMMAND_RANGE(33836, 33837, OnOpenInDataViewer)                                                                 \
    ON_COMMAND_RANGE(36100, 36299, OnOpenInDataViewer)                                                                 \
    GRAPH_COMMAND_RANGE(37571, 37572, OnAdjacentCollection)                                                            \
    ON_COMMAND(33316, OnChangeCollection)                                                                              \
    ON_UPDATE_COMMAND_UI_RANGE(33316, 33316, OnUpdateGraphCommand)

// Panes and views.
#define GRAPH_PANE_ENTRIES()                                                                                           \
    GRAPH_COMMAND_ENTRY(33187, OnGraphPaneCommand)                                                                     \
    GRAPH_COMMAND_ENTRY(33191, OnGraphPaneCommand)                                                                     \
    GRAPH_COMMAND_ENTRY(33239, OnGraphPaneCommand)                                                                     \
    GRAPH_COMMAND_ENTRY(37863, OnGraphPaneCommand)                                                                     \
    ON_COMMAND_RANGE(33276, 33276, OnGraphPaneCommand)                                                                 \
    ON_COMMAND_RANGE(10000, 24999, OnSwitchView)

// Refreshing (F5 through the data viewer's keys) and reconnecting a lost connection (also F10).
#define GRAPH_RECONNECT_ENTRIES()                                                                                      \
    GRAPH_COMMAND_ENTRY(37340, OnRefreshCommand)                                                                       \
    GRAPH_COMMAND_ENTRY(37344, OnRefreshCommand)                                                                       \
    GRAPH_COMMAND_ENTRY(38406, OnReconnectCommand)

// Compare mode.
#define GRAPH_COMPARE_ENTRIES()                                                                                        \
    GRAPH_COMMAND_RANGE(33380, 33381, OnCompareCommand)                                                                \
    GRAPH_COMMAND_ENTRY(37892, OnCompareCommand)

#define GRAPH_VIEW_COMMAND_ENTRIES()                                                                                   \
    GRAPH_OPTION_ENTRIES()                                                                                             \
    GRAPH_TYPE_ENTRIES()                                                                                               \
    GRAPH_LABEL_ENTRIES()                                                                                              \
    GRAPH_MENU_ENTRIES()                                                                                               \
    GRAPH_LEGEND_ENTRIES()                                                                                             \
    GRAPH_JOB_ENTRIES()                                                                                                \
    GRAPH_TIME_RANGE_ENTRIES()                                                                                         \
    GRAPH_REPORT_ENTRIES()                                                                                             \
    GRAPH_PANE_ENTRIES()                                                                                               \
    GRAPH_COMPARE_ENTRIES()                                                                                            \
    GRAPH_RECONNECT_ENTRIES()
