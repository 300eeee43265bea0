#pragma once
// The graph view of system collection reports: it starts a fixed-range report at its first
// interval, knows the wait bucket of the selected series, and its collection properties
// open the system collection's sheet.
#include "VantrelSRGraphView.h"

class CVantrelCSGraphView : public CVantrelSRGraphView
{
    DECLARE_DYNCREATE(CVantrelCSGraphView)
public:
    void OnCollectionProperties() override;
    BOOL SelectPointAt(CPoint point, BOOL updateLegend) override;
    void OnGraphShown() override;

    // The wait bucket of the series last selected.
    CString m_strSelBucketID;
    // The graph data manager's definition, remembered when a graph is shown.
    CVantrelQueryDefinition* m_pDataDefinition = nullptr;
};
