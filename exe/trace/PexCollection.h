#pragma once
// The explorer node of one trace (PEX) collection: a collection whose trace files exist,
// or a session the host still runs or keeps as a management collection object. It keeps
// every fact of the collection, gives them out as a CPexColData record, decides the
// commands it offers and the reports that apply, and knows its status from the host.
#include "FolderCollection.h"
#include "FolderKinds.h"
#include "FolderPexColFlags.h"
#include "PexColData.h"

#include <functional>
#include <vector>

class CPexDataDefinition;
class CVirtualDataManager;

class CVantrelRPC;

class CPexCollection : public CFolderCollection, public IManagementCollectionFolder, public ITraceSessionFolder
{
    DECLARE_DYNAMIC(CPexCollection)
public:
    static constexpr int kComponentType = 0;
    enum FolderType
    {
        kDatabaseFiles = 201,
        kSanitised = 202,
        kActive = 206,
        kDumpedTwice = 207,
        kServiceFile = 208,
        kJobError = 209,
        kConvertedData = 211
    };

    CPexCollection(CFolder* parent, const CString& collection, const CString& library, const CString& system);
    ~CPexCollection() override;

    // ---- CFolder ----
    void SetupListColumns(CVirtualList* list) override;
    int DisplayProperties(IVantrelWindow* owner) override;
    bool CanDelete() override;
    UINT GetMenuId() override;
    CString GetColumnSetVersion() const override { return "PexCollection_24_10_10"; }
    CString GetNameColumnCaption() const override { return "Report folder"; }
    BOOL BuildList() override;
    int EnableMenuItems(CMenu* menu, BOOL fromTree) override;

    // ---- CFolderCollection ----
    bool IsActive() const override { return m_bIsActive != FALSE; }
    int GetActiveFolderType(bool active) const override { return active ? kActive : -1; }
    CVantrelQueryDefinition* CreateDefinition() override;
    // The base's parameters, the duration and, for a trace definition, the record.
    void SetDefinitionParameters(CVantrelQueryDefinition* definition) override;
    CString GetReportVersionFilter() override;
    CFolder* CreateSectionFolder(CFolder* parent) override;
    void AddSection(int folderType, int sectionKind) override;

    BOOL CanOpen() const;
    // The run information of the row source's current row, by column name.
    using RowValue = std::function<CString(const char* column)>;
    int LoadRunInfo(const RowValue& value);
    int LoadRunInfo(CVirtualDataManager* rows, long row = -1);
    void ComputeElapsedTime();
    CPexColData GetColData();
    void SetFromColData(const CPexColData& record);
    void PrepareDefinition(CVantrelQueryDefinition* definition);
    void SetActive(BOOL active);
    void SetRelease(const CString& release, const CString& osRelease);
    void SetCollectionInfo(const CString& probeType, const CString& definition, const CString& filter,
                           const CString& job, const CString& additionalEvents, const CString& duration,
                           const CString& size, const CString& cpuInterval, const CString& standby,
                           const CString& breakMessage, const CString& overwrite, const CString& endPriority,
                           const CString& endThreads, const CString& endFormat, const CString& system,
                           const CString& description, const CString& reserved);
    void SetCollectionTimes(const CString& statusCode, const CString& start, const CString& restart,
                            const CString& resume, const CString& end, const CString& endPexStart,
                            const CString& endPexComplete, BOOL checkJob);
    void SetTypeInfo(const CString& collectionType, const CString& organisation, const CString& flags);
    // A management collection object: no release, not ready, kept as one object.
    void SetManagementCollectionObject(const CString& description);

    // Getters.
    CString GetCollectionName(BOOL capitalise = FALSE) const;
    CString GetDefinitionName(BOOL capitalise = FALSE) const;
    CString GetLibraryName(BOOL capitalise = FALSE) const;
    CString GetCollectedOnSystem(BOOL capitalise = FALSE) const;
    CString GetEventsText() const;
    CString GetPMCOText() const;
    CString GetRelease() const { return m_strRelease; }
    CString GetDefinitionTypeText() const;
    CString GetProcessorTypeText() const;
    CFolderPexColFlags& Flags() { return m_flags; }

