#pragma once
// The base of the interval summary sheet's pages: the general figures of the interval from
// the sheet, the interval edit with its arrows, the row limit, the wait-bucket choice and
// one list of the interval's threads and tasks below, filled from a catalogue statement.
#include "AppPropertyPage.h"
#include "CSpinButtonCtrl.h"
#include "VirtualListCtrl.h"

#include <memory>

class CComboBox;
class CSWIntervalSumReportPropSheet;
class CVantrelQueryDefinition;
struct CWaitBucketList;
struct NMHDR;

class CSWIntervalSumReportPage : public CAppPropertyPage
{
    DECLARE_DYNAMIC(CSWIntervalSumReportPage)
public:
    static constexpr const char* kLimitPreference = "CSWIntervalSumReportPage_m_strLimit";
    static constexpr const char* kInUse = "Interface already in use.";
    static constexpr UINT kList = 2436;
    static constexpr UINT kIntervalEdit = 1692;
    static constexpr UINT kIntervalSpin = 1765;
    static constexpr UINT kLimitEdit = 2633;
    static constexpr UINT kLimitLabel = 3579;
    static constexpr UINT kBucketList = 2342;
    static constexpr UINT kOtherEnterEdit = 3987;
    static constexpr UINT kDisksTemplateID = 4534;

    CSWIntervalSumReportPage(CODBCDataManager* pDataManager, UINT nTemplateID, const CString& strClassName);
    ~CSWIntervalSumReportPage() override;

    CSWIntervalSumReportPropSheet* GetSumSheet() const;
    // The statistics and totals pages' template by the collection's kind; a sheet built over
    // a definition hands its pages none until they start, so its own decides then.
    UINT StatisticsTemplateID(UINT nJobWaitID, UINT nSystemID) const;
    BOOL DoInit() override;
    BOOL Refresh() override;
    BOOL IsSQLRunning() override;
    BOOL IsBusy() const override;
    BOOL UpdateFromSheetAndRefresh() override;
    // A page shown again takes the interval the sheet moved to while it was hidden.
    BOOL OnSetActive() override;
    LRESULT OnRunSQLThreadFinished(WPARAM wParam, LPARAM lParam) override;
    UINT GetHelpTopicID() const override { return 0; }
    virtual BOOL UpdateGeneralInfo();
    void FillBucketList(CComboBox& list);
    void UpdatePageData(BOOL bSave) { UpdateData(bSave); }

    // The catalogue entry "COL"/id: its statement and a copy of the parent definition that
    // carries it. FALSE, with the page's message, when the catalogue has none.
    BOOL LoadCatalogStatement(const CString& strReportID);
    // The limit is empty (no limit) or a whole number of 0 or more; else the page says so.
    BOOL CheckLimit();
    // The statement into the page's list, cut to the limit.
    // strIntervalTemplate: the same statement with "<<INTERVAL>>" still in it; a step that
    // changes only the interval then reuses the first run's preparation.
    BOOL RunList(const CString& strStatement, const CString& strIntervalTemplate = CString());

    bool m_bVorskerMode = true;
    CVantrelQueryDefinition* m_pParentQD = nullptr;
    CVirtualListCtrl m_list;
    CSpinButtonCtrl m_spin;
    CString m_strInterval;
    CString m_strLastInterval;
    CString m_strLastDSASP;
    CString m_strLimit;
    CString m_strLimitAtStart;
    CString m_strLastLimit;
    CString m_strLibrary, m_strMember, m_strReportVRM;
    const CWaitBucketList* m_pBuckets = nullptr;
    int m_iLastBucket = -1;
    CString m_strCatalogSQL;
    // The list's report description; empty: the sheet's caption and the page's title.
    CString m_strReportDescription;
    std::unique_ptr<CVantrelQueryDefinition> m_pReportDefinition;
    CODBCDataManager* m_pListDM = nullptr;
    bool m_bForceRefresh = false;
    bool m_bPageLoaded = false;
    // Statements the list ran.
    int m_nListRuns = 0;
    // The statement the list ran last, as sent.
    CString m_strLastStatement;
    // The interval template the list last prepared, and its prepared text ("<<INTERVAL>>" kept).
    CString m_strPreparedTemplate;
    CString m_strPreparedTemplateSQL;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnIntervalDeltaPos(NMHDR* pNotify, LRESULT* pResult);
    void ShowMessage(const CString& text, int kind) { SetError(text, kind, 0, 0, FALSE, TRUE); }
    DECLARE_MESSAGE_MAP()

private:
    BOOL StepInterval(bool bNext);
    void ApplyTypedValues();
};
