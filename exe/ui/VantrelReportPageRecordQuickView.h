#pragma once
// The report page of a sheet that shows the rows selected in a report list on their side:
// one line per field, one column per record (at most 90), with their statistics.
#include "VantrelReportPage.h"

#include <vector>

class CVantrelReportPageRecordQuickView : public CVantrelReportPage
{
    DECLARE_DYNAMIC(CVantrelReportPageRecordQuickView)
public:
    static constexpr size_t kMaxRecords = 90;

    CVantrelReportPageRecordQuickView(CODBCDataManager* pDataManager, CWnd* pOwnerList);
    // The given rows, or with a manager and no rows the manager's selected ones; from the
    // owner list's cells when there is no manager or a list is given, else through the
    // manager's record filler.
    BOOL SetRecords(const std::vector<int>& rows, CODBCDataManager* pManager, CWnd* pList);
    BOOL DoInit() override;
    BOOL Refresh() override;

    std::vector<int> m_vecRows;

private:
    void AddOwnerListRecord(CListCtrl& owner, int row, BOOL bFirst);
    CWnd* m_pOwnerList = nullptr;
    HWND m_hOwnerList = nullptr;
    CODBCDataManager* m_pLastManager = nullptr;
};
