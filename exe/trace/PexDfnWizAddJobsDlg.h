#pragma once
// The definition wizard's add-jobs dialog: the shared dialog under the definition
// wizard's rules (thread ids and subsystem kept, "*N" for a user without a job name, the
// all-jobs filter replacing the list after a question).
#include "PexWizAddJobsDlg.h"

class CPexDfnWizAddJobsDlg : public CPexWizAddJobsDlg
{
    DECLARE_DYNAMIC(CPexDfnWizAddJobsDlg)
public:
    CPexDfnWizAddJobsDlg(const CString& system, IPexWizJobTarget* page, BOOL allowAllJobs, CWnd* parent);
};
