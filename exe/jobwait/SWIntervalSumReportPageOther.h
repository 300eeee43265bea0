#pragma once
// The interval summary sheet's "Other statistics" and "SQL statistics" pages: one catalogue
// report of every thread and task in the interval, cut to the top N rows.
#include "SWIntervalSumReportPage.h"

class CSWIntervalSumReportPageOther : public CSWIntervalSumReportPage
{
    DECLARE_DYNAMIC(CSWIntervalSumReportPageOther)
public:
    static constexpr UINT kJobWaitTemplateID = 4632;
    static constexpr UINT kSystemTemplateID = 4670;

    explicit CSWIntervalSumReportPageOther(CODBCDataManager* pDataManager,
                                           const CString& strClassName = "CSWIntervalSumReportPageOther",
                                           const CString& strReportID = "56", bool bFirstRefreshForced = false);

    UINT GetTemplateID() const override;
    BOOL DoInit() override;
    BOOL Refresh() override;

    CString m_strReportID;
    // The SQL page runs on its first refresh; the Other page only when the interval changed.
    bool m_bFirstRefreshForced = false;
};

// "SQL statistics": the same page over report 55.
class CSWIntervalSumReportPageSQL : public CSWIntervalSumReportPageOther
{
    DECLARE_DYNAMIC(CSWIntervalSumReportPageSQL)
public:
    explicit CSWIntervalSumReportPageSQL(CODBCDataManager* pDataManager)
        : CSWIntervalSumReportPageOther(pDataManager, "CSWIntervalSumReportPageSQL", "55", true)
    {
    }
};
