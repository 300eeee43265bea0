#pragma once
// The interval summary sheet: one collection interval of a job-wait or system collection
// as a whole. The general figures of the interval head every page; one statement returns
// a row per interval, and stepping moves within that result without running SQL again.
#include "AppPropertySheet.h"
#include "SWIntervalSumReportPageBuckets.h"
#include "SWIntervalSumReportPageDisks.h"
#include "SWIntervalSumReportPageOther.h"
#include "SWIntervalSumReportPageTotals.h"
#include "SWIntervalSumReportPageWaitObj.h"

#include <vector>

class CODBCDataManager;
class CVantrelQueryDefinition;

class CSWIntervalSumReportPropSheet : public CAppPropertySheet
{
    DECLARE_DYNAMIC(CSWIntervalSumReportPropSheet)
public:
    static constexpr const char* kClassName = "CSWIntervalSumReportPropSheet";
    static constexpr const char* kLoading = "Loading interface, please wait...";

    // Over the definition alone: the sheet owns it.
    CSWIntervalSumReportPropSheet(const CString& strInterval, const CString& strBucketID, CWnd* pParent,
                                  CVantrelQueryDefinition* pDefinition, int nStartPage,
                                  const std::vector<int>* pSelectedRows, const CString& strText, HWND hMainFrame);
    // Over the caller's data manager, whose definition stays the caller's.
    CSWIntervalSumReportPropSheet(const CString& strInterval, const CString& strBucketID, CWnd* pParent,
                                  CODBCDataManager* pDataManager, int nStartPage,
                                  const std::vector<int>* pSelectedRows, const CString& strText, HWND hMainFrame);
    ~CSWIntervalSumReportPropSheet() override;

    void InitFromDefinition(CVantrelQueryDefinition* pDefinition);
    // Loads the general information, or moves to the interval's row; TRUE when a row shows.
    BOOL SetGeneralInfo(CString strInterval, const CString& strDSASP, CString& strError);
    BOOL NextInterval(CString& strMessage);
    BOOL PreviousInterval(CString& strMessage);
    // The general-information statement of the sheet's definition.
    CString BuildStatement(CString& strError) const;
    virtual CString GetViewInfoText();
    virtual CODBCDataManager* GetDataManager() { return m_pGeneralDataManager; }

    void AddPages() override;
    BOOL IsSQLRunning() override;
    BOOL IsBusy() const override;
    BOOL ResetDataManagers(const CString& strSystem) override;
    CString GetBookmarkText() override { return GetViewInfoText(); }

    // Makes this the interval summary sheet of job-wait definitions and of its class name.
    static void Install();

    CVantrelQueryDefinition* m_pDefinition = nullptr;
    bool m_bOwnsDefinition = false;
    bool m_bIsVorsker = false;
    int m_iComponentType = 0;
    CString m_strSystem, m_strLibrary, m_strMember, m_strReportVRM;
    CString m_strInterval;
    CString m_strBucketID;
    CString m_strDSASP;
    CString m_strLastDSASP;
    CString m_strFirstInterval;
    CVantrelQueryDefinition* m_pGeneralDefinition = nullptr;
    CODBCDataManager* m_pGeneralDataManager = nullptr;
    int m_iNavMessageKind = 0;
    // General values of the current interval.
    CString m_strISTARTTOD, m_strAVGINTDUR, m_strINTTOTCPU, m_strPCTSYSCPU, m_strHELDJOBS, m_strWAITJOBS,
        m_strTOTACT, m_strTOTIDL, m_strSYAJOBTMPGB;
    CString m_strPCTTOTCPU, m_strPCTSQLCPU, m_strPCTWRTOVER, m_strSCALEDCPU, m_strTMPPCTUSED, m_strOPENRATE,
        m_strRDAVGRSP, m_strWRTAVGRSP, m_strMCHPOOLFLT, m_strCPC, m_strVP, m_strTOTTMPGB;

    CSWIntervalSumReportPageBuckets m_pageBuckets;
    CSWIntervalSumReportPageOther m_pageOther;
    CSWIntervalSumReportPageSQL m_pageSQL;
    CSWIntervalSumReportPageWaitObj m_pageWaitObj;
    CSWIntervalSumReportPageHolder m_pageHolder;
    CSWIntervalSumReportPageDisks m_pageDisks;
    CSWIntervalSumReportPageTotals m_pageTotalsDisk;
    CSWIntervalSumReportPageTotals m_pageTotalsLogical;
    CSWIntervalSumReportPageTotals m_pageTotalsBuckets;
    CSWIntervalSumReportPageTotals m_pageTotalsIfs;
    CSWIntervalSumReportPageTotals m_pageTotalsSituations;
    CSWIntervalSumReportPageTotals m_pageTotalsBadWaits;

private:
    BOOL IsGeneralInfoBusy() const;
    // Refuses a step while busy or before the general information has loaded.
    BOOL CanStep(CString& strMessage);
    void ClearGeneralValues();
    void ReadGeneralValues();
    CString Field(const CString& column) const;
    CString RangeMessage(int first, long count) const;
};
