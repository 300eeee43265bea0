#pragma once
// The parameters of the job summary analyses over the chosen collections of one or more
// libraries: the time range, job, user and subsystem filters, thresholds, options and the
// output library (made when missing, after a question). The caller reads the collections,
// the conditions, the options and the filter text after OK.
#include "CComboBox.h"
#include "Hook.h"
#include "JobSummaryFilters.h"
#include "VantrelDlg.h"
#include "VirtualListCtrl.h"

#include <ctime>
#include <vector>

struct CJobSummaryCollection
{
    CString m_strLibrary;
    CString m_strCollection;
    CString m_strStart;
    CString m_strEnd;
    CString m_strVRM;
    bool m_bSelected = false;
};

class CVantrelJobSummaryDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelJobSummaryDlg)
public:
    static constexpr int kSystemCollections = JobSummaryChoices::kSystemCollections;
    static constexpr int kJobWaitCollections = 1;
    static constexpr const char* kNoSelection = "At least one collection must be selected.";
    // The start, end and release of a system collection, from its information record;
    // the system-collection subsystem registers it.
    static platform::Hook<bool(const CString&, const CString&, const CString&, CJobSummaryCollection&)>&
    CollectionInfo();

    CVantrelJobSummaryDlg(const CString& system, const CString& library, const CString& release, CWnd* parent,
                          const std::vector<CString>* presetKeys, int componentType, UINT templateId = 663);

    void SetInitialTimeRange(const CString& start, const CString& end);

    void GetCollections(std::vector<CJobSummaryCollection>& collections) const;
    CString GetTimeClause() const { return JobSummaryFilters::TimeClause(Choices()); }
    CString GetJobClause() const { return JobSummaryFilters::JobClause(Choices()); }
    CString GetUserClause() const { return JobSummaryFilters::UserClause(Choices()); }
    CString GetSubsystemClause() const { return JobSummaryFilters::SubsystemClause(Choices()); }
    CString GetHavingClause() const { return JobSummaryFilters::HavingClause(Choices()); }
    CString GetOptions() const { return JobSummaryFilters::Options(Choices()); }
    CString GetOutputLibrary() const { return m_strOutputLibrary; }
    CString GetFilterText();
    // The keys of the chosen collections: library and collection padded to 10, the release.
    std::vector<CString> GetCollectionKeys() const;
    JobSummaryChoices Choices() const;

    CString m_strLibrary;
    CString m_strVRM;
    CString m_strJobNames;
    CString m_strUsers;
    CString m_strSubsystems;
    CString m_strMinHours = "0";
    CString m_strMinCPUSeconds = "0";
    int m_bCaseSensitive = 0;
    int m_iMatchMode = 0;
    int m_bOption2 = 1;
    int m_bOption4 = 1;
    int m_bGenericJobs = 0;
    CString m_strGenericJobPrecision;
    CString m_strDescription;
    CString m_strOutputLibrary;
    CString m_strCollectionFile;
    CString m_strLoadedLibraries;
    CString m_strInitialStart;
    CString m_strInitialEnd;
    std::time_t m_timeStart = 0;
    std::time_t m_timeEnd = 0;
    CString m_strStartTime;
    CString m_strEndTime;
    CString m_strFilterText;
    bool m_bRangePreset = false;
    int m_bSummaryAvailable = 0;
    int m_iComponentType;
    const std::vector<CString>* m_pPresetKeys;
    std::vector<CJobSummaryCollection> m_vecCollections;
    UINT m_nTemplate;
    CVirtualListCtrl m_listChosen;
    CVirtualListCtrl m_listAvailable;
    CComboBox m_cbLibraries;
    CComboBox m_cbMatchMode;
    CComboBox m_cbPrecision;
    CComboBox m_cbOutputLibrary;

    void OnAdd();
    void OnRemove();
    void OnClear();
    void OnGenericJobs();
    void OnLibraryChanged();

protected:
    BOOL OnInitDialog() override;
    BOOL DoInit() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnOK() override;
    void OnCancel() override;
    DECLARE_MESSAGE_MAP()

private:
    void LoadCollections();
    void LoadVKCollections(const CString& library, const CString& select);
    void FillAvailableList(bool preselect);
    void AddToSelectedList(const CString& library, const CString& collection);
    void AddCollection(CString library, CString collection);
    void RecomputeTimeRange();
    void ShowRange();
    void EnablePrecision();
    std::vector<CString> ChosenEntries() const;
};
