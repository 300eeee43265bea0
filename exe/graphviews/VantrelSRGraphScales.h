#pragma once
// The program's scales, labels and compound display on the kit's classes: labels know
// the view they are drawn in; the compound display keeps one title margin for all.
#include "GraphDisplayFactory.h"
#include "GraphLabelHost.h"

class CVantrelSRGraphLabel : public SRGraphLabel
{
public:
    explicit CVantrelSRGraphLabel(IGraphLabelHost* view = nullptr) : m_pView(view) {}
    void SetView(IGraphLabelHost* view) { m_pView = view; }
    IGraphLabelHost* GetView() const { return m_pView; }

private:
    IGraphLabelHost* m_pView;
};

class CVantrelSRDateScale : public CGraphDateScaleBase
{
public:
    explicit CVantrelSRDateScale(IGraphLabelHost* view = nullptr) : m_pView(view) {}
    IGraphLabelHost* GetView() const { return m_pView; }

private:
    IGraphLabelHost* m_pView;
};

class CVantrelSRIndexScale : public SRGIndexScale
{
public:
    explicit CVantrelSRIndexScale(IGraphLabelHost* view = nullptr) : m_pView(view) {}
    IGraphLabelHost* GetView() const { return m_pView; }

private:
    IGraphLabelHost* m_pView;
};

class CVantrelSRGraphCompoundDisplay : public CGraphCompoundDisplayBase
{
public:
    // Reads the title margin (percent, "TitleMargin", 80) for every compound display.
    CVantrelSRGraphCompoundDisplay();
    static int GetTitleMargin() { return s_iTitleMargin; }

    // The kit's layout, then the plot keeps the title margin's share of its margins to
    // the window and the titles stand at the plot's or the window's edges.
    void LayoutAxes() override;
    // The plot (left, top, right, bottom) on entry, moved by a margin below 100.
    static CRect MarginPlot(const CRect& plot, const CRect& window, int margin, bool exchanged, int yaLabelWidth,
                            int ybLabelWidth, int xbLabelHeight);

private:
    void PlaceTitles(const CRect& plot, const CRect& window);
    static int s_iTitleMargin;
};
