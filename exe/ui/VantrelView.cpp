#include "VantrelView.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "CWnd.h"

void CVantrelView::SetOwnWnd(CWnd* pWnd)
{
    m_pOwnWnd = pWnd;
    m_hOwnWnd = pWnd ? pWnd->GetSafeHwnd() : nullptr;
}

CWnd* CVantrelView::GetOwnWnd() const
{
    return m_hOwnWnd ? CWnd::FromHandle(m_hOwnWnd) : nullptr;
}

BOOL CVantrelView::IsValid() const
{
    return m_hOwnWnd && IsWindow(m_hOwnWnd);
}

CMainFrameLink* CVantrelView::GetMainFrame()
{
    return GetAppWnd();
}

void CVantrelView::SetBusy(BOOL bBusy, BOOL bLog)
{
    m_bBusy = bBusy;
    if (!IsValid() || !GetMainFrame())
        return;
    if (bBusy && bLog)
    {
        CString text = "Loading";
        switch (m_nViewKind)
        {
        case kViewTable:
            text += " table";
            break;
        case kViewGraph:
            text += " graph";
            break;
        case kViewPage:
            text += " page";
            break;
        case kViewWizardPage:
            text += " wizard page";
            break;
        case kViewDialog:
            text += " dialog";
            break;
        case kViewTreeTable:
            text += " tree table";
            break;
        default:
            break;
        }
        VANTREL_LOG(text, LOG_DEBUG, "CVantrelView::SetBusy");
    }
}
