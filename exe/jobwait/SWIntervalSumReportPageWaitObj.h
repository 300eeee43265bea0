#pragma once
// The interval summary sheet's "Objects waited on" page: the threads of the interval with
// the object they waited on at its end, in the chosen bucket (all waits for buckets 1–3).
#include "CComboBox.h"
#include "SWIntervalSumReportPage.h"

class CSWIntervalSumReportPageWaitObj : public CSWIntervalSumReportPage
{
    DECLARE_DYNAMIC(CSWIntervalSumReportPageWaitObj)
public:
    static constexpr UINT kTemplateID = 3230;
    static constexpr UINT kIncludeSegments = 2908;

    explicit CSWIntervalSumReportPageWaitObj(CODBCDataManager* pDataManager,
                                             const CString& strClassName = "CSWIntervalSumReportPageWaitObj",
                                             UINT nTemplateID = kTemplateID, const CString& strReportID = "3");

    BOOL DoInit() override;
    BOOL Refresh() override;
    // The catalogue statement with the interval, segment flag, bucket condition and order.
    CString SubstituteStatement(int bucket) const;
    // " > 0" for buckets 1 to 3, else " = " and the bucket.
    static CString BucketCondition(int bucket);

    CComboBox m_bucketList;
    CString m_strReportID;
    int m_bIncludeSegments = 0;
    int m_bLastIncludeSegments = 0;
    CString m_strSortOrder;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSortChanged();
    DECLARE_MESSAGE_MAP()
};

// "Holders": the threads of the interval whose wait had a holder, with the holder.
class CSWIntervalSumReportPageHolder : public CSWIntervalSumReportPageWaitObj
{
    DECLARE_DYNAMIC(CSWIntervalSumReportPageHolder)
public:
    static constexpr UINT kHolderTemplateID = 3232;
    explicit CSWIntervalSumReportPageHolder(CODBCDataManager* pDataManager)
        : CSWIntervalSumReportPageWaitObj(pDataManager, "CSWIntervalSumReportPageHolder", kHolderTemplateID, "5")
    {
    }
};
