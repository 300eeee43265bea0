#include "AppPropertiesPageServerConfig.h"

#include "AppLog.h"
#include "AppPropertiesTexts.h"
#include "AppPropertySheet.h"
#include "AppWndLink.h"
#include "CDataExchange.h"
#include "ComponentTypes.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "JobHelpers.h"
#include "MainFrameLink.h"
#include "NumberText.h"
#include "ObjectSheetOpener.h"
#include "ServerLibraryValues.h"
#include "TextHelpers.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"

#include <vector>

IMPLEMENT_DYNAMIC(CAppPropertiesPageServerConfig, CAppPropertyPage)

BEGIN_MESSAGE_MAP(CAppPropertiesPageServerConfig, CAppPropertyPage)
ON_BN_CLICKED(CAppPropertiesPageServerConfig::kJobQueueProperties, OnJobQProperties)
ON_BN_CLICKED(CAppPropertiesPageServerConfig::kSubsystemProperties, OnSbsProperties)
END_MESSAGE_MAP()

namespace
{
constexpr int kConfigPriorityOffset = 28;
constexpr int kConfigNameField = 10;
constexpr int kConfigObjectListLength = 220;
constexpr int kConfigAnswerLength = 200;
constexpr const char* kConfigCollectClass = "RUZEDUD";
constexpr const char* kConfigAnalyzeClass = "QZKMLOWBCH";
constexpr const char* kConfigNoConnection = "No connection";

bool ConfigReportsHostPrograms(int componentType)
{
    return componentType == 0 || componentType == 1 || componentType == 5 || componentType == 7 || componentType == 9;
}

// The class's run priority as decimal text; the fallback when the host cannot say.
CString ConfigClassPriority(CVantrelRPC* session, const CString& library, const CString& name, const CString& fallback)
{
    BYTE* text = nullptr;
    BYTE* raw = nullptr;
    if (!RetrieveClassInformation_QWCRCLSI(
            session, PadOrTruncate(name, kConfigNameField) + PadOrTruncate(library, kConfigNameField), &text, &raw) ||
        !raw)
        return fallback;
    return ReadBinary4AsText(raw, kConfigPriorityOffset);
}

// The priority as the page validates it: the leading digits, 0 when none.
int ConfigPriorityNumber(const CString& text)
{
    return TextToInt(text);
}
} // namespace

CAppPropertiesPageServerConfig::CAppPropertiesPageServerConfig(const CString& system, int componentType)
    : CAppPropertyPage(nullptr, kTemplate, system, "CAppPropertiesPageServerConfig", "Halvos"),
      m_iComponentType(componentType)
{
    m_bCreateCancel = TRUE;
}

CAppPropertiesPageServerConfig::~CAppPropertiesPageServerConfig() = default;

BOOL CAppPropertiesPageServerConfig::OnInitDialog()
{
    if (!m_list.GetSafeHwnd())
        m_list.SubclassDlgItem(kPtfList, this);
    return CAppPropertyPage::OnInitDialog();
}

void CAppPropertiesPageServerConfig::DoDataExchange(CDataExchange* pDX)
{
    CAppPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, static_cast<int>(kSubsystem), m_strSubsystem);
    DDX_Text(pDX, static_cast<int>(kJobQueue), m_strJobQueue);
    DDX_Text(pDX, static_cast<int>(kSubsystemStatus), m_strSubsystemStatus);
    DDX_Text(pDX, static_cast<int>(kMissingPtfs), m_strMissingPTFs);
    DDX_Text(pDX, static_cast<int>(kCollectPriority), m_strCollectPriority);
    DDX_Text(pDX, static_cast<int>(kAnalyzePriority), m_strAnalyzePriority);
}

void CAppPropertiesPageServerConfig::InitResizeLayout(BOOL bFirstPass)
{
    CAppPropertyPage::InitResizeLayout(bFirstPass);
    double row = m_dCurrentRow;
    const double fraction = m_grid.m_dRowFraction;
    auto place = [&](UINT id, double left, double right, double rows = 1)
    {
        if (GetDlgItem(static_cast<int>(id)))
            PlaceControl(id, left, row * fraction, right, (row + rows) * fraction, bFirstPass, row);
    };
    place(kSubsystemLabel, 0, 0.2);
    place(kSubsystem, 0.21, 0.5);
    place(kSubsystemProperties, 0.51, 0.7);
    place(kSubsystemStatus, 0.71, 1);
    row += 1;
    place(kJobQueueLabel, 0, 0.2);
    place(kJobQueue, 0.21, 0.5);
    place(kJobQueueProperties, 0.51, 0.7);
    row += 1;
    place(kMissingPtfs, 0, 1, 2);
    row += 2;
    place(2518, 0, 0.3);
    place(kCollectPriority, 0.31, 0.45);
    place(2519, 0.46, 1);
    row += 1;
    place(2522, 0, 0.3);
    place(kAnalyzePriority, 0.31, 0.45);
    place(2521, 0.46, 1);
    row += 1;
    place(1770, 0, 1);
    row += 1;
    place(kPtfLabel, 0, 1);
    row += 1;
    if (GetDlgItem(static_cast<int>(kPtfList)))
        PlaceControl(kPtfList, 0, row * fraction, 1, 1, bFirstPass, row, &m_list);
    m_dCurrentRow = row + 1;
}

