#include "VantrelCSConfigDlg.h"

#include "AppLog.h"
#include "BusyGuard.h"
#include "CButton.h"
#include "CComboBox.h"
#include "CDataExchange.h"
#include "CDateTimeCtrl.h"
#include "CEdit.h"
#include "CSConfigIds.h"
#include "CollectionAttributes.h"
#include "FieldTips.h"
#include "GridPlacement.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "HostReceivers.h"
#include "HostTimestamps.h"
#include "NumberText.h"
#include "TextHelpers.h"
#include "TreeLinks.h"

#include <iterator>

IMPLEMENT_DYNAMIC(CVantrelCSConfigDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CVantrelCSConfigDlg, CVantrelDlg)
ON_CBN_SELCHANGE(IDC_CSCFG_PROFILE, UpdateControls)
ON_BN_CLICKED(IDC_CSCFG_KEEP_OBJECTS, UpdateControls)
ON_BN_CLICKED(IDC_CSCFG_KEEP_FILES, UpdateControls)
ON_BN_CLICKED(IDC_CSCFG_MORE_OFTEN, UpdateControls)
ON_BN_CLICKED(IDC_CSCFG_SYSTEM_MONITOR, OnConfigureSysMon)
END_MESSAGE_MAP()

namespace
{
const char* const kProfiles[] = {"*MINIMUM", "*STANDARD", "*STANDARDP", "*ENHCPCPLN", "*CUSTOM", "*NONE"};
const char* const kProfileTexts[] = {
    "The minimum set of categories required to support performance reporting functions.",
    "All categories that are typically used for performance reporting except for communications protocol related "
    "data.",
    "All categories that are typically used for performance reporting.",
    "All categories that are typically used for performance reporting plus PEX processor efficiency data.",
    "Customized by the user.  This option must be defined using the Configure Collection Services task within "
    "Halvos Navigator.",
    "No collection is active."};
const int kIntervals[] = {15, 30, 60, 300, 900, 1800, 3600, 0};
const char* const kIntervalTexts[] = {"15 seconds", "30 seconds", "1 minute", "5 minutes",
                                      "15 minutes", "30 minutes", "1 hour",   "None"};
constexpr int kDefaultInterval = 4;

// Three of the texts carry the typographic quotation marks of code page 1252.
const FieldTip kTips[] = {
    {IDC_CSCFG_CURRENT_LIBRARY, IDC_CSCFG_CURRENT_LIBRARY_LABEL,
     "The library where data is currently being collected (if active).  Cannot be changed."},
    {IDC_CSCFG_NEXT_LIBRARY, IDC_CSCFG_NEXT_LIBRARY_LABEL,
     "The library where Collection Services data will reside when it is next restarted."},
    {IDC_CSCFG_PROFILE, IDC_CSCFG_PROFILE_LABEL, "These are data collection categories for Collection Services."},
    {IDC_CSCFG_INTERVAL, IDC_CSCFG_INTERVAL_LABEL,
     "This indicates the duration of each interval captured by Collection Services."},
    {IDC_CSCFG_CREATE_FILES, IDC_CSCFG_CREATE_FILES,
     "If checked the DB files (named QAPM*) will be created along with the *MGTCOL object."},
    {IDC_CSCFG_MORE_OFTEN, IDC_CSCFG_MORE_OFTEN,
     "If checked, then certain data categories will collect more frequently than those indicated in the "
     "\u2018Data to collect\u2019 setting."},
    {IDC_CSCFG_SYSTEM_MONITOR, IDC_CSCFG_SYSTEM_MONITOR,
     "This allows configuration of the System monitoring settings."},
    {IDC_CSCFG_GRAPH_HISTORY, IDC_CSCFG_GRAPH_HISTORY, "If checked, the graph history data files will be collected."},
    {IDC_CSCFG_SUMMARY_FILES, IDC_CSCFG_SUMMARY_FILES,
     "If checked, the summary data files will be created after the next cycle."},
    {IDC_CSCFG_CYCLE_TIME, IDC_CSCFG_CYCLE_TIME_LABEL,
     "Indicates the time of day when a new collection will start each day."},
    {IDC_CSCFG_CYCLE_EVERY, IDC_CSCFG_CYCLE_EVERY_LABEL,
     "The number of hours between cycles (a new collection starts.)"},
    {IDC_CSCFG_KEEP_OBJECTS, IDC_CSCFG_KEEP_OBJECTS,
     "Check this box if you don\u2019t want the system to delete the *MGTCOL objects."},
    {IDC_CSCFG_OBJECT_HOURS, IDC_CSCFG_OBJECT_HOURS_LABEL, "The number of hours *MGTCOL objects will be retained."},
    {IDC_CSCFG_KEEP_FILES, IDC_CSCFG_KEEP_FILES,
     "Check the box if you don\u2019t want the system to automatically delete your DB files."},
    {IDC_CSCFG_FILE_DAYS, IDC_CSCFG_FILE_DAYS_LABEL, "The number of days the DB files will be retained."},
};

CString Decimal(int value)
{
    return CString::Formatted("%d", value);
}

int IndexOf(const CString& profile)
{
    for (int i = 0; i < static_cast<int>(std::size(kProfiles)); ++i)
        if (profile == kProfiles[i])
            return i;
    return 0;
}
} // namespace

