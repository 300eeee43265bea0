#pragma once
// The simple option commands of the graph views as one table: each id with the value it
// stores, where the value lives, the preference it writes, the confirmation text and what
// follows. The report graph view and the CSV graph view both read it.
#include "CString.h"
#include "GraphSettings.h"

#include <vector>

enum class GraphOptionGroup
{
    BarsPerPage,
    BarsDefault,
    BorderLimit,
    PieStyle,
    SelectionWidth,
    SituationsWidth,
    WidgetSize,
    Toggle,
};

// Where a value lives.
enum class GraphOptionTarget
{
    GraphDefinition,
    ClassWide,
    View,
};

enum class GraphPreferenceKind
{
    None,
    Integer,
    Text,
};

enum class GraphOptionFollowUp
{
    None,
    ApplyOptions,
    RepageThenApply,
};

// The settings an on/off command flips.
enum class GraphToggle
{
    AutoScaling,
    Patterns,
    Widgets,
    TablePosition,
    ContrastSituations,
    SituationsMultiples,
    XAxis,
    Y2Axis,
};

struct CGraphOptionCommand
{
    UINT id;
    GraphOptionGroup group;
    // The group's value, or the GraphToggle of an on/off command.
    int value;
    GraphOptionTarget target;
    const char* key;
    GraphPreferenceKind kind;
    // The confirmation: text, the value (or "enabled"/"disabled"), then the suffix.
    const char* text;
    const char* suffix;
    GraphOptionFollowUp followUp;
};

const std::vector<CGraphOptionCommand>& GraphOptionCommands();
// The row of the id, null when the id is no option command.
const CGraphOptionCommand* FindGraphOptionCommand(UINT id);
// The confirmation of the row for the value stored (an on/off value is 0 or 1).
CString GraphOptionText(const CGraphOptionCommand& command, int value);

// The flag an on/off command flips: one of the class-wide settings or the view's patterns,
// X-axis or Y2-axis flag; null for an axis flag the view does not have.
int* GraphToggleFlag(GraphToggle toggle, CGraphViewSettings& settings, int& patterns, int* xAxis, int* y2Axis);
