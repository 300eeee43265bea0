#pragma once
// The window the user watches while the installer works: one row per host system and
// component plus the client row, each with its status text and state icon. The run thread
// and the install workers write into it through the row operations, which any thread may
// call; the list itself is only touched on the user-interface thread.
#include "CImageList.h"
#include "CListCtrl.h"
#include "InstallWorkerLinks.h"
#include "VantrelDlg.h"

#include <functional>

class CInstallWizardSheet;
class CVantrelRPC;
class CWizardData;

class CInstallStatusDlg : public CVantrelDlg, public IInstallStatusRows
{
    DECLARE_DYNAMIC(CInstallStatusDlg)
public:
    static constexpr UINT kTemplateId = 318;
    static constexpr UINT kListId = 1125;
    static constexpr UINT kJobLogId = 1082;
    static constexpr UINT kSetupLogId = 1069;
    static constexpr UINT kReinstallId = 1070;
    static constexpr UINT kAbortId = 1071;
    static constexpr const char* kCaption = "KVD Vantrel for Halvos installation";
    static constexpr const char* kNoThread = "Unable to start install worker thread";
    static constexpr const char* kNoJobLog = "Job log is not available";
    // Row states, also the image indexes.
    enum RowState
    {
        Waiting = 0,
        Succeeded = 1,
        Failed = 2
    };

    explicit CInstallStatusDlg(CInstallWizardSheet* sheet);
    ~CInstallStatusDlg() override;

    // The dialog while it exists, null otherwise.
    static CInstallStatusDlg* GetActive();
    // Registers the dialog as the one the sheet's Finish runs modally.
    static void RegisterAsStatusDialog();

    BOOL OnInitDialog() override;
    BOOL DoInit() override;
    // Enter and Escape do not close the dialog.
    void OnOK() override {}
    void OnCancel() override {}

    // Rows are found by the first row whose system, release and component name match.
    void AddRow(const CString& system, const CString& release, const CString& component);
    int FindRow(const CString& system, const CString& release, const CString& component);
    void UpdateRow(const CString& system, const CString& release, const CString& component, const CString& text,
                   int state) override;
    void SetRowJob(const CString& system, const CString& release, const CString& component,
                   const CString& job) override;
    void SetRowRelease(const CString& system, const CString& release, const CString& component,
                       const CString& newRelease);
    CString GetRowStatus(const CString& system, const CString& release, const CString& component) override;
    void UpdateButtons() override;
    // A worker's last call: the sheet frees the worker's slot and disconnects its session.
    void ReleaseWorkerSlot(const CString& system, int threadNumber) override;

    // The run's reading of the list.
    int GetRowCount();
    CString GetRowText(int row, int column);
    int GetRowState(int row);
    void SetRowState(int row, int state);
    bool IsRowSelected(int row);
    // The end of a run: the busy mark cleared and the buttons updated.
    void EndRun();
    // Shows or hides the dialog; brings it to the top.
    void ShowFromAnyThread(bool show);
    // The Abort / Exit command, as a click on it runs it.
    void OnAbortOrExit();

    // The host's job-log viewer: job name, user and number of a 26-character job. False,
    // with its message, when it could not show it. Unregistered, the client package's
    // job-log viewer shows it.
    using JobLogViewer = std::function<bool(CVantrelRPC* session, const CString& name, const CString& user,
                                            const CString& number, CString& message)>;
    static void SetJobLogViewer(JobLogViewer viewer);

    CListCtrl m_list;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnDisplayJobLog();
    void OnDisplaySetupLog();
    void OnReinstallSelected();
    void OnItemChanged(NMHDR* header, LRESULT* result);
    void OnSysCommand(UINT id, LPARAM lParam);
    void OnSize(UINT type, int cx, int cy);
    LRESULT OnCallOnUIThread(WPARAM wParam, LPARAM lParam);
    void FitColumns();
    void Layout(int cx, int cy);
    int FindRowHere(const CString& system, const CString& release, const CString& component);
    // Runs on the user-interface thread, waiting for it from any other; nothing once the
    // window is gone.
    void OnUIThread(const std::function<void()>& action);
    bool StartRunThread(bool reinstall);
    static UINT RunThreadProc(LPVOID parameter);

    CInstallWizardSheet* m_pSheet = nullptr;
    CWizardData* m_pSettings = nullptr;
    CImageList m_images;

    DECLARE_MESSAGE_MAP()
};
