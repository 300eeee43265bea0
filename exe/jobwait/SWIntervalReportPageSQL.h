#pragma once
// The interval detail sheet's "SQL/Client" page: the statement the thread had in progress at
// the interval's end, with the recorded host-variable values in place of its markers, and
// the thread's SQL counters and client registers of the interval.
#include "CComboBox.h"
#include "IntervalStatementLookup.h"
#include "SQLHostVariable.h"
#include "SWIntervalReportPage.h"
#include "VantrelEditCtrl.h"
#include "VirtualListCtrl.h"

#include <vector>

class CSWIntervalReportPageSQL : public CSWIntervalReportPage, public ISWIntervalReportPageSQL
{
    DECLARE_DYNAMIC(CSWIntervalReportPageSQL)
public:
    static constexpr UINT kTemplateID = 3214;
    static constexpr UINT kStatement = 4333;
    static constexpr UINT kMetrics = 2348;
    static constexpr UINT kOtherInfo = 2414;
    static constexpr UINT kShowHostVars = 1634;
    static constexpr UINT kOtherInfoMode = 2359;
    static constexpr UINT kShortenedNote = 7160;
    static constexpr UINT kLaunch = 1124;
    static constexpr UINT kCopyHash = 33679;

    explicit CSWIntervalReportPageSQL(CODBCDataManager* pDataManager);
    ~CSWIntervalReportPageSQL() override;

    UINT GetTemplateID() const override { return kTemplateID; }
    BOOL DoInit() override;
    BOOL Refresh() override;
    BOOL IsSQLRunning() override;
    BOOL GotoNextActiveInterval() override { return FindActiveInterval(true, false, true); }
    BOOL GotoPreviousActiveInterval() override { return FindActiveInterval(false, false, true); }
    // The statement parts (or the one new text) with the values filled in, into the box.
    void RenderStatement(const CString& strNewText);
    void ClearPageData();

    // ISWIntervalReportPageSQL
    IVantrelWindow* GetPageWindow() override { return this; }
    CString GetSystemName() const override;
    CString GetCollectionName() const override;
    CString GetLibraryName() const override;
    CString GetTaskCount() const override { return m_strPageTaskCount; }
    CString GetInterval() const override { return m_strInterval; }
    int GetStatementLength() const override { return m_iStatementLength; }
    void ShowStatement(const CString& statement) override { RenderStatement(statement); }

    int m_bShowHostVars = 1;
    int m_iStatementLength = 0;
    CString m_strStatement;
    CVantrelEditCtrl m_editStatement;
    CString m_strHostVarCount;
    CComboBox m_comboOtherInfo;
    CVirtualListCtrl m_listMetrics;
    std::vector<SQLHostVariable> m_arrHostVars;
    std::vector<CString> m_arrStatementParts;
    bool m_bHasHostVariables = false;
    bool m_bHasOpenCursors = false;
    bool m_bHasPreparedStatementAreas = false;
    int m_iOtherInfoMode = 1;
    int m_bShowHostVarsAtStart = 1;
    int m_iOtherInfoModeAtStart = 1;
    // The thread's rows of every interval, and the host variables of one.
    CVantrelQueryDefinition* m_pStatementQD = nullptr;
    CODBCDataManager* m_pStatementDM = nullptr;
    CString m_strStatementTask;
    CVantrelQueryDefinition* m_pHostVarQD = nullptr;
    CODBCDataManager* m_pHostVarDM = nullptr;
    // The open cursors or prepared statement areas of the interval (modes 2 and 3).
    CVirtualListCtrl m_listOtherInfo;
    CVantrelQueryDefinition* m_pOtherInfoQD = nullptr;
    CODBCDataManager* m_pOtherInfoDM = nullptr;

    // The list's statement has ended: the list shows its rows.
    LRESULT OnRunSQLThreadFinished(WPARAM wParam, LPARAM lParam) override;
    // The QRO hash row of the metrics list onto the clipboard.
    void OnCopyMetricsQROHash();
    // Where the statement opens: the collection's system when the client-access
    // environment knows it, else the page's.
    static CString ChooseLaunchSystem(const CString& collectionSystem, const CString& pageSystem,
                                      const std::vector<CString>& knownSystems);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Under the general-information block: the button band, then the statement box and the
    // two lists in one place, growing with the page.
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnShowHostVars();
    void OnOtherInfoModeChanged();
    // The statement, values filled in, into the host client's SQL script tool.
    void OnLaunchSQL();
    DECLARE_MESSAGE_MAP()

private:
    CString CatalogStatement(const CString& strReportID);
    void AddMetricRow(const CString& name, const CString& value, bool force);
    BOOL ReadHostVariables();
    // The right-hand side of the mode: the metrics, or the mode's report of the interval.
    BOOL ShowOtherInfo();
    // The system the collection was taken on, from its run information.
    CString CollectionSystem();
};
