#include "VantrelTransferCollectionDlg.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "BusyGuard.h"
#include "CDataExchange.h"
#include "CEdit.h"
#include "CodeLookups.h"
#include "CollectionTransferCommands.h"
#include "ComponentTypes.h"
#include "ConnectionInfo.h"
#include "ConnectionStatusHost.h"
#include "CoreMessages.h"
#include "Folder.h"
#include "FolderCollection.h"
#include "FolderKinds.h"
#include "FolderLib.h"
#include "FolderMonitor.h"
#include "FolderSaveFile.h"
#include "GridPlacement.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "LocalFileHelpers.h"
#include "MainFrm.h"
#include "Quoting.h"
#include "SendToKVDPassword.h"
#include "SystemComboBox.h"
#include "TextHelpers.h"
#include "TreeLinks.h"
#include "VantrelComponentDoc.h"
#include "VantrelPreferences.h"
#include "VantrelRPCMgr.h"
#include "Workstation.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

IMPLEMENT_DYNAMIC(CVantrelTransferCollectionDlg, CVantrelDlg)

namespace
{
enum : int
{
    IDC_TC_PORT = 1191,
    IDC_TC_PORT_LIST = 1267,
    IDC_TC_APPID = 1268,
    IDC_TC_ACTION = 1273,
    IDC_TC_BROWSE = 1300,
    IDC_TC_RELEASE = 1302,
    IDC_TC_ZGTYPE = 1318,
    IDC_TC_PAUSE = 1365,
    IDC_TC_OPEN_FILES = 1614,
    IDC_TC_EXPLORER = 1615,
    IDC_TC_CMD_PROMPT = 1616,
    IDC_TC_DATA_LABEL = 1770,
    IDC_TC_LIST = 2348,
    IDC_TC_SYSTEM = 2408,
    IDC_TC_COMPRESSION = 2411,
    IDC_TC_SECOND_LABEL = 2523,
    IDC_TC_SELECT_ASP = 2952,
    IDC_TC_CLEAR_LIB = 2956,
    IDC_TC_CREATE_DIR = 2957,
    IDC_TC_QZGTOOLS = 2958,
    IDC_TC_INCLUDE_ALL = 2959,
    IDC_TC_SUPPORT = 3034,
    IDC_TC_ADDRESS = 3035,
    IDC_TC_PORT_LABEL = 3090,
    IDC_TC_SECURITY_LABEL = 3091,
    IDC_TC_COMPRESSION_LABEL = 3394,
    IDC_TC_SAVELIB_LABEL = 3541,
    IDC_TC_HEADING = 3542,
    IDC_TC_ASP_LABEL = 3739,
    IDC_TC_TARGET_LABEL = 3746,
    IDC_TC_PASSWORD_LABEL = 3749,
    IDC_TC_USER_LABEL = 3750,
    IDC_TC_APPID_LABEL = 3751,
    IDC_TC_RELEASE_LABEL = 3841,
    IDC_TC_ZGTYPE_LABEL = 3889,
    IDC_TC_CASE = 4264,
    IDC_TC_ASP = 4287,
    IDC_TC_FTP_SERVER = 4295,
    IDC_TC_PATH = 4297,
    IDC_TC_TARGET_LIB = 4299,
    IDC_TC_PASSWORD = 4300,
    IDC_TC_USER = 4301,
    IDC_TC_SAVELIB = 4313,
    IDC_TC_SAVEFILE = 4314,
    IDC_TC_CASE_LABEL = 7143,
};
constexpr UINT kDownloadIcon = 6359;
constexpr UINT kTransferIcon = 6360;
constexpr UINT kSaveIcon = 4834;
constexpr const char* kPrefAction = "TransferCollectionDlgActionNew";
constexpr const char* kPrefSaveLib = "TransferCollectionDlgSAVFLib2";
constexpr const char* kPrefTarFile = "TransferCollectionDlgTarFile";
constexpr const char* kPrefRelease = "TransferCollectionDlgRelease";
constexpr const char* kPrefCompression = "DTACPR";
constexpr const char* kPrefClearLib = "TransferCollectionDlgClearRemoteLib";
constexpr const char* kPrefCmdPrompt = "CVantrelTransferCollectionDlg_iCmdPrompt";
constexpr const char* kPrefPause = "CVantrelTransferCollectionDlg_iPause";
constexpr const char* kPrefOpenFiles = "CVantrelTransferCollectionDlg_iOpenFiles";
constexpr const char* kPrefExplorer = "CVantrelTransferCollectionDlg_iExplorer";
constexpr const char* kPrefPort = "CVantrelTransferCollectionDlg_strRmtPort2";
constexpr const char* kPrefConn = "CVantrelTransferCollectionDlg_strRmtConn";
constexpr const char* kPrefZGType = "CVantrelTransferCollectionDlg_ZGType";
constexpr const char* kPrefQZGTools = "CVantrelTransferCollectionDlg_UseQZGTOOLS2";
constexpr const char* kPrefAppID = "CVantrelTransferCollectionDlg_strAppID";
constexpr const char* kPrefCase = "SendToKVDCase";
constexpr const char* kPrefCreateSubDir = "SendToKVDCreateSubDir";
constexpr const char* kPrefSupportID = "SendToKVDID";
constexpr const char* kPrefSupportPassword = "SendToKVDIDPwd";
constexpr int kSupportPreferencesPage = 11;
constexpr const char* kPrefSystem = "TransferCollectionDlgSystem";
constexpr const char* kPrefASP = "TransferCollectionDlgSystemASP";
constexpr const char* kPrefFTPServer = "TransferCollectionDlgFTPServer";
constexpr const char* kPrefUser = "TransferCollectionDlgUser";
constexpr const char* kPrefLib = "TransferCollectionDlgLib";
constexpr const char* kHalvosPlatform = "Halvos";
const char* const kReleases[] = {"*CURRENT", "*PRV", "V7R5M0", "V7R4M0", "V7R3M0", "V7R2M0", "V7R1M0", "V6R1M0"};
const char* const kCompressions[] = {"*NO", "*YES", "*LOW", "*MEDIUM", "*HIGH"};
const char* const kActions[] = {"Download to this PC", "Copy to a library on another system",
                                "Upload to an FTP server", "Upload to support (FTPS)", "Upload to support (secure drop)"};
const char* const kPorts[] = {"Default", "Secure", "21", "990"};
const char* const kSecurities[] = {"Default", "None", "SSL", "Implicit"};

CString Upper(CString text)
{
    text.Trim();
    text.MakeUpper();
    return text;
}

bool IsDirectory(const CString& path)
{
    return !path.IsEmpty() && QFileInfo(path.Q()).isDir();
}

void Fill(CComboBox& combo, std::initializer_list<const char*> items)
{
    combo.ResetContent();
    for (const char* item : items)
        combo.AddString(item);
}
} // namespace

