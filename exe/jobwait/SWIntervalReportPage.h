#pragma once
// The base of the interval detail sheet's pages: the general-information block of the
// sheet's thread or task in the current interval, the interval edit with its spinner, the
// next and previous active-interval buttons, refresh and the primary-thread button.
#include "AppPropertyPage.h"
#include "CBitmap.h"
#include "CSpinButtonCtrl.h"
#include "VantrelComboBox.h"

#include <functional>

class CSWIntervalReportPropSheet;
class CVantrelQueryDefinition;
class CVorskDataDefinition;
struct NMHDR;

class CSWIntervalReportPage : public CAppPropertyPage
{
    DECLARE_DYNAMIC(CSWIntervalReportPage)
public:
    static constexpr UINT kPrimaryButton = 1098;
    static constexpr UINT kRefreshButton = 1767;
    static constexpr UINT kNextActiveButton = 1096;
    static constexpr UINT kPreviousActiveButton = 1097;
    static constexpr UINT kIntervalEdit = 1692;
    static constexpr UINT kIntervalSpin = 1765;
    static constexpr UINT kSQLClientButton = 2852;
    static constexpr UINT kWaitObjectButton = 1168;
    static constexpr UINT kSQLClientCombo = 7393;
    static constexpr UINT kCopyQROHash = 33679;
    static constexpr UINT kCopyQROHashAndPlanID = 37877;
    static constexpr UINT kCopyPlanID = 37876;
    // The copy menus of the SQL-client field by its choice.
    // The hash's own menu is not 6353, the situation list's.
    static constexpr UINT kQROHashMenu = 6356;
    static constexpr UINT kQROHashAndPlanIDMenu = 6354;
    static constexpr UINT kPlanIDMenu = 6355;
    static constexpr UINT kJobButton = 1114;
    static constexpr UINT kHolderButton = 2482;
    // A system collection's definition: its pages take the system templates.
    static constexpr int kSystemComponentType = 5;
    // Grid rows of the general-information block (a system collection's has no wait-object
    // row); the pages' own rows start below it.
    int GeneralInfoRows() const;
    // The block's rows under the page's message line.
    void InitResizeLayout(BOOL bFirstPass) override;

    // From the parent definition alone (a sheet opened without a data manager).
    CSWIntervalReportPage(CVantrelQueryDefinition* pDefinition, UINT nTemplateID, const CString& strClassName);
    // Over the sheet's data manager.
    CSWIntervalReportPage(CODBCDataManager* pDataManager, UINT nTemplateID, const CString& strClassName);
    ~CSWIntervalReportPage() override;

    CSWIntervalReportPropSheet* GetIntervalSheet() const;
    // A page built without a data manager takes the definition of the sheet it is on.
    void UseSheetDefinition(CVantrelQueryDefinition* pDefinition);
    BOOL BeginRefresh() override;
    BOOL Refresh() override;
    BOOL DoInit() override;
    BOOL IsSQLRunning() override;
    UINT GetHelpTopicID() const override { return 0; }

