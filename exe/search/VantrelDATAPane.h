#pragma once
// The data viewer's docking pane "Data": the facts behind the window active in the frame
// (the report's title, the host and its release, component, library and collection, the
// state of the data manager's connection and the time range), in a read-only text box
// whose text the Copy button puts on the clipboard.
#include "GraphViewLinks.h"
#include "VantrelPane.h"

struct DockingPaneRequest;

class CVantrelDATAPane : public CVantrelPane, public IActiveGraphViewTarget
{
    DECLARE_DYNAMIC(CVantrelDATAPane)
public:
    BOOL CreatePane(const DockingPaneRequest& request);

    // The window that became active: a graph view (its legend ready), a list or table view,
    // or a property sheet with a data manager (also as the view that hosts it). FALSE, the text kept, when none gives a
    // report; the same windows as last time refresh nothing.
    BOOL SetActiveView(CWnd* graphView, CWnd* dataView, CWnd* sheet);
    BOOL SetActiveView(CWnd* graphView, CWnd* tableView) override { return SetActiveView(graphView, tableView, nullptr); }

    void OnCopy();
    BOOL InitPane() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The text box keeps its left, top and bottom edges; its right edge is at three
    // quarters of the pane's width.
    void OnSize(UINT type, int cx, int cy);

    CString m_strText;
    // How many times the text was built, for the refresh rule.
    int m_nRefreshes = 0;
    // The copy's header values: the host and its release, the report's creation and
    // release, the component with library and collection; empty without a connection.
    CString m_strSystemVRM;
    CString m_strCollectedVRM;
    CString m_strComponentLibCol;

protected:
    DECLARE_MESSAGE_MAP()

private:
    CWnd* m_pGraphView = nullptr;
    HWND m_hGraphView = nullptr;
    CWnd* m_pDataView = nullptr;
    HWND m_hDataView = nullptr;
    CWnd* m_pSheet = nullptr;
    HWND m_hSheet = nullptr;
};

// Registers the pane's docking class "CVantrelDATAPane".
void RegisterDataPaneClass();
