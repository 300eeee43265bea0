#pragma once
// The graph view as the graph data managers see it: its report, its page and zoom state,
// the settings it hands a build, its chart and the displays a build hands back.
#include "CRect.h"
#include "CString.h"
#include "Win32Types.h"

class CGraphCompoundDisplayBase;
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
};