    // ---- Operations (PexCollectionOperations.cpp) ----
    // TRUE when the product's collector runs the collection (its job is QZKMGVCOL).
    BOOL IsProductCollector() const;
    // The commands of the operations for the collection's family.
    CString GetStopCommand() const;
    CString GetResumeCommand() const;
    CString GetEndCommand() const;
    CString GetEndRowStatement() const;
    CString GetRestartCommand() const;
    // The host's end of its own session into database files (data option 0: library and
    // member) or a management collection object (1: library and object), with the text.
    CString GetEndIntoDataCommand(int dataOption, const CString& library, const CString& name,
                                  const CString& text) const;
    // What the two ends queue: the collector's end, or the host's end (database files
    // submitted as the batch job QENDPEX; the object run as it stands), upper-cased.
    CString GetCreatePexFilesCommand(int dataOption, const CString& library, const CString& name,
                                     const CString& text) const;
    CString GetCreateServiceFileCommand(const CString& library, const CString& name, const CString& text) const;
    CString GetSessionObjectTextCommand() const;
    // Queued: 1. "No" to the question: 0. A name that is not a host name: 0, with why.
    int EndCollection();
    // The split of the collection by its report definition, over the list or the main window.
    void SplitCollection() override;
    int StopCollection();
    // The database files of management collection objects (entries: library and name, ten
    // characters each): one through the convert dialog, several with the defaults; the
    // first library that cannot be made stops them, with nothing more queued.
    void CreateCollection(const std::vector<CString>& entries);
    Collector GetCollector() const override { return kTraceCollector; }
    CString GetManagementEntry() override;
    void CreateCollectionsFrom(const std::vector<CString>& entries) override { CreateCollection(entries); }
    bool IsActiveSession() const override { return GetFolderType() == kActive; }
    // End the session keeping its data: the collector's own end, or, for a host session,
    // where the end-trace dialog says. Queued: TRUE; cancelled or no host name: FALSE.
    BOOL CreatePexFiles() override;
    BOOL CreateServiceFile() override;
    // Run at once: TRUE when the host did it. Restart is the collector's only.
    BOOL RestartCollection() override;
    BOOL ResumeCollection() override;
    int UpdateSessionObjectText();
    // After a session ended abnormally: the spooled files of the job that called it when it
    // ended without data, and with deleteRow its row of the library's session table.
    void CleanUpEndedSession(CVantrelRPC* session, bool deleteRow);
    // "*SINGLEOBJ" for a collection kept as one object, else "*PEXFILES".
    CString GetObjectType() const;
    CString GetDeleteCommand() const;
    // An empty target name keeps the collection's name; the summary only with a move.
    CString GetCopyCommand(const CString& library, const CString& name, BOOL move, int summary) const;
    // On hosts after 7.1, queues the refresh of the collection's cached flags; TRUE.
    // The base's description change, then the run information's own description (QRNDSC).
    bool ChangeDescription() override;
    // The physical disk I/O analysis needs the library's hardware file; the report versions
    // are read again after any analysis.
    BOOL Summarize(int analysis, std::vector<CString>& entries, const CString& start, const CString& end) override;
    static constexpr int kPhysicalDiskAnalysis = 17;
    bool UpdateFlags(const CString& flags) override;
    CString GetUpdateFlagsStatement() const;
    // Queues the server library's delete: 3 (queued), or the base's for table rows.
    int Delete() override;
    // Queues the copy or move; the caller starts the queue after the last collection.
    void CopyCollection(const CString& library, const CString& collection, int move, int summary) override;

    // ---- Status (PexCollectionStatus.cpp) ----
    // The PEXI0100 status of the session from the host; "" without a connection.
    CString GetSessionStatusText();
    CString GetStatusTextFromHost() { return GetSessionStatusText(); }
    void CheckCollectionJob();
    BOOL SetCollectionInfoStatus(const CString& statusCode);
    void RefreshStatusFlags(const CString& flags);
    void RefreshStatusFromFlags();
    BOOL IsInError() const { return m_strStatusCode == "9" || m_strStatusCode == "E"; }
    BOOL IsEndPexRunning() const { return m_strStatusCode == "1" || m_strStatusCode == "0"; }
    BOOL IsServiceFile() const { return m_strEndFormat == "1" || m_strEndFormat == "2"; }
    BOOL IsNoDataFound() const;
    BOOL IsSuspended() const;
    BOOL IsSanitised() const;

    // The facts of the collection.
    CString m_strName;
    CString m_strLib;
    CString m_strRelease;
    CString m_strTraceOptionFlags;
    LONGLONG m_llElapsed = 0;
    LONGLONG m_llActive = 0;
    LONGLONG m_llSuspendTotal = 0;
    double m_dPMCO = 0;
    int m_iKind = 0;
    CString m_strDescription;
    CString m_strDefinition;
    CString m_strDefinitionType;
    CString m_strFilter;
    CString m_strTypeCode = "*TRACE";
    CString m_strTypeText;
    CString m_strSubTypeText;
    CString m_strOrganisation;
    CString m_strStatus;
    CString m_strStart;
    CString m_strEnd;
    CString m_strSuspendStart;
    CString m_strSuspendEnd;
    CString m_strCollectedOn;
    CString m_strOSRelease;
    CString m_strModel;
    CString m_strMachineType;
    CString m_strSerial;
    LONGLONG m_llMemoryKB = 0;
    LONGLONG m_llEvents = 0;
    LONGLONG m_llEventsFiltered = 0;
    LONGLONG m_llEventsMissed = 0;
    LONGLONG m_llJobs = 0;
    LONGLONG m_llThreads = 0;
    LONGLONG m_llTasks = 0;
    LONGLONG m_llDAR = 0;
    double m_dSizeMB = 0;
    int m_iFlatVariant = 0;
    LONGLONG m_llWrapCount = 0;
    CString m_strProbeType;
    CString m_strJob;
    CString m_strAdditionalEvents;
    CString m_strEndPriority;
    CString m_strEndThreads;
    CString m_strEndFormat;
    CString m_strEndFormatDesc;
    CString m_strDuration;
    CString m_strMaxData;
    CString m_strCPUInterval;
    CString m_strStandby;
    CString m_strBreakMessage;
    CString m_strOverwrite;
    CString m_strRecordedStart;
    CString m_strRestart;
    CString m_strResume;
    CString m_strEndPexStart;
    CString m_strEndPexComplete;
    CString m_strStatusCode;
    BOOL m_bMessageWait = FALSE;
    CString m_strCollectSystemInfo;
    CString m_strPMULevel;
    BOOL m_bIsActive = FALSE;
    BOOL m_bJobInfoRetrieved = FALSE;
    LONGLONG m_llFirstValidQRECN = 0;
    int m_iSampleMode = -1;
    int m_iListAllJobs = -1;
    int m_iAddThreadTask = -1;
    CString m_strProfile;
    CString m_strJobsIn;
    CString m_strThreadsIn;
    CString m_strTasksIn;

private:
    BOOL EndIntoData(int dataOption);
    CFolderPexColFlags m_flags;
};
