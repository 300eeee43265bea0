#include "InstallerPages.h"

#include "InstallClientPathPage.h"
#include "InstallLicenseAgreementPage.h"
#include "InstallOptionsPage.h"
#include "InstallPageIds.h"
#include "InstallServerComponentsPage.h"
#include "InstallServerFTPParmsPage.h"
#include "InstallServerInfoPage.h"
#include "InstallSummaryPage.h"
#include "InstallWelcomePage.h"
#include "InstallWizardSheet.h"
#include "InstallerResources.h"
#include "LogLevels.h"
#include "VantrelSetupApp.h"

void RegisterInstallerPages()
{
    CString error;
    if (!LoadInstallerResources(&error))
        CVantrelSetupApp::AddToLog("The wizard's templates do not read: " + error, LOG_ERROR, __FILE__, __LINE__,
                                   "RegisterInstallerPages");
    CInstallWizardSheet::RegisterPage(
        1, [](CVantrelWizData* data) { return new CInstallWelcomePage(data); }, IDD_INSTALL_WELCOME);
    CInstallWizardSheet::RegisterPage(
        2, [](CVantrelWizData* data) { return new CInstallLicenseAgreementPage(data); }, IDD_INSTALL_LICENSE);
    CInstallWizardSheet::RegisterPage(
        3, [](CVantrelWizData* data) { return new CInstallOptionsPage(data); }, IDD_INSTALL_OPTIONS);
    CInstallWizardSheet::RegisterPage(
        4, [](CVantrelWizData* data) { return new CInstallServerInfoPage(data); }, IDD_INSTALL_SERVER_INFO);
    CInstallWizardSheet::RegisterPage(
        5, [](CVantrelWizData* data) { return new CInstallServerComponentsPage(data); }, IDD_INSTALL_COMPONENTS);
    CInstallWizardSheet::RegisterPage(
        6, [](CVantrelWizData* data) { return new CInstallServerParmsGVPage(data); }, IDD_INSTALL_SERVER_PARMS);
    CInstallWizardSheet::RegisterPage(
        7, [](CVantrelWizData* data) { return new CInstallServerParmsVKPage(data); }, IDD_INSTALL_SERVER_PARMS);
    CInstallWizardSheet::RegisterPage(
        8, [](CVantrelWizData* data) { return new CInstallServerFTPParmsPage(data); }, IDD_INSTALL_FTP_PARMS);
    CInstallWizardSheet::RegisterPage(
        9, [](CVantrelWizData* data) { return new CInstallClientPathPage(data); }, IDD_INSTALL_CLIENT_PATH);
    CInstallWizardSheet::RegisterPage(
        10, [](CVantrelWizData* data) { return new CInstallSummaryPage(data); }, IDD_INSTALL_SUMMARY);
}
