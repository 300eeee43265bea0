#include "FrestelWizBasicOptions.h"

#include "CComboBox.h"
#include "CDataExchange.h"
#include "FrestelWizData.h"
#include "FrestelWizFinish.h"
#include "FrestelWizIds.h"
#include "FrestelWizNMONOptions.h"

IMPLEMENT_DYNAMIC(CFrestelWizBasicOptions, CFrestelWizPage)

BOOL CFrestelWizBasicOptions::OnInitDialog()
{
    const BOOL result = CFrestelWizPage::OnInitDialog();
    if (auto* units = dynamic_cast<CComboBox*>(GetDlgItem(FrestelWizIds::kDurationUnits)))
        for (const char* unit : {"hours", "minutes", "seconds"})
            units->AddString(unit);
    UpdateControls(FALSE);
    return result;
}

void CFrestelWizBasicOptions::DoDataExchange(CDataExchange* pDX)
{
    CFrestelWizPage::DoDataExchange(pDX);
    CFrestelWizData* data = GetData();
    if (!data || !GetDlgItem(FrestelWizIds::kDataPath))
        return;
    DDX_Text(pDX, FrestelWizIds::kDataPath, data->m_strDataPath);
    DDX_Text(pDX, FrestelWizIds::kDuration, data->m_strDuration);
    DDX_CBIndex(pDX, FrestelWizIds::kDurationUnits, data->m_iDurationUnits);
    DDX_Text(pDX, FrestelWizIds::kInterval, data->m_strIntervalDuration);
    DDX_Text(pDX, FrestelWizIds::kDescription, data->m_strDescription);
    DDX_Check(pDX, FrestelWizIds::kShowAdvanced, data->m_iShowAdvanced);
}

BOOL CFrestelWizBasicOptions::OnSetActive()
{
    CFrestelWizData* data = GetData();
    const BOOL nmon = data && data->m_bCollectNMON;
    for (const int id : FrestelWizIds::kNMONOnlyControls)
        ShowControl(id, nmon);
    UpdateControls(FALSE);
    return CFrestelWizPage::OnSetActive();
}

LRESULT CFrestelWizBasicOptions::OnWizardNext()
{
    UpdateControls(TRUE);
    CFrestelWizData* data = GetData();
    if (!data)
        return -1;
    const CFrestelWizData::Refusal refusal = data->CheckBasicOptions();
    // The checks trim the values, and an advisor duration out of range becomes 10.
    UpdateControls(FALSE);
    if (refusal.Refused())
    {
        ShowError(refusal.text, refusal.control);
        return -1;
    }
    return CFrestelWizPage::OnWizardNext();
}

const CRuntimeClass* CFrestelWizBasicOptions::GetNextPage()
{
    CFrestelWizData* data = GetData();
    if (data && data->m_iShowAdvanced && data->m_bCollectNMON)
        return RUNTIME_CLASS(CFrestelWizNMONOptions);
    return RUNTIME_CLASS(CFrestelWizFinish);
}
