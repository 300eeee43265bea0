#pragma once
// The report page of a sheet that shows the record behind one point of a graph, with the
// kinds of graph fields to show.
#include "VantrelReportPage.h"

class CVantrelReportPageQuickView : public CVantrelReportPage
{
    DECLARE_DYNAMIC(CVantrelReportPageQuickView)
public:
    enum FieldKind
    {
        FieldX,
        FieldY1,
        FieldY2,
        FieldFlyover,
        FieldOther,
        FieldKindCount
    };

    explicit CVantrelReportPageQuickView(CODBCDataManager* pDataManager);
    // Only the field kinds changed since construction are written back.
    ~CVantrelReportPageQuickView() override;

    // Fills the page with the record behind the sheet's graph point.
    BOOL Refresh() override;
    BOOL DoInit() override;
    BOOL IsDataLoaded() override { return m_bPointLoaded; }

    int m_iFieldKinds[FieldKindCount] = {1, 1, 1, 1, 1};

protected:
    BOOL OnInitDialog() override;
    BOOL IsOptionControl(UINT nID) const override;
    void ReadOptions() override;

private:
    int m_iStartFieldKinds[FieldKindCount] = {1, 1, 1, 1, 1};
    BOOL m_bPointLoaded = FALSE;
};
