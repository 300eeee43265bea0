#pragma once
// The start wizard's termination page: the limits at the first of which the collection ends.
#include "QXStrWizPage.h"

class CQXStrWizTermination : public CQXStrWizPage
{
    DECLARE_DYNAMIC(CQXStrWizTermination)
public:
    LRESULT OnWizardNext() override;
    BOOL OnSetActive() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnUpdateControls();
    DECLARE_MESSAGE_MAP()
};
