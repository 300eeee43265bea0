#pragma once
// The data viewer's "Alternate Views" pane: for the active report window it offers the
// column orderings the report's SQL can run with, the alternate graphs of its graph and
// their groupings; a pick applies at once.
#include "GraphViewLinks.h"
#include "ReportCatalogEntry.h"
#include "VantrelPane.h"

#include <vector>

class CComboBox;
class CVirtualDataManager;
class CVantrelQueryDefinition;
class IGraphLegend;

inline constexpr UINT IDD_PANE_ALTVIEW = 4659;
inline constexpr UINT IDS_ALTVIEW_TITLE = 33187;
inline constexpr int IDC_ALTVIEW_TABLE_LABEL = 2492;
inline constexpr int IDC_ALTVIEW_TABLE = 1298;
inline constexpr int IDC_ALTVIEW_GRAPH_LABEL = 2493;
inline constexpr int IDC_ALTVIEW_GRAPH = 1299;
inline constexpr int IDC_ALTVIEW_GROUPING = 2711;
// Posted by the pane to itself once its controls exist.
inline constexpr UINT WM_VANTREL_PANE_DEFERRED_INIT = 1126;

// One entry of a choice box: its text and the number it carries.
struct CAltViewChoice
{
    CString strText;
    int nNumber = 0;
};
// The table orderings: the report's own field lists, the SQL's order (3) and, with a
// graph, the three graph orders (1, 2, 4).
std::vector<CAltViewChoice> AltViewTableChoices(const CReportCatalogEntry& entry, bool graph);
// The entry of the stored choice, else the SQL's order.
int AltViewTableIndex(const std::vector<CAltViewChoice>& choices, const CString& storedChoice);
// The graph entry the graph's title names (exactly, else by its beginning), and with a
// beginning the grouping entry the rest of the title begins with; -1 leaves a choice.
struct CAltViewGraphMatch
{
    int iGraph = -1;
    int iGrouping = -1;
};
CAltViewGraphMatch MatchAltViewGraph(const CString& title, const std::vector<CString>& graphs,
                                     const std::vector<CString>& groupings);

class CVantrelALTVIEWPane : public CVantrelPane, public IActiveGraphViewTarget
{
    DECLARE_DYNCREATE(CVantrelALTVIEWPane)
public:
    CVantrelALTVIEWPane();

    // The pane with its controls, docked in the parent; FALSE when its template is missing.
    BOOL CreatePane(const CString& title, CWnd* parent, UINT id, DWORD style, BOOL gripper);
    BOOL SetActiveView(CWnd* graphView, CWnd* tableView) override;
    void OnTableChanged();
    void OnGraphChanged();
    void OnGraphGroupingChanged();
    static int GetSelectedItemData(CComboBox* box);

    BOOL IsBusy() const { return m_bBusy; }
    void SetBusy(BOOL busy, BOOL) { m_bBusy = busy; }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void InitResizeLayout(BOOL bFirstPass) override;
    LRESULT OnDeferredInit(WPARAM wParam, LPARAM lParam);
    // Member values to the controls (FALSE) or back (TRUE).
    BOOL UpdateData(BOOL save = TRUE);

    CWnd* m_pGraphView = nullptr;
    HWND m_hGraphView = nullptr;
    CWnd* m_pTableView = nullptr;
    HWND m_hTableView = nullptr;
    int m_iTableChoice = 0;
    int m_iGraphChoice = 0;
    int m_iGroupingChoice = 0;
    int m_iShownTableChoice = -1;
    int m_iShownGraphChoice = -1;
    int m_iShownGroupingChoice = -1;
    CString m_strTitle;

protected:
    DECLARE_MESSAGE_MAP()

private:
    CWnd* RememberedGraphView() const;
    CWnd* RememberedTableView() const;
    CVirtualDataManager* ManagerOf(CWnd* graphView, CWnd* tableView) const;
    IGraphLegend* LegendOf(CWnd* graphView) const;
    // Nothing when the pane is busy (said in its error line and the log).
    bool RefuseWhenBusy(const char* handler);
    void SwitchAlternateView(CComboBox* box, bool resetGrouping);

    BOOL m_bBusy = FALSE;
};

// Registers the pane's docking class "CVantrelALTVIEWPane".
void RegisterAltViewPaneClass();
