#pragma once
// The report definition of job-wait collections: a query definition that also knows the
// job, thread or task, the call-stack entry and the interval a report is about. Reports,
// graphs, drill-downs and interval sheets of a collection start from one; drill-downs
// work on copies made by the copy constructor. User-interface thread only.
#include "JobWaitResourceIds.h"
#include "VantrelQueryDefinition.h"

#include <vector>

class CVorskDataDefinition : public CVantrelQueryDefinition
{
    DECLARE_DYNCREATE(CVorskDataDefinition)
public:
    static constexpr int kComponentType = 1;
    static constexpr UINT kAnalysisContextMenuID = IDR_VK_ANALYSIS_CONTEXT_MENU;

    CVorskDataDefinition();
    explicit CVorskDataDefinition(IVantrelWindow* owner);
    // A short-lived host query; the file may be a whole QTEMP alias text.
    CVorskDataDefinition(const CString& system, const CString& library, const CString& file, const CString& member);
    // The source must be a job-wait definition. Carries what a drill-down inherits.
    explicit CVorskDataDefinition(const CVantrelQueryDefinition& source);
    CVorskDataDefinition(const CVorskDataDefinition& source)
        : CVorskDataDefinition(static_cast<const CVantrelQueryDefinition&>(source))
    {
    }
    ~CVorskDataDefinition() override = default;

    // A new copy the caller owns.
    CVorskDataDefinition* Clone() const;
    CVantrelQueryDefinition* CreateNewDefinition() override { return Clone(); }

    // Job identity texts: key of 32 characters (name 16, user 10, number 6), thread id of
    // 16 hexadecimal digits, display text "NAME / USER / NUMBER: THREAD" or "TASK: COUNT".
    void SetJobDesc(const CString& text);
    CString GetJobDesc();
    // Completes a partial identity, from the host when the task count or stack row is all
    // that is known.
    void PrepareJobIdentity(CString jobText, CString threadID);
    // The group value, else the task count.
    CString GetSelectedJobKey() const;
    void SetTaskCount(const CString& text) { m_strTaskCount = text; }
    void SetHolderTaskCount(const CString& text) { m_strHolderTaskCount = text; }
    void SetProcName(const CString& text) { m_strProcName = text; }

    // The collection's clause; without one the rows of either kind of collection and those of
    // a summarised or a detail one.
    CString GetReportVersionFilter() const override;

    // Optional data of the collection, by the report versions it supports.
    bool HasIntervalSummary() const { return m_strCategoryVersionSQL.Find(", 47") >= 0; }
    bool HasSQLStatements() const
    {
        return m_strCategoryVersionSQL.Find(", 37") >= 0 || m_strCategoryVersionSQL.Find(", 38") >= 0;
    }
    bool HasHostVariables() const { return m_strCategoryVersionSQL.Find(", 41") >= 0; }
    bool HasOpenCursors() const { return m_strCategoryVersionSQL.Find(", 39") >= 0; }
    bool HasPreparedStatementAreas() const { return m_strCategoryVersionSQL.Find(", 40") >= 0; }

    // The command that started the collection; FALSE when the query could not run.
    BOOL GetCollectionCommand(CString& command, CString& jobInfo, CString& taskInfo, IVantrelWindow* owner);

    // ---- Row menus ----
    // Keeps the selected row's call-stack entry, holder and thread type, then the base's.
    int PrepareContextMenu(HMENU menu, HWND list, int listFlag, CVirtualDataManager* manager,
                           const std::vector<int>* rows, bool menuFlag) override;
    // Call stack, call-stack reports, holder and split entries at the top of the menu.
    void AddComponentMenus(HMENU menu, CVirtualDataManager* manager) override;
    void AddPropertiesMenu(HMENU menu) override;
    bool IsCallStackAvailable() const override { return m_bCallStackAvailable != 0; }
    void BuildCallStackReportsMenu(HMENU menu, int levels);
    // A graph view's bar: the thread's graphs (3000 on) and, when it waits on a holder, the
    // holder's (1000 on), each a submenu put at the top.
    void AddBarGraphMenus(HMENU menu, CVirtualDataManager* manager);
    // The job graphs of the "ODG" catalogue from the base on.
    void BuildJobGraphsMenu(HMENU menu, int base, CVirtualDataManager* manager);
    void AppendHolderReports(HMENU menu, const CString& release, int position);
    struct CCatalogCategory
    {
        CString m_strID;
        CString m_strSubCategory;
        CString m_strName;
        CString m_strDescription;
        CString m_strShowBoth;
    };
    // The statement of the categories under the parent ("" none); empty for another base.
    CString BuildCategoriesStatement(int base, const CString* parent) const;
    virtual BOOL LoadCatalogCategories(int base, const CString* parent, std::vector<CCatalogCategory>& categories,
                                       const CString& graphFlag);
    // The largest id added, without the base; -1 when no categories were found.
    virtual int BuildCatalogMenu(HMENU menu, int base, const CString* parent, const CReportCatalogList& entries,
                                 CVirtualDataManager* manager, int start);

