#pragma once
// The stored-procedure manager of the report-generation subsystem, as the folders below
// it call it. The program registers its manager at start; without one the manager here
// only runs a routine statement as "CALL QZKMGUI/" routine " (" parameters ")" on the
// caller's data manager.
#include "CString.h"
#include "Win32Types.h"

#include <functional>
#include <memory>
#include <vector>

class CMenu;
class CODBCDataManager;
class IVantrelWindow;

// One row of a component's local PROCEDURES table.
struct ProcedureEntry
{
    CString program;
    int type = 0;
    CString sysLevel;
    int pos = 0;
    int version = 0;
    int minVRM = 0;
    int maxVRM = 0;
    CString analysisName;
    CString dependencies;
    CString contents;
    CString removeSQL;
    CString description;
    CString usedBy;     // GUIUSE
    CString runDefault; // RUNDEFAULT: "1" runs with the default analyses
};

// One row of the analysis prompter's list.
struct AnalysisChoice
{
    CString description; // the analysis name, else its description
    CString usedBy;
    CString program;
    CString runDefault;
    bool checked = false;
};

// Whether a routine row is one of the types ("1, 11"; every type but 9 for none), matches
// the LIKE pattern ("QZKMVK%") and lies in the release window of the filter (none: any).
bool ProcedureMatches(const ProcedureEntry& entry, const CString& types, const CString& pattern,
                      const CString& releaseFilter);
// The prompter's rows of the routine table: the matching analyses with a position, without
// those named "Job Summaries...", by position and program (by name with the preference
// AnalSort 1); a row is ticked when its program followed by ", " is in the stored selection,
// or with checkRunDefault when it runs with the default analyses.
std::vector<AnalysisChoice> AnalysisChoices(const std::vector<ProcedureEntry>& routines, const CString& types,
                                            const CString& pattern, const CString& releaseFilter,
                                            BOOL checkRunDefault, const CString& storedSelection);

class IStoredProcedureMgr
{
public:
    virtual ~IStoredProcedureMgr() = default;
    // Runs a routine of the server library on the data manager's connection.
    virtual BOOL RunRoutineStatement(CODBCDataManager* manager, const CString& routine, const CString& parameters) = 0;
    // Creates in the server library the routines of the component's local routine table
    // whose program name matches the pattern ("QZKMVK%"); FALSE while the report-generation
    // subsystem has registered no manager that creates them.
    virtual BOOL CreateRoutines(const CString& /*programPattern*/) { return FALSE; }
    // Creates or refreshes one named routine of the server library; FALSE while no
    // manager that creates routines is registered.
    virtual BOOL CreateRoutine(const CString& /*routine*/) { return FALSE; }
    // Brings each routine of the list up to date, its dependencies first, at once or queued
    // on the SQL statement queue; FALSE when one had no text to make it from. Without a
    // manager that works from the whole routine table, one CreateRoutine per name.
    virtual BOOL CreateRoutineList(const std::vector<CString>& names, BOOL /*runNow*/)
    {
        BOOL all = TRUE;
        for (const CString& name : names)
            if (!CreateRoutine(name))
                all = FALSE;
        return all;
    }
    // "\r\nStored procedure versions:\r\n" and a line per routine version known for the
    // system; empty without a manager that keeps them.
    virtual CString GetVersionsReport() { return CString(); }
    // Calls a routine of the server library with the parameter text; TRUE when the call ran,
    // the expected text being its completion message. FALSE while no manager that calls
    // routines is registered.
    virtual BOOL CallProcedure(const CString& /*routine*/, const CString& /*parameters*/,
                               const CString& /*expectedText*/)
    {
        return FALSE;
    }
    // Submits the call of a routine of the server library as a batch job of that name, which
    // runs the call on the host; TRUE once the host took the job. FALSE while no manager
    // that submits calls is registered.
    virtual BOOL SubmitProcedureCall(const CString& /*routine*/, const CString& /*parameters*/,
                                     const CString& /*jobName*/)
    {
        return FALSE;
    }
    // Queues the call of a routine of the server library on the SQL statement queue with
    // its completion text, starting the queue when asked; the outcome shows in the queue's
    // status view. FALSE while no manager that queues calls is registered.
    virtual BOOL QueueProcedureCall(const CString& /*routine*/, const CString& /*parameters*/,
                                    const CString& /*completionText*/, BOOL /*startQueue*/)
    {
        return FALSE;
    }
    // The routines of the request's component from its local PROCEDURES table (for the
    // request's release when one is given), ordered by PROGRAM; FALSE when it cannot be read.
    virtual BOOL LoadProcedureList(std::vector<ProcedureEntry>& list)
    {
        list.clear();
        return FALSE;
    }
    // Makes sure the routines of the matching analyses (ProcedureMatches, with their text
    // and a position) exist on the host; FALSE when the table cannot be read or one fails.
    virtual BOOL PrepareProcedures(const CString& types, const CString& pattern, const CString& releaseFilter);
    // The analysis prompter's rows (AnalysisChoices); FALSE when the table cannot be read.
    virtual BOOL FillAnalysisList(std::vector<AnalysisChoice>& rows, const CString& types, const CString& pattern,
                                  const CString& releaseFilter, BOOL checkRunDefault, const CString& storedSelection);
    // Whether the host could be prepared when the manager was made.
    virtual BOOL IsHostPrepared() const { return TRUE; }
    // The PROGRAM of the routine of one of the types ("1, 11") at the analysis position.
    virtual CString GetAnalysisProgram(const CString& /*types*/, const CString& /*position*/) { return CString(); }
    // Starts a series of analysis calls; FALSE stops the run.
    virtual BOOL BeginBatch() { return TRUE; }
    // Runs a routine of the server library with its parameter text for the library and
    // member; its completion text is shown when it ends.
    virtual BOOL RunAnalysis(const CString& routine, const CString& parameters, const CString& /*libraryMember*/,
                             const CString& successMessage)
    {
        return CallProcedure(routine, parameters, successMessage);
    }
    // The routine's completion text with the library and member filled in.
    virtual CString GetSuccessMessage(const CString& /*routine*/, const CString& /*library*/,
                                      const CString& /*member*/)
    {
        return "Program completed successfully";
    }
    // Ends a series of calls.
    virtual void SubmitAnalyses() {}
    virtual void SetBatchMode(BOOL /*batch*/, BOOL /*combine*/) {}

