#include "InstallLicenseAgreementPage.h"

#include "BusyGuard.h"
#include "CComboBox.h"
#include "CDataExchange.h"
#include "InstallClientPathPage.h"
#include "InstallOptionsPage.h"
#include "InstallPageIds.h"
#include "Shell.h"
#include "VantrelPreferences.h"
#include "VantrelWizData.h"
#include "WindowStyles.h"
#include "globals.h"
#include "InstallerClientAccess.h"

#include <QtCore/QFileInfo>

IMPLEMENT_DYNAMIC(CInstallLicenseAgreementPage, CVantrelWizPage)

BEGIN_MESSAGE_MAP(CInstallLicenseAgreementPage, CVantrelWizPage)
ON_BN_CLICKED(IDC_LICENSE_ACCEPT_ALL, OnAcceptAll)
ON_BN_CLICKED(IDC_LICENSE_VIEW_VORSKER, OnViewVorsker)
ON_BN_CLICKED(IDC_LICENSE_VIEW_GAVREX, OnViewGavrex)
ON_BN_CLICKED(IDC_LICENSE_VIEW_TOOLS, OnViewTools)
ON_BN_CLICKED(IDC_LICENSE_VIEW_EXPLORER, OnViewExplorer)
END_MESSAGE_MAP()

namespace
{
constexpr std::array<UINT, 4> kAcceptIds{IDC_LICENSE_ACCEPT_VORSKER, IDC_LICENSE_ACCEPT_GAVREX,
                                         IDC_LICENSE_ACCEPT_TOOLS, IDC_LICENSE_ACCEPT_EXPLORER};
constexpr std::array<const char*, 4> kTextFolders{"license/Vorsker/", "license/Gavrex/", "license/QZGTOOLS/",
                                                  "license/FrestelConn/"};
constexpr const char* kCannotOpen = "Cannot open file";
} // namespace

CInstallLicenseAgreementPage::CInstallLicenseAgreementPage(CVantrelWizData* data)
    : CVantrelWizPage(data, IDD_INSTALL_LICENSE)
{
    SetPageTitle("License Agreements");
}

const std::array<const char*, 18>& CInstallLicenseAgreementPage::Languages()
{
    static const std::array<const char*, 18> languages{
        "English [en]", "Chinese - Traditional [zh_TW]", "Chinese [zh]", "Czech[cs]",     "French [fr]",
        "German [de]",  "Greek[el]",                     "Indonesian[in]", "Italian [it]", "Japanese [ja]",
        "Korean [ko]",  "Lithuanian[lt]",                "Polish [pl]",  "Portuguese [pt]", "Russian [ru]",
        "Slovenian[sl]", "Spanish [es]",                 "Turkish[tr]"};
    return languages;
}

BOOL CInstallLicenseAgreementPage::OnInitDialog()
{
    CVantrelWizPage::OnInitDialog();
    if (auto* languages = dynamic_cast<CComboBox*>(GetDlgItem(IDC_LICENSE_LANGUAGE)))
    {
        languages->ResetContent();
        for (const char* language : Languages())
            languages->AddString(language);
        languages->SetCurSel(0);
        m_strLanguage = Languages()[0];
    }
    return TRUE;
}

void CInstallLicenseAgreementPage::DoDataExchange(CDataExchange* dx)
{
    CVantrelWizPage::DoDataExchange(dx);
    DDX_CBString(dx, IDC_LICENSE_LANGUAGE, m_strLanguage);
    for (size_t row = 0; row < kAcceptIds.size(); ++row)
        DDX_Check(dx, static_cast<int>(kAcceptIds[row]), m_accepted[row]);
}

BOOL CInstallLicenseAgreementPage::OnSetActive()
{
    UpdateData(FALSE);
    return CVantrelWizPage::OnSetActive();
}

void CInstallLicenseAgreementPage::OnAcceptAll()
{
    m_accepted.fill(1);
    UpdateData(FALSE);
}

CString CInstallLicenseAgreementPage::LanguageCode(const CString& entry)
{
    const int open = entry.Find('[');
    if (open < 0)
        return CString();
    return entry.Mid(open + 1, entry.GetLength() - open - 2);
}

CString CInstallLicenseAgreementPage::AgreementPath(int row, const CString& languageEntry)
{
    if (row < 0 || row >= static_cast<int>(kTextFolders.size()))
        return CString();
    return GetModuleDirectory() + kTextFolders[static_cast<size_t>(row)] + LanguageCode(languageEntry) + ".html";
}

void CInstallLicenseAgreementPage::Notice(const CString& text, const CString& caption)
{
    MsgBox(this, text, MB_ICONERROR, caption);
    SetError(text);
}

void CInstallLicenseAgreementPage::OpenAgreement(int row)
{
    UpdateData(TRUE);
    if (m_strLanguage.Find('[') < 0)
        return;
    const CString path = AgreementPath(row, m_strLanguage);
    if (!QFileInfo(path.Q()).isFile())
    {
        Notice("The correct license agreement file was not found in the install image.  For assistance contact " +
                   CVantrelPreferences::GetString("InstallSupportMail", "support@kvd-software.com") +
                   ".  Path used was " + path,
               kCannotOpen);
        return;
    }
    if (ShellExecute(GetSafeHwnd(), "open", path.GetString(), nullptr, nullptr, SW_SHOWNORMAL) > 32)
    {
        UpdateData(FALSE);
        return;
    }
    Notice("Unable to open the URL or local file specified.  The URL or file to open was '" + path + "'.\r\n\r\n" +
               GetLastErrorText(),
           kCannotOpen);
}

LRESULT CInstallLicenseAgreementPage::OnWizardNext()
{
    if (!m_view.IsValid() || m_view.IsBusy())
        return -1;
    {
        CBusyGuard busy(m_view, this);
        UpdateData(TRUE);
        for (const int accepted : m_accepted)
            if (!accepted)
            {
                SetError("Click 'Accept All' in order to continue.");
                return -1;
            }
    }
    return CVantrelWizPage::OnWizardNext();
}

const CRuntimeClass* CInstallLicenseAgreementPage::GetNextPage()
{
    CVantrelWizData* data = GetWizData();
    if (!data)
        return nullptr;
    if (IsNewClientAccessInstalled() && !data->m_vecAvailableImages.empty())
        return RUNTIME_CLASS(CInstallOptionsPage);
    return RUNTIME_CLASS(CInstallClientPathPage);
}

void CInstallLicenseAgreementPage::InitResizeLayout()
{
    AnchorControl(IDC_INSTALL_PAGE_LABEL, 0, 0, 1, 0);
    AnchorControl(IDC_LICENSE_NOTE, 0, 1, 1, 1);
}
