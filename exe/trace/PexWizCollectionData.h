#pragma once
// The record of the start-trace-collection wizard: the user's answers, and the host
// command texts they become (the definition to add, the collection start, the job that
// ends the collection after a number of events) with the readable summary.
#include "JobData.h"
#include "PexDfnData.h"
#include "TaskData.h"
#include "VantrelWizData.h"
#include "WizardLinks.h"

#include <memory>
#include <vector>

class CPexWizCollectionData : public CVantrelWizData
{
public:
    static constexpr const char* kDefaultLibrary = "QGVDATA";

    CPexWizCollectionData(CWnd* pOwner, const CString& strSystem, const CString& strLibrary);
    ~CPexWizCollectionData() override;

    // Empty when no definition is to be created (an existing one, or no supplied type).
    CString BuildAddDefinitionCommand();
    CString BuildStartCommand();
    CString BuildSummary();
    CString BuildAutoEndJobCommand() const;
    BOOL IsEventGroupSelected(const CString& keyword) const;
    // One event parameter of the elements (duplicates dropped); empties the elements.
    static CString BuildEventList(const CString& keyword, std::vector<CString>& elements);
    // Appends the jobs of the explorer's text ("name / user / number, ...") to the job list.
    void SetJobList(const CString& text);
    // The name a supplied type's definition is stored under ("*CPU" gives QCPU).
    CString DefinitionName() const;
    // The host's release as a number (740 for 7.4), as the base read it.
    int HostRelease() const { return m_nHostRelease; }

    BOOL m_bPresetDefinition = FALSE;
    BOOL m_bStandby = FALSE;
    int m_iDefinitionType = 0;
    int m_iWizardMode = 0;
    int m_iProblemArea = 0;
    int m_iCPUOption = 0;
    int m_iHotspotOption = 1;
    int m_iDiskOption = 0;
    BOOL m_bUseExistingDefinition = FALSE;
    BOOL m_bCollectSystemInfo = TRUE;
    int m_iPMCOFormat = 0;
    BOOL m_bWrapTrace = FALSE;
    BOOL m_bIntervalSampling = TRUE;
    CString m_strCollectionName;
    CString m_strDescription;
    CString m_strDuration = "5";
    CString m_strMaxDataGB = "4";
    CString m_strMaxEvents;
    CString m_strInterval = "200";
    CString m_strCvtPex = "Y";
    CString m_strPexFilter = "*NONE";
    CString m_strEndPexPriority = "51";
    CString m_strEndPexThreads = "*CALC";
    int m_iJobSelection = 0;
    int m_iTaskSelection = 0;
    std::vector<CJobData> m_vecJobs;
    std::vector<CTaskData> m_vecTasks;
    std::vector<CProgramData> m_vecPrograms;
    std::vector<CString> m_vecEventGroups;
    BOOL m_bScheduled = FALSE;
    CString m_strScheduleText = "Immediate";
    // Null while nothing registered the scheduling options.
    std::unique_ptr<IJobScheduleOptions> m_scheduleOptions;
};
