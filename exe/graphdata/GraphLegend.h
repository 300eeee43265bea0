#pragma once
// What the graph data managers need of the legend pane beside a graph.
#include "CString.h"
#include "Win32Types.h"

class CComboBox;
class IGraphViewHost;

class IGraphLegend
{
public:
    virtual ~IGraphLegend() = default;
    // The colour of the n-th field selected in the legend (n from 1).
    virtual COLORREF GetSelOrderColor(int n) const = 0;
    virtual void RedrawLegend() = 0;
    // The graph view the legend belongs to.
    virtual IGraphViewHost* GetGraphViewHost() = 0;
    // Empties the value texts of the legend's open filter dialog.
    virtual void ClearFilterValues() = 0;

    // The name of the legend's current field; "" when none.
    virtual CString GetCurrentFieldName() { return CString(); }

    // The alternate-views pane's calls.
    virtual BOOL IsInitialized() const { return FALSE; }
    // Fills the graph and grouping boxes with the alternate views (command ids as item data).
    virtual void FillAltViewCombos(CComboBox* /*graphs*/, CComboBox* /*groupings*/) {}
    // Switches to the alternate view of that command id.
    virtual void OnAlternateView(UINT /*commandId*/) {}
};
