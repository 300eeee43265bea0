#include "VKWizAddUserDlg.h"

#include "VKWizData.h"
#include "VKWizIds.h"
#include "VKWizJobSelection.h"
#include "HostNames.h"

IMPLEMENT_DYNAMIC(CVKWizAddUserDlg, CVKWizAddValueDlg)

CVKWizAddUserDlg::CVKWizAddUserDlg(const CString& system, CVKWizJobSelection* page, CWnd* parent)
    : CVKWizAddValueDlg(VKWizIds::kAddUserTemplate, system, page, parent, CVKWizData::kSelectUser,
                        "Specify the current user profile to include in the collection.", 20, TRUE)
{
}

BOOL CVKWizAddUserDlg::Append()
{
    return m_pPage->AddUserEntry(m_strValue);
}

BOOL CVKWizAddUserDlg::CheckValue(CString& caption, CString& text, BOOL&)
{
    if (IsValidObjectName(m_strValue, false))
        return TRUE;
    caption = "Invalid user profile";
    text = "Invalid name";
    return FALSE;
}
