#pragma once
// The host's main storage pools for the disk wizard; exactly one is picked.
#include "QXStrWizBrowseDlg.h"

class CQXStrWizBrowsePools : public CQXStrWizBrowseDlg
{
    DECLARE_DYNAMIC(CQXStrWizBrowsePools)
public:
    static constexpr UINT kTemplate = 3335;

    CQXStrWizBrowsePools(const CQXStrWizData& owner, CWnd* parent);

protected:
    void OnOK() override;
};
