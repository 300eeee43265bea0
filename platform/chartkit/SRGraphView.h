#pragma once
// The view of a graph: paints the graph of its document (or its own), zooms by a
// dragged rubber band (drawn over the graph, not into it, so that taking it away
// leaves no pixel), keeps the zoom records for zooming out, shows flyovers through its
// tip hook after the pointer rests, and saves the graph as a JPEG or BMP file.
#include "CView.h"
#include "SRGZoom.h"
#include "SRGraph.h"

#include <QtGui/QImage>

#include <memory>
#include <vector>

// The flyover timer of the view.
constexpr UINT_PTR SRG_TIP_TIMER = 3860;

class SRGraphView : public CView
{
    DECLARE_DYNAMIC(SRGraphView)
public:
    SRGraphView();
    ~SRGraphView() override;

    // The graph shown: the document's when it is a CGraphDoc, else the view's own.
    virtual SRGraph* GetGraph();
    // Called with the position under the resting pointer; the kit shows nothing itself.
    virtual void OnFlyover(SRGraphPosition* position);

    void SetDragable(BOOL dragable) { m_bDragable = dragable; }
    BOOL GetDragable() const { return m_bDragable; }
    // The rubber band: shown or taken away; its corners follow the mouse.
    void DrawSelection();
    void MouseDrag(CPoint point);
    BOOL IsSelecting() const { return m_bSelecting; }
    BOOL IsBandShown() const { return m_bBandShown; }
    CRect GetSelectionRect() const;

    // Zoom records, last pushed first out; the view owns them.
    void PushZoom(SRGZoom* zoom);
    // Restores and deletes the last record; FALSE when there is none.
    BOOL PopZoom();
    size_t GetZoomCount() const { return m_zooms.size(); }
    const std::vector<std::unique_ptr<SRGZoom>>& GetZoomList() const { return m_zooms; }

    // The graph as the view paints it, without the rubber band.
    QImage RenderImage();
    BOOL SaveToFileAsJpeg(const CString& path, int quality = 95);
    BOOL SaveToFileAsDib(const CString& path);

    void OnDraw(CDC* dc) override;

protected:
    int OnCreate(LPCREATESTRUCT create);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnTimer(UINT_PTR id);
    // The kit's own zoom at the end of a band: the display under the band shows the
    // indexes between its corners.
    virtual void ZoomToSelection(CPoint from, CPoint to);
    DECLARE_MESSAGE_MAP()

    BOOL m_bDragable = FALSE;
    BOOL m_bDragging = FALSE;
    BOOL m_bSelecting = FALSE;
    BOOL m_bBandShown = FALSE;
    CPoint m_ptStart;
    CPoint m_ptEnd;
    CPoint m_ptTip;
    UINT m_nTipDelay = 1000;

private:
    SRGraph m_graph;
    std::vector<std::unique_ptr<SRGZoom>> m_zooms;
};
