#pragma once
// The report definition of every report and graph over system-collection data: the shared
// query definition (component 5) plus the job, thread or task a drill-down is about, the
// disk-type, graph-history, task-count and processor-capacity parameters, the title
// placeholders, the report window's "Properties" submenu and its interval sheets.
#include "SystemCollectionDefinition.h"
#include "VantrelQueryDefinition.h"

class CZYVDataDefinition : public CVantrelQueryDefinition, public ISystemCollectionDefinition
{
    DECLARE_DYNCREATE(CZYVDataDefinition)
public:
    static constexpr int kComponentType = 5;

    CZYVDataDefinition();
    explicit CZYVDataDefinition(IVantrelWindow* owner);
    CZYVDataDefinition(const CString& system, const CString& library, const CString& file, const CString& member);
    // The job, task, capacity and flags of the source travel; the carried report texts do not.
    explicit CZYVDataDefinition(CZYVDataDefinition* source);
    // Any definition: its shared state and its live-data flag only.
    explicit CZYVDataDefinition(CVantrelQueryDefinition* source);
    ~CZYVDataDefinition() override = default;

    CVantrelQueryDefinition* CreateNewDefinition() override { return Clone(); }
    CZYVDataDefinition* Clone();

    int IsRealTime() const { return m_bIsRunning; }
    void SetRealTime(int running) { m_bIsRunning = running; }
    int IsRunning() const override { return m_bIsRunning; }
    void SetRunning(int running) override { m_bIsRunning = running; }
    bool IsZYVDefinition() const { return true; }

    CString GetJobDesc() override;
    void SetJobDesc(CString description) override;
    void SetJobInfo(const CString& jobKey, const CString& threadID) override;
    void SetTDE(const CString& value) override;
    CString GetTDE() const override { return m_strTDE; }
    CString GetJobInfo() const override { return m_strJobInfo; }
    CVantrelQueryDefinition* CloneDefinition() override { return Clone(); }
    BOOL IsGraphHistory() const override { return m_bHistoryCategory; }
    void SetGraphHistory(BOOL history) override { m_bHistoryCategory = history; }
    BOOL HasReportVersion103() const { return m_strCategoryVersionSQL.Find(", 103") >= 0 ? TRUE : FALSE; }

    UINT GetContextMenuResourceID() const override;
    CString GetReportVersionFilter() const override { return m_strCategoryVersionSQL; }
    CPropertySheet* CreateReportPropSheet(CWnd* pParent, CODBCDataManager* pManager, int nStartPage,
                                          const CString& strRecordKey, const std::vector<int>* pSelectedRows,
                                          const CString& strStartPageTitle, HWND hMainFrame) override;
    BOOL PrepareDefinition() override;
    // An interval report's row gives the interval its properties open at.
    void TakeRowForProperties(CODBCDataManager& manager, long row, BOOL groupLevel) override;
    CString FormatTitle(const CString& format, CVirtualDataManager* manager) override;
    CString DumpViewInfo() override;
    BOOL RestoreViewInfo(CString text) override;
    void AddPropertiesMenu(HMENU menu) override { AddPropertiesMenu(menu, FALSE); }
    // The "Properties" popup appended to the parent menu; the report-SQL-only form offers
    // only "Report SQL" and "Collection".
    virtual void AddPropertiesMenu(HMENU parent, BOOL reportSQLOnly);

    // The CASE expression that names the disk type of a DSTYPE value.
    static CString DiskTypeExpression();

    CString m_strJobInfo;
    CString m_strThreadID;
    CString m_strJobDesc;
    CString m_strTDE;
    CString m_strJobType;
    int m_bIsRunning = 0;
    CString m_strCreateCmd;
    CString m_strTBTAddress;
    CString m_strPgmName;
    CString m_strModName;
    CString m_strProcName;
    CString m_strIntervalTimeSlice;
    // The definition's own duration text, beside the shared one of the base.
    CString m_strDuration;
    CString m_strCPC;
    CString m_strSubCategory;
    BOOL m_bMgtCol = FALSE;
    BOOL m_bHistoryCategory = FALSE;
    BOOL m_bRMember = FALSE;

private:
    void Initialise();
};