void CAppPropertiesPageServerConfig::Hide(UINT id)
{
    if (CWnd* control = GetDlgItem(static_cast<int>(id)))
        control->ShowWindow(SW_HIDE);
}

BOOL CAppPropertiesPageServerConfig::DoInit()
{
    CVantrelRPC* session = GetRPCConnection(m_strSystemName);
    const CString subsystemTip = "The subsystem used when running Vantrel batch jobs.  Modify data area "
                                 "QZKMGUI/QZKMJOBQ reinstall the server builds and configure advanced options.";
    const CString queueTip = "The job queue used when running Vantrel batch jobs.  Modify data area QZKMGUI/QZKMJOBQ "
                             "reinstall the server builds and configure advanced options.";
    AddToolTip(kSubsystemLabel, subsystemTip, 0);
    AddToolTip(kSubsystem, subsystemTip, kSubsystemLabel);
    AddToolTip(kJobQueueLabel, queueTip, 0);
    AddToolTip(kJobQueue, queueTip, kJobQueueLabel);
    AddToolTip(2518, "The job priority for jobs that collect data.", 0);
    AddToolTip(kCollectPriority, "The job priority for jobs that collect data.", 2518);
    AddToolTip(2519, "The job priority for jobs that collect data.", 0);
    AddToolTip(2522, "The job priority for jobs that analyze data.", 0);
    AddToolTip(kAnalyzePriority, "The job priority for jobs that analyze data.", 2522);
    AddToolTip(2521, "The job priority for jobs that analyze data.", 0);
    if (!CVantrelRPC::IsValid(session))
        SetError(kConfigNoConnection, 0, 0, 0, FALSE, FALSE);
    else
    {
        LoadFromHost(session);
        if (GetAppWnd() && ConfigReportsHostPrograms(m_iComponentType))
            LoadFromServerProgram(session);
        else
        {
            Hide(kPtfLabel);
            Hide(kPtfList);
        }
    }
    if (CWnd* edit = GetDlgItem(static_cast<int>(kCollectPriority)))
        edit->SetFocus();
    UpdateData(FALSE);
    return TRUE;
}

void CAppPropertiesPageServerConfig::LoadFromHost(CVantrelRPC* session)
{
    m_strCollectPriority = ConfigClassPriority(session, m_strServerLib, kConfigCollectClass, m_strCollectPriority);
    m_strAnalyzePriority = ConfigClassPriority(session, m_strServerLib, kConfigAnalyzeClass, m_strAnalyzePriority);
    std::vector<CString> words;
    bool fromArea = false;
    if (ReadJobQueueDataArea(m_strSystemName, this, &words, &fromArea) && words.size() == 4)
    {
        m_strSubsystemLib = words[0];
        m_strSubsystemName = words[1];
        m_strJobQueueLib = words[2];
        m_strJobQueueName = words[3];
        m_strSubsystem = m_strSubsystemLib + "/" + m_strSubsystemName;
        m_strJobQueue = m_strJobQueueLib + "/" + m_strJobQueueName;
    }
    if (!CheckObject_CHKOBJ(session, m_strJobQueueLib, m_strJobQueueName, "*JOBQ", CString(), FALSE))
        Hide(kJobQueueProperties);
    if (!CheckObject_CHKOBJ(session, m_strSubsystemLib, m_strSubsystemName, "*SBSD", CString(), FALSE))
    {
        Hide(kSubsystemProperties);
        m_strSubsystemStatus = "NOT FOUND!";
    }
    else
        m_strSubsystemStatus =
            StartSubsystemIfInactive(session, m_strSubsystemName, m_strSubsystemLib) ? "Active" : "Not Active";
}

