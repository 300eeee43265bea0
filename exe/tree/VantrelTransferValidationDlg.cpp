#include "VantrelTransferValidationDlg.h"

#include "CDataExchange.h"
#include "GridPlacement.h"

IMPLEMENT_DYNAMIC(CVantrelTransferValidationDlg, CVantrelDlg)

namespace
{
enum : int
{
    IDC_TV_HEADING = 3635,
    IDC_TV_DETAILS = 4191,
};
constexpr UINT kIcon = 5890;
} // namespace

CVantrelTransferValidationDlg::CVantrelTransferValidationDlg(const CString& heading, const CString& details,
                                                             CWnd* parent)
    : CVantrelDlg(kTemplate, CString(), parent), m_strHeading(heading), m_strDetails(details)
{
}

void CVantrelTransferValidationDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_TV_HEADING, m_strHeading);
    DDX_Text(pDX, IDC_TV_DETAILS, m_strDetails);
    DDX_Control(pDX, IDC_TV_DETAILS, m_wndDetails);
}

BOOL CVantrelTransferValidationDlg::OnInitDialog()
{
    SetSmallIcon(kIcon);
    return CVantrelDlg::OnInitDialog();
}

// The texts reach the controls in the deferred part of the initialisation; the colours
// go on after them, as a later exchange into the control would take them away.
BOOL CVantrelTransferValidationDlg::DoInit()
{
    if (!CVantrelDlg::DoInit())
        return FALSE;
    ColourErrorLines();
    UpdateData(TRUE);
    return TRUE;
}

void CVantrelTransferValidationDlg::ColourErrorLines()
{
    CVantrelRichEditCtrl& details = GetRichEditCtrl();
    CHARFORMAT red;
    red.dwMask = CFM_COLOR;
    red.dwEffects = 0;
    red.crTextColor = RGB(255, 0, 0);
    FINDTEXTEX error;
    error.chrg = {0, -1};
    error.lpstrText = "ERROR";
    for (long match = details.FindText(FR_DOWN, &error); match >= 0; match = details.FindText(FR_DOWN, &error))
    {
        FINDTEXTEX lineBreak;
        lineBreak.chrg = {static_cast<LONG>(match), -1};
        lineBreak.lpstrText = "\r\n";
        const long end = details.FindText(FR_DOWN, &lineBreak);
        details.SetSel(static_cast<int>(match), end < 0 ? -1 : static_cast<int>(end));
        details.SetSelectionCharFormat(red);
        if (end < 0)
            break;
        error.chrg.cpMin = static_cast<LONG>(end);
    }
    details.SetSel(0, 0);
}

void CVantrelTransferValidationDlg::InitResizeLayout(BOOL bFirstPass)
{
    m_grid.m_dRows = 13;
    m_grid.m_dColumns = 7;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double row = m_dCurrentRow;
    PlaceInColumns(*this, IDC_TV_HEADING, 0, 6, row, bFirstPass, 2);
    PlaceInColumns(*this, IDC_TV_DETAILS, 0, 7, row + 2, bFirstPass, 10);
    PlaceInColumns(*this, IDOK, 4, 5, row + 12, bFirstPass);
    PlaceInColumns(*this, IDCANCEL, 5, 6, row + 12, bFirstPass);
}
