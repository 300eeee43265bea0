#pragma once
// The collection wizard's add-programs dialog: the shared dialog under the collection
// wizard's rules (busy refusals, the library and program checked on the host when adding,
// the library list for generic names).
#include "PexWizAddPgmsDlg.h"

class CPexWizCollectionAddPgmsDlg : public CPexWizAddPgmsDlg
{
    DECLARE_DYNAMIC(CPexWizCollectionAddPgmsDlg)
public:
    CPexWizCollectionAddPgmsDlg(const CString& system, IPexWizProgramTarget* page, CWnd* parent);
};
