#pragma once
// The wizard's "Client Options" page: the folder the workbench goes to, with the folders
// of earlier installs offered, and whether Start-menu shortcuts are made.
#include "VantrelWizPage.h"

#include <vector>

class CInstallClientPathPage : public CVantrelWizPage
{
    DECLARE_DYNAMIC(CInstallClientPathPage)
public:
    explicit CInstallClientPathPage(CVantrelWizData* data);

    BOOL OnInitDialog() override;
    void InitResizeLayout() override;
    BOOL DoInit() override;
    LRESULT OnWizardNext() override;
    const CRuntimeClass* GetNextPage() override;
    void DoDataExchange(CDataExchange* dx) override;

    // Every InstallLocation of the subkeys of HKCR "KVD.Vantrel", once each, in key order.
    static std::vector<CString> EarlierInstallFolders();

    CString m_strLabel;

protected:
    void OnBrowse();
    // Selects the first entry beginning with the folder, adding it when none does.
    void SelectOrAddFolder(const CString& folder);

    DECLARE_MESSAGE_MAP()
};