CVantrelCSConfigDlg::CVantrelCSConfigDlg(const CString& system, CWnd* parent)
    : CVantrelDlg(IDD_CS_CONFIG, system, parent)
{
}

void CVantrelCSConfigDlg::Install()
{
    CollectorConfigDialogLink().Set(
        [](CWnd* parent, const CString& system)
        {
            CVantrelCSConfigDlg dialog(system, parent);
            dialog.DoModal();
        });
}

void CVantrelCSConfigDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    DDX_Text(dx, static_cast<int>(IDC_CSCFG_STATUS), m_strStatus);
    DDX_Text(dx, static_cast<int>(IDC_CSCFG_CURRENT_LIBRARY), m_strCurrentLibrary);
    DDX_Text(dx, static_cast<int>(IDC_CSCFG_NEXT_LIBRARY), m_strNextLibrary);
    DDX_CBIndex(dx, static_cast<int>(IDC_CSCFG_PROFILE), m_iProfile);
    DDX_Text(dx, static_cast<int>(IDC_CSCFG_PROFILE_TEXT), m_strProfileText);
    DDX_CBIndex(dx, static_cast<int>(IDC_CSCFG_INTERVAL), m_iInterval);
    DDX_Check(dx, static_cast<int>(IDC_CSCFG_CREATE_FILES), m_bCreateFiles);
    DDX_Check(dx, static_cast<int>(IDC_CSCFG_MORE_OFTEN), m_bMoreOften);
    DDX_Check(dx, static_cast<int>(IDC_CSCFG_GRAPH_HISTORY), m_bGraphHistory);
    DDX_Check(dx, static_cast<int>(IDC_CSCFG_SUMMARY_FILES), m_bSummaryFiles);
    DDX_DateTimeCtrl(dx, static_cast<int>(IDC_CSCFG_CYCLE_TIME), m_tmCycleTime);
    DDX_Text(dx, static_cast<int>(IDC_CSCFG_CYCLE_EVERY), m_strCycleEvery);
    DDX_Check(dx, static_cast<int>(IDC_CSCFG_KEEP_OBJECTS), m_bKeepObjects);
    DDX_Text(dx, static_cast<int>(IDC_CSCFG_OBJECT_HOURS), m_strObjectHours);
    DDX_Check(dx, static_cast<int>(IDC_CSCFG_KEEP_FILES), m_bKeepFiles);
    DDX_Text(dx, static_cast<int>(IDC_CSCFG_FILE_DAYS), m_strFileDays);
}

BOOL CVantrelCSConfigDlg::OnInitDialog()
{
    SetSmallIcon(IDI_CS_CONFIG);
    CVantrelDlg::OnInitDialog();
    if (auto* profiles = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(IDC_CSCFG_PROFILE))))
        for (const char* profile : kProfiles)
            profiles->AddString(profile);
    if (auto* intervals = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(IDC_CSCFG_INTERVAL))))
        for (const char* interval : kIntervalTexts)
            intervals->AddString(interval);
    if (auto* picker = dynamic_cast<CDateTimeCtrl*>(GetDlgItem(static_cast<int>(IDC_CSCFG_CYCLE_TIME))))
        picker->SetFormat("HH:mm");
    if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(static_cast<int>(IDC_CSCFG_NEXT_LIBRARY))))
        edit->LimitText(10);
    SetDlgItemText(static_cast<int>(IDC_CSCFG_EXPLANATION),
                   "This screen allows you to change the system default settings for Collection Services. \r\n"
                   "Note: Attributes with(*) will not change while Collection Services is still running and "
                   "requires a cycle to take effect.");
    ReadSettings();
    AddFieldTips(*this, kTips);
    UpdateData(FALSE);
    UpdateControls();
    ClearLoadingMessage();
    return TRUE;
}

