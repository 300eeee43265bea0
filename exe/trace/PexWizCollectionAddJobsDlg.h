#pragma once
// The collection wizard's add-jobs dialog: the shared dialog under the collection
// wizard's rules (job name, user and number only, "*ALL" for empty fields, the all-jobs
// filter refused for the hierarchical statistics types, a refresh reported).
#include "PexWizAddJobsDlg.h"

class CPexWizCollectionAddJobsDlg : public CPexWizAddJobsDlg
{
    DECLARE_DYNAMIC(CPexWizCollectionAddJobsDlg)
public:
    CPexWizCollectionAddJobsDlg(const CString& system, IPexWizJobTarget* page, BOOL allowAllJobs, CWnd* parent);
};
