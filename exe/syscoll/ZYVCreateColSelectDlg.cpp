#include "ZYVCreateColSelectDlg.h"

#include "AppLog.h"
#include "BusyGuard.h"
#include "CDataExchange.h"
#include "HostNames.h"
#include "TextHelpers.h"
#include "ZYVCreateColIds.h"

#include <set>

IMPLEMENT_DYNAMIC(CZYVCreateColSelectDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CZYVCreateColSelectDlg, CVantrelDlg)
ON_BN_CLICKED(IDC_ZYVCS_CHECK_ALL, OnCheckAll)
ON_BN_CLICKED(IDC_ZYVCS_UNCHECK_ALL, OnUncheckAll)
ON_BN_CLICKED(IDC_ZYVCS_TOGGLE, OnToggle)
END_MESSAGE_MAP()

namespace
{
enum CategoryColumn
{
    kCategoryColumn = 0,
    kDescriptionColumn = 1
};
} // namespace

const std::vector<CZYVCreateColSelectDlg::Category>& CZYVCreateColSelectDlg::Categories()
{
    static const std::vector<Category> categories = {
        {"*APPN", "APPN", 0},
        {"*CMNBASE", "Communications (Base)", 0},
        {"*CMNSAP", "Communications (SAP)", 0},
        {"*CMNSTN", "Communications (Station)", 0},
        {"*DISK", "Disk", 0},
        {"*LISVAN", "Lisvan", 0},
        {"*DPS", "Data port services", 0},
        {"*EXTSTG", "External storage", 709},
        {"*HDWCFG", "Hardware", 0},
        {"*HTTP", "HTTP Server (powered by Apache)", 0},
        {"*IOPBASE", "Input/output processors (Base)", 0},
        {"*IPCS", "Network server", 0},
        {"*JOBMI", "Jobs (MI tasks and threads)", 0},
        {"*JOBOS", "Jobs (operating system)", 0},
        {"*JAVA", "Java", 609},
        {"*LCLRSP", "Local response time", 0},
        {"*LPAR", "Logical partition", 0},
        {"*POOL", "Pool", 0},
        {"*POOLTUNE", "Pool tuning", 0},
        {"*RMVSTG", "Removable storage", 709},
        {"*SNA", "SNA", 0},
        {"*SNADS", "SNADS", 0},
        {"*SUBSYSTEM", "Subsystem", 0},
        {"*SYSBUS", "System Bus", 0},
        {"*SYSCPU", "System CPU", 0},
        {"*SYSINT", "System interrupts", 709},
        {"*SYSLVL", "System-level data", 0},
        {"*TCPBASE", "TCP/IP (base)", 0},
        {"*TCPIFC", "TCP/IP (interface)", 0},
        {"*USRTNS", "User-defined transaction data", 0},
        {"*TKV", "Teskvar", 0},
    };
    return categories;
}

CZYVCreateColSelectDlg::CZYVCreateColSelectDlg(CWnd* owner, const CString& system, const CString& categories)
    : CVantrelDlg(IDD_ZYV_CREATE_COLLECTION_SELECT, system, owner, FALSE), m_strCategories(categories)
{
}

void CZYVCreateColSelectDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ZYVCS_LIST, m_list);
}

BOOL CZYVCreateColSelectDlg::OnInitDialog()
{
    SetSmallIcon(IDI_ZYV_CREATE_COLLECTION);
    return CVantrelDlg::OnInitDialog();
}

BOOL CZYVCreateColSelectDlg::DoInit()
{
    if (!CVantrelDlg::DoInit())
        return FALSE;
    m_list.Init(this, true, this);
    m_list.InsertColumn(kCategoryColumn, "Category", LVCFMT_LEFT, 110);
    m_list.InsertColumn(kDescriptionColumn, "Description", LVCFMT_LEFT, 220);
    CVantrelRPC* session = GetRPCConnection();
    const int release = session ? TextToInt(GetServerVRM(session)) : 0;
    std::set<CString> chosen;
    const bool all = m_strCategories == "Default";
    for (const CString& keyword : SplitDelimitedString(m_strCategories, ' '))
        if (!keyword.IsEmpty())
            chosen.insert(keyword);
    int row = 0;
    for (const Category& category : Categories())
    {
        if (category.aboveRelease && release <= category.aboveRelease)
            continue;
        m_list.InsertItem(row, category.keyword);
        m_list.SetItemText(row, kDescriptionColumn, category.description);
        m_list.SetCheck(row, all || chosen.count(category.keyword) ? TRUE : FALSE);
        ++row;
    }
    AddToolTip(IDC_ZYVCS_CHECK_ALL, "This will check all categories listed.", 0);
    AddToolTip(IDC_ZYVCS_UNCHECK_ALL, "This will uncheck all categories in the list.", 0);
    AddToolTip(IDC_ZYVCS_TOGGLE, "This will switch the value checked or unchecked for all selected rows in the list.",
               0);
    AddToolTip(IDC_ZYVCS_LIST, "This shows all possible data categories in the currently selected management collection.",
               0);
    UpdateData(FALSE);
    ClearLoadingMessage();
    return TRUE;
}

void CZYVCreateColSelectDlg::InitResizeLayout(BOOL bFirstPass)
{
    m_grid.m_dRows = 10;
    m_grid.m_dColumns = 8;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    const auto place = [&](UINT id, double first, double last, double row, double height = 1)
    {
        PlaceControl(static_cast<int>(id), first / 8, (r + row) / 10, last / 8, (r + row + height) / 10, bFirstPass,
                     r + row);
    };
    place(IDC_ZYVCS_CHECK_ALL, 0, 2, 0);
    place(IDC_ZYVCS_UNCHECK_ALL, 2, 4, 0);
    place(IDC_ZYVCS_TOGGLE, 4, 6, 0);
    place(IDC_ZYVCS_LIST, 0, 8, 1, 8);
    place(IDOK, 4, 6, 9);
    place(IDCANCEL, 6, 8, 9);
}

void CZYVCreateColSelectDlg::CheckAll(BOOL check)
{
    for (int row = 0; row < m_list.GetItemCount(); ++row)
        m_list.SetCheck(row, check);
}

void CZYVCreateColSelectDlg::OnCheckAll()
{
    CheckAll(TRUE);
}

void CZYVCreateColSelectDlg::OnUncheckAll()
{
    CheckAll(FALSE);
}

void CZYVCreateColSelectDlg::OnToggle()
{
    m_list.ToggleSelected();
}

void CZYVCreateColSelectDlg::OnOK()
{
    static const char* const kFunction = "CZYVCreateColSelectDlg::OnOK";
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    if (IsBusy())
    {
        const CString text = CString("Interface already in use.") + kFunction;
        SetError(text, 0, 0, 0, FALSE, FALSE);
        VANTREL_LOG(text, LOG_ERROR, kFunction);
        return;
    }
    CString result;
    int checked = 0;
    {
        CBusyGuard<CZYVCreateColSelectDlg> busy(this, FALSE);
        UpdateData(TRUE);
        for (int row = 0; row < m_list.GetItemCount(); ++row)
            if (m_list.GetCheck(row))
            {
                result += m_list.GetItemText(row, kCategoryColumn) + " ";
                ++checked;
            }
    }
    if (checked == 0)
    {
        SetError("At least one category must be included (checked).", 0, 0, 0, FALSE, FALSE);
        return;
    }
    m_strCategories = checked == m_list.GetItemCount() ? CString("Default") : result;
    CVantrelDlg::OnOK();
}
