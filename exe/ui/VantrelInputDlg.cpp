#include "VantrelInputDlg.h"

#include "CEdit.h"
#include "HostNames.h"
#include "TextHelpers.h"
#include "UiResourceIds.h"

CVantrelInputDlg::CVantrelInputDlg(const CString& title, const CString& prompt, const CString& note,
                                   const CString& value, CWnd* parent, int iconId, BOOL singleLine, BOOL validateName,
                                   int maxLength)
    : CVantrelDlg(singleLine ? IDD_INPUT_SINGLE_LINE : IDD_INPUT, CString(), parent, FALSE), m_strTitle(title),
      m_strPrompt(prompt), m_strNote(note), m_strValue(value), m_nIconId(iconId), m_bSingleLine(singleLine),
      m_bValidateName(validateName), m_nMaxLength(maxLength)
{
}

BOOL CVantrelInputDlg::IsValidObjectName(const CString& name, BOOL allowLowerCase)
{
    return ::IsValidObjectName(name, allowLowerCase != FALSE);
}

BOOL CVantrelInputDlg::OnInitDialog()
{
    SetSmallIcon(static_cast<UINT>(m_nIconId));
    CVantrelDlg::OnInitDialog();
    SetTitleWithSystem(m_strTitle);
    if (m_nMaxLength > 0)
        if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(IDC_VALUE)))
            edit->LimitText(m_nMaxLength);
    UpdateData(FALSE);
    return TRUE;
}

void CVantrelInputDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    DDX_Text(dx, IDC_PROMPT, m_strPrompt);
    DDX_Text(dx, IDC_NOTE, m_strNote);
    DDX_Text(dx, IDC_VALUE, m_strValue);
}

void CVantrelInputDlg::InitResizeLayout(BOOL bFirstPass)
{
    m_grid.m_dRows = 10;
    m_grid.m_dListRows = m_bSingleLine ? 1 : 6;
    m_grid.m_dColumns = 5;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    PlaceInRows(IDC_PROMPT, 0, Break(3), r, r + 2, bFirstPass);
    PlaceInRows(IDOK, Break(3), Break(4), r, r + 1, bFirstPass);
    PlaceInRows(IDCANCEL, Break(3), Break(4), r + 1, r + 2, bFirstPass);
    PlaceInRows(IDC_NOTE, 0, Break(4), r + 2, r + 3, bFirstPass);
    PlaceInRows(IDC_VALUE, 0, Break(4), r + 3, r + 3 + m_grid.m_dListRows, bFirstPass);
}

void CVantrelInputDlg::OnOK()
{
    ResetMessageBar();
    UpdateData(TRUE);
    m_strValue.Trim();
    if (m_bValidateName)
        TrimUpper(m_strValue);
    // The closing data exchange reads the field again.
    UpdateData(FALSE);
    if (m_bValidateName)
    {
        if (!IsValidObjectName(m_strValue, FALSE))
        {
            SetError("The value is invalid.", 1, IDC_VALUE, 0, TRUE, TRUE);
            return;
        }
    }
    CVantrelDlg::OnOK();
}
