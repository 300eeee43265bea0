#pragma once
// The definition wizard's add-programs dialog: the shared dialog under the definition
// wizard's rules (no host test when adding, "*LIBL" and "*ALL" taken as they are).
#include "PexWizAddPgmsDlg.h"

class CPexDfnWizAddPgmsDlg : public CPexWizAddPgmsDlg
{
    DECLARE_DYNAMIC(CPexDfnWizAddPgmsDlg)
public:
    CPexDfnWizAddPgmsDlg(const CString& system, IPexWizProgramTarget* page, CWnd* parent);
};
