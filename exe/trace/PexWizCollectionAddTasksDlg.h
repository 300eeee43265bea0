#pragma once
// The collection wizard's add-tasks dialog: the shared dialog under the collection
// wizard's rules (the name trimmed, the system in the title).
#include "PexWizAddTasksDlg.h"

class CPexWizCollectionAddTasksDlg : public CPexWizAddTasksDlg
{
    DECLARE_DYNAMIC(CPexWizCollectionAddTasksDlg)
public:
    CPexWizCollectionAddTasksDlg(const CString& system, IPexWizTaskTarget* page, CWnd* parent);
};
