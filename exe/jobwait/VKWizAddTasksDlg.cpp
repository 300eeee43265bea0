#include "VKWizAddTasksDlg.h"

#include "VKWizData.h"
#include "VKWizIds.h"
#include "VKWizJobSelection.h"
IMPLEMENT_DYNAMIC(CVKWizAddTasksDlg, CVKWizAddValueDlg)

CVKWizAddTasksDlg::CVKWizAddTasksDlg(const CString& system, CVKWizJobSelection* page, CWnd* parent)
    : CVKWizAddValueDlg(VKWizIds::kAddTasksTemplate, system, page, parent, CVKWizData::kSelectTask,
                        "Specify the task name to include in the collection.  A generic name (ending with *) is recommended and can be specified.", 16, TRUE)
{
}

BOOL CVKWizAddTasksDlg::Append()
{
    return m_pPage->AddTaskEntry(m_strValue);
}

BOOL CVKWizAddTasksDlg::IsValidTaskName(const CString& name)
{
    if (name.CompareNoCase("*ALL") == 0)
        return TRUE;
    const int star = name.Find('*');
    return (star < 0 || star == name.GetLength() - 1) && name.Find('\'') < 0;
}

void CVKWizAddTasksDlg::ReadValue()
{
    UpdateData(TRUE);
    m_strValue.Trim();
}

BOOL CVKWizAddTasksDlg::CheckFirst(CString& caption, CString& text)
{
    if (!m_strValue.IsEmpty())
        return TRUE;
    caption.Empty();
    text = "The taskname cannot be blank.";
    return FALSE;
}

BOOL CVKWizAddTasksDlg::CheckValue(CString& caption, CString& text, BOOL& focus)
{
    if (IsValidTaskName(m_strValue))
        return TRUE;
    caption = "Task name invalid";
    text = "The task name specified is invalid.  Please enter a valid task name.";
    focus = FALSE;
    return FALSE;
}
