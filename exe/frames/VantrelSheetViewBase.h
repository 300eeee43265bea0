#pragma once
// The scrolling host of a sheet in an MDI child view: the sheet is a child as large as
// the view and never below its design size (the view scrolls then), and follows the
// scroll position. The views say which sheet they host and how it is laid out inside.
#include "ChildFrameView.h"
#include "VantrelResizer.h"
#include "VantrelView.h"
#include "VantrelWindow.h"

#include "CView.h"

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
