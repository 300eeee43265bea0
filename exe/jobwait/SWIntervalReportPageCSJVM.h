#pragma once
// JVM statistics of a system collection's job in the interval. Built for system collections'
// sheets; no sheet offers it yet.
#include "IntervalPageRows.h"
#include "SWIntervalReportPage.h"
#include "VirtualListCtrl.h"

class CSWIntervalReportPageCSJVM : public CSWIntervalReportPage
{
    DECLARE_DYNAMIC(CSWIntervalReportPageCSJVM)
public:
    static constexpr UINT kTemplateID = 843;
    static constexpr UINT kHeading = 1770;
    static constexpr UINT kList = 2348;

    explicit CSWIntervalReportPageCSJVM(CODBCDataManager* pDataManager);

    BOOL DoInit() override;
    BOOL Refresh() override;
    BOOL IsSQLRunning() override;

    // The statement of the job's quoted TDE list.
    static CString BuildStatement(const CString& tdes);

    CVirtualListCtrl m_listJVM;
    CIntervalPageRows m_rows;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};
