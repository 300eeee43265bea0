#pragma once
// The root of every part of a graph that draws: its rectangle (in pixels, or in percent
// of the graph's window; -1 edges follow the window), its scope, the drawing steps, and
// the kit's drawing helpers: automatic pens and brushes from 16 colours by group, pens
// kept for the component's life, polygon fills and frames, region frames, bars with
// depth and the line widgets.
//
// The second byte of the style word is the component's kind: 3 for displays.
#include "CObject.h"
#include "CRect.h"
#include "GdiObjects.h"
#include "SRGImageCache.h"
#include "SRGScope.h"
#include "SRGraphStyle.h"

#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

class CDC;

// A widget's outline around a centre line: x from the row's left edge (centre 16), y as the
// offset from the centre, at the legend's size (18 pixels across).
struct SRGWidgetShape
{
    const char* name;
    std::vector<std::pair<double, double>> points;
};
// The polygon outline of the named widget, null for none (SQUARE and CIRCLE2 are drawn as
// a rectangle and an ellipse from (7, -9) to (25, 9)).
const SRGWidgetShape* SRGFindWidgetOutline(const char* name);
class CWnd;
class SRGraph;

constexpr int SRG_KIND_TITLE = 1;
constexpr int SRG_KIND_LABEL = 2;
constexpr int SRG_KIND_DISPLAY = 3;
constexpr int SRG_KIND_COMPOUND = 4;
constexpr int SRG_MEASURE_PIXELS = 0;
constexpr int SRG_MEASURE_PERCENT = 3;
// The kind code of nested compound components.
constexpr int SRG_COMPOUND_CODE = 0xD122;
// DrawBar's option for bars with depth.
constexpr int SRG_BAR_DEPTH = 1536;
// Points of depth that depth variants take off the plot.
constexpr int SRG_DEFAULT_DEPTH = 10;

class SRGraphComponent : public CObject
{
public:
    SRGraphComponent();
    ~SRGraphComponent() override;

    void SetParent(SRGraph* graph) { m_pParent = graph; }
    SRGraph* GetParent() const { return m_pParent; }

    DWORD GetStyleWord() const { return m_dwStyle; }
    void SetStyleWord(DWORD style) { m_dwStyle = style; }
    int GetComponentKind() const { return static_cast<int>((m_dwStyle >> 8) & 0xFF); }
    void SetComponentKind(int kind) { m_dwStyle = (m_dwStyle & ~0xFF00u) | ((static_cast<DWORD>(kind) & 0xFF) << 8); }
    // The kind code of nested compounds (0xD122); 0 for others.
    virtual int GetKindCode() const { return 0; }
    DWORD GetComponentFlags() const { return m_dwFlags; }
    void SetComponentFlags(DWORD flags) { m_dwFlags = flags; }

    void SetMeasurement(int measurement) { m_nMeasurement = measurement; }
    int GetMeasurement() const { return m_nMeasurement; }
    // Edges in the measurement's unit; -1 follows the window's edge.
    void SetRect(double left, double top, double right, double bottom);
    CRect GetDrawRect() const { return m_rcDraw; }
    void SetDrawRect(const CRect& rect) { m_rcDraw = rect; }

    SRGScope GetScope() const { return m_scope; }
    void SetScope(double minIndex, double maxIndex, double minGroup, double maxGroup);
    void SetScope(const SRGScope& scope) { m_scope = scope; }

    // Drawing: Draw stores the context, marks the component as drawing and runs the
    // steps; DrawingUsing stores the context and lays the rectangle out only.
    virtual void Draw(CDC* dc, CWnd* window);
    virtual void DrawingUsing(CDC* dc, CWnd* window);
    virtual void DrawFill() {}
    virtual void DrawBorder() {}
    virtual void DrawForeground() {}
    virtual void DrawShadow() {}
    BOOL IsDrawing() const { return m_bDrawing; }
    CDC* GetDC() const { return m_pDC; }

    static CRect CalcBounds(const POINT* points, int count);
    static double GetLineLength(CPoint from, CPoint to);

    // A pen kept for the component's life, one per style, width and colour.
    CPen* GetPen(int style, int width, COLORREF color);
    // The automatic pen and brush of a group: colour group modulo the colour count.
    CPen* CreateAutoPen(int group, int width, int colors = 16);
    CBrush* CreateAutoBrush(int group, int setting = 0);
    static COLORREF AutoColor(int group, int colors = 16);

    virtual void FillPoly(POINT* points, int count, SRGraphStyle* style, int fillKind = 0);
    virtual void FramePoly(POINT* points, int count, SRGraphStyle* style, int frameKind = 0);
    virtual void FrameRgn(CRgn* region, SRGraphStyle* style);
    virtual void FillRgn(CRgn* region, SRGraphStyle* style, int extra = 0, int fillKind = 0);
    // A bar from its rectangle: filled and framed through FillPoly and FramePoly, its
    // rectangle registered for hit tests; SRG_BAR_DEPTH adds a top and a side face.
    virtual void DrawBar(const CRect& rect, int group, int index, SRGraphStyle* style, int depthOption = 0);
    // The style's widget centred on the point; a dot when the style names none.
    virtual void DrawWiget(CPoint point, SRGraphStyle* style, int group);
    virtual void DrawEmptyGraph() {}
    // The display drawn at the point (this one, or a part of a compound); null for none.
    virtual SRGraphComponent* GetDisplayAt(CPoint) { return nullptr; }
    // The current group, for the automatic fills.
    int GetCurrentGroup() const { return m_nCurrentGroup; }
    void SetCurrentGroup(int group) { m_nCurrentGroup = group; }
    // Device units per point of the device drawn on.
    double GetXScreenToPrinterRatio() const;
    double GetYScreenToPrinterRatio() const;
    // The image that image fills draw, kept until released or the component goes.
    SRGImageCache& GetImageCache() { return m_imageCache; }
    // The last loader of an image file for a fill, after the bitmap readers: the file
    // decoded by its content into the image cache. FALSE leaves the cache empty.
    virtual BOOL LoadCustomImage(const CString& path) { return m_imageCache.LoadFile(path); }

protected:
    SRGraph* m_pParent = nullptr;
    CDC* m_pDC = nullptr;
    CWnd* m_pWnd = nullptr;
    BOOL m_bDrawing = FALSE;
    DWORD m_dwStyle = 0;
    DWORD m_dwFlags = 0;
    int m_nMeasurement = SRG_MEASURE_PIXELS;
    double m_dLeft = -1;
    double m_dTop = -1;
    double m_dRight = -1;
    double m_dBottom = -1;
    CRect m_rcDraw;
    SRGScope m_scope;
    int m_nCurrentGroup = 0;

private:
    std::map<std::tuple<int, int, COLORREF>, std::unique_ptr<CPen>> m_pens;
    CPen m_autoPen;
    CBrush m_autoBrush;
    CBrush m_fillBrush;
    SRGImageCache m_imageCache;
};
