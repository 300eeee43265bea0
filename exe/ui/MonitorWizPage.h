#pragma once
// The page base that the collection wizards share when their pages need nothing of their
// own at initialisation: the wizard page's, then the controls filled from the data.
#include "VantrelWizPage.h"

class CMonitorWizPage : public CVantrelWizPage
{
    DECLARE_DYNAMIC(CMonitorWizPage)
protected:
    BOOL OnInitDialog() override;
};
