#include "VantrelColumnFilterDlg.h"

#include "CDataExchange.h"
#include "ColumnDialogIds.h"
#include "FilterCriteria.h"
#include "ResourceIds.h"

#include <array>

IMPLEMENT_DYNAMIC(CVantrelColumnFilterDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CVantrelColumnFilterDlg, CVantrelDlg)
ON_CBN_SELCHANGE(IDC_FILTER_OPERATOR, OnOperatorChanged)
ON_CBN_DROPDOWN(IDC_FILTER_OPERATOR, OnOperatorChanged)
END_MESSAGE_MAP()

namespace
{
struct ColumnOperator
{
    UINT text;
    int code;
    // 1 numeric columns only, 2 other columns only, 0 both.
    int columns;
};

// In the order offered; "ends with" and the null tests are not.
constexpr std::array<ColumnOperator, 13> kColumnOperators{{
    {IDS_FILTER_OP_EQUAL, 0, 0},
    {IDS_FILTER_OP_NOT_EQUAL, 5, 0},
    {IDS_FILTER_OP_LESS, 1, 1},
    {IDS_FILTER_OP_LESS_EQUAL, 2, 1},
    {IDS_FILTER_OP_GREATER, 3, 1},
    {IDS_FILTER_OP_GREATER_EQUAL, 4, 1},
    {IDS_FILTER_OP_RANGE, 8, 1},
    {IDS_FILTER_OP_LIST, 9, 0},
    {IDS_FILTER_OP_NOT_LIST, 10, 0},
    {IDS_FILTER_OP_CONTAINS, 11, 2},
    {IDS_FILTER_OP_STARTS_WITH, 12, 2},
    {IDS_FILTER_OP_NOT_CONTAINS, 14, 2},
    {IDS_FILTER_OP_NOT_STARTS_WITH, 15, 2},
}};
} // namespace

CVantrelColumnFilterDlg::CVantrelColumnFilterDlg(const CString& strColumnTitle, BOOL bNumeric, CWnd* pParent)
    : CVantrelDlg(IDD_COLUMN_FILTER, pParent), m_strColumnTitle(strColumnTitle), m_bNumeric(bNumeric)
{
}

CString CVantrelColumnFilterDlg::ExampleText(int nOperator, BOOL bNumeric, const CString& strCurrent)
{
    if (nOperator == -1)
        return strCurrent;
    if (nOperator == 6 || nOperator == 7)
        return CString();
    if (nOperator == 8)
        return "1 10";
    if (nOperator == 9 || nOperator == 10)
        return bNumeric ? "1 3 6 8 10" : "QSYS TSTLIB MYLIB";
    if (nOperator >= 11 && nOperator <= 16)
        return "MYSTRING";
    return "57";
}

void CVantrelColumnFilterDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    DDX_Control(dx, static_cast<int>(IDC_FILTER_OPERATOR), m_wndOperator);
    DDX_Text(dx, static_cast<int>(IDC_COLUMN_FILTER_PROMPT), m_strPrompt);
    DDX_CBString(dx, static_cast<int>(IDC_FILTER_OPERATOR), m_strOperatorText);
    DDX_Text(dx, static_cast<int>(IDC_FILTER_VALUE), m_strValue);
    DDX_Text(dx, static_cast<int>(IDC_FILTER_EXAMPLE), m_strExample);
}

void CVantrelColumnFilterDlg::InitResizeLayout(BOOL bFirstPass)
{
    constexpr double rows = 3;
    constexpr double columns = 4;
    m_grid.m_dRows = rows;
    m_grid.m_dColumns = columns;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    PlaceInCells(IDC_COLUMN_FILTER_PROMPT, 0, 1, r, bFirstPass);
    PlaceInCells(IDC_FILTER_OPERATOR, 2, 2, r, bFirstPass);
    PlaceInCells(IDC_FILTER_VALUE, 3, 3, r, bFirstPass);
    PlaceInCells(IDC_FILTER_VALUE_LABEL, 0, 0, r + 1, bFirstPass);
    PlaceInCells(IDC_FILTER_EXAMPLE, 1, 3, r + 1, bFirstPass);
    PlaceInCells(IDOK, 2, 2, r + 2, bFirstPass);
    PlaceInCells(IDCANCEL, 3, 3, r + 2, bFirstPass);
}

void CVantrelColumnFilterDlg::FillOperators()
{
    const int previous = m_wndOperator.GetCurSel();
    m_wndOperator.ResetContent();
    for (const ColumnOperator& entry : kColumnOperators)
    {
        if ((entry.columns == 1 && !m_bNumeric) || (entry.columns == 2 && m_bNumeric))
            continue;
        CString text;
        text.LoadString(entry.text);
        if (text.IsEmpty())
            text = CFilterCriteria::GetOperatorCaption(entry.code);
        const int index = m_wndOperator.AddString(text.GetString());
        m_wndOperator.SetItemData(index, static_cast<DWORD_PTR>(entry.code));
    }
    m_wndOperator.SetCurSel(previous >= 0 && previous < m_wndOperator.GetCount() ? previous : 0);
}

BOOL CVantrelColumnFilterDlg::DoInit()
{
    if (!CVantrelDlg::DoInit())
        return FALSE;
    SetSmallIcon(IDI_FILTER_DIALOG);
    SetWindowText(("Filter on " + m_strColumnTitle).GetString());
    m_strPrompt = "Show only rows where " + m_strColumnTitle;
    FillOperators();
    for (int index = 0; index < m_wndOperator.GetCount(); ++index)
        if (static_cast<int>(m_wndOperator.GetItemData(index)) == m_iOperator)
            m_wndOperator.SetCurSel(index);
    m_strExample = ExampleText(m_iOperator, m_bNumeric, m_strExample);
    if (m_wndOperator.GetCurSel() >= 0)
        m_wndOperator.GetLBText(m_wndOperator.GetCurSel(), m_strOperatorText);
    UpdateData(FALSE);
    ClearLoadingMessage();
    return TRUE;
}

void CVantrelColumnFilterDlg::OnOperatorChanged()
{
    UpdateData(TRUE);
    const int selected = m_wndOperator.GetCurSel();
    if (selected >= 0)
        m_iOperator = static_cast<int>(m_wndOperator.GetItemData(selected));
    m_strExample = ExampleText(m_iOperator, m_bNumeric, m_strExample);
    SetDlgItemText(static_cast<int>(IDC_FILTER_EXAMPLE), m_strExample.GetString());
}

void CVantrelColumnFilterDlg::OnOK()
{
    UpdateData(TRUE);
    const int selected = m_wndOperator.GetCurSel();
    const int code = selected >= 0 ? static_cast<int>(m_wndOperator.GetItemData(selected)) : -1;
    if (code == -1)
    {
        SetError(kOperatorNotSelected, 0, 0, 0, FALSE, TRUE);
        return;
    }
    m_iOperator = code;
    CVantrelDlg::OnOK();
}
