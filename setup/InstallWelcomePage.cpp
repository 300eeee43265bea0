#include "InstallWelcomePage.h"

#include "BusyGuard.h"
#include "CComboBox.h"
#include "CDataExchange.h"
#include "CEdit.h"
#include "CListCtrl.h"
#include "InstallImageCatalog.h"
#include "InstallLicenseAgreementPage.h"
#include "InstallPageIds.h"
#include "InstallWizardSheet.h"
#include "InstallerPageRoute.h"
#include "InstallerClientAccess.h"
#include "InstallerHostChecks.h"
#include "InstallerResources.h"
#include "LogLevels.h"
#include "VantrelDlg.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"
#include "VantrelSetupApp.h"
#include "VantrelWizData.h"
#include "WindowStyles.h"
#include "globals.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

IMPLEMENT_DYNAMIC(CInstallWelcomePage, CVantrelWizPage)

BEGIN_MESSAGE_MAP(CInstallWelcomePage, CVantrelWizPage)
ON_MESSAGE(WM_INSTALLER_PUBLIC_BUILDS, OnPublicBuildList)
ON_MESSAGE(WM_INSTALLER_INTERNAL_BUILDS, OnInternalBuildList)
ON_CBN_SELCHANGE(IDC_WELCOME_SOURCE, OnSourceChanged)
ON_BN_CLICKED(IDC_WELCOME_RELOAD, OnSourceChanged)
ON_BN_CLICKED(IDC_WELCOME_SUPPORT_TOOLS, OnSupportToolsClicked)
ON_WM_TIMER()
END_MESSAGE_MAP()

namespace
{
constexpr const char* kWelcomeCaption = "KVD Vantrel for Halvos";
constexpr const char* kNoClientAccess = "FRK Windows application package is NOT installed.  See the FAQ section 2.1!";
constexpr const char* kDefaultUserFolder = "C:\\Vantrel\\VantrelInstall\\";
constexpr int kUserFolderSource = 2;
constexpr int kNoInstallSource = 3;
constexpr int kInternalSource = 4;

void WelcomeLog(const CString& text, int level, int line, const char* function)
{
    CVantrelSetupApp::AddToLog(text, level, __FILE__, line, function);
}

struct FetchRequest
{
    HWND sheet = nullptr;
    CString address;
    bool supportTools = false;
    bool internal = false;
    std::shared_ptr<InstallBuildCaches> caches;
};

CString SendColumn(const CString& line, int first, int width)
{
    CString field = line.Mid(first, width);
    field.TrimRight();
    return field;
}

int SendNumber(const CString& line, int at)
{
    const QChar digit = line.GetAt(at);
    return digit.isDigit() ? digit.digitValue() : 0;
}

// A folder text that ends in a path separator, "\" unless it holds only "/".
CString WithSeparator(const CString& path)
{
    if (path.IsEmpty() || path.Right(1) == "\\" || path.Right(1) == "/")
        return path;
    return path + (path.Find('/') >= 0 && path.Find('\\') < 0 ? "/" : "\\");
}

UINT FetchBuildList(FetchRequest* request)
{
    std::unique_ptr<FetchRequest> owned(request);
    if (!::IsWindow(request->sheet) || !request->caches)
        return 1;
    InstallBuildCache& cache = request->internal ? request->caches->internalSite : request->caches->publicSite;
    {
        const std::lock_guard<std::mutex> guard(request->caches->lock);
        if (!cache.entries.empty())
            return 1;
    }
    std::vector<CString> entries;
    BOOL tools = FALSE;
    BOOL main = FALSE;
    {
        CProcessUtil util;
        if (request->supportTools)
            tools = util.FetchBuildList(GetSupportToolsURL(), &entries, nullptr) ? TRUE : FALSE;
        main = util.FetchBuildList(request->address, &entries, nullptr) ? TRUE : FALSE;
    }
    {
        const std::lock_guard<std::mutex> guard(request->caches->lock);
        cache.entries.insert(cache.entries.end(), entries.begin(), entries.end());
    }
    ::PostMessage(request->sheet, request->internal ? WM_INSTALLER_INTERNAL_BUILDS : WM_INSTALLER_PUBLIC_BUILDS,
                  static_cast<WPARAM>(tools), static_cast<LPARAM>(main));
    return 0;
}
} // namespace