    // Collection menus.
    // Appends "Analyze Collection...", a separator and the analysis programs of the local
    // procedure table that meet the catalogue condition; the number of items appended.
    // noHeader leaves out the first two; activeOnly lists only a running job-wait
    // collection's own analyses, with neither header nor default runs.
    // Appends nothing while no manager that lists analyses is registered.
    virtual int AppendAnalysesMenu(CMenu* /*menu*/, const CString& /*condition*/, BOOL /*noHeader*/,
                                   BOOL /*activeOnly*/)
    {
        return 0;
    }
    // ---- Analyses over lists of collections ----
    // The routine's parameter template for the analysis entries (one call's parameters a
    // line, "\r\n" between lines, with the markers <<LIBRARYXYZ>>, <<COLLECTION>>, <<VRM>>
    // and <<COLTYPE>>); start and end may be changed. Empty: one standard call per
    // collection. FALSE stops the run.
    virtual BOOL GetDefaultParmList(const CString& /*routine*/, const std::vector<CString>& /*entries*/,
                                    const CString& /*firstEntry*/, CString& /*start*/, CString& /*end*/,
                                    int /*option*/, const CString& /*text1*/, const CString& /*text2*/,
                                    CString& parmList)
    {
        parmList.Empty();
        return TRUE;
    }
    // The saved default analyses of the type list: the user's choice, else the shipped one,
    // each routine followed by ", "; empty without a manager that keeps them.
    virtual CString GetDefaultAnalyses(const CString& /*types*/) { return CString(); }
    // Runs each saved default analysis of the type list over the collection keys (library,
    // collection and release; a short key is a collection of the key before it, the first of
    // the library), at once or in batch as SetBatchMode said; FALSE at the first routine
    // that cannot be made, listed or called, and while no manager that runs them is registered.
    virtual BOOL RunDefaultAnalyses(const CString& /*types*/, const CString& /*library*/,
                                    const std::vector<CString>& /*collections*/, CString /*start*/, CString /*end*/)
    {
        return FALSE;
    }
    // Refreshes the collections cache rows of the key (component code, library padded to
    // 10, and optionally the collection padded to 10) when the act flag is set: one
    // collection's flags are computed again, a library's or a component's rows removed.
    virtual void UpdateCollectionsCache(const CString& /*key*/, int /*act*/) {}
    // Runs the analysis routines chosen in the analysis chooser over the entries, directly
    // or in batch as SetBatchMode said; FALSE when one could not be made or called, and
    // while no manager that runs them is registered.
    virtual BOOL RunChosenAnalyses(const std::vector<CString>& /*routines*/, const std::vector<CString>& /*entries*/)
    {
        return FALSE;
    }
    // ---- The user-defined reports library ----
    // Drops the library's five user-defined reports tables and makes them again as copies
    // of the server library's; a product library is never touched. TRUE when all were made.
    virtual BOOL InitReportsLibrary(const CString& /*library*/) { return FALSE; }
};

// The tables of a user-defined reports library, as InitReportsLibrary makes them.
inline constexpr const char* kUserReportsTables[] = {"COLUMNDESCS", "QAZKMCATS", "QAZKMSQL", "QAZKMGPH", "QAZKMRGEN"};

struct StoredProcedureMgrRequest
{
    IVantrelWindow* owner = nullptr; // null on a worker thread, which gives the handle
    HWND ownerHandle = nullptr;
    CString system;
    CString release;
    int componentType = 0;
    CString namingSeparator = "/";
    // Routine statements run without showing in the SQL command queue.
    BOOL quiet = FALSE;
    // 0: the host database; other kinds have no labels and no version cache.
    int dbType = 0;
    // The host's folder of batch files: 0 as the connection knows it, 1 present, 2 checked
    // and made when missing.
    int tempDirMode = 0;
    // The server library's install state marks the last routine set as present.
    BOOL lastSet = FALSE;
};

// The user-defined reports tables of the library dropped and made again as copies of the
// server library's, the five drops first, then the five creations, each run even when one
// before failed; a product library, or a name that is no host object name, is never touched.
// TRUE when all five were made.
BOOL ResetUserReportTables(const StoredProcedureMgrRequest& request, const CString& library);

// "CALL QZKMGUI" separator routine " (" parameters ")".
CString RoutineCallStatement(const CString& separator, const CString& routine, const CString& parameters);

using StoredProcedureMgrFactory = std::function<std::unique_ptr<IStoredProcedureMgr>(const StoredProcedureMgrRequest&)>;
void SetStoredProcedureMgrFactory(StoredProcedureMgrFactory factory);
std::unique_ptr<IStoredProcedureMgr> CreateStoredProcedureMgr(const StoredProcedureMgrRequest& request);
