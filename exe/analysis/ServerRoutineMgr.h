#pragma once
// The least stored-procedure manager: it creates, calls and lists the routines of the
// server library QZKMGUI through the program's SQL path. A routine's text comes from the
// PROCEDURES tables of the components' local catalogues; the host labels each routine it
// holds with its version, so a routine that is there and current is not made again.
// Runs on the caller's thread.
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
        CString contents;
        CString dependencies;
    };

    explicit CServerRoutineMgr(StoredProcedureMgrRequest request);

    // Makes this manager the one CreateStoredProcedureMgr gives.
    static void Install();

    BOOL RunRoutineStatement(CODBCDataManager* manager, const CString& routine, const CString& parameters) override;
    BOOL CreateRoutines(const CString& programPattern) override;
    BOOL CreateRoutine(const CString& routine) override;
    BOOL CallProcedure(const CString& routine, const CString& parameters, const CString& expectedText) override;
    BOOL QueueProcedureCall(const CString& routine, const CString& parameters, const CString& completionText,
                            BOOL startQueue) override;
    // The component's routine table (ServerRoutineLists.cpp).
    BOOL LoadProcedureList(std::vector<ProcedureEntry>& list) override;
    CString GetAnalysisProgram(const CString& types, const CString& position) override;
    CString GetSuccessMessage(const CString& routine, const CString& library, const CString& member) override;
    // Analyses (ServerRoutineAnalyses.cpp): in batch mode the chosen analyses' calls go to
    // the SQL statement queue, which SubmitAnalyses starts.
    void SetBatchMode(BOOL batch, BOOL combine) override;
    BOOL GetDefaultParmList(const CString& routine, const std::vector<CString>& entries, const CString& firstEntry,
                            CString& start, CString& end, int option, const CString& text1, const CString& text2,
                            CString& parmList) override;
    void SubmitAnalyses() override;
    BOOL RunChosenAnalyses(const std::vector<CString>& routines, const std::vector<CString>& entries) override;
    int AppendAnalysesMenu(CMenu* menu, const CString& condition) override;

    // The routines of the server library on the host: name -> version label ("" for the
    // host's own routines). FALSE when the host could not be asked.
    BOOL ListServerRoutines(std::map<CString, CString>& routines);
    // The newest local row of the routine for the host's release, searched in the
    // request's component first; FALSE when no catalogue has it.
    BOOL FindLocalRoutine(const CString& routine, LocalRoutine& found);

    // A host name of up to 10 characters; patterns may also hold "%" and "_".
    static bool IsRoutineName(const CString& name, bool pattern = false);

private:
    // Queued in batch mode, else run at once.
    BOOL CallAnalysis(const CString& routine, const CString& parameters, const CString& successMessage);
    std::vector<CString> Catalogues() const;
    BOOL RunOnHost(const CString& statement);
    BOOL CreateRoutineOnce(const CString& routine, std::set<CString>& visiting);

    StoredProcedureMgrRequest m_request;
    // Read once per manager; a routine made here is added to it.
    std::map<CString, CString> m_serverRoutines;
    bool m_bServerRoutinesRead = false;
    BOOL m_bBatch = FALSE;
    BOOL m_bCombine = FALSE;
    // Calls were queued since the last SubmitAnalyses.
    bool m_bQueued = false;
    // Analyses ask for their options and time range until a range was accepted in this run.
    BOOL m_bAsk = TRUE;
};
