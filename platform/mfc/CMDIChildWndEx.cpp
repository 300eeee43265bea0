#include "CMDIChildWndEx.h"

#include "CDocument.h"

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

CString CMDIChildWndEx::GetDocumentName(CObject** object)
{
    if (object)
        *object = nullptr;
    if (CDocument* document = GetActiveDocument(); document && !document->GetPathName().IsEmpty())
        return document->GetPathName();
    return GetFrameText();
}
