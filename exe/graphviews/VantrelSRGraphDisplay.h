#pragma once
// The plot of one graph: the kit's display with the program's bars, stacks, strata and
// Gantt bars, and the marks of time breaks, the data list's table position and situations.
#include "GraphDisplayFactory.h"
#include "GraphLabelHost.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class CVantrelSRGraphDisplay : public CGraphDisplayBase
{
public:
    // Report graphs: the manager's page and the view's data list.
    CVantrelSRGraphDisplay(CVantrelGraphDefinition* definition, IGraphDisplayData* data, IGraphLabelHost* view);
    // CSV graphs: no manager, no data list.
    CVantrelSRGraphDisplay(CVantrelGraphDefinition* definition, IGraphLabelHost* csvView);
    ~CVantrelSRGraphDisplay() override;

    void ClearIntervals() override;
    void AddInterval(const CString& text, std::int64_t lengthMicroseconds) override;
    bool IntervalsAscending() const override;
    void AddTimeBreak(double index) override;
    void AddSituation(const CString& key, const CSituationRecord& record) override;
    void SetGanttRange(double minimum, double maximum) override;
    void SetTablePosition(int first, int last) override;

    bool FindSituation(const CString& key, CSituationRecord& record) const;
    void ComputeSpan();
    std::int64_t GetSpan() const { return m_i64Span; }

    void DrawForeground() override;
    void DrawLabels() override;
    // The scale labels of a display standing alone (in a compound display its axes carry them).
    void DrawClassicLabels() override;
    void DrawYXLabels() override;
    void DrawStrataLabels() override;
    // The Y and X scales of the last pass as drawn: the zoom states a zoom starts from.
    const CScale& GetZoomStateX() const { return m_zoomStateX; }
    const CScale& GetZoomStateY() const { return m_zoomStateY; }
    void DrawVBarData() override;
    void DrawStrataVBarData() override;
    void DrawStrataHBarData() override;
    void DrawStackHBarData() override;
    void DrawStackVBarData() override;
    void DrawGanttData() override;
    virtual void DrawStackVBarsEven();
    virtual void DrawStackVBarsByTime();
    void DrawAreaData() override;
    // Stacked charts take their value scale from the partial sums.
    void PrepareDisplay() override;
    void PrepareStackedScale() override;
    void DrawPieSlices() override;
    void DrawPieLabels() override;
    // A pie label's text by the style's label mode.
    static CString PieLabelText(int mode, const CString& text, double value, double percent);
    // The labels of the pie's slices of 1 % or more: text, anchor, side sector and direction.
    struct PieLabelPlace
    {
        CString text;
        CPoint position;
        int sector = 0;
        double degrees = 0;
    };
    std::vector<PieLabelPlace> PieLabelPlaces() const;
    void DrawMixedData() override;
    virtual void DrawMixedByTime();
    virtual void DrawMixedEven();

    // Fills and frames.
    void FillPoly(POINT* points, int count, SRGraphStyle* style, int fillKind = 0) override;
    void FillRgn(CRgn* region, SRGraphStyle* style, int extra = 0, int fillKind = 0) override;
    void FramePoly(POINT* points, int count, SRGraphStyle* style, int frameKind = 0) override;
    CPen* GetCustomPenStyle(CPen*& pen) override;
    virtual void FillHatchedRect(CRgn* region, SRGraphStyle* style, int extra, int fillKind, int left, int top,
                                 int right, int bottom);
    // The fill kind in the primary numbering: 0 none, 1 automatic, 2 solid, 3 to 5
    // gradients, 6 bitmap, 7 image file, 8 and above hatched.
    static int FillKindOf(const SRGraphStyle* style, int fillKind);
    // The pattern of a group: its Y1 field's, else the group + 1.
    int PatternOfGroup(int group) const;
    static constexpr int kHighlightPenStyle = 65538;
    // The colour sets of scale and pie labels: the first, and the second when the display asks.
    static constexpr int kFirstColourSet = 144;
    static constexpr int kSecondColourSet = 160;

    int GetGroupLabelFontSize() const { return m_iGroupLabelFontSize; }
    int GetSituationsPerBar() const { return m_iSituationsPerBar; }
    BOOL GetContrastSituations() const { return m_bContrastSituations; }
    BOOL GetUseHatchings() const { return m_bUseHatchings; }
    double GetTablePosFirst() const { return m_dTablePosFirst; }
    double GetTablePosLast() const { return m_dTablePosLast; }
    int GetDrawRow() const { return m_iDrawRow; }
    const std::vector<CString>& GetIntervalTexts() const { return m_arrIntervalText; }
    // Indexes the last builds skipped because the interval arrays did not hold them.
    int GetSkippedIndexCount() const { return m_nSkippedIndexes; }

    // A GraphFontSize text as a point size: "Auto" and texts that give no positive number are 11.
    static int FontSizeFromText(const CString& text);

protected:
    bool IsGantt() const;
    bool TableShown();
    // Value origin and pixels per value unit of the value scale.
    double Origin() const;
    double PixelsPerUnit(bool vertical) const;
    double BarSize(double slot, bool horizontal) const;
    bool DepthVariant(std::initializer_list<int> majors) const;
    // The plot after the depth shift of the depth variants among the majors; option is DrawBar's.
    CRect DepthPlot(std::initializer_list<int> majors, int& option) const;
    SRGraphStyle* ItemStyle(int index, int group);
    // The interval length or text at an index, false (logged once per build) when outside.
    bool IntervalAt(int index, CString& text, std::int64_t& length);
    void MarkLine(CPoint from, CPoint to, SRGraphStyle& style);
    void DrawSituationMark(const CSituationRecord& record, int left, int right, int bottom, int index, bool even);
    int HorizontalRow(int index) const;
    // False, with the empty graph drawn, without data or with a value scale of 0 to 0.
    bool HasValuesToDraw();
    // An interval's columns from the plot's left in the span of ComputeSpan; a start
    // inside the previous bar (previousRight, INT_MIN for none) moves past its right.
    bool IntervalColumns(int index, int width, int& previousRight, int& left, int& right);
    struct PieSlice
    {
        int group = 0;
        int index = 0;
        double value = 0;
        double start = 0;
        double end = 0;
        int explode = 0;
        double dx = 0;
        double dy = 0;
    };
    struct PieGeometry
    {
        double r = 0;
        double ry = 0;
        double d = 0;
        int cx = 0;
        int cy = 0;
        double total = 0;
        std::vector<PieSlice> slices;
    };
    // Radius, tilt, depth, centre and the slices of the scope (labels take no tilt but
    // on subtype 13).
    PieGeometry PieLayout(bool forLabels) const;
    // The zero line inside a range across 0, else the plot bottom.
    int AreaBaseLine() const;
    // One item of a mixed series: a line from the previous point with its marker, or a bar.
    void MixedPoint(int group, int index, CPoint point, CPoint& previous, bool& first, const CRect& bar, bool marker);

    // The value block for the chart: logarithmic, date scale for the majors given, the
    // program's date scale, else decimal; made again when the kept one is of another kind.
    SRGraphLabelBlock* ValueLabelBlock(std::initializer_list<int> dateMajors, bool programDates);
    // A block's font, colour set, side, tick size and list, ends, scope and orientation.
    void SetUpLabelBlock(SRGraphLabelBlock* block, bool index, CPoint start, CPoint end, double tickFactor,
                         int fontSize);
    // The value block's range from the value scale (0 to 100 for a percent axis, step 5
    // without a resolution of its own).
    void SetUpValueRange(SRGraphLabelBlock* block, bool percentAxis, double resolution);
    int LabelDepth(bool vertical) const;
    // Whether an item of the scope holds a value other than 0.
    bool HasNonZeroItem() const;
    // The value block along the plot bottom for a pass: drawn in pass 1; in pass 0 laid
    // out, the plot bottom moved up for it and the sides in by its over- and undershoot.
    void ValuesAlongBottom(SRGraphLabelBlock* block, int pass, int depth, bool percentAxis, bool drawn);
    // Draws the block's labels, or only lays out its tick positions when not drawn.
    void FinishLabels(SRGraphLabelBlock* block, bool drawn);

    CPen* StyledPen(SRGraphStyle* style, int group, int kind) override;
    void StyledLineDone(int kind) override;
    void FillArea(CRect rect, SRGraphStyle* style, int kind, CRgn* region);
    CPen* HighlightPen();

private:
    void ReadPreferences(bool fullConstructor);

    int m_iDrawRow = -1;
    CVantrelGraphDefinition* m_pDefinition = nullptr;
    IGraphDisplayData* m_pDataManager = nullptr;
    IGraphLabelHost* m_pGraphView = nullptr;
    IGraphLabelHost* m_pCSVGraphView = nullptr;
    CString m_strSpanFirst;
    CString m_strSpanLast;
    std::int64_t m_i64Span = 0;
    std::vector<CString> m_arrIntervalText;
    std::vector<std::int64_t> m_arrIntervalLength;
    std::map<double, bool> m_mapTimeBreaks;
    std::map<CString, CSituationRecord> m_mapSituations;
    std::map<CString, std::unique_ptr<CPen>> m_gdiCache;
    std::unique_ptr<CPen> m_customPen;
    BOOL m_bImageCached = FALSE;
    CString m_strCachedImage;
    double m_dTablePosFirst = -1.0;
    double m_dTablePosLast = -1.0;
    int m_iRowOffset = 0;
    SRGraphStyle m_styleTimeBreak;
    SRGraphStyle m_styleTablePos;
    SRGraphStyle m_styleSituation;
    double m_dGanttMin = 0;
    double m_dGanttMax = 0;
    BOOL m_bHasSituations = FALSE;
    BOOL m_bContrastSituations = FALSE;
    int m_iSituationsPerBar = 1;
    BOOL m_bUseHatchings = FALSE;
    int m_iGroupLabelFontSize = 11;
    int m_iValueLabelFontSize = 11;
    int m_iMarkWidth = 0;
    int m_nSkippedIndexes = 0;
    bool m_bSkipLogged = false;
    CScale m_zoomStateX;
    CScale m_zoomStateY;
};
