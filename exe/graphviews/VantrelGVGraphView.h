#pragma once
// The graph view of trace collection reports: its collection properties open the trace
// collection's sheet.
#include "VantrelSRGraphView.h"

class CVantrelGVGraphView : public CVantrelSRGraphView
{
    DECLARE_DYNCREATE(CVantrelGVGraphView)
public:
    void OnCollectionProperties() override;
};
