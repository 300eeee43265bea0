#include "PexWizCollectionAddJobsDlg.h"

IMPLEMENT_DYNAMIC(CPexWizCollectionAddJobsDlg, CPexWizAddJobsDlg)

CPexWizCollectionAddJobsDlg::CPexWizCollectionAddJobsDlg(const CString& system, IPexWizJobTarget* page,
                                                         BOOL allowAllJobs, CWnd* parent)
    : CPexWizAddJobsDlg(PexWizJobRuleSets::kCollection, system, page, allowAllJobs, parent)
{
}
