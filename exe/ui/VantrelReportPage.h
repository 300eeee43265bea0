#pragma once
// The base of the pages that turn report rows on their side: one line per field, one
// column per record, and per-field statistics in a list beside them.
#include "AppPropertyPage.h"
#include "ListCtrlSync.h"

// Redraw off and a wait cursor while a list is refilled.
class CListFillScope
{
public:
    explicit CListFillScope(CWnd& list);
    ~CListFillScope();
    CListFillScope(const CListFillScope&) = delete;
    CListFillScope& operator=(const CListFillScope&) = delete;

private:
    CWnd& m_list;
    HCURSOR m_previous;
};

class CVantrelReportPage : public CAppPropertyPage
{
    DECLARE_DYNAMIC(CVantrelReportPage)
public:
    enum Option
    {
        OptionHideZeros,
        OptionMin,
        OptionMax,
        OptionAvg,
        OptionSum,
        OptionDelta,
        OptionAll,
        OptionCount
    };

    CVantrelReportPage(CODBCDataManager* pDataManager, UINT nTemplateID, const CString& strClassName);
    ~CVantrelReportPage() override;

    // Fewer than two records, or no statistic asked for: the single list holds the
    // records; else the records and their statistics side by side.
    void SetLayoutForRecords(int nRecords);
    void ComputeStatistics();

    // The first record column: 2 when column 1 holds the fields' descriptions, else 1.
    static int FirstRecordColumn(const CListCtrl& list);

    CVirtualListCtrl* GetRecordList() const { return m_pRecordList; }
    CListCtrlSync* GetStatisticsList() { return &m_listStatistics; }
    BOOL SaveChanges() override;
    void InitResizeLayout(BOOL bFirstPass) override;

    int m_iOptions[OptionCount] = {1, 0, 0, 0, 0, 0, 0};

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    virtual BOOL IsOptionControl(UINT nID) const;
    // The boxes from the controls.
    virtual void ReadOptions();
    void WriteOptions();
    BOOL StatisticsChosen() const;
    // Removes, last to first, the rows whose cells from firstColumn on are all "0" or
    // empty; heading rows (names ending in ":") too unless bKeepHeadings.
    void HideZeroRows(int firstColumn, BOOL bKeepHeadings);

    CVirtualListCtrl m_listSingle;
    CListCtrlSync m_listRecords;
    CListCtrlSync m_listStatistics;
    CVirtualListCtrl* m_pRecordList = nullptr;
    BOOL m_bSideBySide = FALSE;
    // The statistics list was made: the options are written back at the end.
    BOOL m_bListsMade = FALSE;
};