CInstallWelcomePage::CInstallWelcomePage(CVantrelWizData* data) : CVantrelWizPage(data, IDD_INSTALL_WELCOME)
{
    SetPageTitle("Welcome");
}

const std::array<const char*, 5>& CInstallWelcomePage::SourceNames()
{
    static const std::array<const char*, 5> names{"Vantrel FTP site", "Download image", "User - defined directory",
                                                  "Do not install", "Internal site"};
    return names;
}

const CRuntimeClass* CInstallWelcomePage::GetNextPage()
{
    return RUNTIME_CLASS(CInstallLicenseAgreementPage);
}

void CInstallWelcomePage::DoDataExchange(CDataExchange* dx)
{
    CVantrelWizPage::DoDataExchange(dx);
    DDX_Text(dx, IDC_INSTALL_PAGE_LABEL, m_strText1);
    DDX_Text(dx, IDC_WELCOME_TEXT2, m_strText2);
    if (CVantrelWizData* data = GetWizData())
    {
        DDX_CBIndex(dx, IDC_WELCOME_SOURCE, data->m_nInstallFrom);
        DDX_Text(dx, IDC_WELCOME_PATH, data->m_strInstallFromPath);
        DDX_Check(dx, IDC_WELCOME_SUPPORT_TOOLS, data->m_bInstallSupportTools);
    }
}

BOOL CInstallWelcomePage::OnInitDialog()
{
    CVantrelWizPage::OnInitDialog();
    auto* sources = dynamic_cast<CComboBox*>(GetDlgItem(IDC_WELCOME_SOURCE));
    if (sources)
    {
        sources->ResetContent();
        for (int i = 0; i < kInternalSource; ++i)
            sources->AddString(SourceNames()[static_cast<size_t>(i)]);
    }
    CVantrelWizData* data = GetWizData();
    if (!data)
        return FALSE;
    // A source outside the four, the internal site's among them, starts as the image.
    if (data->m_nInstallFrom < 0 || data->m_nInstallFrom >= kInternalSource)
        data->m_nInstallFrom = 1;
    if (sources)
        sources->SetCurSel(data->m_nInstallFrom);
    data->m_vecAvailableImages.clear();
    auto* sheet = dynamic_cast<CInstallWizardSheet*>(GetPropertySheet());
    if (sheet && sheet->IsSilent())
        return FALSE;
    AddImageColumns(dynamic_cast<CListCtrl*>(GetDlgItem(IDC_WELCOME_IMAGES)), LVS_EX_FULLROWSELECT);
    if (LoadBuildInfo(FALSE))
    {
        if (sheet)
            sheet->OnFinish();
        return FALSE;
    }
    UpdateData(FALSE);
    return TRUE;
}

