#pragma once
// The docking pane "Active jobs": the jobs of one host system by name, user, number, type,
// status, current user, subsystem, processor and I/O thresholds and running SQL. Its search
// saves them for the explorer's active-jobs list under work management and shows that list, or
// opens the perspective's report (or one of its graphs) over the host's active-job service in a
// data viewer.
#include "ActiveJobsSearch.h"
#include "ReportCatalogEntry.h"
#include "SystemSearchPane.h"

// Control ids of the pane.
inline constexpr int IDC_ACTJOBPANE_JOB_NAME = 7062;
inline constexpr int IDC_ACTJOBPANE_JOB_USER = 7063;
inline constexpr int IDC_ACTJOBPANE_JOB_NUMBER = 4177;
inline constexpr int IDC_ACTJOBPANE_CURRENT_USER = 4178;
inline constexpr int IDC_ACTJOBPANE_JOB_TYPE = 1296;
inline constexpr int IDC_ACTJOBPANE_JOB_STATUS = 1297;
inline constexpr int IDC_ACTJOBPANE_SUBSYSTEM = 4352;
inline constexpr int IDC_ACTJOBPANE_MIN_CPU = 4203;
inline constexpr int IDC_ACTJOBPANE_MIN_IO = 4204;
inline constexpr int IDC_ACTJOBPANE_SQL = 4333;
inline constexpr int IDC_ACTJOBPANE_PERSPECTIVE = 1298;
inline constexpr int IDC_ACTJOBPANE_GRAPH = 1299;
inline constexpr int IDC_ACTJOBPANE_RESULTS_DV = 7067;
inline constexpr int IDC_ACTJOBPANE_COUNT = 2878;
inline constexpr int IDC_ACTJOBPANE_JOB_LABEL = 1914;
inline constexpr int IDC_ACTJOBPANE_TYPE_LABEL = 3807;
inline constexpr int IDC_ACTJOBPANE_CURRENT_USER_LABEL = 2489;
inline constexpr int IDC_ACTJOBPANE_SUBSYSTEM_LABEL = 7064;
inline constexpr int IDC_ACTJOBPANE_THRESHOLD_LABEL = 7065;
inline constexpr int IDC_ACTJOBPANE_PERSPECTIVE_LABEL = 2492;
inline constexpr int IDC_ACTJOBPANE_SQL_LABEL = 3787;
inline constexpr int IDC_ACTJOBPANE_GRAPH_LABEL = 2493;

class CVantrelWRKACTJOBPane : public CVantrelSystemSearchPane
{
    DECLARE_DYNAMIC(CVantrelWRKACTJOBPane)
public:
    explicit CVantrelWRKACTJOBPane(const CString& system);

    BOOL InitPane() override;
    BOOL UpdateData(BOOL save = TRUE) override;
    BOOL SaveChanges() override;
    CString GetBookmark(CString& description) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnSearch() override;
    void OnReset();

    // ISystemPane
    void SetField(SystemPaneField field, const CString& text) override;
    void SetChoice(SystemPaneChoice choice, int value) override;

    // Shows, enables and fills the controls for the job type and perspective; nothing before
    // the pane's initialisation.
    void UpdateControls();
    // The perspective's report, or the chosen graph, in a data viewer; FALSE with the reason
    // shown when none could open.
    BOOL OpenResultsInDataViewer();
    BOOL IsInDataViewer() const { return m_bInDataViewer; }

    ActiveJobsCriteria m_criteria;

protected:
    // The active-jobs list under work management.
    void SelectResultFolder(CVantrelTreeView& tree) override;
    bool PrepareSearch() override;
    CString TableViewStatement(CString& description) override;
    void ResetCriteria() override;

private:
    // The catalogue entry of the chosen graph or of the perspective's report; null when the
    // catalogue has none.
    const CReportCatalogEntry* FindCatalogEntry(CReportCatalogListPtr& holder);
    void FillLists();

    BOOL m_bInDataViewer = FALSE;
    bool m_bInitialised = false;
};

// Registers the pane's docking class "CVantrelWRKACTJOBPane".
void RegisterActiveJobsPaneClass();