void CVantrelCSConfigDlg::ReadSettings()
{
    CVantrelRPC* session = GetRPCConnection();
    CColSrvAttributes attributes;
    if (!session || !GetCollectionServicesAttributes(session, attributes))
        return;
    m_strCurrentLibrary = attributes.m_strCurrentLibrary;
    m_strNextLibrary = attributes.m_strNextLibrary;
    const CString profile = attributes.m_strProfile.IsEmpty() || attributes.m_strProfile == "*NONE"
                                ? attributes.m_strDefaultProfile
                                : attributes.m_strProfile;
    m_iProfile = IndexOf(profile);
    m_iInterval = kDefaultInterval;
    for (int i = 0; i < static_cast<int>(std::size(kIntervals)); ++i)
        if (kIntervals[i] == attributes.m_iDefaultInterval)
            m_iInterval = i;
    m_bCreateFiles = attributes.m_iField11 ? TRUE : FALSE;
    m_bGraphHistory = attributes.m_iField13 ? TRUE : FALSE;
    m_bSummaryFiles = attributes.m_iField12 ? TRUE : FALSE;
    const CString& started = attributes.m_strCollectionStart;
    if (started.GetLength() == 14 && started.SpanIncluding("0123456789") == started)
    {
        const CString stamp = started.Left(4) + "-" + started.Mid(4, 2) + "-" + started.Mid(6, 2) + "-" +
                              started.Mid(8, 2) + "." + started.Mid(10, 2) + "." + started.Mid(12, 2) + ".000000";
        m_strStatus =
            "Status: Collection Services started at " + FormatTimestampForDisplay(stamp, true, true, CString());
    }
    const int minutes = attributes.m_iField9;
    m_tmCycleTime = ParseTimestampText("2013-01-01-" + PadLeftZeros(Decimal(minutes / 60), 2) + "." +
                                       PadLeftZeros(Decimal(minutes % 60), 2) + ".00.000000");
    m_iCycleTimeRead = minutes;
    m_strCycleEvery = Decimal(attributes.m_iField10);
    m_strObjectHours = Decimal(attributes.m_iField14);
    m_strFileDays = Decimal(attributes.m_iField15);
    if (attributes.m_iField14 < 1)
    {
        m_bKeepObjects = TRUE;
        m_strObjectHours = "24";
    }
    // The record reads the host's -1 ("for ever") as 0, which the host never holds for days.
    if (attributes.m_iField15 < 1)
    {
        m_bKeepFiles = TRUE;
        m_strFileDays = "7";
    }
    m_bMoreOften = attributes.m_iField16 ? TRUE : FALSE;
}

void CVantrelCSConfigDlg::UpdateControls()
{
    UpdateData(TRUE);
    if (m_iProfile >= 0 && m_iProfile < static_cast<int>(std::size(kProfileTexts)))
        m_strProfileText = kProfileTexts[m_iProfile];
    for (const UINT id : {IDC_CSCFG_OBJECT_HOURS_LABEL, IDC_CSCFG_OBJECT_HOURS, IDC_CSCFG_OBJECT_HOURS_UNIT})
        if (CWnd* control = GetDlgItem(static_cast<int>(id)))
            control->EnableWindow(!m_bKeepObjects);
    for (const UINT id : {IDC_CSCFG_FILE_DAYS_LABEL, IDC_CSCFG_FILE_DAYS, IDC_CSCFG_FILE_DAYS_UNIT})
        if (CWnd* control = GetDlgItem(static_cast<int>(id)))
            control->EnableWindow(!m_bKeepFiles);
    if (CWnd* button = GetDlgItem(static_cast<int>(IDC_CSCFG_SYSTEM_MONITOR)))
    {
        button->ShowWindow(m_bMoreOften ? SW_SHOW : SW_HIDE);
        // The system-monitoring settings open only where their dialog is installed.
        button->EnableWindow(CollectorSysMonDialogLink().Get() != nullptr);
    }
    UpdateData(FALSE);
}