BOOL CInstallWelcomePage::LoadBuildInfo(BOOL setupOnly)
{
    CVantrelWizData* data = GetWizData();
    if (!data)
        return FALSE;
    m_strInstalledBuild =
        CVantrelPreferences::GetString("BuildNumber", "", HKEY_CURRENT_USER,
                                       LoadInstallerString(IDS_INSTALL_INSTALLED_BUILD_KEY), TRUE);
    data->m_strInstallFromPath = GetModuleDirectory();
    ReadSetupInf();
    if (setupOnly)
        return TRUE;
    // Refresh reads the controls first: they show the folder just set.
    UpdateData(FALSE);
    Refresh();
    const CString folder = GetModuleDirectory();
    // Without a default sign-on (a PC that never signed on) the list's systems sign on with
    // the user and password of the send options, which the run then installs with.
    AutoInstallSendOptions signOn;
    ConnectionInfo defaults;
    const bool useSendOptions =
        !(installer_links::GetConnectionInfo("DEFAULT_VANTREL_SIGNON", defaults) && !defaults.userId.IsEmpty()) &&
        ReadSendOptionsFile(folder + "VantrelAutoInstallSendOptions.txt", signOn, true) && !signOn.user.IsEmpty() &&
        !signOn.password.IsEmpty();
    const ReleaseLookup releaseOf = [this, useSendOptions, signOn](const CString& system) -> CString
    {
        auto* sheet = dynamic_cast<CInstallWizardSheet*>(GetPropertySheet());
        CVantrelRPC* connection = !sheet           ? nullptr
                                  : useSendOptions ? sheet->GetRPCConnection(system, signOn.user, signOn.password)
                                                   : sheet->GetRPCConnection(system);
        // A session that did not sign on is no connection: its system's release is not asked.
        return connection && connection->IsConnected() ? GetServerVRMBySystem(connection, system) : CString();
    };
    if (ReadAutoInstallSystemList(folder + "VantrelAutoInstallSystemList.txt", *data, releaseOf,
                                  [this](const CString& text, const CString& caption) { Notice(text, caption); }))
        ReadAutoInstallSendOptions(folder + "VantrelAutoInstallSendOptions.txt");
    return data->m_vecSystems.empty() ? FALSE : TRUE;
}

void CInstallWelcomePage::ReadSetupInf()
{
    CVantrelWizData* data = GetWizData();
    if (!data)
        return;
    QFile file((GetModuleDirectory() + "setup.inf").Q());
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly))
    {
        Notice(LoadInstallerString(IDS_INSTALL_SETUP_READ_ERROR), kWelcomeCaption);
        return;
    }
    CString first(QString::fromUtf8(file.readLine()));
    first.TrimRight();
    m_strSetupText = first;
    file.readLine();
    CString third(QString::fromUtf8(file.readLine()));
    third.TrimRight();
    m_strImageBuild = third.Left(1) == "C" ? third : CString();
    data->m_strBuildText = m_strImageBuild;
    data->m_strSetupInfoLine = m_strSetupText;
}

BOOL CInstallWelcomePage::DoInit()
{
    if (!CVantrelWizPage::DoInit())
        return FALSE;
    CVantrelWizData* data = GetWizData();
    if (!data)
        return FALSE;
    CVantrelSetupApp::StartStartupThread(CheckForKVDInternal, nullptr);
    if (IsInternalMode())
    {
        if (auto* sources = dynamic_cast<CComboBox*>(GetDlgItem(IDC_WELCOME_SOURCE)))
            sources->AddString(SourceNames()[kInternalSource]);
    }
    else
    {
        m_bPolling = SetTimer(kInternalModeTimer, 1000, nullptr) != 0;
    }
    Refresh();
    SaveToWizData();
    const BOOL clientAccess = IsNewClientAccessInstalled();
    if (!clientAccess)
    {
        data->m_nInstallType = 2;
        m_strText1 = kNoClientAccess;
        WelcomeLog(m_strText1, LOG_ERROR, __LINE__, "CInstallWelcomePage::DoInit");
        SetError(m_strText1, 0);
    }
    else
    {
        m_strText1 = "Welcome to the Vantrel for Halvos Setup Wizard.  \nThis program will help you install Vantrel on your PC.";
        SetError("Press the 'Next' button to continue.", 1);
    }
    if (m_strImageBuild.IsEmpty())
        m_strText2.Empty();
    else if (m_strInstalledBuild.IsEmpty())
        m_strText2 = LoadInstallerString(IDS_INSTALL_CLIENT_NOT_INSTALLED);
    else
        m_strText2 = CString::Formatted(LoadInstallerString(IDS_INSTALL_CLIENT_REPLACED).GetString(),
                                        m_strInstalledBuild.GetString(), m_strImageBuild.GetString());
    if (!clientAccess)
        m_strText2 = m_strText1 + "\n" + CVantrelPreferences::GetString("InstallFAQURL", "https://www.kvd-software.com/vantrel/faq.html");
    UpdateData(FALSE);
    return TRUE;
}

