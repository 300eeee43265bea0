#pragma once
// The options of one disk-collection definition and of one collection start: the wizard's
// record. It builds the collector's commands from them (ADDQXDFN in definition mode, the
// submitted STRQX in start mode), a readable summary, and reads a saved definition back
// from the host's definition file.
#include "VantrelWizData.h"

#include <memory>

class IJobScheduleOptions;

class CQXStrWizData : public CVantrelWizData
{
public:
    static constexpr const char* kDefaultLibrary = "QQXDATA";
    static constexpr const char* kDefinitionLibrary = "QUSRSYS";
    static constexpr const char* kDefinitionFile = "QAPYQXDFN";
    static constexpr const char* kCollectionJob = "QPYQXCOL";
    // Below this release the collector spells its response and service time conditions short.
    static constexpr int kLongConditionRelease = 550;
    // A scheduled name keeps room for the scheduler's two-digit suffix up to this length.
    static constexpr int kScheduledNameLength = 8;

    CQXStrWizData(CWnd* owner, const CString& system, const CString& library, BOOL definitionMode);
    // The source's library, definition name and own fields; the submit-job options and
    // host release are the new record's own.
    CQXStrWizData(CWnd* owner, const CQXStrWizData& source);
    ~CQXStrWizData() override;

    // Every own field and the library and definition name of the other.
    void AssignFrom(const CQXStrWizData& other);

    CString GetCommand();
    CString GetSummary() const;
    CString GetTypeText() const { return TypeText(m_nCollectionType); }
    static CString TypeText(int collectionType);

    virtual BOOL LoadDefinition(const CString& name);
    CString GetDefinitionCommand(CString name);
    BOOL ParseDefinitionCommand(CString command);
    BOOL SaveDefinition(const CString& name);

    BOOL m_bDefinitionMode = FALSE;
    int m_nCollectionType = 0;
    int m_nNameChoice = 0;
    CString m_strCollectionName;
    CString m_strDescription;
    CString m_strJobText;
    CString m_strJobUser;
    BOOL m_bUserDefinition = FALSE;
    BOOL m_bEndOnDiskSpace = FALSE;
    int m_nDiskSpaceUnit = 0;
    CString m_strDiskSpace;
    BOOL m_bEndOnIntervals = TRUE;
    CString m_strIntervals = "100";
    BOOL m_bEndOnTime = FALSE;
    int m_nTimeUnit = 0;
    CString m_strTime;
    BOOL m_bDynamicInterval = TRUE;
    CString m_strInterval;
    BOOL m_bShowAdvanced = FALSE;
    int m_nDataAvailability = 0;
    BOOL m_bFilePoolThreshold = FALSE;
    CString m_strFilePoolThreshold;
    BOOL m_bSystemPoolThreshold = FALSE;
    CString m_strSystemPoolThreshold;
    int m_nHardwareFile = -1;
    int m_nDiskPoolChoice = 0;
    CString m_strPoolDevice;
    CString m_strPoolList = "None";
    int m_nDiskUnitChoice = 0;
    CString m_strUnitList = "None";
    int m_nMemoryPoolChoice = 0;
    CString m_strMemoryPool;
    int m_nConditional = 0;
    int m_nConditionKind = 0;
    CString m_strConditionKindText;
    int m_nOperator = 0;
    CString m_strOperatorText;
    CString m_strValue;
    CString m_strRangeLow;
    int m_nObjectInformation = 0;
    CString m_strStatus;
    CString m_strJobName;
    CString m_strJobNumber;
    BOOL m_bScheduled = FALSE;
    CString m_strScheduleText = "Immediate";
    // The scheduling options' description of a scheduled start.
    CString m_strScheduleDescription;
    CString m_strFlagsText;

    // The scheduling options of a start, when the scheduler is installed; made on the first call.
    void InitializeSchedule();
    IJobScheduleOptions* ScheduleOptions() const { return m_scheduleOptions.get(); }

private:
    std::unique_ptr<IJobScheduleOptions> m_scheduleOptions;
    CString DefinitionCommand() const;
    CString StartCommand() const;
    CString IntervalSummary() const;
    void PrepareCommand();
};