BEGIN_MESSAGE_MAP(CVantrelTransferCollectionDlg, CVantrelDlg)
ON_CBN_SELCHANGE(IDC_TC_ACTION, OnActionChanged)
ON_BN_CLICKED(IDC_TC_QZGTOOLS, OnActionChanged)
ON_BN_CLICKED(IDC_TC_INCLUDE_ALL, OnIncludeAllChanged)
ON_BN_CLICKED(IDC_TC_BROWSE, OnBrowsePath)
ON_BN_CLICKED(IDC_TC_SELECT_ASP, OnBrowseRemoteASP)
ON_BN_CLICKED(IDC_TC_SUPPORT, OnSupportPreferences)
ON_BN_CLICKED(IDC_TC_ADDRESS, OnResolveServerAddress)
END_MESSAGE_MAP()

CVantrelTransferCollectionDlg::CVantrelTransferCollectionDlg(const CString& system,
                                                             const std::vector<CFolder*>& folders, CImageList* images,
                                                             CWnd* parent, int componentType, int mode, int action)
    : CVantrelDlg(mode ? kTransferTemplate : kSaveTemplate, system, parent, FALSE), m_vecFolders(folders),
      m_pImages(images), m_bTransferMode(mode != 0),
      m_iAction(action >= 0 ? action : CVantrelPreferences::GetInt(kPrefAction, 1)), m_iComponentType(componentType),
      m_iCmdPrompt(CVantrelPreferences::GetInt(kPrefCmdPrompt, 1)),
      m_iPause(CVantrelPreferences::GetInt(kPrefPause, 0)),
      m_iOpenFiles(CVantrelPreferences::GetInt(kPrefOpenFiles, 0)),
      m_iExplorer(CVantrelPreferences::GetInt(kPrefExplorer, 0)),
      m_strRmtPort(CVantrelPreferences::GetString(kPrefPort, "Secure")),
      m_strRmtConn(CVantrelPreferences::GetString(kPrefConn, "Default")),
      m_strRelease(CVantrelPreferences::GetString(kPrefRelease, "*CURRENT")),
      m_strDataCompression(CVantrelPreferences::GetString(kPrefCompression, "*MEDIUM")),
      m_strZGType(CVantrelPreferences::GetString(kPrefZGType, "*KOLBFTP")),
      m_bUseQZGTOOLS(CVantrelPreferences::GetInt(kPrefQZGTools, 0)),
      m_bCreateSubDir(CVantrelPreferences::GetInt(kPrefCreateSubDir, 1)),
      m_strAppID(CVantrelPreferences::GetString(kPrefAppID, "SX_FTP_CLIENT"))
{
    m_strCaseNumber = CVantrelPreferences::GetString(kPrefCase, "SF418103547");
    m_strSupportID = CVantrelPreferences::GetString(kPrefSupportID, "*STORED");
    m_strSupportPassword = UnprotectSendToKVDPassword(CVantrelPreferences::GetString(kPrefSupportPassword, ""));
    WorkOutKinds();
    m_iFTPMethod = CVantrelPreferences::GetConnectionFTPMethod(system, !m_bHostSource);
    m_strSaveLib = m_bHostSource ? CString("QZKMTMP") : CString("/tmp/mydata.tar");
}

INT_PTR CVantrelTransferCollectionDlg::Run(const CString& system, const std::vector<CFolder*>& folders,
                                           CImageList* images, CWnd* parent, int componentType, int mode, int action)
{
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CVantrelTransferCollectionDlg::Run");
    CVantrelTransferCollectionDlg dialog(system, folders, images, parent, componentType, mode, action);
    return dialog.DoModal();
}

