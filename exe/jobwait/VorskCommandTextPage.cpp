#include "VorskCommandTextPage.h"

#include "CDataExchange.h"
#include "VantrelFont.h"
#include "VantrelPreferences.h"
#include "VorskDataDefinition.h"

IMPLEMENT_DYNAMIC(CVorskCommandTextPage, CColPage)

CVorskCommandTextPage::CVorskCommandTextPage(CVorskDataDefinition* pDefinition, UINT templateId, UINT editId)
    : CColPage(pDefinition), m_pCollection(pDefinition), m_nEditID(editId)
{
    m_nTemplateID = templateId;
}

CString CVorskCommandTextPage::ComposeText(const CString& summary, const CString& command)
{
    return summary + "\r\nRemote Command String:\r\n\r\n" + command;
}

void CVorskCommandTextPage::DoDataExchange(CDataExchange* pDX)
{
    CColPage::DoDataExchange(pDX);
    if (GetDlgItem(static_cast<int>(m_nEditID)))
        DDX_Text(pDX, static_cast<int>(m_nEditID), m_strText);
}

void CVorskCommandTextPage::InitResizeLayout(BOOL bFirstPass)
{
    CColPage::InitResizeLayout(bFirstPass);
    const double row = m_dCurrentRow;
    if (GetDlgItem(static_cast<int>(m_nEditID)))
        PlaceControl(static_cast<int>(m_nEditID), 0, (row + 1) * m_grid.m_dRowFraction, 1, 1, bFirstPass, row + 1);
}

void CVorskCommandTextPage::ApplyOverrideFont()
{
    CVantrelFont* font = CVantrelPreferences::GetFont();
    CWnd* edit = GetDlgItem(static_cast<int>(m_nEditID));
    if (!font || !edit || CVantrelPreferences::GetInt("OverrideFont", 0) == 0)
        return;
    edit->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(static_cast<HFONT>(*font)), TRUE);
}
