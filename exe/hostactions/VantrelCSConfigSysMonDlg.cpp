#include "VantrelCSConfigSysMonDlg.h"

#include "AppLog.h"
#include "BusyGuard.h"
#include "CDataExchange.h"
#include "CSConfigIds.h"
#include "CSConfigSysMonIds.h"
#include "CollectionAttributes.h"
#include "FieldTips.h"
#include "GridPlacement.h"
#include "HostReceivers.h"
#include "NumberText.h"
#include "TextHelpers.h"
#include "TreeLinks.h"
#include "VantrelPreferences.h"
#include "WindowRouting.h"

IMPLEMENT_DYNAMIC(CVantrelCSConfigSysMonDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CVantrelCSConfigSysMonDlg, CVantrelDlg)
ON_BN_CLICKED(IDC_SYSMON_ADD, OnAdd)
ON_BN_CLICKED(IDC_SYSMON_DELETE, OnDelete)
ON_BN_CLICKED(IDC_SYSMON_UPDATE, OnUpdate)
ON_NOTIFY(LVN_ITEMCHANGED, IDC_SYSMON_LIST, OnListChanged)
ON_NOTIFY(NM_CLICK, IDC_SYSMON_LIST, OnListChanged)
ON_CBN_EDITCHANGE(IDC_SYSMON_INTERVAL, OnTextChanged)
ON_CBN_SELCHANGE(IDC_SYSMON_INTERVAL, OnTextChanged)
ON_CBN_SELCHANGE(IDC_SYSMON_CATEGORY, OnTextChanged)
END_MESSAGE_MAP()

namespace
{
constexpr int kSysMonErrorKind = 0;
constexpr int kSysMonMostRows = 10;
constexpr int kMostRetentionDays = 720;
constexpr int kCodeWidth = 18;
const char* const kSysMonPermanent = "Permanent";

struct Choice
{
    const char* code;
    const char* text;
};
const Choice kSysMonChoices[] = {
    {"*APPN", "APPN"},
    {"*CMNBASE", "Communications (base)"},
    {"*DISK", "Disk storage"},
    {"*DPS", "Data port services"},
    {"*EXTSTG", "External storage"},
    {"QHTTP", "KVD HTTP Server for Halvos (powered by Apache)"},
    {"*IOPBASE", "Input/output processors (base)"},
    {"*IPCS", "Network server"},
    {"*JOBMI", "Jobs (MI tasks and threads)"},
    {"*JOBOS", "Jobs (operating system)"},
    {"*JAVA", "Java"},
    {"*LCLRSP", "Local response time"},
    {"*LPAR", "Logical partition"},
    {"*POOL", "Memory pool"},
    {"*POOLTUNE", "Memory pool tuning"},
    {"*RDMA", "Remote Direct Memory Access"},
    {"*RMVSTG", "Removable storage"},
    {"*SNA", "SNA"},
    {"*SNADS", "SNADS"},
    {"*SYSBUS", "System bus"},
    {"*SYSCPU", "System CPU"},
    {"*SYSINT", "System internal data"},
    {"*SYSLVL", "System-level data"},
    {"*SQL", "SQL"},
    {"*TCPBASE", "TCP/IP (base)"},
    {"*TCPIFC", "TCP/IP (interface)"},
    {"*USRTNS", "User-defined transaction data"},
};
const char* const kRetentionEntries[] = {"1", "3", "7", "14", "30", "90", "180", "365", "720", kSysMonPermanent};
const char* const kIntervalEntries[] = {"15", "30", "60", "300", "900"};

const FieldTip kSysMonTips[] = {
    {IDC_SYSMON_RETENTION, IDC_SYSMON_RETENTION_LABEL,
     "This indicates how many days to keep the system monitoring DB files."},
    {IDC_SYSMON_LIST, IDC_SYSMON_LIST,
     "This contains the current system monitoring data categories to collect and the time interval for each.  Use "
     "the 'Delete', 'Add New' or 'Update' buttons to change."},
    {IDC_SYSMON_DELETE, IDC_SYSMON_DELETE, "This removes the selected data categories."},
    {IDC_SYSMON_ADD, IDC_SYSMON_ADD, "Use this to add the data category and time interval listed below to the list."},
    {IDC_SYSMON_UPDATE, IDC_SYSMON_UPDATE,
     "This modifies the selection in the list using the data category and time interval listed below."},
    {IDC_SYSMON_CATEGORY, IDC_SYSMON_CATEGORY_LABEL, "This is the available data categories on your system."},
    {IDC_SYSMON_INTERVAL, IDC_SYSMON_INTERVAL_LABEL, "This is how often data will be captured (in seconds)."},
};
} // namespace

