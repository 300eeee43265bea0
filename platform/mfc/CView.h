#pragma once
// A view of a document inside a frame: paints through OnDraw, is told of document
// changes through OnUpdate, and passes the commands it does not handle to its document.
#include "CWnd.h"

class CDC;
class CDocument;

class CView : public CWnd
{
    DECLARE_DYNAMIC(CView)
public:
    ~CView() override;
    CString GetWindowClassName() const override { return "AfxFrameOrView"; }
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;

    CDocument* GetDocument() const { return m_pDocument; }
    virtual void OnDraw(CDC*) {}
    virtual void OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }
    virtual void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject);

    CDocument* m_pDocument = nullptr;

protected:
    void OnPaint();
    DECLARE_MESSAGE_MAP()
};

// A view with a scrollable logical area; the position is the top-left visible point.
class CScrollView : public CView
{
    DECLARE_DYNAMIC(CScrollView)
public:
    void SetScrollSizes(int mapMode, SIZE total, const SIZE& page = SIZE{}, const SIZE& line = SIZE{});
    CSize GetTotalSize() const { return m_sizeTotal; }
    CPoint GetScrollPosition() const { return m_ptScroll; }
    void ScrollToPosition(POINT point);

protected:
    CSize m_sizeTotal;
    CSize m_sizePage;
    CSize m_sizeLine;
    CPoint m_ptScroll;
};

constexpr int MM_TEXT = 1;
