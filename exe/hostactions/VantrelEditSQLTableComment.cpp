#include "VantrelEditSQLTableComment.h"

#include "CDataExchange.h"
#include "ExplorerLinks.h"
#include "GridPlacement.h"
#include "ObjectInputIds.h"
#include "TextHelpers.h"

IMPLEMENT_DYNAMIC(CVantrelEditSQLTableComment, CVantrelDlg)

CVantrelEditSQLTableComment::CVantrelEditSQLTableComment(const CString& comment, CWnd* parent)
    : CVantrelDlg(IDD_EDIT_TABLE_COMMENT, parent), m_strComment(comment)
{
}

void CVantrelEditSQLTableComment::Install()
{
    TableCommentDialogLink().Set(
        [](CWnd* parent, CString& comment)
        {
            CVantrelEditSQLTableComment dialog(comment, parent);
            if (dialog.DoModal() != IDOK)
                return false;
            comment = dialog.m_strComment;
            return true;
        });
}

BOOL CVantrelEditSQLTableComment::OnInitDialog()
{
    CVantrelDlg::OnInitDialog();
    UpdateData(FALSE);
    ClearLoadingMessage();
    return TRUE;
}

void CVantrelEditSQLTableComment::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    DDX_Text(dx, static_cast<int>(IDC_TABLE_COMMENT), m_strComment);
}

// The comment goes into a statement as a literal: it keeps no apostrophe.
void CVantrelEditSQLTableComment::OnOK()
{
    SetError("", 0, 0, 0, FALSE, FALSE);
    UpdateData(TRUE);
    m_strComment.TrimRight();
    m_strComment = RemoveApostrophes(m_strComment);
    // The base's OK reads the control again.
    UpdateData(FALSE);
    CVantrelDlg::OnOK();
}

void CVantrelEditSQLTableComment::InitResizeLayout(BOOL bFirstPass)
{
    m_grid.m_dRows = 3;
    m_grid.m_dColumns = 8;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    PlaceInColumns(*this, static_cast<int>(IDC_TABLE_COMMENT_LABEL), 0, 1.75, r, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_TABLE_COMMENT), 1.75, 8, r, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDOK), 5.5, 6.75, r + 2, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDCANCEL), 6.75, 8, r + 2, bFirstPass);
}
