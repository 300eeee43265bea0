#pragma once
// The save of chosen members of one database file: the queued SAVOBJ names them in FILEMBR.
#include "VantrelSaveDlg.h"

class CVantrelSaveMemberDlg : public CVantrelSaveDlg
{
    DECLARE_DYNAMIC(CVantrelSaveMemberDlg)
public:
    CVantrelSaveMemberDlg(const CString& system, const CString& library, const CString& file, const CString& members,
                          CWnd* parent);

    // The explorer list's save-members command opens this dialog.
    static void Install();

    CString GetSaveCommand() const override;

    CString m_strFile;
    CString m_strMembers;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    std::vector<std::pair<UINT, UINT>> FieldRows() const override;
};
