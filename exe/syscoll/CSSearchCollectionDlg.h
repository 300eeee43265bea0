#pragma once
// The search dialog of system collections: the time span of the chosen collections, what
// to look for (a job, subsystem, pool, current user, enum value or task count) with a
// history of earlier values per kind, and an optional narrower time range. It runs no
// search: the collection folder reads its choices after OK.
#include "CComboBox.h"
#include "SysCollResourceIds.h"
#include "VantrelDlg.h"

#include <vector>

class CCSSearchCollectionDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CCSSearchCollectionDlg)
public:
    static constexpr UINT kTemplate = IDD_CS_SEARCH_COLLECTION;
    static constexpr int kMostCollections = 6;
    static constexpr const char* kNoValue = "The search requires a value.";

    CCSSearchCollectionDlg(CWnd* owner, const CString& system, const std::vector<CString>& collections,
                           const CString& release, const CString& initialText);

    // The text of the collections: the first six joined by ", " and ", ..." once a sixth is
    // reached; the list keeps those six.
    static CString CollectionsText(const std::vector<CString>& collections, std::vector<CString>* kept);
    // The history of one kind as the drop-down shows it, newest first, at most limit entries.
    static std::vector<CString> ParseHistory(CString stored, int limit);
    // The stored text of the drop-down's entries: each preceded by ";", the top entry last.
    static CString StoreHistory(const std::vector<CString>& entries);
    // The search label of a kind.
    static CString SearchLabel(int kind, bool startsWith);
    // The targets a report can go to: the two choices, then the open data viewers' numbers.
    static void FillDataViewerTargets(CComboBox& combo);
    int GetDataViewerTarget() const { return m_iDataViewerTarget; }

    void UpdateSearchKind();

    std::vector<CString> m_vecCollections;
    CString m_strCollectionsText;
    CString m_strLibrary;
    CString m_strMember;
    CString m_strRelease;
    int m_iSearchKind = 0;
    BOOL m_bStartsWith = FALSE;
    BOOL m_bIncludeTasks = TRUE;
    BOOL m_bIncludeSecondaries = FALSE;
    BOOL m_bCaseSensitive = FALSE;
    CString m_strIntervals;
    CString m_strFirstInterval;
    CString m_strLastInterval;
    CString m_strStartTime;
    CString m_strEndTime;
    CString m_strFromTime;
    CString m_strToTime;
    CString m_strChosenFrom;
    CString m_strChosenTo;
    CString m_strSearchLabel;
    CString m_strSearchText;
    CComboBox m_cbSearch;
    // "Use Preferences" (-1), "New Data Viewer" (-2), then each open data viewer by its number.
    CComboBox m_cbDataViewer;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnOK() override;
    void OnCancel() override;
    void SyncRadioGroups() override;
    void OnKind(UINT id);
    void OnStartsWith();
    // The browse dialog of the kind; its first cell becomes the search text.
    void OnBrowse();
    DECLARE_MESSAGE_MAP()

private:
    void ReadSummary();
    void LoadHistory();
    void SaveHistory(int kind);
    void ShowControl(UINT id, bool shown);

    int m_iShownKind = -1;
    int m_iDataViewerTarget = -1;
};
