#pragma once
// The analysis prompter: the analyses of a collection's component at its release, each
// with a box to tick (those chosen last time for the component and release, or those run
// by default, ticked first), whether they run as a host job, at high priority and when,
// and whether analyses run in batch. OK stores the choice and the schedule in the
// preferences; the caller reads the chosen programs and the job choices.
#include "StoredProcedureMgrLink.h"
#include "VantrelDlg.h"
#include "VirtualCheckBoxListCtrl.h"
#include "WizardLinks.h"

#include <memory>
#include <vector>

class CVantrelSummaryPrompterDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelSummaryPrompterDlg)
public:
    static constexpr const char* kMissingDiskFile =
        "The Physical Disk I/Os Analysis requires a CS collection to exist in the same library containing file "
        "QAPMHDWR.";
    static constexpr const char* kNoneTicked = "Check at least 1 analysis in order to continue.";
    static constexpr const char* kInUse = "Interface already in use.";
    // The list's columns.
    enum Column
    {
        kDescriptionColumn,
        kUsedByColumn,
        kProgramColumn,
        kRunDefaultColumn
    };

    CVantrelSummaryPrompterDlg(const CString& system, const CString& library, const CString& collection,
                               const CString& release, int componentType, CWnd* parent, const CString& versionFilter,
                               BOOL checkRunDefault);

    // The type list of the chosen programs' preference, which the default analyses read back.
    static constexpr const char* kSelectionTypes = "1";
    // The preference that keeps the programs chosen for the component and release.
    static CString SelectionPreference(int componentType, const CString& release);

    CVirtualCheckBoxListCtrl* GetAnalysesList() { return &m_list; }

    CString m_strLibrary;
    CString m_strCollection;
    CString m_strCollectionRelease;
    int m_iComponentType;
    CString m_strVersionFilter;
    BOOL m_bCheckRunDefault;
    int m_bRunAsJob = FALSE;
    int m_bRunAnalysesInBatch;
    int m_bUseHighPriority;
    BOOL m_bScheduleAnalyses = FALSE;
    CString m_strScheduleText = "Immediate";
    // Null while no scheduler is registered; then the schedule button stays off.
    std::unique_ptr<IJobScheduleOptions> m_ScheduleOptions;
    // The ticked programs after OK, top to bottom.
    std::vector<CString> m_vecChosenRoutines;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL DoInit() override;
    void OnOK() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnClear();
    void OnToggleSelected();
    void OnRunAsJob();
    void OnSchedule();
    DECLARE_MESSAGE_MAP()

private:
    // The refusal while busy, in the error line and the log; true when busy.
    bool RefuseWhileBusy(const char* function);
    void ShowJobControls();

    CVirtualCheckBoxListCtrl m_list;
};
