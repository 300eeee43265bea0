#pragma once
// The save of a whole library: the library, and the save file the queued SAVLIB fills.
#include "VantrelSaveDlg.h"

class CVantrelSaveLibDlg : public CVantrelSaveDlg
{
    DECLARE_DYNAMIC(CVantrelSaveLibDlg)
public:
    CVantrelSaveLibDlg(const CString& system, const CString& library, CWnd* parent);

    // The tree's and the explorer list's save-library commands open this dialog.
    static void Install();

    // The SAVLIB of the library into the save file, from the fields as OK left them.
    CString GetSaveCommand() const override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void AddTips() override;
    std::vector<std::pair<UINT, UINT>> FieldRows() const override;
};
