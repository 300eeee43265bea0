#pragma once
// The name, description and storage pool of a library to create; the opener builds and
// queues its CRTLIB from the four texts after IDOK, and the host judges them.
#include "VantrelDlg.h"

class CVantrelNewLibDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelNewLibDlg)
public:
    CVantrelNewLibDlg(const CString& system, CWnd* parent);

    // The tree's and the explorer list's new-library commands open this dialog.
    static void Install();

    CString m_strLibName = "MYLIB";
    CString m_strDescription;
    CString m_strASPNumber = "1";
    CString m_strASPDevice = "*ASP";

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void InitResizeLayout(BOOL bFirstPass) override;
};