void CInstallWelcomePage::OnTimer(UINT_PTR id)
{
    if (id != kInternalModeTimer)
        return;
    KillTimer(kInternalModeTimer);
    m_bPolling = FALSE;
    auto* sources = dynamic_cast<CComboBox*>(GetDlgItem(IDC_WELCOME_SOURCE));
    if (IsInternalMode())
    {
        if (sources && sources->GetCount() == kInternalSource)
            sources->AddString(SourceNames()[kInternalSource]);
        return;
    }
    if (m_nPolls < kMaxInternalModePolls)
    {
        ++m_nPolls;
        m_bPolling = SetTimer(kInternalModeTimer, 1000, nullptr) != 0;
    }
}

void CInstallWelcomePage::StartFetch(bool internal, const CString& address)
{
    CVantrelWizData* data = GetWizData();
    CVantrelWizSheet* sheet = GetPropertySheet();
    if (!data || !sheet)
        return;
    auto* request = new FetchRequest{sheet->GetSafeHwnd(), address, data->m_bInstallSupportTools != 0, internal,
                                     data->m_pBuildCaches};
    if (!CVantrelSetupApp::StartStartupThread(internal ? FetchInternalBuildListThread : FetchPublicBuildListThread,
                                              request))
        delete request;
}

UINT CInstallWelcomePage::FetchPublicBuildListThread(LPVOID parameter)
{
    return FetchBuildList(static_cast<FetchRequest*>(parameter));
}

UINT CInstallWelcomePage::FetchInternalBuildListThread(LPVOID parameter)
{
    return FetchBuildList(static_cast<FetchRequest*>(parameter));
}

BOOL CInstallWelcomePage::Refresh()
{
    CVantrelWizData* data = GetWizData();
    if (!data)
        return FALSE;
    UpdateData(TRUE);
    data->m_vecAvailableImages.clear();
    CWnd* path = GetDlgItem(IDC_WELCOME_PATH);
    if (!path)
    {
        SetError("CInstallWelcomePage::Refresh - IDC_TXT_PATH not found\n", 0);
        return FALSE;
    }
    if (!::IsWindow(path->GetSafeHwnd()))
    {
        SetError("CInstallWelcomePage::Refresh - IDC_TXT_PATH has invalid HWND\n", 0);
        return FALSE;
    }
    if (auto* edit = dynamic_cast<CEdit*>(path))
        edit->SetReadOnly(TRUE);
    const int source = data->m_nInstallFrom;
    for (UINT id : {IDC_WELCOME_IMAGES, IDC_WELCOME_PATH, IDC_WELCOME_RELOAD, IDC_WELCOME_SUPPORT_TOOLS})
        if (CWnd* control = GetDlgItem(static_cast<int>(id)))
            control->ShowWindow(source == kNoInstallSource ? SW_HIDE : SW_SHOW);
    if (source == 0 || source == kInternalSource)
    {
        const bool internal = source == kInternalSource;
        data->m_strInstallFromPath = internal ? GetInternalListURL() : GetImageFolderURL();
        InstallBuildCache& cache = internal ? data->m_pBuildCaches->internalSite : data->m_pBuildCaches->publicSite;
        if (!cache.fetched)
        {
            SetError(CString::Formatted("Checking build levels at %s.", data->m_strInstallFromPath.GetString()), 1);
            cache.fetched = true;
            StartFetch(internal, data->m_strInstallFromPath);
        }
        else
        {
            const std::lock_guard<std::mutex> guard(data->m_pBuildCaches->lock);
            if (cache.entries.size() >= 3)
            {
                data->m_vecAvailableImages = cache.entries;
                data->m_nInstallType = 1;
            }
            else if (!cache.entries.empty())
                data->m_nInstallType = 2;
        }
    }
    else
    {
        if (source == 1)
            data->m_strInstallFromPath = GetModuleDirectory();
        else if (source == kUserFolderSource)
        {
            if (auto* edit = dynamic_cast<CEdit*>(path))
                edit->SetReadOnly(FALSE);
            if (data->m_strInstallFromPath.Left(4) == "http")
                data->m_strInstallFromPath = kDefaultUserFolder;
        }
        data->m_strInstallFromPath = WithSeparator(data->m_strInstallFromPath);
        ScanImageFolder(data->m_strInstallFromPath, data->m_bInstallSupportTools != 0, data->m_vecAvailableImages);
    }
    if (!IsNewClientAccessInstalled())
        data->m_nInstallType = 2;
    ListCatalogue();
    UpdateData(FALSE);
    return TRUE;
}

