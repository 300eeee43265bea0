#include "QXStrWizFinish.h"

#include "AppLog.h"
#include "CDataExchange.h"
#include "MessageMap.h"
#include "QXStrWizData.h"
#include "QXStrWizIds.h"
#include "WizardLinks.h"

IMPLEMENT_DYNAMIC(CQXStrWizFinish, CQXStrWizPage)

BEGIN_MESSAGE_MAP(CQXStrWizFinish, CQXStrWizPage)
ON_BN_CLICKED(QXStrWizIds::kSubmitOptions, OnSBMJOBOptions)
END_MESSAGE_MAP()

CString CQXStrWizFinish::BuildText(CQXStrWizData& data)
{
    CString text = data.m_bDefinitionMode ? "A definition will be created with the following options:\r\n\r\n"
                                          : "A collection will be started with the following options:\r\n\r\n";
    text += data.GetSummary();
    text += "\r\nRemote Command String:\r\n\r\n";
    return text + data.GetCommand();
}

BOOL CQXStrWizFinish::OnInitDialog()
{
    const BOOL result = CQXStrWizPage::OnInitDialog();
    // Without a registered dialog there are no submit options to change.
    EnableControl(QXStrWizIds::kSubmitOptions, SubmitOptionsDialogLink().Get() != nullptr);
    return result;
}

BOOL CQXStrWizFinish::OnSetActive()
{
    if (CQXStrWizData* data = GetData())
        m_strText = BuildText(*data);
    UpdateControls(FALSE);
    return CQXStrWizPage::OnSetActive();
}

void CQXStrWizFinish::OnSBMJOBOptions()
{
    CQXStrWizData* data = GetData();
    const auto dialog = SubmitOptionsDialogLink().Get();
    if (!data || !dialog)
        return;
    CVantrelLog::AddToLog("Creating modal dialog", LOG_DEBUG, "qxStrWizFinish", __LINE__,
                          "CQXStrWizFinish::OnSBMJOBOptions");
    if (dialog(this, *data) == IDOK)
        OnSetActive();
}

void CQXStrWizFinish::DoDataExchange(CDataExchange* pDX)
{
    CQXStrWizPage::DoDataExchange(pDX);
    if (GetDlgItem(QXStrWizIds::kFinishText))
        DDX_Text(pDX, QXStrWizIds::kFinishText, m_strText);
}
