#pragma once
// The display's drawing routines, one virtual per chart family, dispatched by the chart
// type code. The kit draws lines (major 1, subtype 1), horizontal bars (subtype 2), the
// classic and YX axis frames with their labels and flat pies itself; the other
// families are for derived displays and draw nothing here.
//
// Lines go through the polyline form of the styled line: while the line form is the
// kit's own, a run of segments is drawn with one pen; a display that replaces the line
// form gets it called for every segment instead.
#include "SRGDisplayBase.h"
#include "SRGLineDecimator.h"

#include <vector>

struct SRGSortEntry
{
    double value = 0;
    int group = 0;
    int index = 0;
};

class SRGraphDisplay : public SRGDisplayBase
{
public:
    SRGraphDisplay();
    ~SRGraphDisplay() override;

    void DrawForeground() override;
    void AdjustRect() override;
    void DrawData() override;
    void DrawAxis() override;
    void DrawLabels() override;

    // Styled lines; kind 0 takes the style's line kind.
    virtual void DrawStyledLine(CPoint from, CPoint to, SRGraphStyle* style, int group, int kind = 0);
    virtual void DrawStyledPolyline(const POINT* points, int count, SRGraphStyle* style, int group, int kind = 0);
    virtual CPen* GetCustomPenStyle(CPen*& pen);
    // Whether polylines and the plot's frame, drawn with a plain one-pixel pen, go
    // straight into the image's scan lines (the same pixels as the painter's; on by
    // default).
    void SetDirectLines(BOOL on) { m_bDirectLines = on; }
    BOOL GetDirectLines() const { return m_bDirectLines; }
    // The threads that lay the lines out beside the drawing (the kit's own by default);
    // null lays each line out in one pass as it is drawn. The pictures are the same.
    void SetLineWorkers(SRGLineWorkers* workers);
    // Polylines the last drawing set straight into the image.
    int GetDirectLineCount() const { return m_nDirectLines; }

    // The families.
    virtual void PrepareClassicScale() { PrepareDisplay(); }
    virtual void PrepareStackedScale() { PrepareDisplay(); }
    virtual void DrawLineData();
    virtual void DrawHBarData();
    virtual void DrawVBarData() {}
    virtual void DrawStrataVBarData() {}
    virtual void DrawStrataHBarData() {}
    virtual void DrawStrataAreaData() {}
    virtual void DrawStackHBarData() {}
    virtual void DrawStackVBarData() {}
    virtual void DrawGanttData() {}
    virtual void DrawAreaData() {}
    virtual void DrawMixedData() {}
    virtual void DrawPieSlices();
    virtual void DrawPieLabels() {}
    virtual void DrawClassicAxis();
    virtual void DrawClassicLabels();
    virtual void DrawYXAxis();
    // The plot's frame with tick marks on its left and bottom edges, each edge's when shown.
    void DrawFrameAndTicks(const std::vector<int>& leftTicks, bool left, const std::vector<int>& bottomTicks,
                           bool bottom);
    virtual void DrawYXLabels();
    virtual void DrawStrataLabels() {}
    virtual void DrawStageAxis() {}
    virtual void DrawIsoClassicAxis() {}
    virtual void DrawWebAxis() {}
    virtual void DrawScatterAxis() {}
    virtual void DrawPolarAxis() {}
    virtual void DrawCustomAxis() {}

    // Comparators: ascending keeps the order of equal values.
    static void SortAscending(std::vector<SRGSortEntry>& entries);
    static void SortDescending(std::vector<SRGSortEntry>& entries);
    static bool ComparePointsByY(const POINT& a, const POINT& b) { return a.y < b.y; }

    // The layout of a group's line in the plot as last drawn.
    SRGLineLayout LineLayout(int group) const;

protected:
    // The pen of a line kind, or null for no line; StyledLineDone follows every line drawn
    // with a pen of it.
    virtual CPen* StyledPen(SRGraphStyle* style, int group, int kind);
    virtual void StyledLineDone(int) {}
    // Lays both label blocks out in two passes, moving the plot's edges (the classic
    // chart: indexes along the bottom, values on the left; YX exchanges them).
    void LayoutLabels(bool exchanged);

private:
    // Whether DrawData draws lines.
    bool DrawsLines() const;
    // Starts laying the lines out on the kit's workers once the plot's edges are final,
    // while the labels and axes are drawn; DrawLineData takes the layouts that match.
    void StartLines();
    SRGLineDecimator& Decimator(int group);
    // One per group, so that a repaint of unchanged lines lays none of them out again;
    // each stays where it is while its layout runs.
    std::vector<std::unique_ptr<SRGLineDecimator>> m_decimators;
    BOOL m_bDirectLines = TRUE;
    int m_nDirectLines = 0;
    bool m_bProbing = false;
    bool m_bKitLineForm = false;
    int m_nLineFormChecked = 0;
    CPen m_customPen;
    // The plot as the last drawing left it: the lines start out on it before the labels
    // have set this drawing's, and start again if that differs.
    CRect m_rcLastPlot;
    SRGLineWorkers* m_pWorkers = &SRGLineWorkers::Shared();
    // The trace of the polyline DrawLineData hands to DrawStyledPolyline, if any.
    const std::vector<SRGLineRaster::Span>* m_pTraced = nullptr;
    const POINT* m_pTracedPoints = nullptr;
};