void CInstallWelcomePage::ListCatalogue()
{
    auto* list = dynamic_cast<CListCtrl*>(GetDlgItem(IDC_WELCOME_IMAGES));
    CVantrelWizData* data = GetWizData();
    if (!list || !data)
        return;
    SuspendRedraw(list);
    list->DeleteAllItems();
    for (const CString& entry : data->m_vecAvailableImages)
        AddImageRow(list, entry);
    ResumeRedraw(list);
}

LRESULT CInstallWelcomePage::OnBuildList(WPARAM tools, LPARAM main)
{
    if (!m_view.IsValid() || m_view.IsBusy())
        return -1;
    CBusyGuard busy(m_view, this);
    CVantrelWizData* data = GetWizData();
    if (data && data->m_bInstallSupportTools && !tools)
        SetError(main ? "Unable to retrieve QZGTOOLs build information" : "Unable to retrieve build information", 0);
    else if (!main)
        SetError("Unable to retrieve build information", 0);
    Refresh();
    return 0;
}

void CInstallWelcomePage::OnSourceChanged()
{
    if (!m_view.IsValid() || m_view.IsBusy())
        return;
    CBusyGuard busy(m_view, this);
    Refresh();
}

void CInstallWelcomePage::OnSupportToolsClicked()
{
    CVantrelWizData* data = GetWizData();
    if (!data || !m_view.IsValid() || m_view.IsBusy())
        return;
    CBusyGuard busy(m_view, this);
    {
        const std::lock_guard<std::mutex> guard(data->m_pBuildCaches->lock);
        for (InstallBuildCache* cache : {&data->m_pBuildCaches->publicSite, &data->m_pBuildCaches->internalSite})
            if (!cache->entries.empty())
            {
                cache->entries.clear();
                cache->fetched = false;
            }
    }
    Refresh();
}

LRESULT CInstallWelcomePage::OnWizardNext()
{
    if (!m_view.IsValid() || m_view.IsBusy())
        return -1;
    {
        CBusyGuard busy(m_view, this);
        UpdateData(TRUE);
        CVantrelWizData* data = GetWizData();
        auto* list = dynamic_cast<CListCtrl*>(GetDlgItem(IDC_WELCOME_IMAGES));
        if (data && data->m_nInstallFrom != kNoInstallSource && (!list || list->GetItemCount() == 0))
        {
            CVantrelDlg* host = CVantrelDlg::DialogOf(this);
            const CString question =
                "No server images are available using the selected download option therefore only the GUI will be "
                "installed. \r\n\r\nTo install the server builds you may need to download the Vantrel image with ALL "
                "SAVFs included and use the \"Download image\" option.  Continue anyway?";
            if (!host || host->ShowMessageBox(question, MB_YESNO | MB_ICONINFORMATION, "Install the GUI only?") != IDYES)
                return -1;
        }
    }
    return CVantrelWizPage::OnWizardNext();
}

