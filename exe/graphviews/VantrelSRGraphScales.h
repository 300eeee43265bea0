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
    // Room kept for the axis titles, shared by every compound display.
    static void SetTitleMargin(int margin) { s_iTitleMargin = margin; }
    static int GetTitleMargin() { return s_iTitleMargin; }

private:
    static int s_iTitleMargin;
};
