#pragma once
// The host's disk pools for the disk wizard: pool numbers (1 to 10 of the system and basic
// pools) or one independent pool device.
#include "QXStrWizBrowseDlg.h"

class CQXStrWizBrowseASPs : public CQXStrWizBrowseDlg
{
    DECLARE_DYNAMIC(CQXStrWizBrowseASPs)
public:
    static constexpr UINT kNumbersTemplate = 3333;
    static constexpr UINT kDevicesTemplate = 4752;

    CQXStrWizBrowseASPs(const CQXStrWizData& owner, BOOL poolNumbers, CWnd* parent);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    BOOL m_bPoolNumbers;
};