void CVantrelTransferCollectionDlg::WorkOutKinds()
{
    if (m_vecFolders.empty() || !m_vecFolders.front())
        return;
    CFolder* first = m_vecFolders.front();
    // The first item's platform as its system names it; a host's folders may name none.
    m_strPlatform = first->GetDocument().m_strSystemType.IsEmpty() ? CString(kHalvosPlatform)
                                                                   : first->GetDocument().m_strSystemType;
    m_bHostSource = m_strPlatform == kHalvosPlatform;
    for (CFolder* folder : m_vecFolders)
    {
        if (dynamic_cast<CFolderCollection*>(folder) || dynamic_cast<CFolderMonitor*>(folder))
            continue;
        m_bSaveFiles = dynamic_cast<CFolderSaveFile*>(folder) || dynamic_cast<IHostObjectFolder*>(folder);
        m_bLibraries = dynamic_cast<CFolderLib*>(folder) != nullptr;
        m_bFiles = dynamic_cast<IFileSystemFolder*>(folder) != nullptr;
    }
}

BOOL CVantrelTransferCollectionDlg::OnInitDialog()
{
    SetSmallIcon(m_bTransferMode ? (m_iAction == 0 ? kDownloadIcon : kTransferIcon) : kSaveIcon);
    return CVantrelDlg::OnInitDialog();
}

void CVantrelTransferCollectionDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TC_LIST, m_listCtrl);
    DDX_CBString(pDX, IDC_TC_RELEASE, m_strRelease);
    DDX_CBString(pDX, IDC_TC_COMPRESSION, m_strDataCompression);
    DDX_Check(pDX, IDC_TC_INCLUDE_ALL, m_bIncludeAll);
    if (!m_bTransferMode)
    {
        DDX_Text(pDX, IDC_TC_SAVELIB, m_strSaveLib);
        DDX_Text(pDX, IDC_TC_SAVEFILE, m_strSaveFile);
        return;
    }
    DDX_Control(pDX, IDC_TC_SYSTEM, m_cbSystems);
    DDX_CBIndex(pDX, IDC_TC_ACTION, m_iAction);
    DDX_CBString(pDX, IDC_TC_SYSTEM, m_strTargetSystem);
    DDX_Text(pDX, IDC_TC_FTP_SERVER, m_strFTPServer);
    DDX_Text(pDX, IDC_TC_PATH, m_strPath);
    DDX_Text(pDX, IDC_TC_USER, m_strUser);
    DDX_Text(pDX, IDC_TC_PASSWORD, m_strPassword);
    DDX_Text(pDX, IDC_TC_TARGET_LIB, m_strTargetLib);
    DDX_Text(pDX, IDC_TC_ASP, m_strTargetASP);
    DDX_Text(pDX, IDC_TC_CASE, m_strCaseNumber);
    DDX_Check(pDX, IDC_TC_CMD_PROMPT, m_iCmdPrompt);
    DDX_Check(pDX, IDC_TC_PAUSE, m_iPause);
    DDX_Check(pDX, IDC_TC_OPEN_FILES, m_iOpenFiles);
    DDX_Check(pDX, IDC_TC_EXPLORER, m_iExplorer);
    DDX_CBString(pDX, IDC_TC_PORT_LIST, m_strRmtPort);
    DDX_CBString(pDX, IDC_TC_PORT, m_strRmtConn);
    DDX_Check(pDX, IDC_TC_QZGTOOLS, m_bUseQZGTOOLS);
    DDX_Check(pDX, IDC_TC_CLEAR_LIB, m_bClearRemoteLib);
    DDX_Check(pDX, IDC_TC_CREATE_DIR, m_bCreateSubDir);
}

