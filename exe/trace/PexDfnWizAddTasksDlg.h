#pragma once
// The definition wizard's add-tasks dialog: the shared dialog under the definition
// wizard's rules (a listed "*NONE" refuses further names).
#include "PexWizAddTasksDlg.h"

class CPexDfnWizAddTasksDlg : public CPexWizAddTasksDlg
{
    DECLARE_DYNAMIC(CPexDfnWizAddTasksDlg)
public:
    CPexDfnWizAddTasksDlg(const CString& system, IPexWizTaskTarget* page, CWnd* parent);
};
