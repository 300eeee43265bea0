#pragma once
// The display model: the plot rectangle, the value scales (full and zoom), the scope
// as asked and as resolved, the chart type code (major type in the top byte, subtype in
// the next), the style flags, range values, sizes, colours and the label settings; and
// the drawing pass that prepares the scales, lays the labels out, then draws axis and
// data through the routines of SRGraphDisplay.
#include "CScale.h"
#include "SRGraphLabelBlock.h"
#include "SRGraphTitle.h"

#include <memory>
#include <vector>

// Display style flags.
constexpr DWORD SRG_DS_LOG = 0x00000001;
constexpr DWORD SRG_DS_POINTS = 0x00000002;
constexpr DWORD SRG_DS_FIXED_RANGE = 0x00000004;
constexpr DWORD SRG_DS_EXTEND_RANGE = 0x00000008;
constexpr DWORD SRG_DS_ITEM_RANGES = 0x00000010;
constexpr DWORD SRG_DS_DATA_FIRST = 0x00000020;
constexpr DWORD SRG_DS_NO_AXIS = 0x00000040;
constexpr DWORD SRG_DS_NO_ADJUST = 0x00000080;
constexpr DWORD SRG_DS_HIDE_INDEX_LABELS = 0x00000100;
constexpr DWORD SRG_DS_HIDE_VALUE_LABELS = 0x00000200;
constexpr DWORD SRG_DS_HIDE_INDEX_TICKS = 0x00000400;
constexpr DWORD SRG_DS_HIDE_VALUE_TICKS = 0x00000800;
constexpr DWORD SRG_DS_FILL_PLOT = 0x00001000;
constexpr DWORD SRG_DS_NO_SORT = 0x00002000;
constexpr DWORD SRG_DS_SECOND_INDEX_COLORS = 0x00004000;
constexpr DWORD SRG_DS_SECOND_VALUE_COLORS = 0x00008000;
constexpr DWORD SRG_DS_DISPLAY_SCOPE = 0x00010000;
constexpr DWORD SRG_DS_KEEP_ORIENTATION = 0x00020000;

class SRGDisplayBase : public SRGraphTitle
{
public:
    SRGDisplayBase();
    ~SRGDisplayBase() override;

    // Chart type code.
    void SetChartType(int major, int subtype);
    // The kit's graph style number: major 1 with that subtype.
    void SetGraphStyle(int subtype) { SetChartType(1, subtype); }
    int GetChartMajor() const { return static_cast<int>((m_dwChartType >> 24) & 0xFF); }
    int GetChartSubtype() const { return static_cast<int>((m_dwChartType >> 16) & 0xFF); }
    DWORD GetChartType() const { return m_dwChartType; }

    DWORD GetDisplayStyle() const { return m_dwDisplayStyle; }
    void SetDisplayStyle(DWORD flags) { m_dwDisplayStyle = flags; }
    bool HasStyle(DWORD flag) const { return (m_dwDisplayStyle & flag) != 0; }
    void ModifyDisplayStyle(DWORD remove, DWORD add) { m_dwDisplayStyle = (m_dwDisplayStyle & ~remove) | add; }

    // A fixed value range: the range values replace the data's.
    void SetFixedRange(double minimum, double maximum);
    void SetMinRangeY(double value) { m_dMinRangeY = value; }
    void SetMaxRangeY(double value) { m_dMaxRangeY = value; }
    void SetMinRangeX(double value) { m_dMinRangeX = value; }
    void SetMaxRangeX(double value) { m_dMaxRangeX = value; }
    double GetMinRangeY() const { return m_dMinRangeY; }
    double GetMaxRangeY() const { return m_dMaxRangeY; }
    double GetMinRangeX() const { return m_dMinRangeX; }
    double GetMaxRangeX() const { return m_dMaxRangeX; }

    // Scales: the full ones the preparation computes and the zoom ones a zoom sets.
    const CScale& GetScaleY() const { return m_scaleY; }
    const CScale& GetScaleX() const { return m_scaleX; }
    void SetScaleY(const CScale& scale) { m_scaleY = scale; }
    void SetScaleX(const CScale& scale) { m_scaleX = scale; }
    const CScale& GetZoomScaleX() const { return m_zoomX; }
    const CScale& GetZoomScaleY() const { return m_zoomY; }
    void SetZoomScaleX(const CScale& scale) { m_zoomX = scale; }
    void SetZoomScaleY(const CScale& scale) { m_zoomY = scale; }
    void SetUnZoomX(BOOL unzoomed) { m_bUnZoomX = unzoomed; }
    void SetUnZoomY(BOOL unzoomed) { m_bUnZoomY = unzoomed; }
    BOOL GetUnZoomX() const { return m_bUnZoomX; }
    BOOL GetUnZoomY() const { return m_bUnZoomY; }
    // The value scale in force: the zoom scale when one is set, else the full one.
    const CScale& ValueScale() const { return m_zoomY.IsEmpty() ? m_scaleY : m_zoomY; }

    // Resolved scope after PrepareScope.
    int GetMinGroup() const { return m_nMinGroup; }
    int GetMaxGroup() const { return m_nMaxGroup; }
    int GetMinIndex() const { return m_nMinIndex; }
    int GetMaxIndex() const { return m_nMaxIndex; }
    int GetGroupCount() const { return m_nMaxGroup - m_nMinGroup + 1; }
    int GetIndexCount() const { return m_nMaxIndex - m_nMinIndex + 1; }
    // A new scope: the next drawing prepares the display again.
    void SetDisplayScope(double minIndex, double maxIndex, double minGroup, double maxGroup);
    void SetPrepared(BOOL prepared) { m_bPrepared = prepared; }
    BOOL IsPrepared() const { return m_bPrepared; }