void CVantrelTransferCollectionDlg::Show(int id, bool shown)
{
    if (CWnd* control = GetDlgItem(id))
        control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

CString CVantrelTransferCollectionDlg::PathKey() const
{
    if (m_iAction == 0)
        return "TransferCollectionToPCPath";
    return m_iAction >= 3 ? "TransferCollectionToSXPath" : "TransferCollectionDlgPath";
}

void CVantrelTransferCollectionDlg::FillItems()
{
    m_listCtrl.Init(this);
    if (m_pImages)
        m_listCtrl.CListCtrl::SetImageList(m_pImages, LVSIL_SMALL);
    CFolder* first = m_vecFolders.empty() ? nullptr : m_vecFolders.front();
    if (first && first->GetParent())
        first->GetParent()->SetupListColumns(static_cast<CVirtualList*>(&m_listCtrl));
    else
        m_listCtrl.InsertColumn(0, "Name");
    bool sawCollection = false;
    bool plainItems = false;
    int row = 0;
    for (CFolder* folder : m_vecFolders)
    {
        if (!folder)
            continue;
        if (auto* object = dynamic_cast<IHostObjectFolder*>(folder); object && object->GetObjectType() != "SAVF" &&
                                                                      object->GetObjectType() != "*SAVF")
            continue;
        if (auto* collection = dynamic_cast<CFolderCollection*>(folder); collection && row == 0)
        {
            sawCollection = true;
            if (CWnd* box = GetDlgItem(IDC_TC_INCLUDE_ALL))
                box->SetWindowText("Include all collections from library " + collection->m_strCollectionLib);
        }
        if (dynamic_cast<CFolderSaveFile*>(folder) || dynamic_cast<IHostObjectFolder*>(folder) ||
            dynamic_cast<IFileSystemFolder*>(folder))
            plainItems = true;
        const int values = folder->GetValueCount();
        const int inserted = m_listCtrl.InsertItem(row, values > 0 ? folder->GetValue(0).GetString() : "",
                                                   folder->GetListImage());
        if (inserted < 0)
            continue;
        for (int column = 1; column < values; ++column)
            m_listCtrl.SetItemText(inserted, column, folder->GetValue(column).GetString());
        ++row;
    }
    if (!sawCollection)
        Show(IDC_TC_INCLUDE_ALL, false);
    if (plainItems)
        for (int id : {IDC_TC_RELEASE, IDC_TC_COMPRESSION, IDC_TC_RELEASE_LABEL, IDC_TC_COMPRESSION_LABEL,
                       IDC_TC_DATA_LABEL})
            Show(id, false);
    m_listCtrl.EndFill(TRUE);
    ClearLoadingMessage();
}

BOOL CVantrelTransferCollectionDlg::DoInit()
{
    if (!CVantrelDlg::DoInit())
        return FALSE;
    if (m_bTransferMode)
    {
        if (CWnd* heading = GetDlgItem(IDC_TC_HEADING))
            heading->SetWindowText("Data to transfer from " + m_strSystemName);
        Show(IDC_TC_PAUSE, false);
    }
    else
    {
        if (CWnd* label = GetDlgItem(IDC_TC_DATA_LABEL))
            label->SetWindowText("Data to save:");
        if (!m_bHostSource)
        {
            if (CWnd* label = GetDlgItem(IDC_TC_SAVELIB_LABEL))
                label->SetWindowText("Tar file name:");
            Show(IDC_TC_HEADING, false);
            Show(IDC_TC_SAVEFILE, false);
        }
    }
    FillItems();
    Fill(*static_cast<CComboBox*>(GetDlgItem(IDC_TC_RELEASE)), {kReleases[0], kReleases[1], kReleases[2], kReleases[3],
                                                                kReleases[4], kReleases[5], kReleases[6], kReleases[7]});
    Fill(*static_cast<CComboBox*>(GetDlgItem(IDC_TC_COMPRESSION)),
         {kCompressions[0], kCompressions[1], kCompressions[2], kCompressions[3], kCompressions[4]});
    if (m_bTransferMode)
    {
        Fill(*static_cast<CComboBox*>(GetDlgItem(IDC_TC_ACTION)),
             {kActions[0], kActions[1], kActions[2], kActions[3], kActions[4]});
        Fill(*static_cast<CComboBox*>(GetDlgItem(IDC_TC_PORT_LIST)), {kPorts[0], kPorts[1], kPorts[2], kPorts[3]});
        Fill(*static_cast<CComboBox*>(GetDlgItem(IDC_TC_PORT)),
             {kSecurities[0], kSecurities[1], kSecurities[2], kSecurities[3]});
        FillSystemComboBox(&m_cbSystems, TRUE);
        for (int id : {IDC_TC_FTP_SERVER, IDC_TC_USER, IDC_TC_PASSWORD})
            if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(id)))
                edit->SetLimitText(50);
        if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(IDC_TC_PATH)))
            edit->SetLimitText(1000);
        m_strTargetSystem = CVantrelPreferences::GetString(kPrefSystem, "");
        m_strTargetASP = CVantrelPreferences::GetString(kPrefASP, "1");
        if (m_strTargetASP.IsEmpty())
            m_strTargetASP = "1";
        m_strFTPServer = CVantrelPreferences::GetString(kPrefFTPServer, "");
        m_strPath = CVantrelPreferences::GetString(PathKey(), m_iAction == 1 || m_iAction == 2 ? "/tmp/" : "");
        m_strTargetLib = CVantrelPreferences::GetString(kPrefLib, "QZKMTMP");
        m_strUser = CVantrelPreferences::GetString(kPrefUser, "");
        if (CVantrelAppWndLink* app = GetAppWnd(); app && !m_strUser.IsEmpty() && !m_strFTPServer.IsEmpty())
            if (const ConnectionInfoPtr info = app->GetConnectionInfo(m_strFTPServer); info && info->m_strUserID == m_strUser)
                m_strPassword = info->m_strPassword;
        m_bClearRemoteLib = CVantrelPreferences::GetInt(kPrefClearLib, 0);
    }
    else
        m_strSaveLib = m_bHostSource ? CVantrelPreferences::GetString(kPrefSaveLib, "QZKMTMP")
                                     : CVantrelPreferences::GetString(kPrefTarFile, "/tmp/mydata.tar");
    UpdateData(FALSE);
    if (m_bHostSource)
        m_strSourceVRM = GetSystemVRM();
    if (m_bTransferMode)
        OnActionChanged();
    else
        SetTitleWithSystem(m_bHostSource && !m_bFiles ? "Save Collection(s)" : "Save Files and/or Directories");
    return TRUE;
}

