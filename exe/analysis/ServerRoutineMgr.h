#pragma once
// The least stored-procedure manager: it creates, calls and lists the routines of the
// server library QZKMGUI through the program's SQL path. A routine's text comes from the
// PROCEDURES tables of the components' local catalogues; the host labels each routine it
// holds with its version, so a routine that is there and current is not made again.
// Runs on the caller's thread.
#include "ComponentTypes.h"
#include "StoredProcedureMgrLink.h"

#include <map>
#include <set>
#include <vector>

class CServerRoutineMgr : public IStoredProcedureMgr
{
public:
    // One row of a local PROCEDURES table.
    struct LocalRoutine
    {
        CString program;
        int version = 0;
        CString source;
        CString contents;
        CString dependencies;
    };

    explicit CServerRoutineMgr(StoredProcedureMgrRequest request);

    // Makes this manager the one CreateStoredProcedureMgr gives.
    static void Install();

    BOOL RunRoutineStatement(CODBCDataManager* manager, const CString& routine, const CString& parameters) override;
    BOOL CreateRoutines(const CString& programPattern) override;
    // At once: the callers call the routine right after.
    BOOL CreateRoutine(const CString& routine) override;
    BOOL CreateRoutineList(const std::vector<CString>& names, BOOL runNow) override;
    CString GetVersionsReport() override;
    // The collections cache statements (ServerRoutineCache.cpp) go to the SQL statement
    // queue; the caller starts or submits the series.
    void UpdateCollectionsCache(const CString& key, int act) override;
    BOOL CallProcedure(const CString& routine, const CString& parameters, const CString& expectedText) override;
    BOOL QueueProcedureCall(const CString& routine, const CString& parameters, const CString& completionText,
                            BOOL startQueue) override;
    // SBMJOB of the server library's QRUNSQL with the CALL statement.
    BOOL SubmitProcedureCall(const CString& routine, const CString& parameters, const CString& jobName) override;
    // The component's routine table (ServerRoutineLists.cpp).
    BOOL LoadProcedureList(std::vector<ProcedureEntry>& list) override;
    CString GetAnalysisProgram(const CString& types, const CString& position) override;
    CString GetSuccessMessage(const CString& routine, const CString& library, const CString& member) override;
    // Analyses (ServerRoutineAnalyses.cpp): in batch mode the chosen analyses' calls go to
    // the SQL statement queue, which SubmitAnalyses starts.
    // In batch mode on a host with its folder of batch files the series goes into the batch
    // text (BatchJob.cpp), else to the SQL statement queue.
    void SetBatchMode(BOOL batch, BOOL normalPriority) override;
    BOOL GetDefaultParmList(const CString& routine, const std::vector<CString>& entries, const CString& firstEntry,
                            CString& start, CString& end, int option, const CString& text1, const CString& text2,
                            CString& parmList) override;
    void SubmitAnalyses() override;
    BOOL InitReportsLibrary(const CString& library) override { return ResetUserReportTables(m_request, library); }
    // A situation analysis (SituationAnalyses.cpp) queues its calls; any other routine runs at
    // once. libraryMember is "LIBRARY/COLLECTION".
    BOOL RunAnalysis(const CString& routine, const CString& parameters, const CString& libraryMember,
                     const CString& successMessage) override;
    BOOL RunChosenAnalyses(const std::vector<CString>& routines, const std::vector<CString>& entries) override;
    // DefaultAnalyses.cpp.
    CString GetDefaultAnalyses(const CString& types) override;
    BOOL RunDefaultAnalyses(const CString& types, const CString& library, const std::vector<CString>& collections,
                            CString start, CString end) override;
    int AppendAnalysesMenu(CMenu* menu, const CString& condition, BOOL noHeader, BOOL activeOnly) override;

    // The routines of the server library on the host: name -> version label ("" for the
    // host's own routines). FALSE when the host could not be asked.
    BOOL ListServerRoutines(std::map<CString, CString>& routines);
    // Once per system until the caches are cleared: the installed versions from the
    // install-state text, or from the host's routine catalogue on the user-interface thread.
    void Prepare();
    // The newest local row of the routine for the host's release, searched in the
    // request's component first; FALSE when no catalogue has it.
    BOOL FindLocalRoutine(const CString& routine, LocalRoutine& found);

