#include "PexDfnWizAddTasksDlg.h"

IMPLEMENT_DYNAMIC(CPexDfnWizAddTasksDlg, CPexWizAddTasksDlg)

CPexDfnWizAddTasksDlg::CPexDfnWizAddTasksDlg(const CString& system, IPexWizTaskTarget* page, CWnd* parent)
    : CPexWizAddTasksDlg(PexWizTaskRuleSets::kDefinition, system, page, parent)
{
}
