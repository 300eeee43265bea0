#pragma once
// What to look for in a plan-cache snapshot or SQL monitor collection: one of ten kinds
// (job, QRO hash, job name, job number, current user, job and statement number, two kinds
// of table, statement text, program) and a value or list of values, with a history of
// earlier values per kind. OK turns the answer into one SQL condition for the caller's
// search report; the browse button lists the values the collection holds.
#include "CComboBox.h"
#include "VantrelDlg.h"

class CPCSearchCollectionDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CPCSearchCollectionDlg)
public:
    static constexpr int kKinds = 10;
    static constexpr int kStatementTextKind = 8;
    static constexpr const char* kNoValue = "The search requires a value.";

    CPCSearchCollectionDlg(const CString& system, const CString& collectedOn, const CString& snapshotName,
                           const CString& library, const CString& table, const CString& start, const CString& end,
                           CWnd* owner, BOOL monitor);

    // The condition of a kind for the value as typed (asterisks and trailing blanks already
    // gone); empty for a kind that has none. The release picks the QRO-hash column.
    static CString BuildCondition(int kind, CString value, bool caseSensitive, const CString& release);
    // The stored history of a kind, each entry followed by ";", and its entries.
    static CString HistoryKey(int kind);
    static std::vector<CString> ParseHistory(const CString& stored);
    static CString ValueLabel(int kind);
    static CString HintText(int kind);
    static UINT RadioOfKind(int kind);

    int GetDataViewerTarget() const { return m_iDataViewerTarget; }

    CString m_strCollectedOnSystem;
    CString m_strSnapshotName;
    CString m_strSnapshotLibrary;
    CString m_strSnapshotTable;
    CString m_strStartTime;
    CString m_strEndTime;
    CString m_strValueLabel;
    CString m_strSearchValue;
    CString m_strHint;
    CString m_strRelease;
    CString m_strCondition;
    BOOL m_bCaseSensitive = FALSE;
    BOOL m_bMonitor = FALSE;
    int m_iRadioType = 0;
    CComboBox m_cbValue;
    CComboBox m_cbDataViewer;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void SyncRadioGroups() override;
    void OnOK() override;
    void OnCancel() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    template <int kind>
    void OnKind()
    {
        SelectKind(kind);
    }
    void OnBrowse();
    void OnClearValue();
    void OnResetHistory();
    DECLARE_MESSAGE_MAP()

private:
    void SelectKind(int kind);
    void LoadHistory();
    void SaveHistory();
    void ShowControl(UINT id, bool shown);

    int m_iDataViewerTarget = -1;
};
