#include "AppPropertiesPageGeneral.h"

#include "AppLog.h"
#include "AppPropertiesSheet.h"
#include "AppPropertiesTexts.h"
#include "CDataExchange.h"
#include "CStatic.h"
#include "ComponentTypes.h"
#include "CoreMessages.h"
#include "DocumentOpener.h"
#include "ErrorTexts.h"
#include "HostApiWrappers.h"
#include "HostInfoQueries.h"
#include "HostListAPI.h"
#include "HostNames.h"
#include "LiveWorkLinks.h"
#include "NumberText.h"
#include "PartitionTexts.h"
#include "ProgramRunner.h"
#include "StoredProcedureMgrLink.h"
#include "VantrelComponentDoc.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "VantrelReg.h"
#include "Workstation.h"
#include "ZebrunHelper.h"

#include <QtCore/QStandardPaths>

#include <memory>
#include <vector>

IMPLEMENT_DYNAMIC(CAppPropertiesPageGeneral, CAppPropertyPage)

BEGIN_MESSAGE_MAP(CAppPropertiesPageGeneral, CAppPropertyPage)
ON_BN_CLICKED(CAppPropertiesPageGeneral::kSystemInformation, OnSystemInformation)
ON_BN_CLICKED(CAppPropertiesPageGeneral::kDeleteHistory, OnDeleteInstallHistory)
ON_BN_CLICKED(CAppPropertiesPageGeneral::kReportProblem, OnReportProblem)
ON_BN_CLICKED(CAppPropertiesPageGeneral::kOpenTemp, OnOpenTempFolder)
ON_BN_CLICKED(CAppPropertiesPageGeneral::kOpenAppData, OnOpenAppDataFolder)
END_MESSAGE_MAP()

namespace
{
constexpr UINT kGeneralExeDateString = 5455;
constexpr UINT kGeneralHeadingString = 5710;
constexpr UINT kGeneralSmallPicture = 5941;
constexpr UINT kGeneralLargePicture = 403;
constexpr int kGeneralSmallPictureMin = 184;
constexpr int kGeneralSmallPictureMax = 450;
constexpr int kGeneralPartitionNameLength = 8;
constexpr int kGeneralPtfOffset = 440;
constexpr int kGeneralPtfLength = 10;
constexpr int kGeneralHistoryDeletions = 5;
constexpr int kGeneralHardwareCategory = 4;
constexpr const char* kGeneralHalvos = "Halvos";
constexpr const char* kGeneralCRLF = "\r\n";
// The system-information programs tried in this order when the setting names none.
constexpr const char* kGeneralSystemInfoPrograms[] = {"hardinfo", "hardinfo2", "gnome-system-monitor", "kinfocenter"};

CString GeneralResourceText(UINT id, const CString& value)
{
    CString format;
    if (!format.LoadString(id))
        return value;
    return CString::Formatted(format, value);
}

} // namespace

CAppPropertiesPageGeneral::CAppPropertiesPageGeneral(const CString& system, int componentType,
                                                     const CString& systemType)
    : CAppPropertyPage(nullptr, kTemplate, system, "CAppPropertiesPageGeneral", systemType),
      m_iComponentType(componentType)
{
}

CAppPropertiesPageGeneral::~CAppPropertiesPageGeneral() = default;

void CAppPropertiesPageGeneral::DoDataExchange(CDataExchange* pDX)
{
    CAppPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, static_cast<int>(kHeading), m_strHeading);
    DDX_Text(pDX, static_cast<int>(kClientText), m_strClientInfo);
    DDX_Text(pDX, static_cast<int>(kServerText), m_strServerInfo);
}

void CAppPropertiesPageGeneral::InitResizeLayout(BOOL bFirstPass)
{
    CAppPropertyPage::InitResizeLayout(bFirstPass);
    const double row = m_dCurrentRow;
    const double fraction = m_grid.m_dRowFraction;
    const double top = (row + 1) * fraction;
    const bool server = !m_strSystemName.IsEmpty();
    const double middle = server ? top + (1 - top) * 0.55 : 1;
    if (GetDlgItem(static_cast<int>(kHeading)))
        PlaceControl(kHeading, 0, row * fraction, 0.8, top, bFirstPass, row);
    if (GetDlgItem(static_cast<int>(kClientText)))
        PlaceControl(kClientText, 0, top, 0.8, middle, bFirstPass, row + 1);
    UINT button = kCopy;
    for (UINT id : {kCopy, kSystemInformation, kDeleteHistory, kReportProblem, kOpenTemp, kOpenAppData})
        if (GetDlgItem(static_cast<int>(id)))
        {
            const double at = top + (id - button) * fraction;
            PlaceControl(id, 0.81, at, 1, at + fraction, bFirstPass, row + 1);
        }
    if (server && GetDlgItem(static_cast<int>(kServerText)))
        PlaceControl(kServerText, 0, middle, 1, 1, bFirstPass, row + 2);
    m_dCurrentRow = row + 3;
}

