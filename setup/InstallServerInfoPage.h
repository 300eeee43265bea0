#pragma once
// The wizard's "Connections" page: the hosts to install the server side on, with the one
// user and password used on all of them; the list loads from and saves to a text file.
// Next signs on to every host and checks it before the wizard goes on.
#include "VantrelWizPage.h"

class CInstallServerInfoPage : public CVantrelWizPage
{
    DECLARE_DYNAMIC(CInstallServerInfoPage)
public:
    explicit CInstallServerInfoPage(CVantrelWizData* data);

    BOOL OnInitDialog() override;
    void InitResizeLayout() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    const CRuntimeClass* GetNextPage() override;
    void OnLeavingPage() override { SaveToWizData(); }
    void DoDataExchange(CDataExchange* dx) override;
    void SaveToWizData();

    // A host name or address: letters, digits, ".", "-", "_" and ":" only (it names the
    // setup logs and the sign-on keys).
    static bool IsValidSystemName(const CString& name);
    std::vector<CString> Systems() const;

    CString m_strSystem;
    CString m_strUser;
    CString m_strPassword;
    CString m_strSavedFolder;
    CString m_strLinePrefix;

protected:
    void OnAdd();
    void OnRemove();
    void OnLoad();
    void OnSave();
    void AddSystem();
    // The checks of one host; FALSE with the reason in the message line.
    BOOL ValidateSystem(const CString& system);
    void RestoreFolder();

    DECLARE_MESSAGE_MAP()
};
