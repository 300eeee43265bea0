#pragma once
// The report definition of every report over a plan-cache snapshot (component 9) and the
// base of the SQL monitor definition: the snapshot's name and an optional QRO hash on top
// of the shared query definition, the plan-cache parameters of the templates, the full
// text of one monitored statement for the clipboard or Run SQL Scripts, and the enabling
// of the statement commands of a report list. User-interface thread only.
#include "PlanCacheStatements.h"
#include "SqlPerfIds.h"
#include "SqlPerfResourceIds.h"
#include "VantrelQueryDefinition.h"

#include <vector>

class CPlanCacheDataDefinition : public CVantrelQueryDefinition
{
    DECLARE_DYNCREATE(CPlanCacheDataDefinition)
public:
    static constexpr int kComponentType = SqlPerfIds::kPlanCacheComponentType;
    static constexpr UINT kContextMenuID = IDR_PC_CONTEXT_MENU;

    CPlanCacheDataDefinition();
    CPlanCacheDataDefinition(const CString& system, const CString& library, const CString& file,
                             const CString& member);
    // Copies the base's state, the name, the plan hash and both flags.
    explicit CPlanCacheDataDefinition(CPlanCacheDataDefinition* source);
    ~CPlanCacheDataDefinition() override = default;

    // A new copy the caller owns.
    virtual CPlanCacheDataDefinition* Clone();
    CVantrelQueryDefinition* CreateNewDefinition() override { return Clone(); }

    void SetSnapshotName(const CString& name) { m_strName = name; }
    const CString& GetSnapshotName() const { return m_strName; }
    void SetPlanHash(const CString& hash) { m_strPlanHash = hash; }

    BOOL PrepareDefinition() override;
    CString FormatTitle(const CString& format, CVirtualDataManager* manager) override;
    CString DumpViewInfo() override;
    BOOL RestoreViewInfo(CString text) override;
    UINT GetContextMenuResourceID() const override { return kContextMenuID; }
    // Enables the statement commands for the first selected row, then the base's.
    int PrepareContextMenu(HMENU menu, HWND list, int listFlag, CVirtualDataManager* manager,
                           const std::vector<int>* rows, bool menuFlag) override;
    // The catalogue's report items at the top of the menu, a separator after them.
    void AddComponentMenus(HMENU menu, CVirtualDataManager* manager) override;
    // The plan-cache report sheet, with the statement page of the selected row.
    CPropertySheet* CreateReportPropSheet(CWnd* pParent, CODBCDataManager* pManager, int nStartPage,
                                          const CString& strRecordKey, const std::vector<int>* pSelectedRows,
                                          const CString& strStartPageTitle, HWND hMainFrame) override;

    // The full text of the one selected row's statement, its values substituted when asked;
    // "" for any other selection, a row without text or number, or no connection.
    CString GetStatementText(const std::vector<int>& selection, CVirtualDataManager* manager, bool substitute);
    BOOL CopyStatementText(const std::vector<int>& selection, CVirtualDataManager* manager, bool substitute,
                           CString& errorText);
    BOOL OpenInRunSQLScripts(const std::vector<int>& selection, CVirtualDataManager* manager, bool substitute);

    // What the extract dialog gave: the new table and name, its statement, the job-wait
    // collection to link with its QRO hashes, and whether an old snapshot's data stays.
    struct SplitChoice
    {
        CString targetLibrary;
        CString targetTable;
        CString newName;
        CString filter;
        CString jobWaitLibrary;
        CString jobWaitCollection;
        CString hashes;
        bool keepExistingData = false;
    };
    void SplitCollection() override
    {
        SplitCollection(nullptr, CString(), CString(), CString(), CString(), CString(), CString(), nullptr, nullptr);
    }
    // Asks for the extract by the extract dialog, then queues it; empty texts take the
    // definition's own values.
    void SplitCollection(CWnd* parent, CString system, CString library, CString file, CString release, CString start,
                         CString end, const std::vector<int>* selectedRows, CVirtualDataManager* viewDataManager);
    // Queues the extract's statements on the SQL queue in their order and starts it; FALSE,
    // with the reason shown, when nothing was queued.
    BOOL QueueSplit(CWnd* parent, const SplitChoice& choice, const CString& file, const CString& release);

    // The "<<STMTFILTER>>" condition for a plan hash on a release ("1=1" without a hash).
    static CString StatementFilter(const CString& planHash, int release);

    bool m_bSnapshotCollection = false;
    bool m_bLivePlanCache = false;
    CString m_strName;
    CString m_strPlanHash;

protected:
    // The four statement commands of a report list's row menu, for the rows selected in the
    // report's data view.
    void OnCopyStatement() { RunListStatementCommand(SqlPerfIds::kCopyStatement); }
    void OnCopyStatementWithValues() { RunListStatementCommand(SqlPerfIds::kCopyStatementWithValues); }
    void OnRunStatement() { RunListStatementCommand(SqlPerfIds::kRunStatement); }
    void OnRunStatementWithValues() { RunListStatementCommand(SqlPerfIds::kRunStatementWithValues); }
    void RunListStatementCommand(UINT command);
    // Enabled for the report's data view only while its first selected row holds a statement.
    void OnUpdateStatementCommand(CCmdUI* ui);
    DECLARE_MESSAGE_MAP()

    // The four commands' states for a row of the manager.
    static PlanCacheStatements::CommandStates RowStatementStates(CVirtualDataManager* manager, long row,
                                                                 bool active);

    // The menu's statement commands, enabled for the first row; shared with the monitor's.
    void EnableStatementCommands(HMENU menu, CVirtualDataManager* manager, const std::vector<int>* rows,
                                 int listFlag);

private:
    void Initialise();
};
