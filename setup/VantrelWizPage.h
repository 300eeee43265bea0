#pragma once
// The base of every page of the installer's wizard: a property page with the view part
// embedded, sharing the wizard's data. It is initialised in two steps (the dialog, then a
// deferred step posted as 1126), places itself below the sheet's header row when shown,
// walks the sheet's history on Next and Back, closes the wizard on Escape, Ctrl+W and
// Ctrl+F4 unless something runs, and refreshes on F5. Its texts for the user go to the
// host dialog's message line; from a worker they are only logged. Its controls follow its
// size by the anchoring its layout gives them.
#include "CPropertyPage.h"
#include "CString.h"
#include "InstallerMessages.h"
#include "MessageMap.h"
#include "VantrelResizer.h"
#include "VantrelView.h"

#include <atomic>
#include <memory>

class CODBCDataManager;
class CVantrelRPC;
class CVantrelWizData;
class CVantrelWizSheet;
class CWndScrollManager;

constexpr UINT WM_INSTALLER_DEFERRED_INIT = 1126;
constexpr UINT WM_INSTALLER_SYNC_SIZES = 1524;
constexpr UINT ID_INSTALLER_COPY_WINDOW = 37839;

class CVantrelWizPage : public CPropertyPage, public CVantrelResizer
{
    DECLARE_DYNAMIC(CVantrelWizPage)
public:
    explicit CVantrelWizPage(CVantrelWizData* data, UINT templateId = 0);
    ~CVantrelWizPage() override;

    virtual CVantrelRPC* GetRPCConnection();
    virtual BOOL SaveData();
    virtual BOOL Refresh();
    virtual BOOL LoadData();
    virtual BOOL RefreshList();
    virtual CODBCDataManager* GetDataManager() { return m_pDataManager.get(); }
    // Called before Next moves on.
    virtual void OnLeavingPage() {}
    // The class of the page that follows, null for none.
    virtual const CRuntimeClass* GetNextPage() { return nullptr; }
    virtual BOOL KeepMessageBar() { return FALSE; }
    virtual BOOL IsLastPage() { return FALSE; }
    virtual BOOL IsFirstPage() { return FALSE; }
    // A statement of the page runs, or is being cancelled.
    virtual BOOL IsRunningSQL() { return m_bSQLRunning.load() || m_bSQLCancelling.load(); }
    virtual BOOL HasDataManager() { return m_pDataManager != nullptr; }
    virtual void GetViewInfo(CString& type, CString& title);
    virtual void SetStatus(const CString&) {}
    virtual BOOL UpdateFromSheetAndRefresh();
    virtual CWnd* GetListWindow() { return nullptr; }
    virtual void Cleanup();
    virtual BOOL DoInit();
    virtual BOOL DoInitStart();
    virtual BOOL DoInitEnd();
    // The dialog-data exchange in the direction; FALSE when it failed.
    virtual BOOL ExchangeData(BOOL save) { return UpdateData(save); }

    // The statement run of the page: its runner marks the start and the end; a cancel asks
    // the runner to stop and holds until the run ended.
    void SetSQLRunning(BOOL running);
    BOOL CancelRunningSQL();
    BOOL IsCancellingSQL() const { return m_bSQLCancelling.load(); }

    void SetPageTitle(const CString& title);
    const CString& GetPageTitle() const { return m_strPageTitle; }
    // The sheet, re-found by its handle once initialisation is done (from a worker only when
    // allowed).
    CVantrelWizSheet* GetPropertySheet(BOOL allowOtherThread = FALSE);
    CVantrelWizData* GetWizData() const { return m_pWizData; }
    void CloseSheet();
    // An empty text clears; on the user-interface thread the text goes to the host
    // dialog's message line, from a worker to its log.
    void SetError(const CString& text, int level = 0);
    CString GetMessageText() const { return m_strMessage; }
    void ClearMessageBar() { SetError(CString(), 1); }
    BOOL IsInitDone() const { return m_bInitDialogDone; }
    const CSize& GetScrollDisplaySize() const { return m_scrollDisplaySize; }
    BOOL HasScrollBars() const { return m_bScrollBars; }
    // The page's window size when it was initialised.
    const CSize& GetInitialSize() const { return m_initialSize; }

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;
    BOOL OnWizardFinish() override;
    BOOL PreTranslateMessage(MSG* message) override;
    void PostNcDestroy() override;
    void DoDataExchange(CDataExchange*) override {}

    CVantrelView m_view;
    // Set while the deferred initialisation or a refresh runs.
    BOOL m_bFirst = FALSE;

    static constexpr const char* kInUse = "Interface already in use.";

protected:
    LRESULT OnDeferredInit(WPARAM, LPARAM);
    LRESULT OnSQLFinished(WPARAM, LPARAM);
    LRESULT OnConnectionProgress(WPARAM wParam, LPARAM lParam);
    LRESULT OnPostedMsgBoxMsg(WPARAM wParam, LPARAM lParam) { return m_view.OnPostedMsgBox(wParam, lParam); }
    LRESULT OnMessageBarTextMsg(WPARAM wParam, LPARAM lParam) { return m_view.OnMessageBarText(wParam, lParam); }
    LRESULT OnIgnored(WPARAM, LPARAM) { return 0; }
    void OnCopyScreenCommand() { m_view.OnCopyScreen(nullptr, FALSE, CString()); }
    void OnCloseView();
    void OnDestroy();
    void OnSize(UINT type, int cx, int cy);
    // The host dialog the sheet lives in, null without one.
    CWnd* GetHostDialog();

    std::unique_ptr<CODBCDataManager> m_pDataManager;
    CString m_strSystemKind = "Halvos";
    CString m_strPageTitle;
    BOOL m_bInitDialogDone = FALSE;
    CString m_strMessage;
    BOOL m_bScrollBars = FALSE;
    CSize m_scrollDisplaySize;
    CSize m_initialSize;
    CVantrelWizData* m_pWizData;
    std::atomic<BOOL> m_bSQLRunning{FALSE};
    std::atomic<BOOL> m_bSQLCancelling{FALSE};
    long long m_sqlStartMs = 0;
    bool m_bCleanedUp = false;

    DECLARE_MESSAGE_MAP()
};
