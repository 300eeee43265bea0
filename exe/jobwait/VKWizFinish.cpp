#include "VKWizFinish.h"

#include "CDataExchange.h"
#include "VKWizIds.h"
#include "VKWizV6Data.h"
#include "WizardLinks.h"

IMPLEMENT_DYNAMIC(CVKWizFinish, CVKWizV6Page)

BEGIN_MESSAGE_MAP(CVKWizFinish, CVKWizV6Page)
ON_BN_CLICKED(VKWizIds::kSubmitOptions, OnSubmitOptions)
END_MESSAGE_MAP()

UINT CVKWizFinish::GetTitleID() const
{
    return IsAddDefinition() ? VKWizIds::kTitleFinishAdd : VKWizIds::kTitleFinishStart;
}

CString CVKWizFinish::BuildSummaryText(CVKWizV6Data& data)
{
    CString text = data.m_bAddDefinition
                       ? "You have selected to add a definition to the system with the following options:\r\n\r\n"
                       : "You have selected to start a collection with the following options:\r\n\r\n";
    text += data.GetSummary();
    text += "\r\nRemote Command String:\r\n\r\n";
    return text + data.BuildCommand();
}

BOOL CVKWizFinish::OnInitDialog()
{
    const BOOL result = CVKWizV6Page::OnInitDialog();
    // Without a registered dialog there are no submit options to change.
    EnableControl(VKWizIds::kSubmitOptions, SubmitOptionsDialogLink().Get() != nullptr);
    UpdateControls(FALSE);
    return result;
}

BOOL CVKWizFinish::OnSetActive()
{
    if (CVKWizV6Data* data = GetVKData())
        m_strSummary = BuildSummaryText(*data);
    UpdateControls(FALSE);
    return CVKWizV6Page::OnSetActive();
}

void CVKWizFinish::OnSubmitOptions()
{
    CVKWizV6Data* data = GetVKData();
    const auto dialog = SubmitOptionsDialogLink().Get();
    if (!BeginHandler("CVKWizFinish::OnSubmitOptions", "VKWizFinish") || !data || !dialog)
        return;
    if (dialog(this, *data) == IDOK)
        OnSetActive();
}

void CVKWizFinish::DoDataExchange(CDataExchange* pDX)
{
    CVKWizV6Page::DoDataExchange(pDX);
    CVKWizV6Data* data = GetVKData();
    if (!data)
        return;
    DDX_Text(pDX, VKWizIds::kFinishHeader, m_strHeader);
    DDX_Text(pDX, VKWizIds::kFinishSummary, m_strSummary);
    if (GetDlgItem(VKWizIds::kStartAfterAdd))
        DDX_Check(pDX, VKWizIds::kStartAfterAdd, data->m_bStartAfterAdd);
}