BOOL CAppPropertiesPageGeneral::DoInit()
{
    const CString mail = CVantrelPreferences::GetString("SupportMailAddress", CString());
    AddToolTip(kCopy, "Copies the information on this screen to the clipboard in text format.", 0);
    AddToolTip(kSystemInformation,
               "This will launch the Windows System Information process. (msinfo32.exe)  In rare instances you may be "
               "asked to provide information from this screen when debugging a problem.",
               0);
    AddToolTip(kDeleteHistory,
               "This option will clear the Vantrel GUI installation history shown on this screen from the Windows "
               "registry.",
               0);
    AddToolTip(kReportProblem, "Use this to send an email to KVD (" + mail + ") in order to report a problem.", 0);
    if (auto* picture = dynamic_cast<CStatic*>(GetDlgItem(static_cast<int>(kPicture))))
    {
        CRect rect;
        picture->GetWindowRect(&rect);
        const int width = rect.Width();
        const UINT id = width >= kGeneralSmallPictureMin && width <= kGeneralSmallPictureMax ? kGeneralSmallPicture
                                                                                             : kGeneralLargePicture;
        if (m_picture.LoadBitmap(id))
            picture->SetBitmap(static_cast<HBITMAP>(m_picture));
    }
    m_strHeading = GeneralResourceText(kGeneralHeadingString, GetComponentName(m_iComponentType));
    m_strClientInfo = BuildClientText();
    m_strServerInfo = m_strSystemType == kGeneralHalvos ? BuildHalvosServerText() : BuildPartitionServerText();
    if (m_strSystemName.IsEmpty())
    {
        for (UINT id : {kServerText, kServerLabel})
            if (CWnd* control = GetDlgItem(static_cast<int>(id)))
                control->ShowWindow(SW_HIDE);
    }
    UpdateData(FALSE);
    return TRUE;
}

CString CAppPropertiesPageGeneral::BuildClientText()
{
    const HKEY root = HKEY_CURRENT_USER;
    const CString key = CVantrelPreferences::ProductKeyPath();
    const CString exeDate = CVantrelPreferences::GetString("ExeDate", CString(), root, key);
    const CString clientAccess = CVantrelPreferences::GetString("CAInfo", CString(), root, key);
    const CString exePath = CVantrelPreferences::GetString("ExePath", CString(), root, key);
    const CString clientAccessLine =
        IsNewClientAccessInstalled() ? "FRK Win App Pkg version: " + clientAccess : clientAccess;
    CString handler;
    CVantrelReg::ReadString(HKEY_CLASSES_ROOT, "vantrel\\shell\\open\\command", CString(), handler);
    CString text;
    text += "Client " + GetClientBuild() + kGeneralCRLF;
    text += GeneralResourceText(kGeneralExeDateString, exeDate) + kGeneralCRLF;
    text += clientAccessLine + kGeneralCRLF;
    text += ".NET version: " + GetDotNet4Version() + kGeneralCRLF;
    text += JavaVersionLine(GetLocalJavaVersion()) + kGeneralCRLF;
    text += CString("Vantrel.exe location: ") + kGeneralCRLF + exePath + kGeneralCRLF;
    text += CString("Vantrel temp directory: ") + kGeneralCRLF + GetTempDir() + kGeneralCRLF;
    text += CString("Vantrel application data directory: ") + kGeneralCRLF + GetAppDataDir() + kGeneralCRLF;
    text +=
        CString("User-defined reports DB: ") + kGeneralCRLF + CVantrelPreferences::GetLocalReportsDB() + kGeneralCRLF;
    text += CString("Vantrel:// URL executable path: ") + kGeneralCRLF + handler + kGeneralCRLF + kGeneralCRLF;
    text += CString("Vantrel GUI install history : ") + kGeneralCRLF + ReadInstallHistory();
    return text;
}

