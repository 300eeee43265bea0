#include "FrestelWizNMONOptions.h"

#include "CComboBox.h"
#include "CDataExchange.h"
#include "FrestelWizAdvanced.h"
#include "FrestelWizData.h"
#include "FrestelWizIds.h"
#include "MessageMap.h"

IMPLEMENT_DYNAMIC(CFrestelWizNMONOptions, CFrestelWizPage)

BEGIN_MESSAGE_MAP(CFrestelWizNMONOptions, CFrestelWizPage)
ON_CONTROL(CBN_CLOSEUP, FrestelWizIds::kProcesses, OnChoice)
ON_CBN_SELCHANGE(FrestelWizIds::kProcesses, OnChoice)
ON_BN_CLICKED(FrestelWizIds::kNameModeOwn, OnChoice)
ON_BN_CLICKED(FrestelWizIds::kNameModeGiven, OnChoice)
ON_BN_CLICKED(FrestelWizIds::kUseDiskFilter, OnChoice)
ON_BN_CLICKED(FrestelWizIds::kUseDiskGroups, OnChoice)
END_MESSAGE_MAP()

BOOL CFrestelWizNMONOptions::OnInitDialog()
{
    const BOOL result = CFrestelWizPage::OnInitDialog();
    if (auto* processes = dynamic_cast<CComboBox*>(GetDlgItem(FrestelWizIds::kProcesses)))
        for (const char* choice : {"None", "Top processes", "Top processes with command arguments",
                                   "Top processes added up like command statistics"})
            processes->AddString(choice);
    UpdateControls(FALSE);
    SyncNMONOptions();
    return result;
}

void CFrestelWizNMONOptions::DoDataExchange(CDataExchange* pDX)
{
    CFrestelWizPage::DoDataExchange(pDX);
    CFrestelWizData* data = GetData();
    if (!data || !GetDlgItem(FrestelWizIds::kCommand))
        return;
    DDX_Radio(pDX, FrestelWizIds::kNameModeOwn, data->m_iNameMode);
    DDX_Text(pDX, FrestelWizIds::kCommand, data->m_strCommand);
    DDX_Text(pDX, FrestelWizIds::kFileName, data->m_strFileName);
    DDX_CBIndex(pDX, FrestelWizIds::kProcesses, data->m_iProcesses);
    DDX_Text(pDX, FrestelWizIds::kCPUFilter, data->m_strCPUFilter);
    DDX_Check(pDX, FrestelWizIds::kDiskServiceTimes, data->m_iIncludeDiskServiceTimes);
    DDX_Check(pDX, FrestelWizIds::kDiskVolumeGroups, data->m_iIncludeDiskVolumeGroups);
    DDX_Check(pDX, FrestelWizIds::kUseDiskFilter, data->m_iUseDiskFilter);
    DDX_Text(pDX, FrestelWizIds::kDiskFilter, data->m_strDiskFilter);
    DDX_Check(pDX, FrestelWizIds::kUseDiskGroups, data->m_iUseDiskGroups);
    DDX_Text(pDX, FrestelWizIds::kDiskGroupsFile, data->m_strDiskGroupsFile);
}

void CFrestelWizNMONOptions::SyncNMONOptions()
{
    UpdateControls(TRUE);
    CFrestelWizData* data = GetData();
    if (!data)
        return;
    EnableControl(FrestelWizIds::kFileName, data->m_iNameMode == 1);
    for (const int id : {FrestelWizIds::kCPUFilterLabel, FrestelWizIds::kCPUFilter, FrestelWizIds::kCPUFilterUnit})
        ShowControl(id, data->m_iProcesses > 0);
    ShowControl(FrestelWizIds::kDiskFilter, data->m_iUseDiskFilter);
    ShowControl(FrestelWizIds::kDiskGroupsFile, data->m_iUseDiskGroups);
}

LRESULT CFrestelWizNMONOptions::OnWizardNext()
{
    UpdateControls(TRUE);
    CFrestelWizData* data = GetData();
    if (!data)
        return -1;
    const CFrestelWizData::Refusal refusal = data->CheckNMONOptions();
    UpdateControls(FALSE);
    if (refusal.Refused())
    {
        ShowError(refusal.text, refusal.control);
        return -1;
    }
    return CFrestelWizPage::OnWizardNext();
}

const CRuntimeClass* CFrestelWizNMONOptions::GetNextPage()
{
    return RUNTIME_CLASS(CFrestelWizAdvanced);
}
