#include "AppPropertySheet.h"

#include "AppPropertyPage.h"

IMPLEMENT_DYNAMIC(CAppPropertySheet, CPropertySheet)

CAppPropertySheet::CAppPropertySheet(const CString& caption, CWnd* parent)
    : CPropertySheet(caption.GetString(), parent), m_strCaption(caption)
{
}

BOOL CAppPropertySheet::Create(CWnd* parent, DWORD style)
{
    return CPropertySheet::Create(parent, style) && m_view.OnCreateHelper(this);
}

void CAppPropertySheet::AddPage(CAppPropertyPage* page)
{
    if (!page)
        return;
    page->m_pSheet = this;
    CPropertySheet::AddPage(page);
}

BOOL CAppPropertySheet::DoRefresh(CAppPropertyPage* page)
{
    if (!page || !::IsWindow(GetSafeHwnd()))
        return FALSE;
    if (page->m_view.IsBusy())
    {
        page->SetError("Page already in use.", 2);
        return FALSE;
    }
    return page->Refresh();
}