void CAppPropertiesPageServerConfig::LoadFromServerProgram(CVantrelRPC* session)
{
    CString missing;
    if (CVantrelAppWndLink* app = GetAppWnd(); app &&
                                               app->CheckPTFs(session, m_iComponentType, &missing, TRUE, CString()) &&
                                               !missing.IsEmpty() && missing != "ERROR")
        m_strMissingPTFs = GetComponentName(m_iComponentType) + " required PTFs NOT detected:  " + missing;
    if (m_list.GetSafeHwnd() && !m_bListReady)
    {
        m_list.Init(this);
        m_list.SetSystem(m_strSystemName);
        for (const char* heading : {"Program", "Library", "Type", "PTF", "APAR"})
            m_list.AddColumn(heading, LVCFMT_LEFT);
        m_bListReady = TRUE;
    }
    const CString objects = ServerConfigObjectList(m_iComponentType);
    if (!session->InitProgramCall("GETSRVCFG", m_strServerLib, 5, CString()))
        return;
    session->AddParm(CVantrelRPC::kParmText, kConfigNameField, 0, "QSYS", FALSE);
    session->AddParm(CVantrelRPC::kParmText, kConfigObjectListLength, 1, objects, FALSE);
    for (int index = 2; index <= 4; ++index)
        session->AddParm(CVantrelRPC::kParmText, kConfigAnswerLength, index, CString(), FALSE);
    if (!session->CallProgram())
    {
        session->FreeParms();
        return;
    }
    const ServerConfigAnswer answer = ParseServerConfigAnswer(objects, session->GetParm(2, TRUE),
                                                              session->GetParm(3, TRUE), session->GetParm(4, TRUE));
    session->FreeParms();
    if (!answer.IsComplete())
        return;
    const std::vector<CString>& token = answer.m_vecConfig;
    m_strCollectPriority = StripLeadingZeros(token[0]);
    m_strAnalyzePriority = StripLeadingZeros(token[1]);
    m_strSubsystemLib = token[2];
    m_strSubsystemName = token[3];
    m_strJobQueueLib = token[4];
    m_strJobQueueName = token[5];
    m_strSubsystem = m_strSubsystemLib + "/" + m_strSubsystemName;
    m_strJobQueue = m_strJobQueueLib + "/" + m_strJobQueueName;
    if (token[7] != "1")
        Hide(kJobQueueProperties);
    if (token[6] != "1")
    {
        Hide(kSubsystemProperties);
        m_strSubsystemStatus = "NOT FOUND!";
    }
    else
        m_strSubsystemStatus = token[8] == "1" ? "Active" : "Not Active";
    std::vector<ListCtrlRow> rows;
    for (const ServerPtfRow& row : answer.m_vecRows)
    {
        ListCtrlRow line;
        line.texts = {row.m_strProgram, row.m_strLibrary, row.m_strType, row.m_strPtf, row.m_strApar};
        rows.push_back(std::move(line));
    }
    if (m_list.GetSafeHwnd())
    {
        m_list.DeleteAllItems();
        m_list.InsertItems(0, std::move(rows));
        m_list.EndFill(TRUE);
    }
}

BOOL CAppPropertiesPageServerConfig::SaveChanges()
{
    if (!m_bInitDone)
        return TRUE;
    CAppPropertySheet* sheet = GetPropertySheet();
    if (!sheet || !sheet->GetSafeHwnd())
    {
        VANTREL_LOG("pSheet is NULL", LOG_ERROR, "CAppPropertiesPageServerConfig::SaveChanges");
        return FALSE;
    }
    UpdateData(TRUE);
    struct Check
    {
        const CString& value;
        const char* message;
        UINT control;
    };
    for (const Check& check :
         {Check{m_strCollectPriority, "The collection priority must be between 1 and 99.", kCollectPriority},
          Check{m_strAnalyzePriority, "The analysis priority must be between 1 and 99.", kAnalyzePriority}})
    {
        const int value = ConfigPriorityNumber(check.value);
        if (value < 1 || value > 99)
        {
            sheet->SetActivePage(this);
            ShowMessageBox(GetSafeHwnd(), check.message, MB_OK | MB_ICONWARNING, CString(), 0,
                           static_cast<int>(check.control), FALSE);
            return FALSE;
        }
    }
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(m_strSystemName, this, error, 0);
    if (!CVantrelRPC::IsValid(session))
    {
        ShowMessageBox(GetSafeHwnd(), kConfigNoConnection, MB_OK, CString(), 0, 0, FALSE);
        return FALSE;
    }
    // Both classes take the page's priorities: the collection class and the analysis class.
    for (const auto& [name, priority] : {std::pair<const char*, CString>{kConfigCollectClass, m_strCollectPriority},
                                         std::pair<const char*, CString>{kConfigAnalyzeClass, m_strAnalyzePriority}})
    {
        const CString command = "QSYS/CHGCLS CLS(" + m_strServerLib + "/" + name + ") RUNPTY(" +
                                IntToString(ConfigPriorityNumber(priority)) + ")";
        if (session->RunCommand(m_strSystemName, command) != 0)
        {
            session->DisplayHostError("Unable to change run priority", FALSE);
            break;
        }
    }
    return TRUE;
}

void CAppPropertiesPageServerConfig::OpenObjectSheet(const CString& library, const CString& name, const CString& type,
                                                     const char* method)
{
    ResetMessageBar();
    VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, method);
    OpenObjectPropertiesSheet(this, GetMainFrame(), &m_mapSheets, m_strSystemName, library, name, type);
}

void CAppPropertiesPageServerConfig::OnJobQProperties()
{
    OpenObjectSheet(m_strJobQueueLib, m_strJobQueueName, "*JOBQ", "CAppPropertiesPageServerConfig::OnJobQProperties");
}

void CAppPropertiesPageServerConfig::OnSbsProperties()
{
    OpenObjectSheet(m_strSubsystemLib, m_strSubsystemName, "*SBSD", "CAppPropertiesPageServerConfig::OnSbsProperties");
}
