#pragma once
// A stored-procedure manager that records the analysis routines' calls as a run makes them,
// with the parameter template the test gives it.
#include "StoredProcedureMgrLink.h"

#include <vector>

struct RecordedRun
{
    CString release;
    int componentType = -1;
    std::vector<CString> calls; // "routine(parameters)"
    std::vector<CString> cacheKeys;
    CString parmList;
    // What the run asked the parameter template for.
    std::vector<CString> entries;
    CString rangeStart;
    CString rangeEnd;
    bool submitted = false;
    // Routines the manager cannot make; their calls are then never made.
    bool refuseCreate = false;
};

class RecordingProcedureMgr : public IStoredProcedureMgr
{
public:
    explicit RecordingProcedureMgr(RecordedRun& run) : m_run(run) {}
    BOOL RunRoutineStatement(CODBCDataManager*, const CString&, const CString&) override { return FALSE; }
    BOOL CreateRoutine(const CString&) override { return m_run.refuseCreate ? FALSE : TRUE; }
    CString GetAnalysisProgram(const CString&, const CString& position) override { return "QZKMA" + position; }
    BOOL CallProcedure(const CString& routine, const CString& parameters, const CString&) override
    {
        m_run.calls.push_back(routine + "(" + parameters + ")");
        return TRUE;
    }
    BOOL GetDefaultParmList(const CString&, const std::vector<CString>& entries, const CString&, CString& start,
                            CString& end, int, const CString&, const CString&, CString& parmList) override
    {
        m_run.entries = entries;
        m_run.rangeStart = start;
        m_run.rangeEnd = end;
        parmList = m_run.parmList;
        return TRUE;
    }
    void UpdateCollectionsCache(const CString& key, int) override { m_run.cacheKeys.push_back(key); }
    void SubmitAnalyses() override { m_run.submitted = true; }

private:
    RecordedRun& m_run;
};

// Every stored-procedure manager the program makes records into the run, until reset.
inline void RecordAnalysesInto(RecordedRun& run)
{
    SetStoredProcedureMgrFactory(
        [&run](const StoredProcedureMgrRequest& request) -> std::unique_ptr<IStoredProcedureMgr>
        {
            run.release = request.release;
            run.componentType = request.componentType;
            return std::make_unique<RecordingProcedureMgr>(run);
        });
}
