#pragma once
// The resizer's arithmetic, apart from any window: the scale from the font size and the
// resize mode, the grid of rows and column breaks, the clamping of the client size and
// the new rectangle of one control.
#include "CRect.h"
#include "CString.h"

struct CResizeControl;

inline constexpr int kResizeColumnBreaks = 19;

struct ResizeGrid
{
    double m_dRows = 35;
    double m_dColumns = 10;
    double m_dListRows = 0;
    double m_dScale = 1;
    double m_dRowFraction = 0;
    double m_dColumnFraction = 0;
    double m_dColumnBreak[kResizeColumnBreaks] = {};
};

// Where one control goes in the deferred batch: position, size and SetWindowPos flags.
struct ResizePlacement
{
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    UINT flags = 0;
};

class ResizeLayout
{
public:
    static constexpr int kDefaultMinPct = 20;
    static constexpr int kDefaultCompactPct = 33;
    static constexpr int kDefaultStandardPct = 50;
    static constexpr int kFrameMinWidth = 750;

    // A percentage preference; values outside 2 … 99 give the default.
    static int ParsePercent(const CString& text, int defaultValue);
    // The integer scale for a font point size and a resize mode (0 … 4).
    static int ComputeScale(int pointSize, int resizeMode, bool frameLayout, int minPct, int compactPct,
                            int standardPct);
    // The previous scale as remembered before a change: truncated, 5 outside 0 … 5.
    static double PreviousScale(double scale);

    // Multiplies rows and list rows by the scale and sets the fractions and breaks;
    // false (nothing changed) when the grid has no columns.
    static bool SetUpGrid(ResizeGrid& grid, double scale);
    // 0 for the fraction 0, k for break k, -1 for any other value.
    static int ColumnOf(double fraction, const ResizeGrid& grid);
    static int ColumnSpan(double left, double right, const ResizeGrid& grid);
    // The given row, or the row the top fraction falls in when the row is -1.
    static int RowOf(double top, double row, const ResizeGrid& grid);

    // The client rectangle limited to the maximum, else raised to a positive minimum.
    static CRect ClampClient(const CRect& client, int minWidth, int minHeight, int maxWidth, int maxHeight);
    // Frames and panes: at least 750 wide and the reference height, at most about twice
    // the reference size.
    static CRect ClampFrameClient(const CRect& client, int referenceWidth, int referenceHeight, int pointSize);

    // The size change a layout applies when the scale changed since the last one.
    static void ApplyScaleChange(int fontPoints, int originalFontPoints, bool firstLayoutPending, double previousScale,
                                 double newScale, const CRect& client, int& dx, int& dy, bool& restoreSnapshotRects);

    // The control's edges moved by its fractions of dx and dy; false when the control
    // need not be moved. Stores the new rectangle as current otherwise.
    static bool MoveEdges(CResizeControl& control, int dx, int dy, bool restoreSnapshotRects);
    // The placement of a control whose edges MoveEdges has moved.
    static ResizePlacement Place(CResizeControl& control, const CRect& client, bool restoreSnapshotRects, bool visible);
};
