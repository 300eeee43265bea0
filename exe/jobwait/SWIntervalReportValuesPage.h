#pragma once
// The base of the interval detail sheet's JVM pages: a "Description"/"Value" list below the
// general-information block, filled from the thread's row of one statement in the interval.
#include "IntervalPageRows.h"
#include "SWIntervalReportPage.h"
#include "VirtualListCtrl.h"

class CSWIntervalReportValuesPage : public CSWIntervalReportPage
{
    DECLARE_DYNAMIC(CSWIntervalReportValuesPage)
public:
    static constexpr UINT kHeading = 1770;
    static constexpr UINT kList = 2348;

    CSWIntervalReportValuesPage(CODBCDataManager* pDataManager, UINT nTemplateID, const CString& strClassName,
                                int nValueFormat);

    BOOL DoInit() override;
    BOOL IsSQLRunning() override;

    CIntervalPageRows m_rows;

protected:
    // The page's own list on control 2348.
    virtual CVirtualListCtrl& ValueList() = 0;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // The list pages' rows: heading 1770, then the list.
    void InitResizeLayout(BOOL bFirstPass) override;
    // The statement's rows (read again only when it changed) and its row of the page's
    // interval; FALSE, with the page's message, when it failed or the interval has none.
    BOOL ReadIntervalRow(const CString& statement);
    // The list emptied, its redraw off, for a refill.
    void BeginFill();
    void AddValueRow(const CString& name, const CString& value);
    void EndFill();

private:
    int m_nValueFormat;
};
