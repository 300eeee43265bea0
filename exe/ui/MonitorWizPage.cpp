#include "MonitorWizPage.h"

IMPLEMENT_DYNAMIC(CMonitorWizPage, CVantrelWizPage)

BOOL CMonitorWizPage::OnInitDialog()
{
    CVantrelWizPage::OnInitDialog();
    UpdateControls(FALSE);
    return TRUE;
}
