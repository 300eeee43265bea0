#pragma once
// The host's active disk units for the disk wizard, each once with the largest values of
// its paths; 1 to 10 may be picked.
#include "QXStrWizBrowseDlg.h"

class CQXStrWizBrowseUnits : public CQXStrWizBrowseDlg
{
    DECLARE_DYNAMIC(CQXStrWizBrowseUnits)
public:
    static constexpr UINT kTemplate = 3334;

    CQXStrWizBrowseUnits(const CQXStrWizData& owner, CWnd* parent);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
};
