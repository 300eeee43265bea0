#include "PexDfnWizAddJobsDlg.h"

IMPLEMENT_DYNAMIC(CPexDfnWizAddJobsDlg, CPexWizAddJobsDlg)

CPexDfnWizAddJobsDlg::CPexDfnWizAddJobsDlg(const CString& system, IPexWizJobTarget* page, BOOL allowAllJobs,
                                           CWnd* parent)
    : CPexWizAddJobsDlg(PexWizJobRuleSets::kDefinition, system, page, allowAllJobs, parent)
{
}