void CVantrelTransferCollectionDlg::OnActionChanged()
{
    if (!m_bTransferMode)
        return;
    UpdateData(TRUE);
    if (m_iAction < 3)
        m_bUseQZGTOOLS = FALSE;
    Show(IDC_TC_QZGTOOLS, m_iAction >= 3);
    if (m_bUseQZGTOOLS)
        SetError("Use QZGTOOLS requires QZGTOOLS updated to >6/23/26.  Run command manually via green screen to prep "
                 "connection.",
                 1, 0, 0, FALSE, FALSE);
    SetTitleWithSystem(m_iAction == 0 ? "Download" : "Transfer Data");
    if (CWnd* label = GetDlgItem(IDC_TC_TARGET_LABEL))
        label->SetWindowText(m_iAction == 1 ? "Target library:" : "Target path:");
    const bool s = m_bUseQZGTOOLS != 0;
    const bool ftp = m_iAction >= 2 && m_iAction <= 4;
    const bool library = m_iAction == 1 && !m_bLibraries;
    Show(IDC_TC_BROWSE, m_iAction == 0);
    Show(IDC_TC_SYSTEM, m_iAction == 1);
    for (int id : {IDC_TC_TARGET_LIB, IDC_TC_ASP, IDC_TC_ASP_LABEL, IDC_TC_CLEAR_LIB, IDC_TC_SELECT_ASP})
        Show(id, library);
    Show(IDC_TC_SECOND_LABEL, m_iAction >= 1);
    Show(IDC_TC_FTP_SERVER, ftp);
    for (int id : {IDC_TC_CASE, IDC_TC_CASE_LABEL, IDC_TC_SUPPORT})
        Show(id, s && m_iAction >= 3);
    for (int id : {IDC_TC_USER, IDC_TC_PASSWORD, IDC_TC_USER_LABEL, IDC_TC_PASSWORD_LABEL, IDC_TC_ADDRESS})
        Show(id, ftp && !s);
    for (int id : {IDC_TC_PORT_LIST, IDC_TC_PORT, IDC_TC_PORT_LABEL, IDC_TC_SECURITY_LABEL})
        Show(id, m_iAction >= 1 && !s);
    Show(IDC_TC_TARGET_LABEL, !s && !(m_iAction == 1 && m_bLibraries));
    Show(IDC_TC_PATH, !s && m_iAction != 1);
    Show(IDC_TC_CREATE_DIR, (m_iAction == 2 || m_iAction == 3) && !s);
    for (int id : {IDC_TC_ZGTYPE, IDC_TC_APPID, IDC_TC_ZGTYPE_LABEL, IDC_TC_APPID_LABEL})
        Show(id, false);
    m_strRmtPort = "Default";
    const CString code = GetComponentCode(m_iComponentType);
    CString path = Upper(m_strPath);
    switch (m_iAction)
    {
    case 0:
        if (m_strPath.IsEmpty() || m_strPath.Find('/') >= 0)
            m_strPath = m_bHostSource ? GetTempDir() + "/FTP/" + code + ".savf" : GetTempDir() + "/FTP/";
        break;
    case 1:
    case 2:
        if (m_strPath.IsEmpty() || m_strPath.Find('\\') >= 0)
            m_strPath = CVantrelPreferences::GetString("TransferCollectionDlgPath", "/tmp/");
        break;
    case 3:
        m_strFTPServer = CVantrelPreferences::GetString(kPrefSupportFTPSServer, kDefaultSupportFTPSServer);
        if (!m_bHostSource)
            m_strPath = "/tokvd/zebrun/";
        else if (!(path.Find('\\') < 0 && path.Find(".ZKM") >= 0 && path.GetLength() > 13 &&
                   path.Left(13) == "TOKVD/HALVOS/"))
            m_strPath = "/tokvd/halvos/" + m_strCaseNumber + ".zkm." + code + ".savf";
        break;
    default:
        m_strFTPServer = CVantrelPreferences::GetString(kPrefSupportDropServer, kDefaultSupportDropServer);
        m_strPath = m_strCaseNumber + "." + code + ".savf";
        m_strRmtPort = "Secure";
        break;
    }
    if (m_iAction >= 3 && m_strUser.IsEmpty())
        m_strUser = "anonymous";
    UpdateData(FALSE);
}

void CVantrelTransferCollectionDlg::OnIncludeAllChanged()
{
    UpdateData(TRUE);
    Show(IDC_TC_LIST, !m_bIncludeAll);
}

void CVantrelTransferCollectionDlg::OnBrowsePath()
{
    UpdateData(TRUE);
    CString folder = m_strPath;
    if (BrowseForFolder(this, folder, "Select path") && !folder.IsEmpty())
    {
        m_strPath = folder;
        UpdateData(FALSE);
    }
}

void CVantrelTransferCollectionDlg::OnBrowseRemoteASP()
{
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CVantrelTransferCollectionDlg::OnBrowseRemoteASP");
    UpdateData(TRUE);
    const auto select = SelectASPDialogLink().Get();
    CString asp;
    if (!select || !select(this, GetTargetSystemName(), asp))
        return;
    m_strTargetASP = asp;
    UpdateData(FALSE);
}

void CVantrelTransferCollectionDlg::OnSupportPreferences()
{
    UpdateData(TRUE);
    CVantrelPreferences::SetString(kPrefCase, m_strCaseNumber, TRUE);
    auto* frame = dynamic_cast<CMainFrame*>(GetAppWnd());
    if (!frame)
        return;
    frame->OpenPreferencesSheet(kSupportPreferencesPage, TRUE);
    // A cancelled sheet stored nothing: what is read back is what was there.
    m_strCaseNumber = CVantrelPreferences::GetString(kPrefCase, "SF418103547");
    m_strSupportID = CVantrelPreferences::GetString(kPrefSupportID, "*STORED");
    m_strSupportPassword = UnprotectSendToKVDPassword(CVantrelPreferences::GetString(kPrefSupportPassword, ""));
    UpdateData(FALSE);
}

void CVantrelTransferCollectionDlg::OnResolveServerAddress()
{
    UpdateData(TRUE);
    m_strFTPServer.Trim();
    auto* host = dynamic_cast<IConnectionStatusHost*>(GetAppWnd());
    if (m_strFTPServer.IsEmpty() || !host)
        return;
    CString result;
    // The address the name answers a ping with; the server's own connection keeps it.
    if (host->RefreshIPAddress(m_strFTPServer, result, 0) != 0)
    {
        SetError(result, 0, IDC_TC_FTP_SERVER, 0, FALSE, FALSE);
        return;
    }
    const CString address = CVantrelPreferences::GetConnectionString(m_strFTPServer, "IP Address", FALSE);
    if (!address.IsEmpty())
        m_strFTPServer = address;
    UpdateData(FALSE);
}

