#pragma once
// JVM statistics of a system collection's job in the interval. Built for system collections'
// sheets; no sheet offers it yet.
#include "SWIntervalReportValuesPage.h"

class CSWIntervalReportPageCSJVM : public CSWIntervalReportValuesPage
{
    DECLARE_DYNAMIC(CSWIntervalReportPageCSJVM)
public:
    static constexpr UINT kTemplateID = 843;
    static constexpr UINT kHeading = 1770;

    explicit CSWIntervalReportPageCSJVM(CODBCDataManager* pDataManager);

    BOOL Refresh() override;

    // The statement of the job's quoted TDE list.
    static CString BuildStatement(const CString& tdes);

    CVirtualListCtrl m_listJVM;

protected:
    CVirtualListCtrl& ValueList() override { return m_listJVM; }
    BOOL OnInitDialog() override;
};
