#pragma once
// The graph view of trace collection reports: it knows the event of the bar it points at
// (type and subtype from the series name, the record number from the row), shows that
// event's call stack at the end of the flyover, hands the event to the trace definition's
// drill-down menu, whose "Display call stack" opens the record's sheet, and its collection
// properties open the trace collection's sheet.
#include "VantrelSRGraphView.h"

class CVantrelGVGraphView : public CVantrelSRGraphView
{
    DECLARE_DYNCREATE(CVantrelGVGraphView)
public:
    static constexpr UINT kDisplayCallStack = 32945;

    void OnCollectionProperties() override;
    BOOL SelectPointAt(CPoint point, BOOL updateLegend) override;
    void OnContextMenu(CWnd* window, CPoint point) override;
    void OnDisplayCallStack() override;
    CString GetExtraPropertiesText() override;

    BOOL m_bCallStackAvailable = FALSE;
    CString m_strEventType;
    CString m_strEventSubtype;
    CString m_strRecordNumber;

protected:
    void BuildPointMenu(CVantrelQueryDefinition& definition, HMENU menu, CVantrelGraphNewDataManager* manager) override;
    DECLARE_MESSAGE_MAP()
};
