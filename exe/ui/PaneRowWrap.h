#pragma once
// A pane's rows of controls wrapped to the pane's width, apart from any window: a row's
// controls that do not fit move, in order, to a line of their own below it, and the rows
// below move down by the lines added above them.
#include <vector>

struct PaneRowItem
{
    // The control's rectangle as its template places it, in pixels.
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int row = 1;
    bool visible = true;
    // A label that stays on the line of the control after it.
    bool withNext = false;
};

struct PaneRowMove
{
    int dx = 0;
    int dy = 0;
};

struct PaneRowWrapping
{
    // One move per item, in the items' order.
    std::vector<PaneRowMove> moves;
    // Lines added to all rows.
    int addedLines = 0;
    // The lowest bottom of a visible item once moved, and the space kept below it.
    int bottom = 0;
    int rowGap = 0;
};

class PaneRowWrap
{
public:
    // Visible controls of a row form units (a label with its control, controls sharing a
    // place); a unit that would pass width less the left margin starts a new line at the
    // margin, unless it is the line's first. A hidden control moves with the unit whose
    // place it shares, else with the nearest unit left of it.
    static PaneRowWrapping Wrap(const std::vector<PaneRowItem>& items, int width);
    // The distance between two template rows: from the rows' tops, else one item high
    // and a gap.
    static int RowPitch(const std::vector<PaneRowItem>& items);
};
