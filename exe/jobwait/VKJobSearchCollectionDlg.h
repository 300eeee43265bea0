#pragma once
// The job search of one or more job-wait collections: the search type (job, subsystem,
// pool, current user, call stack, SQL text, task count, wait object, Java call stack, QRO
// hash or plan ID) with its values and a history per type, the collections' interval span
// with an optional narrower range, and the data viewer of the report. It runs no search:
// the collection folder reads its choices after OK.
#include "CComboBox.h"
#include "JobWaitResourceIds.h"
#include "VantrelDlg.h"

#include <ctime>
#include <vector>

class CFolderVorskFlags;

class CVKJobSearchCollectionDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVKJobSearchCollectionDlg)
public:
    static constexpr UINT kTemplate = IDD_VK_SEARCH_COLLECTION;
    static constexpr int kMostCollections = 6;
    static constexpr int kTypes = 11;
    static constexpr const char* kNoValue = "The search requires a value.";
    static constexpr const char* kNoFieldValue = "The search requires a value in one or more fields.";
    static constexpr const char* kNoProcedure = "The search requires a value in the procedure name field.";

    CVKJobSearchCollectionDlg(const CString& system, const std::vector<CString>& collections, const CString& release,
                              CWnd* parent, const CString& initialValue, CFolderVorskFlags* flags);

    int GetDataViewerChoice() const { return m_iDataViewer; }
    // Whether the type's radio can be chosen for the collections' files and release.
    bool IsTypeEnabled(int type) const;
    // The search-value caption of a type ("Job contains:").
    static CString SearchCaption(int type, bool startsWith);
    // The interval statement over the collections as given ("library/member(...)").
    static CString IntervalStatement(const std::vector<CString>& collections);

    int m_iRadioType = 0;
    CString m_strLibrary;
    CString m_strMember;
    CString m_strCollections;
    CString m_strVRM;
    CString m_strTotal;
    CString m_strFirstInterval;
    CString m_strLastInterval;
    CString m_strStartTime;
    CString m_strEndTime;
    CString m_strSearchStart;
    CString m_strSearchEnd;
    int m_iStartsWith = 0;
    int m_iIncludeTasks = 1;
    int m_iIncludeSecondaries = 0;
    int m_iCaseSensitive = 0;
    CString m_strSearchCaption;
    CString m_strSearchValue;
    CString m_strModuleCaption;
    CString m_strModuleOrEnum;
    CString m_strProcedureCaption;
    CString m_strProcedure;
    bool m_bHasCallStacks = false;
    bool m_bHasSQL = false;
    bool m_bHasJavaCallStacks = false;
    std::time_t m_timeStart = 0;
    std::time_t m_timeEnd = 0;
    int m_iDataViewer = -1;
    std::vector<CString> m_vecOfCollections;
    CString m_strHistory;
    CComboBox m_cbSearchValue;
    CComboBox m_cbDataViewer;

protected:
    BOOL OnInitDialog() override;
    BOOL DoInit() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void SyncRadioGroups() override;
    void OnOK() override;
    void OnCancel() override;
    // A radio's click: its type becomes current.
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;
    void OnStartsWith();
    void OnBrowseValue();
    void OnBrowseModule();
    void OnBrowseProcedure();
    DECLARE_MESSAGE_MAP()

private:
    void LoadSearchHistory();
    void SaveSearchHistory();
    bool KeepsCase() const;
    void ShowControl(UINT id, bool shown);
    void EnableControl(UINT id, bool enabled);
    // The message on the main frame's bar, then the dialog ends as cancelled.
    void FailInit(const CString& text);
    // The browse dialog of the kind over the search text; its first cell, or nothing.
    bool Browse(int kind, const CString& text, CString& value);
    void SetToolTips();

    CFolderVorskFlags* m_pFlags = nullptr;
    bool m_bTimesShown = false;
};
