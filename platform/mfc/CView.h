#pragma once
// A view of a document inside a frame: paints through OnDraw, is told of document
// changes through OnUpdate, and passes the commands it does not handle to its document.
#include "CWnd.h"

#include <QtCore/QPointer>
#include <QtWidgets/QScrollBar>

class CDC;
class CDocument;
struct CPrintInfo;

class CView : public CWnd
{
    DECLARE_DYNAMIC(CView)
public:
    ~CView() override;
    CString GetWindowClassName() const override { return "AfxFrameOrView"; }
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;

    CDocument* GetDocument() const { return m_pDocument; }
    virtual void OnDraw(CDC*) {}
    // Sets up the context before OnDraw paints with it.
    virtual void OnPrepareDC(CDC*) {}
    virtual void OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }
    virtual void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject);
    // The frame's active view changes: the old view is told first, then the new one.
    virtual void OnActivateView(BOOL /*activate*/, CView* /*activated*/, CView* /*deactivated*/) {}

    // Print (ID_FILE_PRINT): OnPreparePrinting, and once it agrees OnBeginPrinting,
    // OnPrint and OnEndPrinting on the chosen printer; nothing is printed otherwise.
    void OnFilePrint();

    CDocument* m_pDocument = nullptr;

protected:
    // The print dialog by default; FALSE cancels the print.
    virtual BOOL OnPreparePrinting(CPrintInfo* info);
    // The print dialog over the view's window; FALSE when it is cancelled.
    BOOL DoPreparePrinting(CPrintInfo* info);
    virtual void OnBeginPrinting(CDC*, CPrintInfo*) {}
    // Paints the pages; by default OnDraw on one page.
    virtual void OnPrint(CDC* dc, CPrintInfo* info);
    virtual void OnEndPrinting(CDC*, CPrintInfo*) {}
    void OnPaint();
    DECLARE_MESSAGE_MAP()
};

// A view with a scrollable logical area; the position is the top-left visible point.
// Its scroll bars sit inside the widget, each shown only while the total size exceeds
// the client size in its direction, and the client rectangle leaves them out. OnDraw
// paints in logical coordinates: the context's origin is moved by the position.
class CScrollView : public CView
{
    DECLARE_DYNAMIC(CScrollView)
public:
    // A zero page or line size takes the client size, and a tenth of the page.
    void SetScrollSizes(int mapMode, SIZE total, const SIZE& page = SIZE{}, const SIZE& line = SIZE{});
    CSize GetTotalSize() const { return m_sizeTotal; }
    CPoint GetScrollPosition() const { return m_ptScroll; }
    void ScrollToPosition(POINT point);
    void OnPrepareDC(CDC* dc) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    QScrollBar* HorizontalBar() const { return m_pHorzBar; }
    QScrollBar* VerticalBar() const { return m_pVertBar; }

protected:
    void OnWidgetCreated() override;
    void AdjustClientRect(RECT& rect) const override;
    // Shows, places and ranges the bars for the widget's size, then clamps the position.
    void UpdateBars();

    CSize m_sizeTotal;
    CSize m_sizePage;
    CSize m_sizeLine;
    CPoint m_ptScroll;

private:
    void SyncBars();
    void OnBarMoved();

    QPointer<QScrollBar> m_pHorzBar;
    QPointer<QScrollBar> m_pVertBar;
    bool m_bSyncing = false;
};

constexpr int MM_TEXT = 1;

namespace platform
{
// From the first window the layer makes: a mouse press in a view, or in a window inside
// it, makes that view its frame's active view before the press is handled.
void WatchViewActivation();
} // namespace platform
