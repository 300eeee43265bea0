#pragma once
// The save file, target release and compression of a library's save: on OK the save file
// exists and is empty on the host (created, or cleared after the user's Yes), and the
// opener queues the SAVLIB that GetSaveCommand builds.
#include "VantrelDlg.h"

class CVantrelSaveLibDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelSaveLibDlg)
public:
    CVantrelSaveLibDlg(const CString& system, const CString& library, CWnd* parent);

    // The tree's and the explorer list's save-library commands open this dialog.
    static void Install();

    // The SAVLIB of the library into the save file, from the fields as OK left them.
    CString GetSaveCommand() const;

    CString m_strLibrary;
    CString m_strSaveFile;
    CString m_strSaveFileLibrary;
    CString m_strTargetRelease;
    CString m_strDataCompression;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void InitResizeLayout(BOOL bFirstPass) override;

private:
    // The save file made empty on the host; FALSE with the reason shown when it is not.
    BOOL PrepareSaveFile(CVantrelRPC* session);
};
