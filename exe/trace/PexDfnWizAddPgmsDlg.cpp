#include "PexDfnWizAddPgmsDlg.h"

IMPLEMENT_DYNAMIC(CPexDfnWizAddPgmsDlg, CPexWizAddPgmsDlg)

CPexDfnWizAddPgmsDlg::CPexDfnWizAddPgmsDlg(const CString& system, IPexWizProgramTarget* page, CWnd* parent)
    : CPexWizAddPgmsDlg(PexWizPgmRuleSets::kDefinition, system, page, parent)
{
}
