#include "VantrelDebugLogPage.h"

#include "DebugLogIds.h"
#include "LocalFileHelpers.h"
#include "VantrelFont.h"
#include "VantrelPreferences.h"

#include "CDataExchange.h"

IMPLEMENT_DYNAMIC(CVantrelDebugLogPage, CAppPropertyPage)

CVantrelDebugLogPage::CVantrelDebugLogPage(const CString& path)
    : CAppPropertyPage(nullptr, IDD_DEBUG_LOG, CString(), "CVantrelDebugLogPage", "Halvos"), m_strPath(path)
{
}

CVantrelDebugLogPage::~CVantrelDebugLogPage() = default;

void CVantrelDebugLogPage::DoDataExchange(CDataExchange* pDX)
{
    CAppPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, static_cast<int>(IDC_DEBUG_LOG_PATH), m_strPath);
}

BOOL CVantrelDebugLogPage::OnInitDialog()
{
    m_wndLog.SubclassDlgItem(IDC_DEBUG_LOG_TEXT, this);
    CAppPropertyPage::OnInitDialog();
    SetSmallIcon(IDI_DEBUG_LOG_PAGE);
    // A missing or unreadable log leaves the control empty; the reader reports why.
    ReadLocalTextFile(m_strPath, m_strText);
    m_wndLog.SetWindowText(m_strText.GetString());
    if (CVantrelPreferences::GetInt("OverrideFont", 0) != 0)
        if (CVantrelFont* font = CVantrelPreferences::GetFont())
        {
            m_wndLog.SetFont(font, FALSE);
            m_wndLog.Invalidate();
        }
    m_wndLog.SetReadOnlyLook(TRUE);
    m_wndLog.SendMessage(EM_AUTOURLDETECT, TRUE, 0);
    UpdateData(FALSE);
    return TRUE;
}

void CVantrelDebugLogPage::InitResizeLayout(BOOL bFirstPass)
{
    CAppPropertyPage::InitResizeLayout(bFirstPass);
    const double row = m_dCurrentRow;
    const double fraction = m_grid.m_dRowFraction;
    if (GetDlgItem(static_cast<int>(IDC_DEBUG_LOG_PATH)))
        PlaceControl(IDC_DEBUG_LOG_PATH, 0, row * fraction, 1, (row + 1) * fraction, bFirstPass, row);
    if (GetDlgItem(static_cast<int>(IDC_DEBUG_LOG_TEXT)))
        PlaceControl(IDC_DEBUG_LOG_TEXT, 0, (row + 1) * fraction, 1, 1, bFirstPass, row + 1, &m_wndLog);
    m_dCurrentRow = row + 2;
}

void CVantrelDebugLogPage::OnOK()
{
    ResetMessageBar();
    UpdateData(TRUE);
    CAppPropertyPage::OnOK();
}
