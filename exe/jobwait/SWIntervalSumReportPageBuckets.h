#pragma once
// The interval summary sheet's "Waits" page: the threads and tasks of the interval ranked by
// their time in the chosen wait bucket, or only those in it at the interval's end.
#include "CComboBox.h"
#include "SWIntervalSumReportPage.h"

class CSWIntervalSumReportPageBuckets : public CSWIntervalSumReportPage
{
    DECLARE_DYNAMIC(CSWIntervalSumReportPageBuckets)
public:
    static constexpr UINT kJobWaitTemplateID = 3233;
    static constexpr UINT kSystemTemplateID = 4532;
    static constexpr UINT kCurrentWaitOnly = 2907;
    static constexpr const char* kReportID = "1";

    explicit CSWIntervalSumReportPageBuckets(CODBCDataManager* pDataManager);

    UINT GetTemplateID() const override;
    BOOL DoInit() override;
    BOOL Refresh() override;
    // The catalogue statement with the interval, bucket, current-wait flag and order in place.
    CString SubstituteStatement(int bucket) const { return SubstituteStatement(bucket, m_strInterval); }
    CString SubstituteStatement(int bucket, const CString& interval) const;

    CComboBox m_bucketList;
    int m_bCurrentWaitOnly = 0;
    int m_bLastCurrentWaitOnly = 0;
    CString m_strLastDSASPRun;
    // The list's order, when the user sorted by a column.
    CString m_strSortOrder;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSortChanged();
    void OnExcludeClicked();
    DECLARE_MESSAGE_MAP()
};
