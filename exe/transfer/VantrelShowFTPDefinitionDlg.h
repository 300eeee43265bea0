#pragma once
// Adds, changes or shows one FTP transfer definition kept on a host. OK checks the values,
// proves the remote user and password by signing on to the remote system, and stores the
// definition with ADDFTPDFN, after RMVFTPDFN when an existing one is changed.
#include "FTPDefinitionRules.h"
#include "VantrelDlg.h"

class CVantrelShowFTPDefinitionDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelShowFTPDefinitionDlg)
public:
    // An empty name adds a new definition; view-only shows one and stores nothing.
    CVantrelShowFTPDefinitionDlg(const CString& system, const CString& name, BOOL viewOnly, CWnd* parent);

    // The tree's and the list's FTP definition commands open this dialog.
    static void Install();

    FTPDefinitionValues m_values;
    int m_bMatch = TRUE;
    CString m_strLastChange;
    CString m_strInfo;
    BOOL m_bNew = FALSE;
    BOOL m_bViewOnly = FALSE;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnOK() override;
    // After a change whose add the host refused, the loaded definition goes back with the
    // password entered, and the main window says whether it did.
    void OnCancel() override;
    void OnMatch();
    DECLARE_MESSAGE_MAP()

private:
    BOOL LoadDefinition();
    void ApplyMatch();
    // Whether the remote system signs the user on with the password; a message says why not.
    BOOL ProveRemoteUser();
    CString m_strIntro;
    CString m_strNote;
    // The changed definition was removed from the host by an OK whose add then failed.
    BOOL m_bRemoved = FALSE;
    // The definition as it was loaded, for putting it back.
    FTPDefinitionValues m_loaded;
};
