#pragma once
// The base of every page of a live job's sheet: the job it shows, the general-information
// header above its own content, the thread selector, an inline refresh and one through a
// worker thread that posts its result back, and the rule that refuses work while busy.
#include "ActiveJobRecord.h"
#include "AppPropertyPage.h"
#include "WinThread.h"

#include <atomic>
#include <initializer_list>
#include <memory>
#include <utility>

class CActiveJobSheet;
class CVirtualListCtrl;
class CDataExchange;
class CVantrelRPC;

// What a page hands its worker thread. The thread's identifier and handle are copies: the
// sheet's thread list is rebuilt by other pages' refreshes while the worker runs.
struct CActiveJobWorkerParams
{
    HWND m_hWnd = nullptr;
    CString m_strQualifiedJob;
    bool m_bHasThread = false;
    BYTE m_threadId[8] = {};
    int m_iThreadHandle = 0;
    CVantrelRPC* m_pConnection = nullptr;
    // False once the page window is being destroyed: the worker then posts nothing.
    std::shared_ptr<std::atomic<bool>> m_pPageAlive;

    virtual ~CActiveJobWorkerParams() = default;
};

class CActiveJobPage : public CAppPropertyPage
{
    DECLARE_DYNAMIC(CActiveJobPage)
public:
    static constexpr UINT kTemplate = 4750;
    static constexpr const char* kInterfaceInUse = "Interface already in use.";

    CActiveJobPage(CODBCDataManager* manager, const CString& system, const CActiveJobRecord* record, BOOL threadScope,
                   UINT templateId = kTemplate);

    BOOL IsLiveDataPage() override { return TRUE; }
    BOOL HasDataManager() override { return FALSE; }
    CVantrelRPC* GetRPCConnection(const CString& system) override;
    BOOL Refresh() override;
    BOOL DoInit() override;
    BOOL UpdateFromSheetAndRefresh() override;
    LRESULT OnDataReady(WPARAM wParam, LPARAM lParam) override;
    void OnContextMenu(CWnd* pWnd, CPoint point) override;
    void InitResizeLayout(BOOL bFirstPass) override;
    // Shows the link or the text form of the wait-object and holder fields.
    virtual void UpdateControlVisibility();
    virtual BOOL RefreshViaWorker();
    // Starts the page's worker on the sheet's job and current thread over the connection.
    BOOL StartWorker(CActiveJobSheet& sheet, CVantrelRPC* connection);
    // The worker procedure of a worker-refreshed page: it takes a CActiveJobWorkerParams it
    // frees, posts its heap payload to the page or frees it, and returns 0 (1 at shutdown).
    virtual AFX_THREADPROC GetWorkerProc() { return nullptr; }
    // The record the worker gets, before the base fills its fields; a page may give a larger one.
    virtual CActiveJobWorkerParams* NewWorkerParams() { return new CActiveJobWorkerParams; }
    // The sheet's general information for this page, the header filled from it.
    virtual BOOL UpdateGeneralInfo();

    CActiveJobSheet* GetJobSheet() const;
    // A worker's post of its payload to the page; false (payload not taken) when the page is gone.
    static bool PostPayload(const CActiveJobWorkerParams& params, void* payload);
    // Busy with something else than a worker, which the sheet's close does not wait for.
    BOOL IsBusyBesidesWorker() const { return GetSafeHwnd() && (CVantrelView::IsBusy() || m_bClosing); }
    static bool IsShuttingDown();

    CString m_strPageText;
    CString m_strJobName;
    CString m_strJobUser;
    CString m_strJobNumber;
    CString m_strJobText;
    CString m_strThread;
    int m_iPageNumber1 = 0;
    BOOL m_bThreadScope = FALSE;
    int m_iPageNumber2 = 0;
    int m_iPageNumber3 = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // The worker of a closing page posts nothing; it is let end before the window goes, so that
    // it does not outlive the connection it calls through.
    void OnDestroy();
    void OnThreadChanged();
    void OnRefreshCommand();
    void OnNoAction() {}
    // OnInitDialog of a page whose list is control 2348: the list is the page's before the base
    // registers the controls with the resizer, then set up as a plain list with the columns.
    BOOL InitDialogWithList(CVirtualListCtrl& list, std::initializer_list<std::pair<const char*, int>> columns);
    // The busy refusal: FALSE when the handler may run.
    BOOL RefuseWhenBusy(const char* name);
    // A list's selection or click: the busy refusal under the name, else the buttons follow.
    void OnListSelectionNotify(LRESULT* result, const char* name);
    // A worker's run (ActiveJobPageRows.h): read takes the record and gives the rows, under the
    // session's use lock; the rows are posted to the page, or freed when it is gone.
    template <class Row, class Read>
    static UINT RunWorker(LPVOID parameter, const char* name, Read read);
    // The rows a worker posted, shown in the list through texts (a row's column texts); the
    // payload freed. -1 when there is none or the page is busy.
    template <class Row, class Texts>
    LRESULT ShowPayloadRows(WPARAM wParam, LPARAM lParam, CVirtualListCtrl& list, const char* name, Texts texts);
    DECLARE_MESSAGE_MAP()

private:
    std::shared_ptr<std::atomic<bool>> m_pAlive = std::make_shared<std::atomic<bool>>(true);
};
