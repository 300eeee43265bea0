#pragma once
// The graph view as the graph data managers see it: its report, its page and zoom state,
// the settings it hands a build, its chart and the displays a build hands back.
#include "CRect.h"
#include "CString.h"
#include "SituationRecord.h"
#include "Win32Types.h"

#include <map>

class CGraphCompoundDisplayBase;
class CVantrelGraphDefinition;
class CVantrelGraphDataManager;
class CWnd;
class CGraphDisplayBase;
class CVantrelQueryDefinition;
class IGraphLegend;
class IVantrelWindow;
class SRGraph;

// The view's settings a build copies into its manager first.
struct CGraphBuildSettings
{
    BOOL m_bUseHatchings = FALSE;
    BOOL m_bShowY2Scale = TRUE;
    BOOL m_bShowXLabels = TRUE;
    int m_iFontSize = 11;
    BOOL m_bAutoFontSize = TRUE;
};

class IGraphViewHost
{
public:
    virtual ~IGraphViewHost() = default;
    virtual CVantrelQueryDefinition* GetQueryDefinition() = 0;
    // The window that owns the view's messages and message boxes.
    virtual IVantrelWindow* GetOwnerWindow() = 0;
    virtual CRect GetGraphClientRect() const = 0;

    // Page and zoom state.
    virtual int GetBarsPerPageHorz() const = 0;
    virtual int GetBarsPerPageVert() const = 0;
    // Several graph windows share their Y1 and Y2 maxima.
    virtual BOOL HasCommonScales() const = 0;
    // The zoomed bar range's length, 0 when not zoomed.
    virtual int GetZoomedBarCount() const = 0;
    virtual void SetZoomable(BOOL zoomable) = 0;

    // GDI objects the view itself holds.
    virtual int GetHeldGDIObjects() const = 0;
    virtual CGraphBuildSettings GetBuildSettings() const = 0;

    // The chart and the displays of the last full build.
    virtual SRGraph* GetGraph() = 0;
    // Forgets the displays of the last build; the chart's components stay, the manager
    // takes out and deletes the ones it added.
    virtual void ResetChartState() = 0;
    virtual void TakeDisplays(CGraphCompoundDisplayBase* compound, CGraphDisplayBase* primary,
                              CGraphDisplayBase* secondary) = 0;
    virtual CGraphCompoundDisplayBase* GetCompoundDisplay() = 0;
    virtual CGraphDisplayBase* GetPrimaryDisplay() = 0;
    virtual CGraphDisplayBase* GetSecondaryDisplay() = 0;
    // The first and last visible rows of the view's graph-data table; FALSE when the
    // table is not shown.
    virtual BOOL GetTableRange(int& first, int& last) = 0;
    // Variable widths did not fit the intervals and are off.
    virtual void VariableWidthFailed() = 0;

    // The two-letter code that prefixes situation and count keys.
    virtual CString GetComponentCode() const = 0;
    virtual IGraphLegend* GetGraphLegendView() = 0;
    // Selects a bar as a click on it does.
    virtual void SelectPoint(int bar) = 0;
    // Sets the graph up and starts its report; FALSE without a report definition.
    virtual BOOL LoadFirstPage1() = 0;

    // What the legend asks of its graph view. The defaults stand for a view without
    // situations, without a run and without a paired graph-data view.
    // The graph definition of the view's report; null without a report definition.
    virtual CVantrelGraphDefinition* GetGraphDefinition();
    // Fills the map with the situation keys the graph shows (with the keys of 0 and -1
    // when the situation list holds them); FALSE when it shows none.
    virtual BOOL GetSituations(std::map<CString, CSituationRecord>& situations)
    {
        situations.clear();
        return FALSE;
    }
    virtual int GetSituationCount() { return 0; }
    // The count kept for the situation key (component code and number).
    virtual int GetSituationOccurrenceCount(const CString& /*key*/) { return 0; }
    // The view's data manager runs its statement.
    virtual BOOL IsRunning() { return FALSE; }
    // The busy state of the view's mixin.
    virtual BOOL IsViewBusy() { return FALSE; }
    // Marks the view's mixin busy, or free again.
    virtual void SetViewBusy(BOOL /*busy*/) {}
    // Runs the graph's report again.
    virtual void RefreshGraph() {}
    // Rebuilds and repaints the chart from the fetched data.
    virtual void RedrawGraph() {}
    // The graph-data view paired with the view, null when none.
    virtual CWnd* GetGraphDataView() { return nullptr; }
    // The analyst changes the report's parameters and the graph runs again (command 33276).
    virtual void ChangeSQLParms() {}
    // Builds the chart again after its field lists changed; the fetched data stays.
    virtual void RebuildGraph() { RedrawGraph(); }
    // The view's graph data manager, null before the view has one.
    virtual CVantrelGraphDataManager* GetGraphDataManager() { return nullptr; }
    // Opens the graph definition sheet on the page (0 general, 1 X-axis, 2 primary,
    // 3 secondary, 4 flyover).
    virtual void DisplayGraphDefinition(int /*page*/) {}
    // The graph type command of that id changes the definition's type and rebuilds.
    virtual void OnChangeGraphType(UINT /*command*/) {}
    // Sorts the graph on the fields (names joined by ", "): one through the graph-data
    // view, several by the sum of the columns in the report's statement, which runs again.
    virtual void ResortGraph(const CString& /*names*/, BOOL /*ascending*/) {}
    // The text the view paints in place of its graph; "" when none.
    virtual CString GetLoadStateText() { return CString(); }
};
