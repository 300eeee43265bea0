#include "CFormView.h"

#include "PlatformLog.h"
#include "ResourceLibrary.h"
#include "TemplateControls.h"

IMPLEMENT_DYNAMIC(CFormView, CView)

BOOL CFormView::CreateEx(DWORD exStyle, const char* className, const char* windowName, DWORD style, const RECT& rect,
                         CWnd* parent, UINT id, void* context)
{
    const auto set = resources::CurrentResources();
    const resources::DialogTemplate* dialog = set ? resources::FindDialog(*set, m_nIDTemplate) : nullptr;
    if (!dialog)
    {
        platform::Log(platform::LogLevel::Error, CString::Formatted("no form template %u", m_nIDTemplate).GetString(),
                      __FILE__, __LINE__, "CFormView::CreateEx");
        return FALSE;
    }
    if (!CView::CreateEx(exStyle, className, windowName, style, rect, parent, id, context))
        return FALSE;
    CreateTemplateControls(*dialog, this, m_nBaseX, m_nBaseY);
    return TRUE;
}

void CFormView::OnInitialUpdate()
{
    UpdateData(FALSE);
    CView::OnInitialUpdate();
}

BOOL CFormView::UpdateData(BOOL saveAndValidate)
{
    CDataExchange exchange(this, saveAndValidate);
    DoDataExchange(&exchange);
    return exchange.m_bFailed ? FALSE : TRUE;
}
