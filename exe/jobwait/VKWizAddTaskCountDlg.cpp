#include "VKWizAddTaskCountDlg.h"

#include "VKWizData.h"
#include "VKWizIds.h"
#include "VKWizJobSelection.h"
#include "TextHelpers.h"

IMPLEMENT_DYNAMIC(CVKWizAddTaskCountDlg, CVKWizAddValueDlg)

CVKWizAddTaskCountDlg::CVKWizAddTaskCountDlg(const CString& system, CVKWizJobSelection* page, CWnd* parent)
    : CVKWizAddValueDlg(VKWizIds::kAddTaskCountTemplate, system, page, parent, CVKWizData::kSelectTaskCount,
                        "Specify the taskcount of the job to include in the collection. This value must be provided as a decimal number.", 16, TRUE)
{
}

BOOL CVKWizAddTaskCountDlg::Append()
{
    return m_pPage->AddTaskCountEntry(m_strValue);
}

BOOL CVKWizAddTaskCountDlg::CheckValue(CString& caption, CString& text, BOOL&)
{
    if (TextToInt(m_strValue) > 0)
        return TRUE;
    caption = "Invalid taskcount";
    text = "Task count value must be a decimal number";
    return FALSE;
}