CString CAppPropertiesPageGeneral::ReadInstallHistory()
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, kInstallKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return CString();
    std::vector<InstallRecord> records;
    for (DWORD index = 0;; ++index)
    {
        char name[256] = {};
        DWORD length = sizeof(name);
        if (RegEnumKeyExA(key, index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        InstallRecord record;
        record.m_strKey = CString(name, static_cast<int>(length));
        const CString path = CString(kInstallKey) + "\\" + record.m_strKey;
        CVantrelReg::ReadString(HKEY_CLASSES_ROOT, path, "DisplayVersion", record.m_strVersion);
        CVantrelReg::ReadString(HKEY_CLASSES_ROOT, path, "InstallLocation", record.m_strLocation);
        CVantrelReg::ReadString(HKEY_CLASSES_ROOT, path, "InstallStatus", record.m_strStatus);
        records.push_back(record);
    }
    RegCloseKey(key);
    return InstallHistoryText(records);
}

CString CAppPropertiesPageGeneral::BuildPartitionServerText()
{
    if (m_iComponentType != 10 && m_iComponentType != 3)
        return CString();
    const std::unique_ptr<CZebrunHelper> helper = CreateZebrunHelper(GetSafeHwnd(), m_strSystemName);
    if (!helper)
        return CString();
    if (m_iComponentType == 10)
    {
        const CString level = helper->GetPellorLevel();
        const CString build = helper->GetBuildNumber();
        return PellorServerText(m_strSystemName, build, helper->GetBuildTimestamp(), level);
    }
    const std::vector<CString> commands = ConsoleVersionCommands();
    const CString folder = GetTempDir();
    CString input;
    CString output = folder + "/PropertiesGeneral.txt";
    if (!helper->RunSSHCommands(commands, input, output, TRUE, FALSE, 0))
        return CString();
    helper->SplitCommandOutput(commands, output, folder, FALSE);
    const auto outputOf = [&](const CString& command)
    { return ReadFileIntoString(CZebrunHelper::CommandOutputFile(folder, command), true); };
    return ConsoleServerText(outputOf(commands[0]), outputOf(commands[1]), outputOf(commands[2]));
}

void CAppPropertiesPageGeneral::LoadServerBuildInfo()
{
    CVantrelComponentDoc doc;
    ComponentDocInit init;
    init.m_iComponentType = static_cast<UINT>(m_iComponentType);
    init.m_strSystemName = m_strSystemName;
    init.m_strSystemType = m_iComponentType == 10 ? "Pellor" : m_iComponentType == 3 ? "Tovk" : kGeneralHalvos;
    doc.Initialize(init);
    if (const ServerLevelRecord* level = doc.GetServerVRM(FALSE))
    {
        if (!level->m_strBuild.IsEmpty())
            m_strServerBuild = level->m_strBuild;
        if (!level->m_strBuildStamp.IsEmpty())
            m_strServerBuildDate = level->m_strBuildStamp;
    }
}

CString CAppPropertiesPageGeneral::PartitionName(CVantrelRPC* session)
{
    if (m_strSystemName.Find('.') < 0 || !CVantrelRPC::IsValid(session))
        return m_strSystemName;
    // A call that failed on a connection just made again is made once more.
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        session->m_bReconnected = FALSE;
        if (session->InitProgramCall("GETSYSNAME", "QZKMGUI", 1, CString()))
        {
            session->AddParm(CVantrelRPC::kParmText, kGeneralPartitionNameLength, 0, CString(), FALSE);
            const BOOL called = session->CallProgram();
            const CString name = called ? CString(session->GetParm(0, TRUE)).Trim() : CString();
            session->FreeParms();
            if (called)
                return name;
        }
        if (!session->m_bReconnected)
            break;
    }
    return m_strSystemName;
}

CString CAppPropertiesPageGeneral::TypeModel(CVantrelRPC* session)
{
    CString typeModel = CVantrelPreferences::GetConnectionString(m_strSystemName, "TypeModel", TRUE);
    if (!typeModel.IsEmpty() || !CVantrelRPC::IsValid(session))
        return typeModel;
    CHostListAPI api(m_strSystemName, this);
    if (const auto resources = api.ListHardwareResources())
        for (const CHardwareResource& resource : *resources)
            if (resource.m_iCategory == kGeneralHardwareCategory && CString(resource.m_strName).Trim() == "CEC01")
            {
                typeModel = CString(resource.m_strTypeNumber).Trim() + "-" + CString(resource.m_strModel).Trim();
                CVantrelPreferences::SetConnectionString(m_strSystemName, "TypeModel", typeModel, TRUE);
                break;
            }
    return typeModel;
}