CString CVantrelTransferCollectionDlg::GetTargetSystemName()
{
    CString text;
    if (m_cbSystems.GetSafeHwnd())
        m_cbSystems.GetWindowText(text);
    else
        text = m_strTargetSystem;
    const int dash = text.Find(" -");
    return Upper(dash >= 0 ? text.Left(dash) : text);
}

BOOL CVantrelTransferCollectionDlg::CheckConnection(const CString& system, BOOL transfer)
{
    if (!transfer)
    {
        CString error;
        return CVantrelRPCMgr::GetConnection(system, this, error, 0) != nullptr;
    }
    CVantrelAppWndLink* app = GetAppWnd();
    if (!app)
        return FALSE;
    if (const ConnectionInfoPtr info = app->GetConnectionInfo(system); info && info->m_strUserID.IsEmpty())
    {
        info->m_strUserID = m_strUser;
        info->m_strPassword = m_strPassword;
    }
    const BOOL anonymous = m_strUser.CompareNoCase("anonymous") == 0;
    DWORD code = 0;
    CString details;
    if (app->IsFTPConnectionAvailable(system, anonymous, &code, details, -1, FALSE, !m_bHostSource))
        return TRUE;
    return app->IsFTPConnectionAvailable(system, anonymous, &code, details, -1, FALSE, !m_bHostSource) != nullptr;
}

BOOL CVantrelTransferCollectionDlg::CheckRemoteASPExists()
{
    if (m_strTargetASP == "1")
        return TRUE;
    CString release = GetServerVRMBySystem(GetTargetSystemName());
    if (release.GetLength() == 6)
        release = release.Mid(1, 1) + release.Mid(3, 1) + release.Mid(5, 1);
    if (std::atoi(release.ToStdString().c_str()) < 720)
        return TRUE;
    // A pool by number or, an independent one, by its device name; the value goes in as a
    // literal only once it is one of those.
    CString asp = m_strTargetASP;
    asp.Trim();
    asp.MakeUpper();
    if (!CollectionTransfer::IsUsableASP(asp))
        return FALSE;
    const bool number = CollectionTransfer::IsNumberASP(asp);
    const CString where = number ? "ASP_NUMBER = " + CString::Formatted("%d", TextToInt(asp))
                                 : "DEVICE_DESCRIPTION_NAME = " + SqlLiteral(asp);
    LookupRows rows;
    return RunLookupQueryOnDataManager(GetTargetSystemName(), "SELECT ASP_NUMBER FROM QSYS2/ASP_INFO WHERE " + where,
                                       {}, 1, this, rows) &&
           rows.rows.size() == 1;
}

BOOL CVantrelTransferCollectionDlg::FailsChecks(CString& message)
{
    const int items = static_cast<int>(m_vecFolders.size());
    const CString source = m_strSystemName;
    const auto fail = [&message](const CString& text)
    {
        message = text;
        return TRUE;
    };
    if (!m_bTransferMode)
    {
        if (!m_bHostSource)
            return FALSE;
        CVantrelRPC* session = GetRPCConnection();
        if (!session || !CreateLibrary_CRTLIB(session, m_strSaveLib, "1", FALSE, this))
            return fail(CString());
        if (!IsValidObjectName(m_strSaveFile, true))
            return fail("The save file name specified is not a valid name.");
        return FALSE;
    }
    if (m_bHostSource)
    {
        if (m_iAction == 0)
        {
            if (m_iFTPMethod != 4 && !CheckConnection(source, FALSE))
                return fail("No connection (Remote command) available to this system");
            if (m_iFTPMethod != 4 && m_iFTPMethod != 3 && m_iFTPMethod != 5 && !CheckConnection(source, TRUE))
                return fail("An FTP connection to this system is not available.");
            if (items > 1 && !IsDirectory(m_strPath))
            {
                if (m_bFiles)
                    return fail("If transferring multiple files the target path must be a directory and not a "
                                "filename.");
                if (m_bLibraries)
                    return fail("If transferring multiple libraries the target path must be a directory and not a "
                                "filename.");
                if (m_bSaveFiles)
                    return fail("If transferring multiple save files the target path must be a directory and not a "
                                "filename.");
            }
        }
        if (m_iAction == 1)
        {
            if (!CheckConnection(source, FALSE) ||
                (!m_strTargetSystem.IsEmpty() && !CheckConnection(m_strTargetSystem, FALSE)))
                return fail(CString());
            if (m_strTargetSystem.IsEmpty())
                return fail("Provide a target system name by adding a connection from the connections view.");
            if (m_strTargetSystem == source)
                return fail("The target system cannot be the same as the current system.  Please pick a different "
                            "system to send the selected collection to.");
            if (m_strTargetASP.IsEmpty())
                return fail("The target system's remote ASP value cannot be blank.");
            if (m_strTargetASP != "1" && !CheckRemoteASPExists())
                return fail("The target system's remote ASP '" + m_strTargetASP +
                            "' does not exist.  Please press the Select ASP button to select an ASP on the remote "
                            "system.");
            CString error;
            CVantrelRPC* target = CVantrelRPCMgr::GetConnection(m_strTargetSystem, this, error, 0);
            if (!target || !CreateLibrary_CRTLIB(target, Upper(m_strTargetLib), "1", FALSE, this))
                return fail(CString());
        }
        if ((m_iAction == 3 || m_iAction == 4) && m_bLibraries && items > 1)
            return fail("Unable to transfer multiple libraries to this destination with this interface.  Please "
                        "select a single library and try again.");
        if (m_iAction >= 2 && !CheckConnection(source, FALSE))
            return fail(CString());
        if (m_iAction == 2 && (m_bFiles || m_bSaveFiles) && items > 1 && m_strPath.Right(1) != "/")
            return fail("When transferring multiple files to an FTP server the target path must end in a slash (/)");
    }
    else if (items > 1)
    {
        if (m_iAction == 0 && m_strPath.Right(1) != "\\" && m_strPath.Right(1) != "/")
            return fail("If transferring multiple files the target path must be a directory (and end with \\) and "
                        "not a filename.");
        if (m_iAction >= 1 && m_strPath.Right(1) != "/")
            return fail("If transferring multiple files the target path must be a directory (and end with /) and not "
                        "a filename.");
    }
    if (m_iAction >= 2 && !m_bUseQZGTOOLS && (m_strUser.IsEmpty() || m_strPassword.IsEmpty()))
        return fail("In order to perform the transfer a user and password must be entered.  If using anonymous for "
                    "the ID, enter your email address as the password.");
    return FALSE;
}