    // The sheet's general information for the page's interval and task count into the block.
    virtual BOOL UpdateGeneralInfo();
    virtual BOOL GotoNextInterval();
    virtual BOOL GotoPreviousInterval();
    virtual BOOL GotoNextActiveInterval() { return FindActiveInterval(true, false, false); }
    virtual BOOL GotoPreviousActiveInterval() { return FindActiveInterval(false, false, false); }
    // The next or previous interval in which the thread has a row of the file.
    BOOL FindActiveInterval(bool bNext, bool bCallStackFile, bool bSQLFile);
    // The statement of that search.
    CString BuildActiveIntervalStatement(bool bNext, bool bCallStackFile, bool bSQLFile) const;
    // The typed interval, applied.
    BOOL ApplyDisplayedInterval();
    // A sheet for the primary thread of a secondary one.
    void OnGotoPrimaryThread();
    // Explains the sheet's status text.
    CString GetThreadStatusText() const;
    // A status text ("RUN", or "LCKW (Thread: DEQW)") explained with the short descriptions
    // of its codes.
    static CString ExplainThreadStatus(CString status, const std::function<CString(const CString&)>& describe);
    // The label of the thread or task kind.
    static CString ThreadTypeLabel(const CString& type);
    void UpdatePageData(BOOL bSave) { UpdateData(bSave); }
    // The SQL-client combo's items and choice and the button's text from the sheet's
    // client job, QRO hash and plan id.
    void UpdateSQLClientField();
    // The button's text for a choice of the combo; empty for a choice it does not know.
    static CString SQLClientChoiceText(const CString& choice, const CString& clientJob, const CString& hash,
                                       const CString& planID);
    // A hash of eight zeros and eight digits copies as its last eight.
    static CString QROHashCopyText(const CString& hash);
    // The drill-down buttons' menus: the thread's, its holder's, its wait object's and its
    // SQL client's reports; a chosen entry arrives as a command afterwards.
    void OnJobDrillDown();
    void OnHolderDrillDown();
    void OnWaitObjectDrillDown();
    void OnSQLClientDrillDown();
    // The wait-object reports of the sheet's wait object in the page's interval.
    void OnWaitObjectReport(UINT id);
    // The entry of the last drill-down menu; without one the loading text.
    void OnDrillDownReport(UINT nID);
    // A knowledge-base document of what the page shows.
    void OnSaveToKB() override;
    // The document's description: page, job, collection, interval and wait.
    CString BuildKBDescription() const;
    void OnCopyQROHash();
    void OnCopyQROHashAndPlanID();
    void OnCopyPlanID();
    void OnContextMenu(CWnd* pWnd, CPoint point) override;

    bool m_bJobWaitData = true;
    CVantrelQueryDefinition* m_pParentQD = nullptr;
    CString m_strHeading;
    CString m_strCollectionMember;
    CString m_strCollectionLibrary;
    CString m_strPageJobDesc;
    CString m_strPageTaskCount;
    CString m_strPageStackRRN;
    CString m_strInterval;
    CString m_strDisplayInterval;
    CString m_strFirstInterval;
    CString m_strRowLimit;
    CString m_strLastInterval;
    CString m_strLastTaskCount;
    CString m_strReportVRM;
    CSpinButtonCtrl m_spinInterval;
    CVantrelComboBox m_comboSQLClient;
    bool m_bMenuPending = false;
    // The images of the primary-thread, refresh, next and previous buttons.
    static constexpr UINT kPrimaryBitmap = 394;
    static constexpr UINT kRefreshBitmap = 408;
    static constexpr UINT kNextBitmap = 391;
    static constexpr UINT kPreviousBitmap = 392;
    CBitmap m_bmpPrimary, m_bmpRefresh, m_bmpNext, m_bmpPrevious;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The text on the clipboard, reported in the message line.
    void CopyToClipboard(const CString& text);
    // The host refused the page's statement: the error in the message line and in a modal
    // error dialog over the page, with the statement.
    void ShowStatementError(const CString& message, const CString& error, const CString& statement,
                            const CString& system);
    void OnIntervalDeltaPos(NMHDR* pNotify, LRESULT* pResult);
    void OnRefreshButton();
    void OnNextActive() { GotoNextActiveInterval(); }
    void OnPreviousActive() { GotoPreviousActiveInterval(); }
    void OnSQLOptionChanged();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnUpdateSaveToKB(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    void FillFromDefinition(CVantrelQueryDefinition* pDefinition);
    // The block's tips that do not change with the interval.
    void AddBlockToolTips();
    BOOL StepInterval(bool bNext);
    // Shows a message in the page's line (kind 0 error, 1 information).
    void ShowMessage(const CString& text, int kind);
    // The catalogue's drill-down graphs of the definition's thread, from the first id, at
    // the cursor; the holder's menu also lists the holder reports.
    void ShowDrillDownMenu(UINT nBase, bool bHolderReports);
    // The definition's job, thread, task and one-job grouping: the page's thread.
    void PointAtPageThread(CVorskDataDefinition& definition, const CSWIntervalReportPropSheet& sheet) const;
    // The data viewer of the parent definition's collection, made when there is none.
    CWnd* CollectionViewerFrame() const;
    // The loading text, TRUE, while the page is busy or its sheet is gone.
    bool RefuseWhileBusy();
    // The client job's task count from the collection; FALSE when none was found.
    BOOL LookupClientTaskCount(CSWIntervalReportPropSheet& sheet);
};
