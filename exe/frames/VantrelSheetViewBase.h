#pragma once
// The scrolling host of a sheet in an MDI child view: the sheet is a child as large as
// the view and never below its design size (the view scrolls then), and follows the
// scroll position. The view refuses to go while the sheet runs SQL or is busy, cancels
// it on request, reconnects its data manager and passes the font on. The views say
// which sheet they host and how it is laid out inside.
#include "ChildFrameView.h"
#include "VantrelResizer.h"
#include "VantrelView.h"
#include "VantrelWindow.h"

#include "CView.h"

class CCmdUI;
class CODBCDataManager;
class CVirtualListCtrl;
class IHostedSheet;

class CVantrelSheetViewBase : public CScrollView,
                              public CVantrelView,
                              public CVantrelResizer,
                              public IChildFrameView,
                              public IVantrelWindow
{
public:
    void OnInitialUpdate() override;

    // Lays the sheet out for the client size; FALSE when nothing was done.
    BOOL SyncSizes(UINT nType, int cx, int cy);

    // The hosted sheet's view-facing side while its window lives, else null.
    IHostedSheet* GetHostedSheet() const;
    // The active page's data manager, else the sheet's.
    CODBCDataManager* GetSheetDataManager() const;
    // The list on the sheet's active page, null without one.
    CVirtualListCtrl* GetActivePageList() const;
    // A lost connection or an invalid cursor is renewed and the page refreshed; otherwise
    // the refusal is shown.
    void Reconnect();
    // Refused while the sheet runs SQL (cancelled on the way) or the view is busy, unless
    // the sheet closes itself; the child window goes with the view.
    BOOL DestroyWindow() override;

    // The mixins.
    BOOL IsBusy() const override;
    BOOL IsInitialised() const override;
    BOOL IsSizing() const override;

    // IChildFrameView
    CVirtualDataManager* GetCloseDataManager(CWnd*& cancelTarget) override;
    BOOL IsViewSQLRunning() override;
    // The sheet's own question is the window's, never the main frame's.
    BOOL UsesFramePrompt() const override { return FALSE; }
    CVantrelResizer* GetPromptOwner() override { return dynamic_cast<CVantrelResizer*>(SheetWindow()); }
    void ApplyViewFont(CVantrelFont* pFont) override;

    // The view's state query: a layout of the sheet is under way.
    BOOL IsLayingOut() const override { return m_bLayingOut; }

    // The view's message line is its main frame's.
    int SetError(const CString& text, int kind, int value, UINT type, BOOL wait, BOOL cursor) override;

protected:
    CVantrelSheetViewBase();

    // The sheet window while it lives, else null.
    virtual CWnd* SheetWindow() const = 0;
    // Hands the sheet to the view mixin once the view is up.
    virtual void AttachSheet() = 0;
    // The size the sheet is designed for.
    virtual CSize SheetDesignSize() const = 0;
    // Sizes and places the sheet for the client the scroll bars leave.
    virtual BOOL LayOutSheet(CSize design, CSize client, CSize sheetSize) = 0;

    void OnWidgetCreated() override;
    void OnSize(UINT nType, int cx, int cy);
    void OnLButtonDown(UINT nFlags, CPoint point);
    LRESULT OnCancelSQL(WPARAM wParam, LPARAM lParam);
    void OnReconnectCommand() { Reconnect(); }
    void OnUpdateReconnect(CCmdUI* pCmdUI);
    // Ctrl with plus or minus (either keypad's).
    static bool IsFontSizeKey(const MSG& msg);
    // The main application window's font-size command for the key; FALSE without that window.
    static BOOL PostFontSizeCommand(UINT key);
    LRESULT OnFirstLayout(WPARAM wParam, LPARAM lParam);
    LRESULT OnLayout(WPARAM wParam, LPARAM lParam);
    // The sheet follows the scroll position.
    void PlaceSheetAtScroll();

private:
    int m_nLastSizeType = -1;
    int m_nLastWidth = -1;
    int m_nLastHeight = -1;
    BOOL m_bLayingOut = FALSE;
};
