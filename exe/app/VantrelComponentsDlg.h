#pragma once
// The dialog in which the analyst picks the components to open for one host system: the
// components with the build date of their server code and a status, the checks that
// client and server code fit together, the launch and the change of user. For a partition
// reached over its console it lists that partition's explorer component.
#include "VantrelDlg.h"

class CListCtrl;

class CVantrelComponentsDlg : public CVantrelDlg
{
public:
    CVantrelComponentsDlg(const CString& system, const CString& user, CWnd* parent = nullptr);

    // Fills the list; TRUE when it was built with the server checks passed.
    BOOL RefreshComponentList();
    void OnLaunch();
    void OnChangeUser();
    CListCtrl* GetList() const;

    // The client build test: FALSE with the message when this client's build (the
    // program's "C" and five digits) is below the lowest build the install state accepts.
    static BOOL CheckClientBuild(const CString& clientBuild, const CString& install, BOOL labSystem, CString& message);
    // The build date shown for a component type from the install state.
    static CString BuildDateText(const CString& install, int type);

    CString m_strSystemName;
    CString m_strUser;
    CString m_strPassword;
    CString m_strConnectionText;
    // The host release as a number (740), read at construction; 0 when unknown.
    int m_iServerVRM = 0;
    CString m_strInstall;
    int m_iCloseOption = 1;
    BYTE m_bVKFeatures = FALSE;
    BYTE m_bGVFeatures = FALSE;
    BOOL m_bChangingUser = FALSE;
    // The stored type of a partition reached over its console ("Zebrun", "Pellor"); empty
    // for a host. A partition lists its own components and opens them with this type.
    CString m_strPartitionType;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnListDoubleClick(NMHDR*, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    void AddRow(int type, const CString& status);
    BOOL IsInternalSystem() const;
    BOOL IsLabSystem() const;
};
