#include "PexWizCollectionAddTasksDlg.h"

IMPLEMENT_DYNAMIC(CPexWizCollectionAddTasksDlg, CPexWizAddTasksDlg)

CPexWizCollectionAddTasksDlg::CPexWizCollectionAddTasksDlg(const CString& system, IPexWizTaskTarget* page,
                                                           CWnd* parent)
    : CPexWizAddTasksDlg(PexWizTaskRuleSets::kCollection, system, page, parent)
{
}