void CVantrelTransferCollectionDlg::SavePreferences()
{
    if (m_bTransferMode)
    {
        CVantrelPreferences::SetInt(kPrefAction, m_iAction, TRUE);
        CVantrelPreferences::SetInt(kPrefClearLib, m_bClearRemoteLib, TRUE);
        CVantrelPreferences::SetInt(kPrefCmdPrompt, m_iCmdPrompt, TRUE);
        CVantrelPreferences::SetInt(kPrefPause, m_iPause, TRUE);
        CVantrelPreferences::SetInt(kPrefOpenFiles, m_iOpenFiles, TRUE);
        CVantrelPreferences::SetInt(kPrefExplorer, m_iExplorer, TRUE);
        CVantrelPreferences::SetString(kPrefSystem, m_strTargetSystem, TRUE);
        CVantrelPreferences::SetString(kPrefASP, m_strTargetASP, TRUE);
        CVantrelPreferences::SetString(kPrefFTPServer, m_strFTPServer, TRUE);
        CVantrelPreferences::SetString(PathKey(), m_strPath, TRUE);
        CVantrelPreferences::SetString(kPrefUser, m_strUser, TRUE);
        CVantrelPreferences::SetString(kPrefLib, m_strTargetLib, TRUE);
        CVantrelPreferences::SetString(kPrefAppID, m_strAppID, TRUE);
        if (m_iAction == 1 || m_iAction == 2)
        {
            CVantrelPreferences::SetString("CVantrelTransferCollectionDlg_strRmtFTPServer", m_strFTPServer, TRUE);
            CVantrelPreferences::SetString("CVantrelTransferCollectionDlg_strRmtFTPUser", m_strUser, TRUE);
        }
        CVantrelPreferences::SetConnectionFTPMethod(m_strSystemName, m_iFTPMethod, !m_bHostSource);
    }
    else
        CVantrelPreferences::SetString(m_bHostSource ? kPrefSaveLib : kPrefTarFile, m_strSaveLib, TRUE);
    CVantrelPreferences::SetInt(kPrefQZGTools, m_bUseQZGTOOLS, TRUE);
    CVantrelPreferences::SetString(kPrefRelease, m_strRelease, TRUE);
    CVantrelPreferences::SetString(kPrefCompression, m_strDataCompression, TRUE);
    CVantrelPreferences::SetString(kPrefCase, m_strCaseNumber, TRUE);
    CVantrelPreferences::SetString(kPrefZGType, m_strZGType, TRUE);
    CVantrelPreferences::SetString(kPrefPort, m_strRmtPort, TRUE);
    CVantrelPreferences::SetString(kPrefConn, m_strRmtConn, TRUE);
}

BOOL CVantrelTransferCollectionDlg::Dispatch()
{
    if (!m_bTransferMode)
        return m_bHostSource ? BuildSaveFile() : BuildTarFile();
    if (m_strPlatform == kPellorSystemType)
        return TransferPartitionFiles();
    if (m_bHostSource && m_iAction == 1)
        return FTPCollectionToLib();
    // Files of a partition other than a virtual I/O server only come down to the PC.
    if (!m_bHostSource)
    {
        if (m_iAction == 0)
            return DownloadPartitionFiles();
        SetError("Only the download to the PC is available for files of a partition.", 0, 0, 0, FALSE, FALSE);
        return FALSE;
    }
    return FTPCollectionToRmtPath();
}

