#pragma once
// A new member of a physical file: its name and text. OK keeps the dialog open with the error
// line on the name until it is a host name of at most 10 characters.
#include "VantrelDlg.h"

class CVantrelAddMbrDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelAddMbrDlg)
public:
    explicit CVantrelAddMbrDlg(CWnd* parent);

    // The name trimmed and upper case; the text without its apostrophes.
    CString GetMemberName() const;
    CString GetMemberText() const;

    CString m_strMemberName;
    CString m_strMemberText;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void InitResizeLayout(BOOL bFirstPass) override;
};
