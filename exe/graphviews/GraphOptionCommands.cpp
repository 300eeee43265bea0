#include "GraphOptionCommands.h"

#include "NumberText.h"

#include <algorithm>

namespace
{
using G = GraphOptionGroup;
using T = GraphOptionTarget;
using P = GraphPreferenceKind;
using F = GraphOptionFollowUp;

constexpr const char* kBars = "Bars per page set to ";
constexpr const char* kBorder = "Border limit set to ";
constexpr const char* kPie = "Pie graph style set to ";
constexpr const char* kSelection = "Selection border width set to ";
constexpr const char* kSituations = "Situations width set to ";
constexpr const char* kWidget = "Set Y2-axis widget size to ";

CGraphOptionCommand Bars(UINT id, int value)
{
    return {id, G::BarsPerPage, value, T::GraphDefinition, nullptr, P::None, kBars, "", F::RepageThenApply};
}
CGraphOptionCommand Border(UINT id, int value)
{
    return {id, G::BorderLimit, value, T::ClassWide, "BorderMax", P::Integer, kBorder, " bars", F::ApplyOptions};
}
CGraphOptionCommand Pie(UINT id, int value)
{
    return {id, G::PieStyle, value, T::GraphDefinition, nullptr, P::None, kPie, "", F::ApplyOptions};
}
CGraphOptionCommand Selection(UINT id, int value)
{
    return {id, G::SelectionWidth, value, T::ClassWide, "SelectionWidth", P::Integer, kSelection, "", F::ApplyOptions};
}
CGraphOptionCommand Situations(UINT id, int value)
{
    return {id, G::SituationsWidth, value, T::ClassWide, "SituationsWidth", P::Integer, kSituations, "",
            F::ApplyOptions};
}
CGraphOptionCommand Widget(UINT id, int value)
{
    return {id, G::WidgetSize, value, T::ClassWide, "WidgetSize", P::Text, kWidget, "", F::ApplyOptions};
}
CGraphOptionCommand Toggle(UINT id, GraphToggle toggle, T target, const char* key, const char* text)
{
    return {id, G::Toggle, static_cast<int>(toggle), target, key, key ? P::Integer : P::None, text, "",
            F::ApplyOptions};
}
} // namespace

const std::vector<CGraphOptionCommand>& GraphOptionCommands()
{
    static const std::vector<CGraphOptionCommand> table = {
        Bars(33744, 1), Bars(33122, 10), Bars(37930, 20), Bars(33123, 25), Bars(33124, 50), Bars(33125, 75),
        Bars(33126, 100), Bars(33127, 200), Bars(37926, 288), Bars(33128, 300), Bars(37191, 1000),
        Bars(37192, 5000), Bars(33129, -1),
        // The horizontal key and text are taken for horizontal graphs.
        {37920, G::BarsDefault, 0, T::View, "BarsPerPageVert", P::Text, "Set Vertical bars default value to ", "",
         F::None},
        Border(38004, 100), Border(38005, 150), Border(38006, 200), Border(38007, 300), Border(38040, 500),
        Border(38041, 1000),
        Pie(37229, 0), Pie(37230, 1), Pie(37231, 2), Pie(37232, 3), Pie(37233, 4), Pie(37235, 5), Pie(37234, 6),
        Pie(37236, 7),
        Selection(37994, 2), Selection(37995, 3), Selection(37996, 4), Selection(37997, 5), Selection(37998, 6),
        Selection(37999, 7), Selection(38000, 8), Selection(38001, 9), Selection(38002, 10),
        Situations(37991, 25), Situations(37990, 50), Situations(37989, 100),
        Widget(38008, 5), Widget(38009, 7), Widget(38010, 10), Widget(38011, 12), Widget(38012, 15),
        Widget(38043, 20),
        Toggle(37975, GraphToggle::AutoScaling, T::ClassWide, "AutoScaling", "Set Y1-axis automatic scaling to "),
        Toggle(37976, GraphToggle::Patterns, T::View, "UseHatchings", "Set Y1-axis patterns to "),
        Toggle(37978, GraphToggle::Widgets, T::ClassWide, "EnableWidgets", "Set Y2-axis widgets to "),
        Toggle(38046, GraphToggle::TablePosition, T::ClassWide, "ShowTablePos", "Show table position "),
        Toggle(37982, GraphToggle::ContrastSituations, T::ClassWide, "ContrastSituations", "Contrast situations "),
        Toggle(37984, GraphToggle::SituationsMultiples, T::ClassWide, "SituationsMultiples",
               "Situations multiples "),
        Toggle(38038, GraphToggle::XAxis, T::View, nullptr, "X-axis "),
        Toggle(38039, GraphToggle::Y2Axis, T::View, nullptr, "Y2-axis "),
    };
    return table;
}

const CGraphOptionCommand* FindGraphOptionCommand(UINT id)
{
    const auto& table = GraphOptionCommands();
    const auto found = std::find_if(table.begin(), table.end(), [id](const CGraphOptionCommand& c) { return c.id == id; });
    return found == table.end() ? nullptr : &*found;
}

CString GraphOptionText(const CGraphOptionCommand& command, int value)
{
    const CString shown = command.group == GraphOptionGroup::Toggle ? CString(value ? "enabled" : "disabled")
                                                                    : IntToString(value);
    return CString(command.text) + shown + command.suffix;
}

int* GraphToggleFlag(GraphToggle toggle, CGraphViewSettings& settings, int& patterns, int* xAxis, int* y2Axis)
{
    switch (toggle)
    {
    case GraphToggle::AutoScaling:
        return &settings.bAutoScaling;
    case GraphToggle::Patterns:
        return &patterns;
    case GraphToggle::Widgets:
        return &settings.bEnableWidgets;
    case GraphToggle::TablePosition:
        return &settings.bShowTablePos;
    case GraphToggle::ContrastSituations:
        return &settings.bContrastSituations;
    case GraphToggle::SituationsMultiples:
        return &settings.bSituationsMultiples;
    case GraphToggle::XAxis:
        return xAxis;
    case GraphToggle::Y2Axis:
        return y2Axis;
    }
    return nullptr;
}