    // The call-stack key table PEXMIKEYS_<collection> of each entry's collection, built by its
    // routine when the host lacks it, for the trace analyses that read it (the last step of their
    // parameter list).
    BOOL EnsureCallStackKeys(const CString& routine, const std::vector<CString>& entries, const CString& library,
                             const CString& start, const CString& end);
    // QZKMVKA3 and QZKMCSA3: not one call but one per situation.
    static bool IsSituationAnalysis(const CString& routine);
    // The statement as a quoted literal's text: apostrophes doubled, the filter value at
    // "<<FILTER>>", the job-wait files' names in upper case.
    static void PrepareSituationSQL(CString& statement, const CString& filter);
    // Queues the situations of the collection: with createTable the empty situations table and
    // the component's shipped situations, else the analyst's own of the component. FALSE when
    // the names are not the host's or a call could not be queued.
    BOOL RunSituations(const CString& routine, const CString& library, const CString& collection, BOOL createTable);

    // The combined batch job (BatchJob.cpp). The statements all managers appended since the
    // last batch was handed to the host.
    static CString BatchText();
    static void ClearBatchText();
    // "call qsys2/override_qaqqini(2, ...)" for the query option's preference; empty when unset
    // or *DEFAULT.
    static CString BuildQueryOptionOverride(const CString& option);
    // The client-information line, then with SQLOptionsReplace 1 the query-option overrides.
    static CString BatchHeader();
    // The batch text with its header written to a stream file of the host and run there by
    // RUNSQLSTM, as a submitted job or at once; FALSE, with a message, when it could not be.
    BOOL SubmitBatch(const CString& completionText, BOOL asJob);
    // "CALL QZKMGUI/routine (", padded to the batch statements' width, the parameters and ")".
    CString BatchCallStatement(const CString& routine, const CString& parameters) const;
    // Whether this series goes into the batch text.
    bool InBatchText();
    CString BatchJobName() const { return "QZKM" + GetComponentCode(m_request.componentType) + "SUM"; }

    // A host name of up to 10 characters; patterns may also hold "%" and "_".
    static bool IsRoutineName(const CString& name, bool pattern = false);

private:
    // QUSRSYS/QAZKMDBKT, built by its routine when the host lacks it; FALSE when it could not be.
    BOOL EnsureDiskBuckets();
    // An information box on the user-interface thread, a message-bar text from others.
    void ShowInformation(const CString& text);
    // Both runs of RunSituations; the graphs' situation counts are dropped first.
    BOOL RunSituationAnalysis(const CString& routine, const CString& library, const CString& collection);
    // The collection's cached flags computed again after its analysis.
    void RefreshCachedFlags(const CString& code, const CString& library, const CString& collection);
    // A run the analysis prompter scheduled is refused with a box where the host has no folder
    // for its batch file.
    bool RefuseScheduledRun();
    // The analysed collections' cached flags refreshed once each, then the queue started, with
    // the message-bar note when calls were queued.
    // false when a batch was not handed to the host.
    bool FinishRun(const std::vector<std::pair<CString, CString>>& analysed);
    void AppendToBatch(const CString& statement);
    // In the batch text or queued in batch mode, else run at once.
    BOOL CallAnalysis(const CString& routine, const CString& parameters, const CString& successMessage);
    std::vector<CString> Catalogues() const;
    // A failure the caller ignores is neither shown nor logged.
    BOOL RunOnHost(const CString& statement, bool ignoreFailure = false);
    // missingIsZero: a routine the versions do not name counts as version 0, so a catalogue
    // row of version 0 makes nothing (the list form); else as -1.
    BOOL CreateRoutineOnce(const CString& routine, std::set<CString>& visiting, BOOL runNow, bool missingIsZero);
    // The statement at once, or queued with its completion text.
    BOOL RunOrQueue(const CString& statement, const CString& completionText, BOOL runNow, bool ignoreFailure = false);
    // A routine no catalogue holds is enough when the host has it of its own.
    bool HostHoldsRoutine(const CString& routine);
    void NoteMissingRoutine(const CString& routine, const LocalRoutine& local);

    StoredProcedureMgrRequest m_request;
    bool m_bPrepared = false;
    // The current creation met a dependency circle.
    bool m_bCircle = false;
    // The components whose cached flags the routines of the current list change.
    std::set<CString> m_listCacheCodes;
    // The host's routines, read at most once per manager for routines no catalogue holds.
    std::map<CString, CString> m_serverRoutines;
    bool m_bServerRoutinesRead = false;
    BOOL m_bBatch = FALSE;
    // Submitted batch jobs run under the normal job description, else the low-priority one.
    BOOL m_bNormalPriority = FALSE;
    // Whether the host's folder of batch files is there: -1 until first asked in batch mode.
    int m_iBatchAvailable = -1;
    // Statements went into the batch text since the last submission; one was handed over.
    bool m_bBatched = false;
    bool m_bBatchHanded = false;
    // Calls, or collections cache statements, were queued since the last SubmitAnalyses.
    bool m_bQueued = false;
    bool m_bCacheQueued = false;
    // Analyses ask for their options and time range until a range was accepted in this run.
    // 1 or 0; -1 until the preference is read.
    int m_iAsk = -1;
};
