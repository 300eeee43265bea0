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
    // The bar's bucket, job and task go to the report definition first; a bar of a job or
    // task group opens at record "1" when no key is given.
    void OpenRecordProperties(const CString& recordKey, int pageId, const CString& pageTitle) override;

    // The bar's object name and value.
    CString m_strObjectName;
    CString m_strObjectValue;
    // The graph data manager's definition, remembered when a graph is shown.
    CVantrelQueryDefinition* m_pDataDefinition = nullptr;
};
