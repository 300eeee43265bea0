#pragma once
// The base of the installer's wizard: a property sheet in wizard mode whose buttons stand
// in a header row at the top (from x 300; Finish in Next's place), beside the current
// page's title. Pages are kept under their class names; each names its successor, the
// sheet shows it and keeps the pages it left on a history that Back walks. It lives in
// the installer's host dialog, to which it gives its texts, and ends through EndHelper
// unless something still runs.
#include "CPropertySheet.h"
#include "CStatic.h"
#include "MessageMap.h"
#include "VantrelView.h"

#include <map>
#include <memory>
#include <vector>

class CVantrelWizData;
class CVantrelWizPage;

constexpr UINT ID_WIZARD_TITLE = 1108;

class CVantrelWizSheet : public CPropertySheet
{
    DECLARE_DYNAMIC(CVantrelWizSheet)
public:
    static constexpr int kHeaderLeft = 300;
    static constexpr int kButtonGap = 10;

    CVantrelWizSheet(const char* caption, CWnd* parent, const CString& system, const CString& title, BOOL modal);
    ~CVantrelWizSheet() override;

    BOOL Create(CWnd* parent = nullptr, DWORD style = WS_CHILD | WS_VISIBLE) override;
    BOOL OnInitDialog() override;
    void PostNcDestroy() override;
    virtual CWnd* GetMainWnd();
    virtual int Finish() { return EndHelper(); }
    virtual int Close() { return EndHelper(); }
    virtual BOOL CheckSubsystemAndJobQueue();
    virtual BOOL RefreshActivePage();
    virtual BOOL DoRefresh(CVantrelWizPage* page);
    // TRUE while the sheet is busy; otherwise the active page refreshes its list.
    virtual BOOL RefreshActiveList();
    virtual BOOL IsRunningSQL();
    virtual BOOL IsCancellingSQL();
    virtual void GetViewInfo(CString& type, CString& title);
    virtual void SetStatus(const CString&) {}

    void AddWizardPage(CVantrelWizPage* page, UINT templateId);
    CVantrelWizPage* FindPage(const CString& className) const;
    CVantrelWizData* GetWizData() const { return m_pWizData; }
    void ShowButtons(BOOL first, BOOL last);
    void SetActivatedPage(CVantrelWizPage* page);
    CVantrelWizPage* GetActivatedPage() const;
    CVantrelWizPage* GetCurrentPage() const;
    void PushHistory();
    void ShowPage(const CRuntimeClass* pageClass);
    // Back along the history; on an empty history the wizard stays on its page.
    void GoBack();
    size_t GetHistoryCount() const { return m_history.size(); }
    // 0 while something still runs, is cancelled now or the host is busy; 1 once ended.
    int EndHelper();
    // The page below the header row, over the sheet's client width.
    void PlacePage(CVantrelWizPage* page);
    // "<sheet title> - <page title>" on the host dialog.
    void SetHostCaption(CVantrelWizPage* page);
    CWnd* GetHostDialog() const;
    BOOL IsModal() const { return m_bModal; }
    int GetHeaderHeight() const { return m_iHeaderHeight; }
    const CString& GetSystemName() const { return m_strSystemName; }
    const CString& GetTitleText() const { return m_strTitle; }
    // The sheet's own message line; the texts for the user go to the host dialog's too.
    void SetError(const CString& text, int level = 0);
    CString GetMessageText() const { return m_strMessage; }
    void SetBusy(BOOL busy) { m_bBusy = busy; }
    BOOL IsBusy() const;

    // Wizard sheets and pages as the view part recognises them; registered once at start.
    static void RegisterWindowKinds();

    CVantrelView m_view;

protected:
    void OnCancelCommand() { Close(); }
    void OnCopyScreenCommand() { m_view.OnCopyScreen(nullptr, FALSE, CString()); }
    LRESULT OnPostedMsgBoxMsg(WPARAM wParam, LPARAM lParam) { return m_view.OnPostedMsgBox(wParam, lParam); }
    LRESULT OnMessageBarTextMsg(WPARAM wParam, LPARAM lParam) { return m_view.OnMessageBarText(wParam, lParam); }
    LRESULT OnProgressMsg(WPARAM wParam, LPARAM lParam);
    LRESULT OnSyncSizes(WPARAM, LPARAM);
    LRESULT OnSQLFinished(WPARAM, LPARAM);
    void OnDestroy();
    static CVantrelWizPage* Refind(CVantrelWizPage* page, HWND handle);

    CString m_strSystemName;
    CVantrelWizData* m_pWizData = nullptr;
    int m_iRelease = 0;
    std::map<CString, CVantrelWizPage*> m_pageMap;
    std::vector<std::pair<CVantrelWizPage*, HWND>> m_history;
    BOOL m_bModal;
    int m_iHeaderHeight = 30;
    CString m_strTitle;
    BOOL m_bInitDone = FALSE;
    CVantrelWizPage* m_pCurrentPage = nullptr;
    HWND m_hCurrentPage = nullptr;
    std::unique_ptr<CStatic> m_pTitle;
    CStatic m_messageBar;
    CVantrelWizPage* m_pActivatedPage = nullptr;
    HWND m_hActivatedPage = nullptr;
    CString m_strMessage;
    BOOL m_bBusy = FALSE;
    BOOL m_bSQLRunning = FALSE;
    bool m_bNcDestroyed = false;

    DECLARE_MESSAGE_MAP()
};
