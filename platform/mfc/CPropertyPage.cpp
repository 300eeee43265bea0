#include "CPropertyPage.h"

#include "ResourceLibrary.h"
#include "ResourceStrings.h"

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

CPropertyPage::CPropertyPage(UINT templateId, UINT captionId) : CDialog(templateId), m_nCaptionId(captionId)
{
    m_bChildDialog = true;
}

BOOL CPropertyPage::PreTranslateMessage(MSG* message)
{
    // Enter and Esc belong to the sheet's buttons.
    if (message->message == WM_KEYDOWN && (message->wParam == VK_RETURN || message->wParam == VK_ESCAPE))
        return FALSE;
    return CDialog::PreTranslateMessage(message);
}

CString CPropertyPage::GetCaption() const
{
    if (!m_strTitleText.IsEmpty())
        return m_strTitleText;
    QString text;
    if (m_nCaptionId && resources::LoadStringText(m_nCaptionId, text))
        return CString(text);
    const auto set = resources::CurrentResources();
    const resources::DialogTemplate* dialog = set ? resources::FindDialog(*set, m_nIDTemplate) : nullptr;
    return dialog ? CString(dialog->caption) : CString();
}