CString CAppPropertiesPageGeneral::BuildHalvosServerText()
{
    if (m_strSystemName.IsEmpty())
        return CString();
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(m_strSystemName, this, error, 0);
    if (!CVantrelRPC::IsValid(session))
        session = nullptr;
    LoadServerBuildInfo();
    CString text = "LPAR name: " + PartitionName(session) + kGeneralCRLF;
    text += "Halvos: " + ReleaseLevelText(session ? GetServerVRM(session) : CString()) + kGeneralCRLF;
    const CString typeModel = TypeModel(session);
    CString group = CVantrelPreferences::GetConnectionString(m_strSystemName, "PGroup", TRUE);
    if (group.IsEmpty() && session)
        group = GetProcessorGroup(session);
    if (!typeModel.IsEmpty())
        text += "Type-model: " + typeModel + kGeneralCRLF;
    if (!group.IsEmpty())
        text += "Processor group: " + group + kGeneralCRLF;
    text += "Build: " + m_strServerBuild + kGeneralCRLF;
    text += "Build date: " + m_strServerBuildDate + kGeneralCRLF + kGeneralCRLF;
    auto* sheet = dynamic_cast<CAppPropertiesSheet*>(GetPropertySheet());
    if (sheet && !sheet->IsServerConfigProgramFound())
    {
        text += EnginePtfHeading(m_iComponentType);
        CVantrelRPC* own = GetRPCConnection(m_strSystemName);
        for (const EngineObject& object : EngineObjects(m_iComponentType))
        {
            CString ptf = "UNKNOWN";
            BYTE* view = nullptr;
            BYTE* raw = nullptr;
            if (CVantrelRPC::IsValid(own) &&
                RetrieveObjectDescription_QUSROBJD(own, PadOrTruncate(object.m_name, 10) + PadOrTruncate("QSYS", 10),
                                                   object.m_type, "OBJD0300", &view, &raw, TRUE) &&
                view)
                ptf = CString(reinterpret_cast<const char*>(view) + kGeneralPtfOffset, kGeneralPtfLength).TrimRight();
            text += EnginePtfLine(object.m_name, object.m_type, ptf);
        }
    }
    StoredProcedureMgrRequest request;
    request.owner = this;
    request.system = m_strSystemName;
    request.componentType = m_iComponentType;
    if (const auto manager = CreateStoredProcedureMgr(request))
        text += manager->GetVersionsReport();
    return text;
}

void CAppPropertiesPageGeneral::AppendReportText(CString& text) const
{
    CString client = m_strClientInfo;
    CString server = m_strServerInfo;
    client.Replace("\r\n", "<BR>");
    server.Replace("\r\n", "<BR>");
    text += client + server;
}

void CAppPropertiesPageGeneral::OnSystemInformation()
{
    ResetMessageBar();
    CString program = CVantrelPreferences::GetString("SystemInfoProgram", CString());
    if (program.IsEmpty())
    {
        program = kGeneralSystemInfoPrograms[0];
        for (const char* candidate : kGeneralSystemInfoPrograms)
            if (!QStandardPaths::findExecutable(QString::fromUtf8(candidate)).isEmpty())
            {
                program = candidate;
                break;
            }
    }
    DWORD exitCode = 0;
    if (!RunProcess(program, {}, CString(), SW_SHOWNORMAL, &exitCode))
        SetError(program + ": " + GetLastErrorText(), 0, 0, 0, FALSE, FALSE);
}

void CAppPropertiesPageGeneral::OnDeleteInstallHistory()
{
    ResetMessageBar();
    if (ShowMessageBox(GetSafeHwnd(), "The Vantrel GUI installation history will be removed.  Continue?", MB_YESNO,
                       "Delete install history?", 0, 0, TRUE) == ID_MESSAGE_BAR_NO)
        return;
    for (int i = 0; i < kGeneralHistoryDeletions; ++i)
        RegDeleteTreeA(HKEY_CLASSES_ROOT, kInstallKey);
}

void CAppPropertiesPageGeneral::OnReportProblem()
{
    ResetMessageBar();
    const CString to = CVantrelPreferences::GetString("SupportMailAddress", CString());
    const CString copy = CVantrelPreferences::GetString("SupportMailCopy", CString());
    if (to.IsEmpty())
    {
        SetError("No support mail address is set (SupportMailAddress).", 0, 0, 0, FALSE, FALSE);
        return;
    }
    UpdateData(TRUE);
    OpenURLOrFile(this, ProblemReportLink(to, copy, m_strClientInfo, m_strServerInfo));
}

void CAppPropertiesPageGeneral::OnOpenTempFolder()
{
    OpenFolderInExplorer(GetSafeHwnd(), GetTempDir());
}

void CAppPropertiesPageGeneral::OnOpenAppDataFolder()
{
    OpenFolderInExplorer(GetSafeHwnd(), GetAppDataDir());
}
