#include "VKGenerateCallStacksDlg.h"

#include "CDataExchange.h"
#include "CDateTimeCtrl.h"
#include "HostTimestamps.h"
#include "JobWaitResourceIds.h"
#include "MessageMap.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"

IMPLEMENT_DYNAMIC(CVKGenerateCallStacksDlg, CVantrelDlg)

namespace
{
enum : int
{
    IDC_CS_NOTICE = 1770,
    IDC_CS_JOBS_TABLE = 2980,
    IDC_CS_JOBS_TABLE2 = 2981,
    IDC_CS_INT_WAITS = 2982,
    IDC_CS_GROUPING_LABEL = 3160,
    IDC_CS_GROUPING = 1216,
    IDC_CS_LEVELS_LABEL = 3161,
    IDC_CS_LEVELS = 1217,
    IDC_CS_START_LABEL = 1915,
    IDC_CS_START = 2477,
    IDC_CS_END_LABEL = 3402,
    IDC_CS_END = 2478,
};
constexpr int kFirstReleaseWithGrouping = 720;
constexpr int kComparedLength = 19;
const char* const kGroupings[] = {"Full call stack", "Program and procedure", "Program", "Procedure"};
const char* const kCallLevels[] = {"4", "8", "16", "24", "32", "50"};
const char* const kPrefJobsTable = "CVKGenerateCallStacksDlg_m_iIncludeJobsTable";
const char* const kPrefJobsTable2 = "CVKGenerateCallStacksDlg_m_iIncludeJobsTable2";
const char* const kPrefGrouping = "KelvStackGrpDefault";
const char* const kPrefCallLevels = "CVKGenerateCallStacksDlg_m_strCallLevels";
const char* const kPrefIntWaits = "CVKGenerateCallStacksDlg_m_iIncludeIntWaits";
} // namespace

BEGIN_MESSAGE_MAP(CVKGenerateCallStacksDlg, CVantrelDlg)
ON_COMMAND(ID_VK_CLOSE_DIALOG, OnCloseDialog)
END_MESSAGE_MAP()

CVKGenerateCallStacksDlg::CVKGenerateCallStacksDlg(const CString& system, const CString& start, const CString& end,
                                                   CWnd* parent)
    : CVantrelDlg(IDD_VK_GENERATE_CALL_STACKS, system, parent, FALSE),
      m_strGivenStart(start.IsEmpty() ? CString(kDefaultStart) : start),
      m_strGivenEnd(end.IsEmpty() ? CString(kDefaultEnd) : end)
{
    m_strNotice = "Checking the options below will require additional processing and could greatly increase the "
                  "amount of time it takes to run this analysis.";
    m_iIncludeJobsTable = CVantrelPreferences::GetInt(kPrefJobsTable, 0);
    m_iIncludeJobsTable2 = CVantrelPreferences::GetInt(kPrefJobsTable2, 0);
    m_iStackGroupDefault = CVantrelPreferences::GetInt(kPrefGrouping, 0);
    m_strCallLevels = CVantrelPreferences::GetString(kPrefCallLevels, "16");
    m_iIncludeIntWaits = CVantrelPreferences::GetInt(kPrefIntWaits, 0);
    m_strStart = m_strGivenStart;
    m_strEnd = m_strGivenEnd;
}

CVKGenerateCallStacksDlg::~CVKGenerateCallStacksDlg()
{
    // However the dialog ended, even by an OK it refused.
    CVantrelPreferences::SetInt(kPrefJobsTable, m_iIncludeJobsTable, TRUE);
    CVantrelPreferences::SetInt(kPrefJobsTable2, m_iIncludeJobsTable2, TRUE);
    CVantrelPreferences::SetInt(kPrefGrouping, m_iStackGroupDefault, TRUE);
    CVantrelPreferences::SetString(kPrefCallLevels, m_strCallLevels, TRUE);
    CVantrelPreferences::SetInt(kPrefIntWaits, m_iIncludeIntWaits, TRUE);
}

UINT CVKGenerateCallStacksDlg::GetHelpTopicID() const
{
    return IDS_VK_GENERATE_CALL_STACKS_HELP;
}

CString CVKGenerateCallStacksDlg::GetOptions() const
{
    return CString(m_iIncludeJobsTable ? "Y" : "N") + (m_iIncludeJobsTable2 ? "Y" : "N") +
           CString::Formatted("%d%d", m_iStackGroupDefault, m_iIncludeIntWaits ? 1 : 0) + "000000";
}

bool CVKGenerateCallStacksDlg::IsAcceptedCallLevels(const CString& levels)
{
    CString text = levels;
    text.Trim();
    if (text.IsEmpty() || text.GetLength() > 2)
        return false;
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    const int value = TextToInt(text);
    return value >= 1 && value <= kMostCallLevels;
}

void CVKGenerateCallStacksDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CS_GROUPING, m_cbGrouping);
    DDX_Control(pDX, IDC_CS_LEVELS, m_cbCallLevels);
    DDX_Text(pDX, IDC_CS_NOTICE, m_strNotice);
    DDX_Check(pDX, IDC_CS_JOBS_TABLE, m_iIncludeJobsTable);
    DDX_Check(pDX, IDC_CS_JOBS_TABLE2, m_iIncludeJobsTable2);
    DDX_CBIndex(pDX, IDC_CS_GROUPING, m_iStackGroupDefault);
    DDX_CBString(pDX, IDC_CS_LEVELS, m_strCallLevels);
    DDX_Check(pDX, IDC_CS_INT_WAITS, m_iIncludeIntWaits);
    DDX_DateTimeCtrl(pDX, IDC_CS_START, m_timeStart);
    DDX_DateTimeCtrl(pDX, IDC_CS_END, m_timeEnd);
}

BOOL CVKGenerateCallStacksDlg::OnInitDialog()
{
    CVantrelDlg::OnInitDialog();
    for (const char* grouping : kGroupings)
        m_cbGrouping.AddString(grouping);
    for (const char* levels : kCallLevels)
        m_cbCallLevels.AddString(levels);
    if (TextToInt(GetSystemVRM()) < kFirstReleaseWithGrouping)
    {
        for (int id : {IDC_CS_GROUPING_LABEL, IDC_CS_GROUPING})
            if (CWnd* control = GetDlgItem(id))
                control->ShowWindow(SW_HIDE);
        m_iStackGroupDefault = 0;
    }
    m_timeStart = ParseTimestampText(m_strGivenStart);
    m_timeEnd = ParseTimestampText(m_strGivenEnd);
    for (int id : {IDC_CS_START, IDC_CS_END})
        if (auto* picker = dynamic_cast<CDateTimeCtrl*>(GetDlgItem(id)))
            picker->SetFormat("yyy-MM-dd-HH.mm.ss");
    UpdateData(FALSE);
    ClearLoadingMessage();
    return TRUE;
}

void CVKGenerateCallStacksDlg::InitResizeLayout(BOOL bFirstPass)
{
    m_grid.m_dRows = 9;
    m_grid.m_dColumns = 8;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    const auto place = [&](int id, double first, double last, double row, double height = 1)
    { PlaceControl(id, first / 8, (r + row) / 9, last / 8, (r + row + height) / 9, bFirstPass, r + row); };
    place(IDC_CS_START_LABEL, 0, 2, 0);
    place(IDC_CS_START, 2, 5, 0);
    place(IDC_CS_END_LABEL, 0, 2, 1);
    place(IDC_CS_END, 2, 5, 1);
    place(IDC_CS_LEVELS_LABEL, 0, 2, 2);
    place(IDC_CS_LEVELS, 2, 4, 2);
    place(IDC_CS_GROUPING_LABEL, 0, 2, 3);
    place(IDC_CS_GROUPING, 2, 5, 3);
    place(IDC_CS_NOTICE, 0, 8, 4, 1.5);
    place(IDC_CS_JOBS_TABLE, 0, 8, 5.5);
    place(IDC_CS_JOBS_TABLE2, 0, 8, 6.3);
    place(IDC_CS_INT_WAITS, 0, 8, 7.1);
    place(IDOK, 4, 6, 8);
    place(IDCANCEL, 6, 8, 8);
}

void CVKGenerateCallStacksDlg::OnOK()
{
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    UpdateData(TRUE);
    const CString start = FormatHostTimestamp(m_timeStart, true, true);
    CString end = FormatHostTimestamp(m_timeEnd, true, true);
    // An untouched range keeps the caller's microseconds; a changed one covers its last second.
    if (start.Left(kComparedLength) != m_strGivenStart.Left(kComparedLength) ||
        end.Left(kComparedLength) != m_strGivenEnd.Left(kComparedLength))
    {
        ReplaceText(end, ".000000", ".999999");
        m_strStart = start;
        m_strEnd = end;
    }
    else
    {
        m_strStart = m_strGivenStart;
        m_strEnd = m_strGivenEnd;
    }
    if (!IsAcceptedCallLevels(m_strCallLevels))
    {
        SetError(kTooManyLevels, 0, IDC_CS_LEVELS, 0, FALSE, FALSE);
        if (CWnd* levels = GetDlgItem(IDC_CS_LEVELS))
            levels->SetFocus();
        return;
    }
    m_strCallLevels.Trim();
    CVantrelDlg::OnOK();
}

void CVKGenerateCallStacksDlg::OnCloseDialog()
{
    OnCancel();
}

CString BuildCallStackParameters(const CVKGenerateCallStacksDlg& dialog)
{
    return "'<<LIBRARYXYZ>>', '<<COLLECTION>>', " + dialog.GetCallLevels() + ", '" + dialog.GetOptions() + "', '" +
           dialog.m_strStart + "', '" + dialog.m_strEnd + "'";
}