    // ---- Drill-downs ----
    // FALSE for every command handled here, else the base's answer.
    BOOL InstantiateReport(int id, const std::vector<int>& rows, CVirtualDataManager* manager) override;
    // Prepares this copy as a holder report or the graph of one job.
    BOOL PrepareJobReport(int id, const CString& interval);
    // The call-stack report of the command (6000 + report number).
    void RunCallStackReport(int id);

    // ---- Wait objects ----
    // The three wait-object submenus at the top of the menu.
    void BuildWaitObjectMenu(HMENU menu, const CString& name, const CString& type, const CString& handle);
    // Opens the report of a wait-object command (asking the analyst's criteria over the
    // parent); TRUE when a viewer took it.
    BOOL DisplayWaitObjectReport(int id, const CString& name, const CString& type, const CString& handle,
                                 CWnd* parent = nullptr);

    // ---- Split ----
    void SplitCollection() override { SplitCollection(nullptr, CString(), CString(), CString(), CString()); }
    // Splits the collection on the host into the analyst's range or equal parts.
    void SplitCollection(CWnd* parent, CString system, CString library, CString member, CString release);

    BOOL PrepareDefinition() override;
    CString FormatTitle(const CString& format, CVirtualDataManager* manager) override;
    CString DumpViewInfo() override;
    BOOL RestoreViewInfo(CString text) override;
    UINT GetContextMenuResourceID() const override;
    // The thread or task and the interval of a row, for the interval detail sheet.
    void TakeRowForProperties(CODBCDataManager& manager, long row, BOOL groupLevel) override;
    CPropertySheet* CreateReportPropSheet(CWnd* pParent, CODBCDataManager* pManager, int nStartPage,
                                          const CString& strRecordKey, const std::vector<int>* pSelectedRows,
                                          const CString& strStartPageTitle, HWND hMainFrame) override;

    CString m_strJobInfo;
    CString m_strThreadID;
    CString m_strJobDesc;
    CString m_strTDEType;
    CString m_strStackRRN;
    CString m_strTaskCount;
    CString m_strUserSpace;
    CString m_strTBTAddress;
    CString m_strCollectingJob;
    CString m_strCollectionDesc;
    CString m_strCollectionStatus;
    // The collection is still being collected.
    bool m_bIsRunning = false;
    CString m_strPgmName;
    CString m_strModName;
    CString m_strProcName;
    CString m_strOffset;
    // "007" and the level's TBT address in hexadecimal, per selected call level.
    std::vector<CString> m_arrStackSelection;
    CString m_strHolderTaskCount;
    CString m_strIntervalTimeSlice;
    int m_bCallStackAvailable = 1;
    // The manager of the menu being built.
    CVirtualDataManager* m_pMenuManager = nullptr;

protected:
    // Task count, job text and thread id of the task count or stack row, from the host.
    void LookupTaskInfo(CString& taskCount, CString& jobText, CString& threadID);
    // The N-level call-stack summary's four pieces; FALSE when the analyst's N is refused.
    BOOL PrepareCallStackSummary();
    // The first interval in which the task appears, for its signature graph.
    void PrepareFirstInterval();
    // Runs a one-row query of the collection on a short-lived definition; FALSE when it
    // failed, with the manager's error text.
    BOOL RunCollectionQuery(const CString& file, const CString& sql, std::vector<CString>& columns,
                            std::vector<CString>& row, CString* errorText);

    // The owner window, else the main window: where message boxes go.
    IVantrelWindow* MessageOwner();

private:
    void InitialiseOwn();
};

// The text a catalogue entry shows in menus: its title, else its description.
inline CString CatalogueMenuDescription(const CReportCatalogEntry& entry)
{
    return entry.m_strTitle.IsEmpty() ? entry.m_strDescription : entry.m_strTitle;
}

// The definition's catalogue filter for every entry of one category.
CReportCatalogFilter CategoryFilter(CReportCatalogFilter filter, const char* category);

// Digits only, at least one: what a task count, interval or record number must be before it
// enters a statement.
bool IsDecimalDigits(const CString& text);
// Hexadecimal digits only, at least one: a TBT address or handle.
bool IsHexDigits(const CString& text);
