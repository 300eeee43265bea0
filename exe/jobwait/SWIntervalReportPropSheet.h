#pragma once
// The interval detail sheet: one thread or task of a job-wait or system collection in
// depth, one collection interval at a time. The sheet keeps the thread's general
// information of the current interval, read from one statement whose result has a row per
// interval; its pages show it, step the sheet between intervals and refresh from it.
#include "AppPropertySheet.h"
#include "SWIntervalReportPageBuckets.h"
#include "SWIntervalReportPageCPU.h"
#include "SWIntervalReportPageCallStack.h"
#include "SWIntervalReportPageIFS.h"
#include "SWIntervalReportPageIOs.h"
#include "SWIntervalReportPageLogicalIOs.h"
#include "SWIntervalReportPageOther.h"
#include "SWIntervalReportPageSQL.h"
#include "SWIntervalReportPageWaitObj.h"
#include "SWIntervalReportPageJVM.h"
#include "SWIntervalReportPageCSJVM.h"

#include <memory>
#include <vector>

class CODBCDataManager;
class CVantrelQueryDefinition;
class ISystemCollectionDefinition;

class CSWIntervalReportPropSheet : public CAppPropertySheet
{
    DECLARE_DYNAMIC(CSWIntervalReportPropSheet)
public:
    static constexpr const char* kClassName = "CSWIntervalReportPropSheet";
    static constexpr const char* kNoMoreData = "No more data";

    // From a definition alone: the sheet owns it and shows only the call-stack page.
    CSWIntervalReportPropSheet(const CString& strInterval, CWnd* pParent, CVantrelQueryDefinition* pDefinition,
                               int nStartPage, const std::vector<int>* pSelectedRows, const CString& strText,
                               HWND hMainFrame);
    // Over the caller's data manager, whose definition stays the caller's.
    CSWIntervalReportPropSheet(const CString& strInterval, CWnd* pParent, CODBCDataManager* pDataManager,
                               int nStartPage, const std::vector<int>* pSelectedRows, const CString& strText,
                               HWND hMainFrame);
    ~CSWIntervalReportPropSheet() override;

    // Positions of the collection flags text: a JVM's data, and its Java stacks.
    static constexpr int kJVMFlag = 33;
    static constexpr int kJavaStackFlag = 34;
    static bool IsCollectionFlagSet(const CString& flags, int position);

    void InitFromDefinition(CVantrelQueryDefinition* pDefinition);
    // Reads the row of the interval into the members; the message is empty on success.
    BOOL SetGeneralInfo(CWnd* pPage, CString strInterval, const CString& strTaskCount, CString& strMessage);
    // To the next or previous interval that has a row.
    BOOL NextInterval(CString& strMessage);
    BOOL PreviousInterval(CString& strMessage);
    CString GetDisplayInterval() const { return m_strTDEInterval.IsEmpty() ? m_strInterval : m_strTDEInterval; }
    void SetTaskCount(CString strTaskCount);
    CODBCDataManager* GetGeneralInfoDM() const { return m_pGeneralInfoDM; }
    // The intervals of the result, by row.
    const std::vector<int>& GetIntervals() const { return m_vecIntervals; }
    // The statement the sheet runs.
    CString BuildStatement() const;

    void AddPages() override;
    BOOL OnInitDialog() override;
    BOOL IsSQLRunning() override;
    BOOL IsBusy() const override;
    BOOL ResetDataManagers(const CString& strSystem) override;
    CString GetBookmarkText() override;

    // Makes this the interval detail sheet of job-wait definitions and of the class name.
    static void Install();

    bool m_bOwnsDefinition = false;
    CSWIntervalReportPageCallStack m_pageCallStack;
    CSWIntervalReportPageOther m_pageOther;
    CSWIntervalReportPageBuckets m_pageBuckets;
    CSWIntervalReportPageIOs m_pageIOs;
    CSWIntervalReportPageLogicalIOs m_pageLogicalIOs;
    CSWIntervalReportPageCPU m_pageCPU;
    CSWIntervalReportPageIFS m_pageIFS;
    CSWIntervalReportPageSQL m_pageSQL;
    CSWIntervalReportPageWaitObj m_pageWaitObj;
    CSWIntervalReportPageJVM m_pageJVM;
    // Built with the sheet; no page set offers it.
    CSWIntervalReportPageCSJVM m_pageCSJVM;
    bool m_bSteppingNext = false;
    CVantrelQueryDefinition* m_pParentQD = nullptr;
    CString m_strSystem, m_strMember, m_strLibrary;
    CString m_strReportVRM;
    CString m_strJobDesc;
    CString m_strJobName;
    CString m_strThreadID;
    CString m_strTaskCount;
    CString m_strParentTDE;
    CString m_strIPLUSecs;
    CString m_strThreadType;
    CString m_strInterval;
    CString m_strStackRRN;
    CString m_strTDEInterval;
    CString m_strFirstInterval;
    CString m_strStartTime, m_strIntervalDuration, m_strCPU, m_strPriority, m_strPool, m_strState, m_strCurrentWait,
        m_strWaitDuration, m_strCurrentUser;
    CString m_strWaitObject, m_strWaitObjectName, m_strWaitObjectType, m_strWaitObjectHandle;
    CString m_strHolder, m_strHolderThreadID, m_strHolderTaskCount;
    int m_iBucketNumber = 0;
    int m_iWaitEnum = 0;
    CString m_strWaitEnumDesc;
    CString m_strStatus, m_strFunction, m_strSubsystem;
    bool m_bClientFromHolder = false;
    CString m_strClientJobDesc, m_strClientJob, m_strClientThread, m_strClientTaskCount;
    CString m_strQROHash, m_strPlanID;
    CString m_strJobTypeText, m_strJBTHAC, m_strJBTHCT, m_strJBTNAME;
    CString m_strTempStorage;
    CODBCDataManager* m_pGeneralInfoDM = nullptr;
    CVantrelQueryDefinition* m_pGeneralInfoQD = nullptr;
    CString m_strSQLOption;
    bool m_bJobWaitData = true;
    // The holder's name of the interval shown last, for a sheet stepped onto the holder.
    CString m_strLastHolderName;
    // Why the first run gave no rows ("SQL returned no results" or the failure).
    CString m_strRunError;

private:
    void InitMembers(const CString& strInterval);
    ISystemCollectionDefinition* SystemDefinition() const;
    // The row of an interval; -1 when the result has none.
    long RowOfInterval(int interval) const;
    CString RangeMessage() const;
    BOOL RunStatement(CString& strMessage);
    void ReadRow(CWnd* pPage);
    void ClearForMissingRow(const CString& strTaskCount);
    CString Field(const CString& column) const;

    std::vector<int> m_vecIntervals;
};
