#pragma once
// The child frame of a CSV graph: its graph beside its legend, the legend at its share of
// the window's width. The window owns its document.
#include "VantrelMDIChildWnd.h"
#include "VantrelSplitterWnd.h"

#include <memory>

class CCSVGraphDocLink;
class CVantrelCSVGraphView;

class CVantrelCSVGraphWnd : public CVantrelMDIChildWnd
{
    DECLARE_DYNCREATE(CVantrelCSVGraphWnd)
public:
    CVantrelCSVGraphWnd();
    ~CVantrelCSVGraphWnd() override;

    WindowKind GetWindowKind() const override { return WindowKind::CSVGraphWnd; }
    BOOL OnCreateClient(LPCREATESTRUCT create, CCreateContext* context) override;
    BOOL OwnsView(CView* view) override;
    CVantrelCSVGraphView* GetGraphView();
    CWnd* GetLegendView();
    CVantrelSplitterWnd& GetSplitter() { return m_wndSplitter; }
    // Graph and legend columns at the legend's share of the window's width (none while hidden).
    void SetLegendColumn();
    void ShowLegendPane(BOOL show, BOOL redraw);
    BOOL IsLegendShown() const { return m_bLegendShown; }

    std::unique_ptr<CCSVGraphDocLink> m_pDocument;

protected:
    DECLARE_MESSAGE_MAP()
    void OnSize(UINT type, int cx, int cy);

private:
    CVantrelSplitterWnd m_wndSplitter{CVantrelSplitterWnd::kLegendStyle};
    BOOL m_bCreated = FALSE;
    BOOL m_bLegendShown = TRUE;
};

// The CSV graph window in the frames' report window classes (the program's start).
void RegisterCSVGraphWindowClass();