void CVantrelCSConfigDlg::OnConfigureSysMon()
{
    const auto dialog = CollectorSysMonDialogLink().Get();
    if (!dialog)
        return;
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CVantrelCSConfigDlg::OnConfigureSysMon");
    dialog(this, m_strSystemName);
}

BOOL CVantrelCSConfigDlg::Refuse(const CString& text, UINT control)
{
    SetError(text, 0, static_cast<int>(control), 0, FALSE, FALSE);
    if (CWnd* field = GetDlgItem(static_cast<int>(control)))
        field->SetFocus();
    return FALSE;
}

BOOL CVantrelCSConfigDlg::Validate(CVantrelRPC* session)
{
    if (!IsValidObjectName(m_strNextLibrary, false))
        return Refuse("The default library name is invalid.", IDC_CSCFG_NEXT_LIBRARY);
    if (!CreateLibrary_CRTLIB(session, m_strNextLibrary, "1", TRUE, this))
        return Refuse("The default library does not exist.", IDC_CSCFG_NEXT_LIBRARY);
    const int cycleEvery = TextToInt(m_strCycleEvery);
    if (cycleEvery < 1 || cycleEvery > 24)
        return Refuse("The cycle every value must be between 1 and 24 hours.", IDC_CSCFG_CYCLE_EVERY);
    const int hours = TextToInt(m_strObjectHours);
    if (!m_bKeepObjects && (hours < 24 || hours > 720))
        return Refuse("The collection objects save for value must be between 24 and 720 hours.",
                      IDC_CSCFG_OBJECT_HOURS);
    const int days = TextToInt(m_strFileDays);
    if (!m_bKeepFiles && (days < 1 || days > 720))
        return Refuse("The database files save for value must be between 1 and 720 days.", IDC_CSCFG_FILE_DAYS);
    return TRUE;
}

int CVantrelCSConfigDlg::CycleMinutes() const
{
    std::tm local{};
    localtime_r(&m_tmCycleTime, &local);
    return local.tm_hour * 60 + local.tm_min;
}

std::vector<BYTE> CVantrelCSConfigDlg::CollectionBuffer(CVantrelRPC* session, int release) const
{
    std::vector<BYTE> buffer(100, 0);
    BYTE* data = buffer.data();
    WriteBinary4(data, 100);
    const bool knownInterval = m_iInterval >= 0 && m_iInterval < static_cast<int>(std::size(kIntervals));
    WriteBinary4(data + 8, knownInterval ? kIntervals[m_iInterval] : kIntervals[kDefaultInterval]);
    WriteBinary4(data + 12, m_bKeepObjects ? -1 : TextToInt(m_strObjectHours));
    const int minutes = CycleMinutes();
    WriteBinary4(data + 16, minutes == m_iCycleTimeRead ? -2 : minutes == 0 ? 1 : minutes);
    WriteBinary4(data + 20, TextToInt(m_strCycleEvery));
    WriteBinary4(data + 24, m_bCreateFiles ? 1 : 0);
    WriteHostText(session, data + 28, m_strNextLibrary, 10);
    const bool knownProfile = m_iProfile >= 0 && m_iProfile < static_cast<int>(std::size(kProfiles));
    WriteHostText(session, data + 38, knownProfile ? kProfiles[m_iProfile] : kProfiles[0], 10);
    WriteBinary4(data + 48, m_bMoreOften ? 1 : 0);
    WriteBinary4(data + 52, release < 730 ? -2 : m_bGraphHistory ? 1 : 0);
    return buffer;
}

std::vector<BYTE> CVantrelCSConfigDlg::FileBuffer() const
{
    std::vector<BYTE> buffer(16, 0);
    WriteBinary4(buffer.data(), 16);
    WriteBinary4(buffer.data() + 8, m_bKeepFiles ? -1 : TextToInt(m_strFileDays));
    WriteBinary4(buffer.data() + 12, m_bSummaryFiles ? 1 : 0);
    return buffer;
}

