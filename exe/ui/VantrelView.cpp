#include "VantrelView.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "CWnd.h"
#include "MessageRouting.h"
#include "ScreenCapture.h"
#include "UiIds.h"
#include "Util.h"
#include "ViewRecords.h"
#include "WindowRouting.h"

#include <memory>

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

namespace
{
IVantrelWindow* AsVantrelWindow(CWnd* pWnd)
{
    return dynamic_cast<IVantrelWindow*>(pWnd);
}
} // namespace

LRESULT CVantrelView::OnPostedMsgBox(WPARAM, LPARAM lParam)
{
    std::unique_ptr<CPostedMsgBox> record(reinterpret_cast<CPostedMsgBox*>(lParam));
    CWnd* own = GetOwnWnd();
    if (record && own)
        MsgBox(AsVantrelWindow(own), record->m_strText, record->m_nType, record->m_strCaption, record->m_nKind,
               record->m_nValue, record->m_bFlag);
    return 0;
}

LRESULT CVantrelView::OnProgress(WPARAM wParam, LPARAM lParam)
{
    const auto count = static_cast<LONG_PTR>(lParam);
    if (count == -1 && platform::IsMainThread())
    {
        SetListConnecting(wParam ? TRUE : FALSE);
        return 0;
    }
    const HWND main = GetAppWndHwnd();
    if (count < 0 || !main)
        return 0;
    auto* record = new CProgressRecord;
    record->m_nCount = static_cast<int>(count);
    record->m_strText = wParam ? "Connecting to Halvos, please wait.  If connection has been LOST, it may take a "
                                 "minute to reestablish connection."
                               : "Working";
    if (!::PostMessage(main, WM_VANTREL_PROGRESS_RECORD, wParam, reinterpret_cast<LPARAM>(record)))
        delete record;
    return 0;
}

LRESULT CVantrelView::OnMessageBarText(WPARAM, LPARAM lParam)
{
    const std::unique_ptr<CMessageBarText> record = TakeMessageBarText(lParam);
    CWnd* own = GetOwnWnd();
    if (record && own)
    {
        CUtil util(AsVantrelWindow(own));
        util.SetError(AsVantrelWindow(own), record->m_strText, record->m_iKind);
    }
    return 0;
}

LRESULT CVantrelView::OnGetViewClassName(WPARAM, LPARAM lParam)
{
    auto* name = reinterpret_cast<CString*>(lParam);
    if (name && GetOwnWnd())
        *name = m_strName;
    return 1;
}

LRESULT CVantrelView::OnGetOwningFrameHwnd(WPARAM, LPARAM)
{
    CWnd* own = GetOwnWnd();
    if (!own)
        return 0;
    return reinterpret_cast<LRESULT>(GetOwningMainFrameHwnd(AsVantrelWindow(own)));
}

LRESULT CVantrelView::ForwardToLinkedWindow(WPARAM wParam, LPARAM lParam)
{
    std::unique_ptr<CLinkedRecord> record(reinterpret_cast<CLinkedRecord*>(lParam));
    CWnd* view = GetSQLView();
    if (record && view && view->IsWindowVisible() &&
        view->PostMessage(WM_VANTREL_FORWARD_LINKED, wParam, reinterpret_cast<LPARAM>(record.get())))
        record.release();
    return 0;
}

BOOL CVantrelView::OnCopyScreen(HWND hWnd, int bToFile, const CString& strFile)
{
    HWND target = hWnd && IsWindow(hWnd) ? hWnd : (IsValid() ? m_hOwnWnd : nullptr);
    if (!target)
        return FALSE;
    return CScreenCapture::CopyScreen(target, bToFile ? TRUE : FALSE, strFile);
}

void CVantrelView::SetSQLView(CWnd* pWnd)
{
    m_hSQLView = pWnd ? pWnd->GetSafeHwnd() : nullptr;
}

CWnd* CVantrelView::GetSQLView() const
{
    return m_hSQLView ? CWnd::FromHandle(m_hSQLView) : nullptr;
}

void CVantrelView::SetListWnd(CWnd* pWnd)
{
    m_hListWnd = pWnd ? pWnd->GetSafeHwnd() : nullptr;
}

CWnd* CVantrelView::GetListWnd() const
{
    return m_hListWnd ? CWnd::FromHandle(m_hListWnd) : nullptr;
}

void CVantrelView::SetListConnecting(BOOL bConnecting)
{
    m_bListConnecting = bConnecting;
    if (CWnd* list = GetListWnd())
        list->Invalidate(TRUE);
}
