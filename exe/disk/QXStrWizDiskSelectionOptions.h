#pragma once
// The definition wizard's disk selection: the disk pools, disk units and memory pool the
// collection covers.
#include "QXStrWizPage.h"

class CQXStrWizBrowseDlg;

class CQXStrWizDiskSelectionOptions : public CQXStrWizPage
{
    DECLARE_DYNAMIC(CQXStrWizDiskSelectionOptions)
public:
    LRESULT OnWizardNext() override;
    // The list checks of Next: the message and control of the first that fails, or none.
    struct Check
    {
        CString message;
        int control = 0;
    };
    static Check CheckSelection(const CQXStrWizData& data);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnUpdateControls();
    // The pool device's description and configuration status on the host: TRUE when ready.
    BOOL CheckPoolDevice(const CString& device);
    // The browse buttons: each opens its dialog with the field's value and takes the pick.
    void OnBrowseASP();
    void OnBrowseIASP();
    void OnBrowseUnits();
    void OnBrowsePools();
    void Browse(CQXStrWizBrowseDlg& dialog, CString& field, const char* function);
    DECLARE_MESSAGE_MAP()
};