    CRect GetPlotRect() const { return m_rcPlot; }
    void SetPlotRect(const CRect& rect) { m_rcPlot = rect; }
    void SetDisplayRect(const CRect& rect, BOOL redraw = TRUE);

    // Sizes and colours.
    void SetDepth(int points) { m_nDepth = points; }
    int GetDepth() const { return m_nDepth; }
    void SetBarSize(int points) { m_nBarSize = points; }
    int GetBarSize() const { return m_nBarSize; }
    void SetPieTilt(int degrees) { m_nTilt = degrees; }
    int GetPieTilt() const { return m_nTilt; }
    void SetBackgroundColor(COLORREF color) { m_crBackground = color; }
    COLORREF GetBackgroundColor() const { return m_crBackground; }
    void SetFramePen(int style, int width, COLORREF color);
    void SetTickSize(int size) { m_nTickSize = size; }
    int GetTickSize() const { return m_nTickSize; }
    // Labels are drawn when the setting's upper four bits are not 0.
    void SetLabelSetting(int setting) { m_nLabelSetting = setting; }
    int GetLabelSetting() const { return m_nLabelSetting; }
    void SetResolutionX(double step) { m_dResolutionX = step; }
    void SetResolutionY(double step) { m_dResolutionY = step; }
    double GetResolutionX() const { return m_dResolutionX; }
    double GetResolutionY() const { return m_dResolutionY; }
    void SetFormatX(const CString& format) { m_strFormatX = format; }
    const CString& GetFormatX() const { return m_strFormatX; }
    void SetAxisMark(int mark) { m_nAxisMark = mark; }
    int GetAxisMark() const { return m_nAxisMark; }
    std::vector<int>& IndexTicks() { return m_indexTicks; }
    std::vector<int>& ValueTicks() { return m_valueTicks; }
    SRGraphLabelBlock* GetIndexBlock() const { return m_indexBlock.get(); }
    SRGraphLabelBlock* GetValueBlock() const { return m_valueBlock.get(); }
    // Inside a compound display the axes carry the scales: the display lays out and
    // draws no labels of its own, keeps the plot it is given and draws the ticks of the
    // axes' lists on its left and bottom edges (null: none there).
    void SetAxesLabelled(const std::vector<int>* leftTicks, const std::vector<int>* bottomTicks);
    bool AxesLabelled() const { return m_bAxesLabelled; }

    // The preparation: scope, scales (PrepareDisplay) and their adjustment.
    virtual void PrepareScope();
    virtual void PrepareDisplay();
    // Widens an empty range (minimum = maximum = v) to v - 1, v + 1. A scale of the data
    // alone (no range given, not logarithmic) moves its maximum above 0 up and its minimum
    // below 0 down to the next multiple of a 1-2-5 step of a tenth of its span.
    virtual void AdjustScale();
    static constexpr int kScaleSteps = 10;
    virtual void AdjustRect();
    void DrawForeground() override;
    virtual void DrawData() = 0;
    virtual void DrawAxis() = 0;
    virtual void DrawLabels() = 0;

    SRGraphComponent* GetDisplayAt(CPoint point) override;
    // The index at a window x (the nearest slot or point); -1 outside the data.
    virtual int IndexAt(int x) const;
    // The axis values at a window point; false without a value axis.
    virtual bool ValuesAt(CPoint point, double& x, double& y) const;
    // Where index i sits: lines put the first and last points on the plot's edges.
    virtual bool PointsOnEdges() const;
    double IndexX(double index) const;

protected:
    // The tick positions the axis frame draws on the plot's left and bottom edges.
    const std::vector<int>& LeftTicks() const;
    const std::vector<int>& BottomTicks() const;
    void SetLabelBlocks(std::unique_ptr<SRGraphLabelBlock> index, std::unique_ptr<SRGraphLabelBlock> value);

    DWORD m_dwChartType = 0;
    DWORD m_dwDisplayStyle = 0;
    double m_dMinRangeX = 0;
    double m_dMaxRangeX = 0;
    double m_dMinRangeY = 0;
    double m_dMaxRangeY = 0;
    CScale m_scaleX;
    CScale m_scaleY;
    CScale m_zoomX;
    CScale m_zoomY;
    BOOL m_bUnZoomX = TRUE;
    BOOL m_bUnZoomY = TRUE;
    int m_nMinGroup = 0;
    int m_nMaxGroup = -1;
    int m_nMinIndex = 0;
    int m_nMaxIndex = -1;
    BOOL m_bPrepared = FALSE;
    CRect m_rcPlot;
    int m_nDepth = SRG_DEFAULT_DEPTH;
    int m_nBarSize = 0;
    int m_nTilt = 30;
    COLORREF m_crBackground = RGB(255, 255, 255);
    int m_nFrameStyle = PS_SOLID;
    int m_nFrameWidth = 1;
    COLORREF m_crFrame = 0;
    int m_nTickSize = 4;
    int m_nLabelSetting = 0x10;
    double m_dResolutionX = 0;
    double m_dResolutionY = 0;
    CString m_strFormatX;
    int m_nAxisMark = 1;
    std::vector<int> m_indexTicks;
    std::vector<int> m_valueTicks;
    std::unique_ptr<SRGraphLabelBlock> m_indexBlock;
    std::unique_ptr<SRGraphLabelBlock> m_valueBlock;
    bool m_bAxesLabelled = false;
    const std::vector<int>* m_pLeftTicks = nullptr;
    const std::vector<int>* m_pBottomTicks = nullptr;
};
