#pragma once
// The monitor wizard's data: every choice its pages make, the stored settings of a monitor
// started again, the readable summary, the host's submit-job command of each monitor kind,
// and the start on the partitions (the partition rows, the commands queued or scheduled).
#include "JobScheduleOptions.h"
#include "VantrelWizData.h"

#include <vector>

class CMonitorWizData : public CVantrelWizData
{
public:
    static constexpr const char* kServerLibrary = "ROVADEZ";
    static constexpr const char* kSystemsFile = "DURIREZAZ";

    CMonitorWizData(CWnd* sheet, const CString& system, const CString& monitor, const CString& library,
                    const CString& vkDefinition, const CString& qxDefinition, const CString& gvDefinition,
                    int componentType, const CString& dataOption, const CString& partitionCount,
                    BYTE activeSummarySupported, const CString& ftpDefinition, BYTE transferSupported);

    // The defaults, the ASP limit and, when the monitor is named, its stored settings.
    void LoadMonitor(const CString& partitionCount);
    // The defaults and the collect flags without the host; LoadMonitor's first part.
    void ResetChoices(const CString& partitionCount);
    void SetSystem(const CString& system);
    CString GetSummaryText();
    // The submit-job command of the kind ("CS", "VK", "QX", "GV"); empty when there is none.
    CString BuildCommand(const CString& kind);
    // The partition rows of QUSRSYS/DURIREZAZ on every partition; FALSE after a message.
    BOOL RegisterMonitorSystems();
    // The commands of the current system queued or scheduled; FALSE stops the start.
    BOOL StartOnSystem();

    int m_iComponentType = 1;
    int m_iCurrentSystemOnly = 1;
    std::vector<CString> m_vecPartitions;
    CJobScheduleOptions m_StartOptions;
    CJobScheduleOptions m_EndOptions;
    CJobScheduleOptions m_HoldOptions;
    CJobScheduleOptions m_ReleaseOptions;
    int m_iResubmit = 0;
    CString m_strMaxResubmits = "5";
    int m_iRunAnalyses = 0;
    int m_iRunActiveSummary = 0;
    CString m_strStartText = "Immediate";
    CString m_strEndText = "None";
    CString m_strHoldText = "None";
    CString m_strReleaseText = "None";
    CString m_strMonitorName;
    CString m_strMonitorLibrary;
    CString m_strASPLimit;
    CString m_strFTPDefinition;
    int m_iTransferCS = 0;
    int m_iCSOnly = 1;
    CString m_strNote;
    int m_iMgtColOnly = 1;
    int m_iCreateDBFiles = 0;
    int m_iCollectVK = 0;
    int m_iCollectQX = 0;
    int m_iCollectGV = 0;
    int m_iDataOption = 0;
    CString m_strVKDefinition;
    CString m_strQXDefinition;
    CString m_strGVDefinition;
    CString m_strDuration = "60";
    CString m_strMaxSize = "4096";
    CString m_strMaxCollections = "5";
    CString m_strOverlap = "30";
    CString m_strDescription;
    int m_iStartScheduled = 0;
    int m_iEndScheduled = 0;
    int m_iHoldScheduled = 0;
    int m_iReleaseScheduled = 0;
    int m_iRestarting = 0;
    BYTE m_bActiveSummarySupported = FALSE;
    BYTE m_bTransferSupported = FALSE;

private:
    void ReadStoredSettings();
    BOOL CheckJobQueue(CVantrelRPC* session);
};
