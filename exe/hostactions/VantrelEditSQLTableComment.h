#pragma once
// The comment of an SQL table; the opener writes it to the selected tables after IDOK.
#include "VantrelDlg.h"

class CVantrelEditSQLTableComment : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelEditSQLTableComment)
public:
    CVantrelEditSQLTableComment(const CString& comment, CWnd* parent);

    // The explorer list's "Edit SQL table..." opens this dialog.
    static void Install();

    CString m_strComment;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void InitResizeLayout(BOOL bFirstPass) override;
};
