#pragma once
// The view of an MDI child that hosts a collection wizard: the wizard sheet lives in it
// as a captionless child, as large as the view and never below its design size (the
// view scrolls then). The view passes the workbench's keys and commands to the sheet and
// its current page, routes the status-bar panes to the sheet, and refuses to go while
// the wizard runs SQL.
#include "VantrelSheetViewBase.h"

class CCmdUI;
class CODBCDataManager;
class CVantrelWizPage;
class CVantrelWizSheet;

class CVantrelWizSheetView : public CVantrelSheetViewBase
{
    DECLARE_DYNCREATE(CVantrelWizSheetView)
public:
    CVantrelWizSheetView();
    ~CVantrelWizSheetView() override;

    BOOL Create(const char* className, const char* windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                void* context = nullptr) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The wizard while its window lives, else null.
    CVantrelWizSheet* GetSheet() const;
    CVantrelWizPage* GetCurrentPage() const;

    // IVantrelWindow
    HWND GetWindowHandle() const override { return GetSafeHwnd(); }
    WindowKind GetWindowKind() const override { return WindowKind::WizSheetView; }
    IErrorLine* GetErrorLine() override { return this; }
    CMainFrameLink* GetOwnerFrame() override { return GetMainFrame(); }

    // The mixins.
    BOOL IsValid() const override;

    // IChildFrameView
    const char* GetPreviewPreference() const override { return "IncludeSheets"; }
    BOOL AppendReportPart(BOOL bFullContent, BOOL bPdf, CString& strMessage, const CString& strBaseName,
                          CString& strHtml) override;

protected:
    DECLARE_MESSAGE_MAP()
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnEnterSizeMove();
    void OnExitSizeMove();
    void OnSaveToKBCommand();
    void OnRefreshPage();
    void OnRefreshList();
    void OnCopyWindowCommand();
    void OnCopyScreenCommand();
    void OnFullListCommand();
    void OnUpdateWhileNoSQL(CCmdUI* pCmdUI);
    void OnUpdateSaveToKB(CCmdUI* pCmdUI);
    void OnUpdateFullList(CCmdUI* pCmdUI);
    void OnUpdateClose(CCmdUI* pCmdUI);
    void OnUpdatePane(CCmdUI* pCmdUI);

    CWnd* SheetWindow() const override;
    void AttachSheet() override;
    CSize SheetDesignSize() const override;
    BOOL LayOutSheet(CSize design, CSize client, CSize sheetSize) override;

private:
    CVantrelWizSheet* m_pSheet = nullptr;
    HWND m_hSheet = nullptr;
};

// Registers the wizard-sheet window with the report windows the frames open, so that
// CMainFrame::CreateWizSheetView hosts a wizard in a new child window.
void InstallWizSheetWindows();
