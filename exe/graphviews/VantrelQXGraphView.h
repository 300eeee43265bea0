#pragma once
// The graph view of disk-wait collection reports: its collection properties open the
// disk-wait collection's sheet.
#include "VantrelSRGraphView.h"

class CVantrelQXGraphView : public CVantrelSRGraphView
{
    DECLARE_DYNCREATE(CVantrelQXGraphView)
public:
    void OnCollectionProperties() override;
};