CVantrelCSConfigSysMonDlg::CVantrelCSConfigSysMonDlg(const CString& system, CWnd* parent)
    : CVantrelDlg(IDD_CS_CONFIG_SYSMON, system, parent)
{
}

void CVantrelCSConfigSysMonDlg::Install()
{
    CollectorSysMonDialogLink().Set(
        [](CWnd* parent, const CString& system)
        {
            CVantrelCSConfigSysMonDlg dialog(system, parent);
            dialog.DoModal();
        });
}

std::vector<CString> CVantrelCSConfigSysMonDlg::CategoryChoices(int release)
{
    std::vector<CString> choices;
    for (const Choice& choice : kSysMonChoices)
    {
        const CString code = choice.code;
        if ((code == "*IOPBASE" && release != 720) || (code == "*RDMA" && release < 750))
            continue;
        choices.push_back(PadOrTruncate(code, kCodeWidth) + choice.text);
    }
    return choices;
}

std::vector<BYTE> CVantrelCSConfigSysMonDlg::ChangeBuffer(CVantrelRPC* session, int retention,
                                                          const std::vector<Category>& categories)
{
    std::vector<BYTE> buffer(200, 0);
    WriteBinary4(buffer.data(), 200);
    WriteBinary4(buffer.data() + 8, retention);
    WriteBinary4(buffer.data() + 12, 32);
    WriteBinary4(buffer.data() + 16, static_cast<int>(categories.size()));
    WriteBinary4(buffer.data() + 20, 14);
    for (size_t n = 0; n < categories.size() && n < static_cast<size_t>(kSysMonMostRows); ++n)
    {
        BYTE* entry = buffer.data() + 32 + 14 * n;
        WriteHostText(session, entry, categories[n].code, 10);
        WriteBinary4(entry + 10, categories[n].interval);
    }
    return buffer;
}

int CVantrelCSConfigSysMonDlg::SetError(const CString& text, int kind, int value, UINT type, BOOL wait, BOOL cursor)
{
    const int result = CVantrelDlg::SetError(text, kind, value, type, wait, cursor);
    const COLORREF window = ::GetSysColor(COLOR_WINDOW);
    for (CVantrelComboBox* combo : {&m_cbRetention, &m_cbCategory})
        if (combo->GetSafeHwnd())
        {
            const bool named = value == combo->GetDlgCtrlID();
            combo->SetBkColor(named ? CVantrelPreferences::GetHighlightColor(nullptr) : window);
        }
    return result;
}

void CVantrelCSConfigSysMonDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    DDX_Control(dx, static_cast<int>(IDC_SYSMON_LIST), m_listCtrl);
    DDX_Control(dx, static_cast<int>(IDC_SYSMON_RETENTION), m_cbRetention);
    DDX_Control(dx, static_cast<int>(IDC_SYSMON_CATEGORY), m_cbCategory);
    DDX_Control(dx, static_cast<int>(IDC_SYSMON_INTERVAL), m_cbInterval);
    DDX_CBStringExact(dx, static_cast<int>(IDC_SYSMON_RETENTION), m_strRetention);
    DDX_CBStringExact(dx, static_cast<int>(IDC_SYSMON_CATEGORY), m_strCategory);
    DDX_CBStringExact(dx, static_cast<int>(IDC_SYSMON_INTERVAL), m_strInterval);
}

BOOL CVantrelCSConfigSysMonDlg::OnInitDialog()
{
    SetSmallIcon(IDI_CS_CONFIG);
    CVantrelDlg::OnInitDialog();
    SetDlgItemText(static_cast<int>(IDC_SYSMON_TEXT),
                   "This screen allows you to change the System monitor data categories and retention period used for "
                   "the 'R' collections generated.  Note: 10 categories max.");
    for (const char* entry : kRetentionEntries)
        m_cbRetention.AddString(entry);
    for (const char* entry : kIntervalEntries)
        m_cbInterval.AddString(entry);
    m_listCtrl.Init(this);
    m_listCtrl.InsertColumn(0, "Category", LVCFMT_LEFT, 120);
    m_listCtrl.InsertColumn(1, "Interval duration (seconds)", LVCFMT_RIGHT, 160);
    if (CVantrelRPC* session = GetRPCConnection())
    {
        CColSrvAttributes attributes;
        if (GetCollectionServicesAttributes(session, attributes))
        {
            // The record reads the host's -1 ("for ever") as 0, which is never a number of days.
            m_strRetention =
                attributes.m_iField22 < 1 ? CString(kSysMonPermanent) : IntToString(attributes.m_iField22);
            for (size_t i = 0; i < attributes.m_vecCategories.size(); ++i)
            {
                const int row = m_listCtrl.InsertItem(m_listCtrl.GetItemCount(),
                                                      attributes.m_vecCategories[i].GetString());
                m_listCtrl.SetItemText(row, 1, IntToString(attributes.m_vecCategoryIntervals[i]).GetString());
            }
        }
        m_listCtrl.EndFill(TRUE);
        for (const CString& choice : CategoryChoices(TextToInt(GetSystemVRM())))
            m_cbCategory.AddString(choice.GetString());
        if (m_cbCategory.GetCount() > 0)
            m_cbCategory.GetLBText(0, m_strCategory);
    }
    m_strReadRetention = m_strRetention;
    AddFieldTips(*this, kSysMonTips);
    UpdateData(FALSE);
    UpdateButtons(true);
    ClearLoadingMessage();
    return TRUE;
}

