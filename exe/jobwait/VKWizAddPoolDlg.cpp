#include "VKWizAddPoolDlg.h"

#include "VKWizData.h"
#include "VKWizIds.h"
#include "VKWizJobSelection.h"
#include "TextHelpers.h"

IMPLEMENT_DYNAMIC(CVKWizAddPoolDlg, CVKWizAddValueDlg)

CVKWizAddPoolDlg::CVKWizAddPoolDlg(const CString& system, CVKWizJobSelection* page, CWnd* parent)
    : CVKWizAddValueDlg(VKWizIds::kAddPoolTemplate, system, page, parent, CVKWizData::kSelectPool,
                        "Specify the current pool number of the jobs/tasks to include in the collection.  The value must be a number from 1-64.", 5, FALSE)
{
    m_strValue = "1";
}

BOOL CVKWizAddPoolDlg::Append()
{
    return m_pPage->AddPoolEntry(m_strValue);
}

BOOL CVKWizAddPoolDlg::CheckValue(CString& caption, CString& text, BOOL&)
{
    const int pool = TextToInt(m_strValue);
    if (!m_strValue.IsEmpty() && pool >= 1 && pool <= 64)
        return TRUE;
    caption = "Pool ID invalid";
    text = "Value must between 1 and 64";
    return FALSE;
}
