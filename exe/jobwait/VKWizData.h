#pragma once
// Every choice of the job-wait collection wizard: the collection's name, interval and end
// conditions, the data categories, the job selection and the rule conditions. The pages
// exchange their controls with these fields; CVKWizV6Data turns them into the collector's
// commands and reads stored commands back.
#include "JobData.h"
#include "TaskData.h"
#include "VantrelWizData.h"
#include "WizardLinks.h"

#include <memory>
#include <vector>

// One entry of a specific job selection.
struct vkWizJobSelection
{
    int m_iType = 0;
    CString m_strType;
    CString m_strValue;
    CString m_strExtra;
    bool operator==(const vkWizJobSelection&) const = default;
};

class CVKWizData : public CVantrelWizData
{
public:
    enum SelectionType
    {
        kSelectJob,
        kSelectTask,
        kSelectUser,
        kSelectTaskCount,
        kSelectSubsystem,
        kSelectPool,
        kSelectionTypeCount
    };
    // "Job name", "Task name", ... by type code.
    static const char* SelectionTypeText(int type);

    CVKWizData(CWnd* pOwner, const CString& strSystem, const CString& strLibrary, const CString& strName,
               BOOL bAddDefinition);
    ~CVKWizData() override;

    virtual void ResetToDefaults();
    virtual CString BuildCommand() { return CString(); }
    virtual CString GetEndCollectionValue();
    virtual CString GetSummary() { return CString(); }
    virtual CString GetDataOptionsSummary();
    virtual CString GetJobSelectionSummary();
    virtual CString GetTerminationSummary();
    virtual BOOL LoadDefinitionByName(const CString&) { return FALSE; }
    virtual BOOL LoadDefinition(const CString&, BOOL) { return FALSE; }
    virtual BOOL SaveDefinition(const CString&) { return FALSE; }
    virtual BOOL DeleteDefinition(const CString&) { return FALSE; }
    virtual BOOL LoadDefinitionFromCollection(const CString&, const CString&) { return FALSE; }

    void AddJobsFromList(CString list);
    BOOL ConfirmResourceIntensiveOptions();
    BOOL SaveConditionsFile();
    BOOL LoadConditionsFile();
    BOOL InsertConditionLine(int sequence, const CString& line);
    BOOL CreateConditionsAlias(const CString& library, const CString& file, const CString& member);
    BOOL DropConditionsAlias(const CString& file);

    // The schedule of a start; a stand-in that starts at once while no scheduler is registered.
    IJobScheduleOptions* ScheduleOptions() const { return m_scheduleOptions.get(); }
    void InitializeSchedule();

    CString m_strCollectionName;
    CString m_strInterval;
    CString m_strDescription;
    BOOL m_bScheduled = FALSE;
    CString m_strScheduleText;
    std::unique_ptr<IJobScheduleOptions> m_scheduleOptions;
    BOOL m_bEndOnDiskSpace = TRUE;
    int m_iDiskSpaceUnit = 1;
    CString m_strMaxDiskSpace;
    BOOL m_bEndOnIntervals = FALSE;
    CString m_strMaxIntervals;
    BOOL m_bEndOnTime = TRUE;
    int m_iTimeUnit = 2;
    CString m_strMaxTime;
    int m_iSQLLevel = 0;
    BOOL m_bSQLEveryN = FALSE;
    CString m_strSQLEveryN;
    int m_iSockets = 0;
    CString m_strSocketsEveryN;
    BOOL m_bNoDelay = FALSE;
    int m_iActGrpLevel = 0;
    BOOL m_bActGrpEveryN = FALSE;
    CString m_strActGrpEveryN;
    int m_iCallStack = 0;
    CString m_strCallStackEveryN;
    BOOL m_bConflictStacks = TRUE;
    CString m_strConflictMicroseconds;
    BOOL m_bBadWaitStacks = TRUE;
    CString m_strBadWaitMicroseconds;
    int m_iJobOption = 0;
    std::vector<vkWizJobSelection> m_arrJobSelections;
    std::vector<CJobData> m_arrJobs;
    std::vector<CTaskData> m_arrTasks;
    BOOL m_bUseConditions = FALSE;
    int m_iConditionType = 0;
    CString m_strConditionsMember;
    CString m_strConditionsLibrary;
    CString m_strConditionsMemberText;
    CString m_strConditionsText;
    int m_iTimeoutKind = 0;
    CString m_strTimeout;
    CString m_strHistorySize;
    CString m_strOccurrences;
    BOOL m_bExitProgram = FALSE;
    CString m_strExitProgram;
    CString m_strExitProgramData;
    BOOL m_bIdleJobs = FALSE;
    CString m_strEndASPThreshold;
    int m_iForceRecords = 1;
    BOOL m_bAddDefinition = FALSE;
    int m_iCollectionNameKind = 0;
    // "Once every N intervals" or "Every interval", with CR LF.
    static CString FrequencyText(BOOL everyN, const CString& n);

    // Cleared while a stored command is read, set when it has been.
    BOOL m_bParsed = FALSE;
};