CString CVantrelCSConfigSysMonDlg::ChosenCode() const
{
    const int blank = m_strCategory.Find(' ');
    return blank < 0 ? m_strCategory : m_strCategory.Left(blank);
}

int CVantrelCSConfigSysMonDlg::RowOf(const CString& code) const
{
    for (int row = 0; row < m_listCtrl.GetItemCount(); ++row)
        if (m_listCtrl.GetItemText(row, 0) == code)
            return row;
    return -1;
}

bool CVantrelCSConfigSysMonDlg::IntervalIsNumber()
{
    CString interval = m_strInterval;
    interval.Trim();
    if (!interval.IsEmpty() && interval.SpanIncluding("0123456789") == interval)
        return true;
    SetError("The interval duration must be given in seconds, as digits only.", kSysMonErrorKind,
             static_cast<int>(IDC_SYSMON_INTERVAL), 0, FALSE, FALSE);
    return false;
}

void CVantrelCSConfigSysMonDlg::UpdateButtons(bool fromList)
{
    UpdateData(TRUE);
    const int rows = m_listCtrl.GetItemCount();
    const int selected = static_cast<int>(m_listCtrl.GetSelectedCount());
    if (selected == 1 && fromList)
    {
        const int row = m_listCtrl.GetNextItem(-1, LVNI_SELECTED);
        const CString code = m_listCtrl.GetItemText(row, 0);
        for (int i = 0; i < m_cbCategory.GetCount(); ++i)
        {
            CString choice;
            m_cbCategory.GetLBText(i, choice);
            if (choice.Left(choice.Find(' ') < 0 ? choice.GetLength() : choice.Find(' ')) == code)
                m_strCategory = choice;
        }
        m_strInterval = m_listCtrl.GetItemText(row, 1);
    }
    const bool texts = !m_strCategory.IsEmpty() && !m_strInterval.IsEmpty();
    if (CWnd* add = GetDlgItem(static_cast<int>(IDC_SYSMON_ADD)))
        add->EnableWindow(rows < kSysMonMostRows && texts);
    if (CWnd* update = GetDlgItem(static_cast<int>(IDC_SYSMON_UPDATE)))
        update->EnableWindow(selected == 1 && texts);
    if (CWnd* remove = GetDlgItem(static_cast<int>(IDC_SYSMON_DELETE)))
        remove->EnableWindow(selected > 0);
    UpdateData(FALSE);
}

void CVantrelCSConfigSysMonDlg::OnListChanged(NMHDR*, LRESULT* result)
{
    if (result)
        *result = 0;
    UpdateButtons(true);
}

// A typed or chosen text enables the buttons it completes; the row's texts stay the user's.
void CVantrelCSConfigSysMonDlg::OnTextChanged()
{
    UpdateButtons(false);
}

void CVantrelCSConfigSysMonDlg::OnAdd()
{
    UpdateData(TRUE);
    if (!IntervalIsNumber())
        return;
    const CString code = ChosenCode();
    if (RowOf(code) >= 0)
    {
        SetError("The category " + code + " already exists in the list and cannot be added twice.", kSysMonErrorKind,
                 static_cast<int>(IDC_SYSMON_CATEGORY), 0, FALSE, FALSE);
        return;
    }
    if (m_listCtrl.GetItemCount() >= kSysMonMostRows)
        return;
    CString interval = m_strInterval;
    interval.Trim();
    const int row = m_listCtrl.InsertItem(m_listCtrl.GetItemCount(), code.GetString());
    m_listCtrl.SetItemText(row, 1, interval.GetString());
    m_listCtrl.EndFill(TRUE);
    UpdateData(FALSE);
    UpdateButtons(false);
}

void CVantrelCSConfigSysMonDlg::OnDelete()
{
    UpdateData(TRUE);
    m_listCtrl.DeleteSelectedItems();
    m_listCtrl.EndFill(TRUE);
    UpdateData(FALSE);
    UpdateButtons(false);
}

