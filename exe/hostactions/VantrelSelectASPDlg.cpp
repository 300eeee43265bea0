#include "VantrelSelectASPDlg.h"

#include "CDataExchange.h"
#include "HostListAPI.h"
#include "HostReceivers.h"
#include "NumberText.h"
#include "SelectASPIds.h"
#include "TreeLinks.h"
#include "VantrelPreferences.h"
#include "VantrelRPCMgr.h"

IMPLEMENT_DYNAMIC(CVantrelSelectASPDlg, CVantrelDlg)

namespace
{
enum AspColumn
{
    kAspColumn,
    kStatusColumn,
    kUnitsColumn,
    kSizeColumn,
    kUsedColumn,
    kThresholdColumn,
    kTypeColumn,
};

const char* const kHeadings[] = {"ASP",          "IASP status", "Disk units", "Total size (GB)", "Percent used",
                                 "Percent warning threshold", "Type"};

CString AspTypeText(const CString& code)
{
    if (code == "00")
        return "System ASP";
    return code == "10" ? "User ASP (no libraries)" : "User ASP";
}
} // namespace

CVantrelSelectASPDlg::CVantrelSelectASPDlg(const CString& system, CWnd* parent)
    : CVantrelDlg(IDD_SELECT_ASP, system, parent, FALSE)
{
}

void CVantrelSelectASPDlg::Install()
{
    SelectASPDialogLink().Set(
        [](CWnd* parent, const CString& system, CString& asp)
        {
            CVantrelSelectASPDlg dialog(system, parent);
            if (dialog.DoModal() != IDOK)
                return false;
            asp = dialog.m_strSelectedASP;
            return true;
        });
}

double CVantrelSelectASPDlg::PercentUsed(int capacity, int available)
{
    if (capacity <= 0 || available <= 0)
        return 0;
    return static_cast<double>(capacity - available) / static_cast<double>(capacity) * 100.0;
}

std::vector<CString> CVantrelSelectASPDlg::UsageRowCells(const BYTE* raw, const BYTE* text)
{
    const int capacity = ReadBinary4(raw, 8);
    const int available = ReadBinary4(raw, 12);
    std::vector<CString> cells(std::size(kHeadings));
    cells[kAspColumn] = ReadBinary4AsText(raw, 0);
    cells[kUnitsColumn] = ReadBinary4AsText(raw, 4);
    cells[kSizeColumn] = FormatDouble(static_cast<double>(capacity) / 1000.0, 2);
    cells[kUsedColumn] = FormatDouble(PercentUsed(capacity, available), 1);
    cells[kThresholdColumn] = ReadBinary4AsText(raw, 60);
    cells[kTypeColumn] = AspTypeText(ReadFixedText(text, 64, 2));
    return cells;
}

CString CVantrelSelectASPDlg::IndependentStatusText(int status)
{
    switch (status)
    {
    case 1:
        return "Off";
    case 2:
        return "On";
    case 3:
        return "Active";
    case 4:
        return "Available";
    default:
        return CString();
    }
}

BOOL CVantrelSelectASPDlg::OnInitDialog()
{
    SetSmallIcon(IDI_SELECT_ASP);
    const BOOL result = CVantrelDlg::OnInitDialog();
    const bool exclude = CVantrelPreferences::GetInt("ExcludeSystemNames", 0) != 0;
    SetTitleWithSystem(exclude ? CString("Select desired ASP") : "Select desired ASP on " + m_strSystemName);
    FillASPList();
    UpdateData(FALSE);
    ClearLoadingMessage();
    return result;
}

void CVantrelSelectASPDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    DDX_Control(dx, static_cast<int>(IDC_SELECT_ASP_LIST), m_list);
}

BOOL CVantrelSelectASPDlg::FillASPList()
{
    m_list.Init(this);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    m_list.BeginFill();
    for (const char* heading : kHeadings)
        m_list.AddColumn(heading, LVCFMT_LEFT);
    CString error;
    CHostListAPI api(m_strSystemName, this);
    COpenListResult usage;
    if (!CVantrelRPCMgr::GetConnection(m_strSystemName, this, error, 0) ||
        !api.ListASPs("YASP0200", -1, nullptr, usage) || !usage.m_pListInformation)
    {
        m_list.EndFill(TRUE);
        return FALSE;
    }
    const int records = ReadBinary4(usage.m_pListInformation, 0);
    const int length = ReadBinary4(usage.m_pListInformation, 12);
    for (int i = 0; i < records && length > 0; ++i)
    {
        const std::vector<CString> cells = UsageRowCells(usage.m_pRaw + i * length, usage.m_pText + i * length);
        const int row = m_list.InsertItem(m_list.GetItemCount(), cells.front().GetString());
        for (size_t column = 1; row >= 0 && column < cells.size(); ++column)
            m_list.SetItemText(row, static_cast<int>(column), cells[column].GetString());
    }
    api.CloseList(usage.m_iHandle);
    ApplyIndependentPools(api);
    if (m_list.GetItemCount() > 0)
        m_list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_list.EndFill(TRUE);
    return TRUE;
}

void CVantrelSelectASPDlg::ApplyIndependentPools(CHostListAPI& api)
{
    COpenListResult pools;
    if (!api.ListASPs("YASP0100", -3, nullptr, pools) || !pools.m_pListInformation)
        return;
    const int records = ReadBinary4(pools.m_pListInformation, 0);
    const int length = ReadBinary4(pools.m_pListInformation, 12);
    for (int i = 0; i < records && length > 0; ++i)
    {
        const BYTE* raw = pools.m_pRaw + i * length;
        const int number = ReadBinary4(raw, 0);
        if (number < 1)
            break;
        int row = -1;
        for (int r = m_list.GetItemCount() - 1; r >= 0 && row < 0; --r)
            if (m_list.GetItemText(r, kAspColumn).Q().trimmed().toInt() == number)
                row = r;
        if (row < 0)
            continue;
        const CString device = ReadFixedText(pools.m_pText + i * length, 14, 10);
        if (!device.IsEmpty())
            m_list.SetItemText(row, kAspColumn, device.GetString());
        m_list.SetItemText(row, kStatusColumn, IndependentStatusText(ReadBinary4(raw, 32)).GetString());
    }
    api.CloseList(pools.m_iHandle);
}

void CVantrelSelectASPDlg::OnOK()
{
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    const int row = m_list.GetSafeHwnd() ? m_list.GetNextItem(-1, LVNI_SELECTED) : -1;
    if (row < 0)
    {
        SetError(kNoneSelected, 0, 0, 0, FALSE, FALSE);
        return;
    }
    m_strSelectedASP = m_list.GetItemText(row, kAspColumn);
    CVantrelDlg::OnOK();
}

// A header line with OK and Cancel at the right of the first two rows; the list below.
void CVantrelSelectASPDlg::InitResizeLayout(BOOL bFirstPass)
{
    m_grid.m_dRows = 12;
    m_grid.m_dColumns = 10;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    PlaceInRows(static_cast<int>(IDC_SELECT_ASP_HEADER), 0, 0.8, r, r + 2, bFirstPass);
    PlaceInRows(IDOK, 0.8, 1, r, r + 1, bFirstPass);
    PlaceInRows(IDCANCEL, 0.8, 1, r + 1, r + 2, bFirstPass);
    PlaceInRows(static_cast<int>(IDC_SELECT_ASP_LIST), 0, 1, r + 2, r + 11, bFirstPass);
}
