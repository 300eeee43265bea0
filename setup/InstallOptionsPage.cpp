#include "InstallOptionsPage.h"

#include "CDataExchange.h"
#include "InstallClientPathPage.h"
#include "InstallPageIds.h"
#include "InstallerPageRoute.h"
#include "VantrelWizData.h"

IMPLEMENT_DYNAMIC(CInstallOptionsPage, CVantrelWizPage)

BEGIN_MESSAGE_MAP(CInstallOptionsPage, CVantrelWizPage)
END_MESSAGE_MAP()

CInstallOptionsPage::CInstallOptionsPage(CVantrelWizData* data) : CVantrelWizPage(data, IDD_INSTALL_OPTIONS)
{
    SetPageTitle("Options");
}

BOOL CInstallOptionsPage::OnInitDialog()
{
    CVantrelWizPage::OnInitDialog();
    AddToolTip(IDC_OPTIONS_SERVER_AND_CLIENT,
               "Use this option if you need to install Vantrel on the PC and one or more Halvos partitions.");
    AddToolTip(IDC_OPTIONS_SERVER_ONLY,
               "Use this option if you only need to install Vantrel on one or more Halvos partitions.");
    AddToolTip(IDC_OPTIONS_CLIENT_ONLY, "Use this option if you only need to install Vantrel on the PC.");
    UpdateData(FALSE);
    return TRUE;
}

void CInstallOptionsPage::DoDataExchange(CDataExchange* dx)
{
    CVantrelWizPage::DoDataExchange(dx);
    DDX_Radio(dx, IDC_OPTIONS_SERVER_AND_CLIENT, m_nChoice);
}

BOOL CInstallOptionsPage::OnSetActive()
{
    if (!GetWizData())
        return FALSE;
    UpdateData(FALSE);
    return CVantrelWizPage::OnSetActive();
}

const CRuntimeClass* CInstallOptionsPage::GetNextPage()
{
    if (m_nChoice == 0 || m_nChoice == 1)
        return RoutePageClass(this, "CInstallServerInfoPage");
    return RUNTIME_CLASS(CInstallClientPathPage);
}

BOOL CInstallOptionsPage::SaveToWizData()
{
    if (CVantrelWizData* data = GetWizData())
        data->m_nInstallType = m_nChoice;
    return TRUE;
}

void CInstallOptionsPage::InitResizeLayout()
{
    AnchorControl(IDC_INSTALL_PAGE_LABEL, 0, 0, 1, 0);
}
