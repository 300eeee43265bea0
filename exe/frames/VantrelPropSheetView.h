#pragma once
// The view of an MDI child that hosts a modeless property sheet: the sheet lives in it
// as a captionless child, as large as the view and never below its design size (the
// view scrolls then), and gets the workbench's keys and commands. The view refuses to
// go while the sheet runs SQL.
#include "VantrelSheetViewBase.h"

class CAppPropertySheet;
class CODBCDataManager;

class CVantrelPropSheetView : public CVantrelSheetViewBase
{
    DECLARE_DYNCREATE(CVantrelPropSheetView)
public:
    CVantrelPropSheetView();
    ~CVantrelPropSheetView() override;

    BOOL Create(const char* className, const char* windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                void* context = nullptr) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Made active, it tells the frame's panes that follow the active window.
    void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override;
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;

    // The sheet while its window lives, else null.
    CAppPropertySheet* GetSheet() const;

    // IVantrelWindow
    HWND GetWindowHandle() const override { return GetSafeHwnd(); }
    WindowKind GetWindowKind() const override { return WindowKind::PropSheetView; }
    IErrorLine* GetErrorLine() override { return this; }
    CMainFrameLink* GetOwnerFrame() override { return GetMainFrame(); }

    // The mixins.
    BOOL IsValid() const override;
    CString GetConnectionText() override;
    // Also until the sheet's first requested layout has run.
    BOOL IsLayingOut() const override { return CVantrelSheetViewBase::IsLayingOut() || m_bFirstLayoutPending; }

    // IChildFrameView
    const char* GetPreviewPreference() const override { return "IncludeSheets"; }
    BOOL AppendReportPart(BOOL bFullContent, BOOL bPdf, CString& strMessage, const CString& strBaseName,
                          CString& strHtml) override;

protected:
    DECLARE_MESSAGE_MAP()
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnRefresh();
    void OnRefreshList();
    void OnUpdateWhileValid(CCmdUI* pCmdUI);
    void OnUpdatePane(CCmdUI* pCmdUI);

    CWnd* SheetWindow() const override;
    void AttachSheet() override;
    CSize SheetDesignSize() const override;
    BOOL LayOutSheet(CSize design, CSize client, CSize sheetSize) override;

private:
    LRESULT OnFirstSheetLayout(WPARAM wParam, LPARAM lParam);
    void TellActiveViewPanes();

    CAppPropertySheet* m_pSheet = nullptr;
    HWND m_hSheet = nullptr;
};