void CVantrelTransferCollectionDlg::OnOK()
{
    if (IsBusy())
        return;
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    BOOL done = FALSE;
    {
        CBusyGuard<CVantrelTransferCollectionDlg> busy(this, FALSE);
        UpdateData(TRUE);
        if (m_bTransferMode)
            m_strTargetSystem = GetTargetSystemName();
        m_strPath.Trim();
        m_strUser.Trim();
        m_strPassword.Trim();
        if (m_strPassword.IsEmpty())
            m_strPassword = CVantrelPreferences::GetString("SendToKVDEmail", "support@kvd.example");
        m_strSystemName.MakeUpper();
        if (m_bHostSource)
        {
            m_strSaveLib = Upper(m_strSaveLib);
            m_strTargetASP = Upper(m_strTargetASP);
        }
        else
            m_strSaveLib.Trim();
        m_strSaveFile = Upper(m_strSaveFile);
        if (!m_bTransferMode && !m_bHostSource && m_strSaveLib.GetLength() > 4 &&
            m_strSaveLib.Right(4).CompareNoCase(".TAR") != 0 &&
            SetError("Are you sure you wish to save the selected items to a tar file " + m_strSaveLib +
                         " that does NOT end with .tar?",
                     0, 0, MB_YESNO, TRUE, TRUE) != ID_MESSAGE_BAR_YES)
            return;
        CString message;
        if (FailsChecks(message))
        {
            if (!message.IsEmpty())
                SetError(message, 0, 0, 0, FALSE, FALSE);
            return;
        }
        SavePreferences();
        done = Dispatch();
    }
    if (!done)
        return;
    UpdateData(FALSE);
    CVantrelDlg::OnOK();
}

void CVantrelTransferCollectionDlg::InitResizeLayout(BOOL bFirstPass)
{
    const double rows = m_bTransferMode ? 21 : 16;
    m_grid.m_dRows = rows;
    m_grid.m_dColumns = 10;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    const auto place = [&](int id, double first, double last, double row, double height = 1)
    { PlaceInColumns(*this, id, first, last, r + row, bFirstPass, height); };
    if (!m_bTransferMode)
    {
        place(IDC_TC_SAVELIB_LABEL, 0, 2, 0);
        place(IDC_TC_SAVELIB, 2, 7, 0);
        place(IDC_TC_HEADING, 0, 2, 1);
        place(IDC_TC_SAVEFILE, 2, 7, 1);
        place(IDC_TC_RELEASE_LABEL, 0, 2, 2);
        place(IDC_TC_RELEASE, 2, 5, 2);
        place(IDC_TC_COMPRESSION_LABEL, 0, 2, 3);
        place(IDC_TC_COMPRESSION, 2, 5, 3);
        place(IDC_TC_DATA_LABEL, 0, 10, 4);
        place(IDC_TC_LIST, 0, 10, 5, 10);
        place(IDC_TC_INCLUDE_ALL, 0, 6, 15);
        place(IDOK, 6, 8, 15);
        place(IDCANCEL, 8, 10, 15);
        return;
    }
    constexpr int kActionLabel = 3000;
    place(kActionLabel, 0, 2, 0);
    place(IDC_TC_ACTION, 2, 8, 0);
    place(IDC_TC_SECOND_LABEL, 0, 2, 1);
    place(IDC_TC_SYSTEM, 2, 8, 1);
    place(IDC_TC_FTP_SERVER, 2, 8, 1);
    place(IDC_TC_ADDRESS, 8, 10, 1);
    place(IDC_TC_TARGET_LABEL, 0, 2, 2);
    place(IDC_TC_CASE_LABEL, 0, 2, 2);
    place(IDC_TC_CASE, 2, 8, 2);
    place(IDC_TC_PATH, 2, 8, 2);
    place(IDC_TC_TARGET_LIB, 2, 4.5, 2);
    place(IDC_TC_ASP_LABEL, 4.5, 5.5, 2);
    place(IDC_TC_ASP, 5.5, 8, 2);
    place(IDC_TC_BROWSE, 8, 9, 2);
    place(IDC_TC_SELECT_ASP, 8, 10, 2);
    place(IDC_TC_QZGTOOLS, 0, 3, 3);
    place(IDC_TC_CLEAR_LIB, 3, 6.5, 3);
    place(IDC_TC_CREATE_DIR, 6.5, 8, 3);
    place(IDC_TC_SUPPORT, 8, 10, 3);
    place(IDC_TC_USER_LABEL, 0, 2, 4);
    place(IDC_TC_USER, 2, 5.5, 4);
    place(IDC_TC_CMD_PROMPT, 5.5, 10, 4);
    place(IDC_TC_PASSWORD_LABEL, 0, 2, 5);
    place(IDC_TC_PASSWORD, 2, 5.5, 5);
    place(IDC_TC_OPEN_FILES, 5.5, 8.5, 5);
    place(IDC_TC_PAUSE, 8.5, 10, 5);
    place(IDC_TC_PORT_LABEL, 0, 2, 6);
    place(IDC_TC_PORT_LIST, 2, 3.5, 6);
    place(IDC_TC_SECURITY_LABEL, 3.5, 4.5, 6);
    place(IDC_TC_PORT, 4.5, 6, 6);
    place(IDC_TC_EXPLORER, 6.5, 10, 6);
    place(IDC_TC_DATA_LABEL, 0, 10, 7);
    place(IDC_TC_RELEASE_LABEL, 0, 2, 8);
    place(IDC_TC_RELEASE, 2, 4, 8);
    place(IDC_TC_COMPRESSION_LABEL, 4.5, 6, 8);
    place(IDC_TC_COMPRESSION, 6, 8, 8);
    place(IDC_TC_HEADING, 0, 5, 9);
    place(IDC_TC_INCLUDE_ALL, 5, 10, 9);
    place(IDC_TC_LIST, 0, 10, 10, 9);
    place(IDOK, 6, 8, 20);
    place(IDCANCEL, 8, 10, 20);
}