void CVantrelCSConfigDlg::OnOK()
{
    ResetMessageBar();
    if (!GetSafeHwnd())
        return;
    if (IsBusy())
    {
        SetError("Interface already in use.CVantrelCSConfigDlg::OnOK", 0, 0, 0, FALSE, TRUE);
        VANTREL_LOG("Interface already in use.CVantrelCSConfigDlg::OnOK", LOG_ERROR, "CVantrelCSConfigDlg::OnOK");
        return;
    }
    {
        CBusyGuard<CVantrelDlg> busy(this, FALSE);
        if (!UpdateData(TRUE))
            return;
        CVantrelRPC* session = GetRPCConnection();
        if (!session)
            return;
        TrimUpper(m_strNextLibrary);
        TrimUpper(m_strCycleEvery);
        TrimUpper(m_strObjectHours);
        TrimUpper(m_strFileDays);
        UpdateData(FALSE);
        if (!Validate(session))
            return;
        const std::vector<BYTE> collection = CollectionBuffer(session, TextToInt(GetServerVRM(session)));
        if (!ChangeColSrvAttributes_QZRUCLSP(session, "SCAI0100", collection.data(),
                                             static_cast<int>(collection.size())))
            return;
        const std::vector<BYTE> files = FileBuffer();
        if (!ChangeColSrvAttributes_QZRUCLSP(session, "SCAI0200", files.data(), static_cast<int>(files.size())))
            return;
    }
    CVantrelDlg::OnOK();
}

// Top to bottom: the explanation and status; the libraries; profile and its text; the
// interval and the four switches; the cycle; the two retentions. OK and Cancel at the right.
void CVantrelCSConfigDlg::InitResizeLayout(BOOL bFirstPass)
{
    m_grid.m_dRows = 15;
    m_grid.m_dColumns = 10;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    PlaceInColumns(*this, static_cast<int>(IDC_CSCFG_EXPLANATION), 0, 8, r, bFirstPass, 2);
    PlaceInColumns(*this, static_cast<int>(IDC_CSCFG_STATUS), 0, 8, r + 2, bFirstPass);
    const std::pair<UINT, UINT> rows[] = {{IDC_CSCFG_CURRENT_LIBRARY_LABEL, IDC_CSCFG_CURRENT_LIBRARY},
                                          {IDC_CSCFG_NEXT_LIBRARY_LABEL, IDC_CSCFG_NEXT_LIBRARY},
                                          {IDC_CSCFG_PROFILE_LABEL, IDC_CSCFG_PROFILE},
                                          {IDC_CSCFG_INTERVAL_LABEL, IDC_CSCFG_INTERVAL}};
    for (int i = 0; i < 4; ++i)
    {
        PlaceInColumns(*this, static_cast<int>(rows[i].first), 0, 3, r + 3 + i, bFirstPass);
        PlaceInColumns(*this, static_cast<int>(rows[i].second), 3, 5.5, r + 3 + i, bFirstPass);
    }
    PlaceInColumns(*this, static_cast<int>(IDC_CSCFG_PROFILE_TEXT), 5.75, 10, r + 4, bFirstPass, 2);
    PlaceInColumns(*this, static_cast<int>(IDC_CSCFG_CREATE_FILES), 0, 4, r + 7, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_CSCFG_GRAPH_HISTORY), 4, 8, r + 7, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_CSCFG_MORE_OFTEN), 0, 4, r + 8, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_CSCFG_SYSTEM_MONITOR), 4, 6, r + 8, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_CSCFG_SUMMARY_FILES), 0, 4, r + 9, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_CSCFG_CYCLE_TIME_LABEL), 0, 3, r + 10, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_CSCFG_CYCLE_TIME), 3, 5, r + 10, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_CSCFG_CYCLE_EVERY_LABEL), 5.25, 8, r + 10, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_CSCFG_CYCLE_EVERY), 8, 9, r + 10, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_CSCFG_KEEP_OBJECTS), 0, 4, r + 11, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_CSCFG_OBJECT_HOURS_LABEL), 0.5, 3, r + 12, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_CSCFG_OBJECT_HOURS), 3, 4.5, r + 12, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_CSCFG_OBJECT_HOURS_UNIT), 4.75, 6, r + 12, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_CSCFG_KEEP_FILES), 0, 4, r + 13, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_CSCFG_FILE_DAYS_LABEL), 0.5, 3, r + 14, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_CSCFG_FILE_DAYS), 3, 4.5, r + 14, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_CSCFG_FILE_DAYS_UNIT), 4.75, 6, r + 14, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDOK), 8.5, 10, r, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDCANCEL), 8.5, 10, r + 1, bFirstPass);
}
