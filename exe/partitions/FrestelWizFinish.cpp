#include "FrestelWizFinish.h"

#include "CDataExchange.h"
#include "FrestelWizData.h"
#include "FrestelWizIds.h"

IMPLEMENT_DYNAMIC(CFrestelWizFinish, CFrestelWizPage)

CString CFrestelWizFinish::SummaryText(CFrestelWizData& data)
{
    CString text = "You have selected to start a collection with the following options:\r\n\r\n" + data.GetSummaryText();
    if (data.m_bCollectAdvisor)
        text += "\r\n\r\nPellor advisor Remote Command String:\r\n" + data.GetAdvisorCommand();
    if (data.m_bCollectNMON)
        text += "\r\n\r\nNMON Remote Command String:\r\n" + data.GetNMONCommand("Pellor");
    return text;
}

void CFrestelWizFinish::DoDataExchange(CDataExchange* pDX)
{
    CFrestelWizPage::DoDataExchange(pDX);
    if (!GetDlgItem(FrestelWizIds::kSummary))
        return;
    DDX_Text(pDX, FrestelWizIds::kSummaryHeader, m_strHeader);
    DDX_Text(pDX, FrestelWizIds::kSummary, m_strSummary);
}

BOOL CFrestelWizFinish::OnSetActive()
{
    if (CFrestelWizData* data = GetData())
        m_strSummary = SummaryText(*data);
    UpdateControls(FALSE);
    return CFrestelWizPage::OnSetActive();
}
