#include "VantrelAddMbrDlg.h"

#include "CDataExchange.h"
#include "FoldersResourceIds.h"
#include "GridPlacement.h"
#include "HostNames.h"
#include "TextHelpers.h"

IMPLEMENT_DYNAMIC(CVantrelAddMbrDlg, CVantrelDlg)

namespace
{
constexpr int kMemberNameLength = 10;
constexpr int kErrorKind = 0;
} // namespace

CVantrelAddMbrDlg::CVantrelAddMbrDlg(CWnd* parent) : CVantrelDlg(IDD_ADD_MEMBER, CString(), parent, FALSE) {}

CString CVantrelAddMbrDlg::GetMemberName() const
{
    CString name = m_strMemberName;
    return TrimUpper(name);
}

CString CVantrelAddMbrDlg::GetMemberText() const
{
    CString text = m_strMemberText;
    text.Remove('\'');
    return text;
}

BOOL CVantrelAddMbrDlg::OnInitDialog()
{
    SetSmallIcon(IDI_ADD_MEMBER);
    CVantrelDlg::OnInitDialog();
    UpdateData(FALSE);
    ClearLoadingMessage();
    return TRUE;
}

void CVantrelAddMbrDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    DDX_Text(dx, static_cast<int>(IDC_ADD_MEMBER_NAME), m_strMemberName);
    DDX_Text(dx, static_cast<int>(IDC_ADD_MEMBER_TEXT), m_strMemberText);
}

void CVantrelAddMbrDlg::OnOK()
{
    SetError("", kErrorKind, 0, 0, FALSE, FALSE);
    if (!GetSafeHwnd())
        return;
    UpdateData(TRUE);
    TrimUpper(m_strMemberName);
    if (m_strMemberName.GetLength() > kMemberNameLength || !IsHostObjectName(m_strMemberName))
    {
        SetError("The name specified is not valid.", kErrorKind, static_cast<int>(IDC_ADD_MEMBER_NAME), 0, FALSE,
                 FALSE);
        return;
    }
    CVantrelDlg::OnOK();
}

// The name, then the text; OK and Cancel on the right of the last row.
void CVantrelAddMbrDlg::InitResizeLayout(BOOL bFirstPass)
{
    constexpr double rows = 5.0;
    constexpr double columns = 6.0;
    m_grid.m_dRows = rows;
    m_grid.m_dColumns = columns;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    PlaceLabelledRows(
        *this, {{IDC_ADD_MEMBER_NAME_LABEL, IDC_ADD_MEMBER_NAME}, {IDC_ADD_MEMBER_TEXT_LABEL, IDC_ADD_MEMBER_TEXT}},
        1.5, columns, r, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDOK), 3.5, 4.75, rows - 1, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDCANCEL), 4.75, columns, rows - 1, bFirstPass);
}
