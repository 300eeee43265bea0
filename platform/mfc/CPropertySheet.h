#pragma once
// A property sheet of our own: a tab bar over the pages, each page built the first time
// it is shown, and the OK, Cancel and Apply buttons. In wizard mode the tabs are hidden
// and Back, Next, Finish and Cancel walk the pages; SetWizardButtons shows and enables
// them (Finish takes Next's place when PSWIZB_FINISH is set).
#include "CPropertyPage.h"

#include <functional>
#include <vector>

class CTabCtrl;
class CButton;
class QEventLoop;

constexpr UINT ID_APPLY_NOW = 0x3021;
constexpr UINT ID_WIZBACK = 0x3023;
constexpr UINT ID_WIZNEXT = 0x3024;
constexpr UINT ID_WIZFINISH = 0x3025;
// The divider lines of a wizard, above its buttons.
constexpr UINT ID_WIZDIVIDER = 0x3026;
constexpr UINT ID_WIZDIVIDER2 = 0x3027;
constexpr UINT AFX_IDC_TAB_CONTROL = 0x3020;
constexpr DWORD PSWIZB_BACK = 0x1;
constexpr DWORD PSWIZB_NEXT = 0x2;
constexpr DWORD PSWIZB_FINISH = 0x4;
constexpr DWORD PSWIZB_DISABLEDFINISH = 0x8;
constexpr int PSBTN_BACK = 0;
constexpr int PSBTN_NEXT = 1;
constexpr int PSBTN_FINISH = 2;
constexpr int PSBTN_OK = 3;
constexpr int PSBTN_APPLYNOW = 4;
constexpr int PSBTN_CANCEL = 5;
// Header flags: the sheet has no Apply button.
constexpr DWORD PSH_NOAPPLYNOW = 0x80;

class CPropertySheet : public CWnd
{
    DECLARE_DYNAMIC(CPropertySheet)
public:
    explicit CPropertySheet(const char* caption = "", CWnd* parent = nullptr, UINT selectPage = 0);
    ~CPropertySheet() override;

    void AddPage(CPropertyPage* page);
    void RemovePage(int index);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CPropertyPage* GetPage(int index) const;
    CPropertyPage* GetActivePage() const { return GetPage(m_nActive); }
    int GetActiveIndex() const { return m_nActive; }
    int GetPageIndex(const CPropertyPage* page) const;
    // Leaves the active page (when it agrees) and shows the other one.
    BOOL SetActivePage(int index);
    BOOL SetActivePage(CPropertyPage* page) { return SetActivePage(GetPageIndex(page)); }

    void SetWizardMode() { m_bWizard = true; }
    BOOL IsWizard() const { return m_bWizard ? TRUE : FALSE; }
    void SetWizardButtons(DWORD flags);
    DWORD GetWizardButtons() const { return m_dwWizardButtons; }
    void SetTitle(const char* title);
    // The tab control's window, whatever object subclassed it since.
    CTabCtrl* GetTabControl() const;
    CButton* GetButton(UINT id) const;
    // The sheet's own data exchange, as a dialog's; FALSE when a conversion failed.
    virtual void DoDataExchange(CDataExchange*) {}
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    void PressButton(int button);

    // IDOK, IDCANCEL or, for a wizard, ID_WIZFINISH.
    virtual INT_PTR DoModal();
    virtual BOOL Create(CWnd* parent = nullptr, DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU);
    void EndDialog(int result);
    // Runs once the window, its tab control, buttons and first page exist, before it shows.
    virtual BOOL OnInitDialog() { return TRUE; }
    BOOL IsModalLoopRunning() const { return m_pLoop != nullptr; }

    // Header flags (PSH_…) read when the window is built.
    DWORD m_dwSheetFlags = 0;

    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL PreTranslateMessage(MSG* message) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // WM_CLOSE presses PSBTN_CANCEL.
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL IsEnding() const override { return m_bEnded || CWnd::IsEnding(); }
    CString GetWindowClassName() const override { return "#32770"; }

protected:
    BOOL BuildSheet(CWnd* parent, DWORD style);
    void Layout();
    void OnNext();
    void OnBack();
    void OnFinish();
    void OnOK();
    void OnCancel();
    void OnApply();
    // The step on every page whose window is built, in order; false when the sheet's window
    // went meanwhile (a step closed it).
    bool ForEachBuiltPage(const std::function<void(CPropertyPage&)>& step);
    // The page an answer of a wizard handler names.
    int TargetIndex(LRESULT target, int following) const;

    CString m_strCaption;
    CWnd* m_pParentWnd;
    std::vector<CPropertyPage*> m_pages;
    int m_nActive = -1;
    UINT m_nStartPage;
    bool m_bWizard = false;
    DWORD m_dwWizardButtons = PSWIZB_BACK | PSWIZB_NEXT;
    HWND m_hWndTab = nullptr;
    CSize m_sizePage;
    QEventLoop* m_pLoop = nullptr;
    int m_nResult = IDCANCEL;
    bool m_bEnded = false;
};