void CInstallWelcomePage::SaveToWizData()
{
    CVantrelWizData* data = GetWizData();
    if (!data)
        return;
    data->m_strBuildText = m_strImageBuild;
    data->m_strSetupInfoLine = m_strSetupText;
    if (data->m_vecAvailableImages.empty())
        data->m_nInstallType = 2;
    if (data->m_nInstallFrom == 1 || data->m_nInstallFrom == kUserFolderSource)
        data->m_strInstallFromPath = WithSeparator(data->m_strInstallFromPath);
    UpdateData(FALSE);
}

bool CInstallWelcomePage::ParseSendOptionsLine(const CString& text, AutoInstallSendOptions& options)
{
    CString line = text;
    line.TrimRight();
    if (line.Left(2) == "--" || line.GetLength() <= 110)
        return false;
    options.text1 = SendColumn(line, 0, 100);
    options.user = SendColumn(line, 100, 50);
    options.password = SendColumn(line, 150, 20);
    options.text2 = SendColumn(line, 170, 10);
    options.number1 = SendNumber(line, 180);
    options.number2 = SendNumber(line, 181);
    options.sourceFile = SendColumn(line, 182, 255);
    options.text3 = SendColumn(line, 437, 255);
    options.number3 = SendNumber(line, 692);
    return true;
}

bool CInstallWelcomePage::ReadSendOptionsFile(const CString& path, AutoInstallSendOptions& options, bool quiet)
{
    const QByteArray local = MapInstallerPath(path).ToUtf8();
    struct stat status{};
    if (::stat(local.constData(), &status) != 0)
        return false;
    if (!S_ISREG(status.st_mode) || status.st_uid != ::geteuid() || (status.st_mode & 0077) != 0)
    {
        if (!quiet)
            Notice("The send options file " + path +
                       " is not read: it must be your own file with mode 0600, since its password would be open to "
                       "every user.",
                   kWelcomeCaption);
        return false;
    }
    QFile file(QString::fromUtf8(local));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bool found = false;
    while (!file.atEnd())
    {
        AutoInstallSendOptions line;
        if (!ParseSendOptionsLine(CString(QString::fromUtf8(file.readLine())), line))
            continue;
        if (!quiet && line.sourceFile.Right(4) != ".zip")
            Notice("The source file name supplied within the file " + line.sourceFile + " must end with .zip",
                   kWelcomeCaption);
        options = line;
        found = true;
    }
    return found;
}

BOOL CInstallWelcomePage::ReadAutoInstallSendOptions(const CString& path)
{
    AutoInstallSendOptions options;
    if (!ReadSendOptionsFile(path, options, false))
        return TRUE;
    m_sendOptions = options;
    if (CVantrelWizData* data = GetWizData())
    {
        data->m_strUser = options.user;
        data->m_strPassword = options.password;
    }
    return TRUE;
}

void CInstallWelcomePage::Notice(const CString& text, const CString& caption)
{
    MsgBox(this, text, MB_ICONINFORMATION, caption);
    SetError(text, 0);
}

void CInstallWelcomePage::InitResizeLayout()
{
    AnchorControl(IDC_INSTALL_PAGE_LABEL, 0, 0, 1, 0);
    AnchorControl(IDC_WELCOME_TEXT2, 0, 0, 1, 0);
    AnchorControl(IDC_WELCOME_PICTURE, 1, 0, 1, 0);
    AnchorControl(IDC_WELCOME_SOURCE, 0, 0, 1, 0);
    AnchorControl(IDC_WELCOME_PATH, 0, 0, 1, 0);
    AnchorControl(IDC_WELCOME_RELOAD, 1, 0, 1, 0);
    AnchorControl(IDC_WELCOME_IMAGES, 0, 0, 1, 1);
}