void CVantrelCSConfigSysMonDlg::OnUpdate()
{
    UpdateData(TRUE);
    if (m_listCtrl.GetSelectedCount() != 1)
    {
        SetError("The update option requires only 1 item in the list be selected.", kSysMonErrorKind, 0, 0, FALSE, FALSE);
        return;
    }
    if (m_strCategory.IsEmpty() || m_strInterval.IsEmpty() || !IntervalIsNumber())
        return;
    CString interval = m_strInterval;
    interval.Trim();
    const int row = m_listCtrl.GetNextItem(-1, LVNI_SELECTED);
    m_listCtrl.SetItemText(row, 0, ChosenCode().GetString());
    m_listCtrl.SetItemText(row, 1, interval.GetString());
    m_listCtrl.EndFill(TRUE);
    UpdateData(FALSE);
}

void CVantrelCSConfigSysMonDlg::OnOK()
{
    static const char* const kFunction = "CVantrelCSConfigSysMonDlg::OnOK";
    if (!GetSafeHwnd())
        return;
    if (IsBusy())
    {
        ReportInterfaceInUse(this, __FILE__, __LINE__, kFunction);
        return;
    }
    {
        CBusyGuard<CVantrelCSConfigSysMonDlg> busy(this, TRUE);
        UpdateData(TRUE);
        CString retentionText = m_strRetention;
        TrimUpper(retentionText);
        CString read = m_strReadRetention;
        TrimUpper(read);
        // A permanent retention left as read stays permanent.
        const bool permanent = retentionText == "PERMANENT" && read == "PERMANENT";
        const int retention = permanent ? -1 : TextToInt(retentionText);
        if (!permanent && (retention < 1 || retention > kMostRetentionDays))
        {
            SetError("The retention value must be between 1 and 720 days.", kSysMonErrorKind,
                     static_cast<int>(IDC_SYSMON_RETENTION), 0, FALSE, FALSE);
            return;
        }
        const int rows = m_listCtrl.GetItemCount();
        if (rows < 1 || rows > kSysMonMostRows)
        {
            SetError("The number of data categories provided in the list must be between 1 and 10.", kSysMonErrorKind, 0, 0,
                     FALSE, FALSE);
            return;
        }
        CVantrelRPC* session = GetRPCConnection();
        if (!session)
            return;
        std::vector<Category> categories;
        for (int row = 0; row < rows; ++row)
            categories.push_back({m_listCtrl.GetItemText(row, 0), TextToInt(m_listCtrl.GetItemText(row, 1))});
        const std::vector<BYTE> buffer = ChangeBuffer(session, retention, categories);
        if (!ChangeColSrvAttributes_QZRUCLSP(session, "SCAI0400", buffer.data(), static_cast<int>(buffer.size())))
            return;
    }
    VANTREL_LOG("System monitor settings changed", LOG_DEBUG, kFunction);
    CVantrelDlg::OnOK();
}

// Top to bottom: the text, the retention, the list (which takes the extra height), the
// list's buttons, the category and the interval, OK and Cancel.
void CVantrelCSConfigSysMonDlg::InitResizeLayout(BOOL bFirstPass)
{
    constexpr double rows = 14;
    m_grid.m_dRows = rows;
    m_grid.m_dColumns = 8;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    PlaceInColumns(*this, static_cast<int>(IDC_SYSMON_TEXT), 0, 8, r, bFirstPass, 2);
    PlaceInColumns(*this, static_cast<int>(IDC_SYSMON_RETENTION_LABEL), 0, 2.5, r + 2, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_SYSMON_RETENTION), 2.5, 4.5, r + 2, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_SYSMON_RETENTION_UNIT), 4.6, 6, r + 2, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_SYSMON_LIST), 0, 8, r + 3, bFirstPass, 5);
    PlaceInColumns(*this, static_cast<int>(IDC_SYSMON_DELETE), 0, 1.6, r + 8, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_SYSMON_ADD), 1.7, 3.3, r + 8, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_SYSMON_UPDATE), 3.4, 5, r + 8, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_SYSMON_CATEGORY_LABEL), 0, 2, r + 9, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_SYSMON_CATEGORY), 2, 8, r + 9, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_SYSMON_INTERVAL_LABEL), 0, 2, r + 10, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_SYSMON_INTERVAL), 2, 4, r + 10, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_SYSMON_INTERVAL_UNIT), 4.1, 6, r + 10, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDOK), 5.5, 6.75, rows - 1, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDCANCEL), 6.75, 8, rows - 1, bFirstPass);
}
