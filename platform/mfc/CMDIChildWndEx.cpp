#include "CMDIChildWndEx.h"

#include "CMDIFrameWndEx.h"

IMPLEMENT_DYNCREATE(CMDIChildWndEx, CMDIChildWnd)

CMDIChildWndEx::CMDIChildWndEx() : m_Impl(this) {}

CMDIFrameWndEx* CMDIChildWndEx::GetMDIFrameEx() const
{
    return dynamic_cast<CMDIFrameWndEx*>(GetMDIFrame());
}

BOOL CMDIChildWndEx::PreCreateWindow(CREATESTRUCT& cs)
{
    m_rectOriginal = CRect(cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy);
    return CMDIChildWnd::PreCreateWindow(cs);
}
