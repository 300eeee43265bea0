#include "VantrelUserDefinedQryPageSQL.h"

#include "AppPropertySheet.h"
#include "CDataExchange.h"
#include "CRichEditCtrl.h"
#include "ReportCatalogEntry.h"
#include "VantrelQueryDefinition.h"

IMPLEMENT_DYNAMIC(CVantrelUserDefinedQryPageSQL, CAppPropertyPage)

BEGIN_MESSAGE_MAP(CVantrelUserDefinedQryPageSQL, CAppPropertyPage)
ON_BN_CLICKED(IDC_USER_SQL_FIND_NEXT, OnFindNext)
ON_BN_CLICKED(IDC_USER_SQL_FIND_PREVIOUS, OnFindPrevious)
END_MESSAGE_MAP()

int FindFromSelection(const CString& text, const CString& what, int start, int end, bool forward)
{
    if (what.IsEmpty())
        return -1;
    const QString& haystack = text.Q();
    if (forward)
        return static_cast<int>(haystack.indexOf(what.Q(), std::max(end, 0), Qt::CaseInsensitive));
    // A match must begin before the selection; from the text's start nothing lies before it.
    if (start <= 0)
        return -1;
    return static_cast<int>(haystack.lastIndexOf(what.Q(), start - 1, Qt::CaseInsensitive));
}

CVantrelUserDefinedQryPageSQL::CVantrelUserDefinedQryPageSQL(CReportCatalogEntry* entry,
                                                             CVantrelQueryDefinition* definition)
    : CAppPropertyPage(nullptr, IDD_USER_REPORT_PAGE_SQL, definition ? definition->m_strSystemName : CString(),
                       "CVantrelUserDefinedQryPageSQL", "Halvos"),
      m_pEntry(entry), m_pQueryDef(definition), m_bReadOnly(entry == nullptr)
{
}

void CVantrelUserDefinedQryPageSQL::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_USER_SQL_TEXT, m_strSQL);
    DDX_Text(pDX, IDC_USER_SQL_FIND, m_strFind);
}

void CVantrelUserDefinedQryPageSQL::InitResizeLayout(BOOL bFirstPass)
{
    CAppPropertyPage::InitResizeLayout(bFirstPass);
    // The find bar is one row at the top; the statement takes the rest and grows with the page.
    const double row = m_dCurrentRow;
    const double top = row * m_grid.m_dRowFraction;
    const double bottom = (row + 1) * m_grid.m_dRowFraction;
    const struct
    {
        int id;
        double left;
        double right;
    } bar[] = {{IDC_USER_SQL_FIND_LABEL, 0, 0.1},
               {IDC_USER_SQL_FIND, 0.1, 0.5},
               {IDC_USER_SQL_FIND_NEXT, 0.52, 0.62},
               {IDC_USER_SQL_FIND_PREVIOUS, 0.63, 0.73},
               {IDC_USER_SQL_FIND_HINT, 0.75, 1}};
    for (const auto& cell : bar)
        if (GetDlgItem(cell.id))
            PlaceControl(cell.id, cell.left, top, cell.right, bottom, bFirstPass, row);
    PlaceControl(IDC_USER_SQL_TEXT, 0, bottom, 1, 1, bFirstPass, row + 1);
}

BOOL CVantrelUserDefinedQryPageSQL::OnInitDialog()
{
    SetSmallIcon(IDI_USER_REPORT_PAGE);
    return CAppPropertyPage::OnInitDialog();
}

BOOL CVantrelUserDefinedQryPageSQL::DoInit()
{
    m_bShown = TRUE;
    if (m_pEntry)
        m_strLoadedSQL = m_pEntry->m_strSQL;
    else if (m_pQueryDef)
        m_strLoadedSQL = m_pQueryDef->m_strParameterizedSQL;
    m_strSQL = m_strLoadedSQL;
    if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(IDC_USER_SQL_TEXT)))
        edit->SetReadOnly(m_bReadOnly);
    UpdateData(FALSE);
    // The control's own form of the text (its line breaks) is what an unedited page reads back.
    if (CWnd* edit = GetDlgItem(IDC_USER_SQL_TEXT))
        edit->GetWindowText(m_strShownSQL);
    return TRUE;
}

void CVantrelUserDefinedQryPageSQL::Find(bool forward)
{
    UpdateData(TRUE);
    m_strFind.Trim();
    if (m_strFind.IsEmpty())
    {
        SetError("The find value cannot be blank.", 0, IDC_USER_SQL_FIND, 0, FALSE, TRUE);
        return;
    }
    auto* edit = dynamic_cast<CEdit*>(GetDlgItem(IDC_USER_SQL_TEXT));
    if (!edit)
        return;
    int start = 0, end = 0;
    edit->GetSel(start, end);
    CString text;
    edit->GetWindowText(text);
    const int match = FindFromSelection(text, m_strFind, start, end, forward);
    if (match < 0)
    {
        m_nFindPos = 0;
        edit->SetSel(0, 0);
        return;
    }
    m_nFindPos = match + m_strFind.GetLength();
    edit->SetSel(match, m_nFindPos);
}

BOOL CVantrelUserDefinedQryPageSQL::PreTranslateMessage(MSG* pMsg)
{
    // Enter in the find box (the key's own window, whether or not the sheet is active yet).
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN && pMsg->hwnd)
        if (CWnd* find = GetDlgItem(IDC_USER_SQL_FIND); find && pMsg->hwnd == find->GetSafeHwnd())
        {
            OnFindNext();
            return TRUE;
        }
    return CAppPropertyPage::PreTranslateMessage(pMsg);
}

BOOL CVantrelUserDefinedQryPageSQL::SaveChanges()
{
    CAppPropertySheet* sheet = GetPropertySheet();
    if (!sheet || !sheet->GetSafeHwnd() || !m_bShown || !GetSafeHwnd())
        return TRUE;
    UpdateData(TRUE);
    if (m_pEntry && m_strSQL != m_strShownSQL && m_strSQL != m_strLoadedSQL)
        m_pEntry->m_strSQL = m_strSQL;
    return TRUE;
}
