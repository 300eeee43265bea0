#pragma once
// The installer's main window: a resizable dialog that holds the wizard sheet below its
// caption bar (the message line), lays sheet and page out once per size it is given, and
// passes the copy commands on to the active page.
#include "InstallerLinks.h"
#include "VantrelDlg.h"

#include <memory>

class CInstallWizardSheet;
class CVantrelRPCMgr;
struct ConnectionParms;
class CVantrelCmdLineInfo;

constexpr UINT IDD_INSTALL_WIZARD_SHEET_DLG = 3295;

class CInstallWizardSheetDlg : public CVantrelDlg, public IInstallMainWindow
{
    DECLARE_DYNAMIC(CInstallWizardSheetDlg)
public:
    explicit CInstallWizardSheetDlg(CVantrelCmdLineInfo* commandLine = nullptr, CWnd* parent = nullptr);
    ~CInstallWizardSheetDlg() override;

    // IInstallMainWindow
    HWND GetSafeHwnd() const override { return CWnd::GetSafeHwnd(); }
    void SetError(const CString& text, int kind) override { CVantrelDlg::SetError(text, kind); }
    BOOL IsBusy() const override;

    BOOL OnInitDialog() override;
    BOOL DoInit() override;
    void OnOK() override;
    void OnCancel() override;
    void OnClose();
    INT_PTR DoModal() override;
    // Lays the sheet and its active page out for the size once; every refusal is logged.
    void SyncSizes(UINT type, int width, int height);
    void PostDeferredSyncSizes();
    CInstallWizardSheet* GetSheet() const { return m_sheet.get(); }
    int GetCaptionBarHeight() const;

    // The sheet's connection services, forwarded while the sheet's window exists; without
    // it each gives its failure value (FALSE, 0, an empty record, null).
    BOOL RunCreateNewConnectionProc(ConnectionParms& parms);
    int IsConnectionAvailable(HWND owner, HWND window, const CString& system, CString& userId, CString& password,
                              BOOL requirePassword, BOOL resetCanceled);
    int CheckConnectionForWindow(CWnd* window, const CString& system, CString& userId, CString& password,
                                 BOOL requirePassword, BOOL resetCanceled);
    bool GetConnectionInfo(const CString& system, ConnectionInfo& record);
    void RemoveConnectionInfo(const CString& system);
    // The sheet while its window exists.
    CInstallWizardSheet* GetLiveSheet() const;

    // Makes this dialog the one InitInstance runs, and the wizard's windows known to the
    // view part.
    static void RegisterAsWizardDialog();

protected:
    void OnSize(UINT type, int cx, int cy);
    LRESULT OnDeferredSyncSizes(WPARAM wParam, LPARAM);
    LRESULT OnEnterSizeMove(WPARAM, LPARAM);
    LRESULT OnExitSizeMove(WPARAM, LPARAM);
    void ShowActivePageButtons();
    void OnCopyWindowCommand();
    void OnCopyPageScreenCommand();
    void OnDestroy();

    CVantrelCmdLineInfo* m_pCommandLine;
    std::unique_ptr<CInstallWizardSheet> m_sheet;
    // The program's session manager while no other is set.
    std::unique_ptr<CVantrelRPCMgr> m_sessions;
    BOOL m_bInitialized = FALSE;
    BOOL m_bInSyncSizes = FALSE;
    BOOL m_bInSizeMove = FALSE;
    UINT m_lastType = 0xFFFFFFFF;
    int m_lastWidth = -1;
    int m_lastHeight = -1;

    DECLARE_MESSAGE_MAP()
};
