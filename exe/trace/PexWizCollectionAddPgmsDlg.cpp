#include "PexWizCollectionAddPgmsDlg.h"

IMPLEMENT_DYNAMIC(CPexWizCollectionAddPgmsDlg, CPexWizAddPgmsDlg)

CPexWizCollectionAddPgmsDlg::CPexWizCollectionAddPgmsDlg(const CString& system, IPexWizProgramTarget* page,
                                                         CWnd* parent)
    : CPexWizAddPgmsDlg(PexWizPgmRuleSets::kCollection, system, page, parent)
{
}
