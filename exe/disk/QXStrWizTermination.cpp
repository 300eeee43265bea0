#include "QXStrWizTermination.h"

#include "CComboBox.h"
#include "CDataExchange.h"
#include "MessageMap.h"
#include "QXStrWizData.h"
#include "QXStrWizIds.h"
#include "VKWizTermOptions.h"

IMPLEMENT_DYNAMIC(CQXStrWizTermination, CQXStrWizPage)

BEGIN_MESSAGE_MAP(CQXStrWizTermination, CQXStrWizPage)
ON_BN_CLICKED(QXStrWizIds::kEndOnDisk, OnUpdateControls)
ON_BN_CLICKED(QXStrWizIds::kEndOnIntervals, OnUpdateControls)
ON_BN_CLICKED(QXStrWizIds::kEndOnTime, OnUpdateControls)
END_MESSAGE_MAP()

BOOL CQXStrWizTermination::OnInitDialog()
{
    const BOOL result = CQXStrWizPage::OnInitDialog();
    if (auto* disk = dynamic_cast<CComboBox*>(GetDlgItem(QXStrWizIds::kDiskUnit)); disk && disk->GetCount() == 0)
        for (const char* unit : {"Megabytes", "Gigabytes"})
            disk->AddString(unit);
    if (auto* time = dynamic_cast<CComboBox*>(GetDlgItem(QXStrWizIds::kTimeUnit)); time && time->GetCount() == 0)
        for (const char* unit : {"Seconds", "Minutes", "Hours"})
            time->AddString(unit);
    UpdateControls(FALSE);
    OnUpdateControls();
    return result;
}

BOOL CQXStrWizTermination::OnSetActive()
{
    UpdateControls(FALSE);
    OnUpdateControls();
    return CQXStrWizPage::OnSetActive();
}

void CQXStrWizTermination::OnUpdateControls()
{
    UpdateControls(TRUE);
    const CQXStrWizData* data = GetData();
    if (!data)
        return;
    EnableControl(QXStrWizIds::kDiskSpace, data->m_bEndOnDiskSpace);
    EnableControl(QXStrWizIds::kDiskUnit, data->m_bEndOnDiskSpace);
    EnableControl(QXStrWizIds::kIntervals, data->m_bEndOnIntervals);
    EnableControl(QXStrWizIds::kTime, data->m_bEndOnTime);
    EnableControl(QXStrWizIds::kTimeUnit, data->m_bEndOnTime);
}

LRESULT CQXStrWizTermination::OnWizardNext()
{
    UpdateControls(TRUE);
    const CQXStrWizData* data = GetData();
    if (!data)
        return -1;
    // The job-wait wizard's limits and texts are the disk collector's too.
    const CVKWizTermOptions::Check check = CVKWizTermOptions::CheckLimits(
        data->m_bEndOnDiskSpace, data->m_nDiskSpaceUnit, data->m_strDiskSpace, data->m_bEndOnIntervals,
        data->m_strIntervals, data->m_bEndOnTime, data->m_nTimeUnit, data->m_strTime);
    if (!check.message.IsEmpty())
    {
        ShowError(check.message, check.control);
        return -1;
    }
    return CQXStrWizPage::OnWizardNext();
}

void CQXStrWizTermination::DoDataExchange(CDataExchange* pDX)
{
    CQXStrWizPage::DoDataExchange(pDX);
    CQXStrWizData* data = GetData();
    if (!data || !GetDlgItem(QXStrWizIds::kEndOnDisk))
        return;
    DDX_Check(pDX, QXStrWizIds::kEndOnDisk, data->m_bEndOnDiskSpace);
    DDX_Text(pDX, QXStrWizIds::kDiskSpace, data->m_strDiskSpace);
    DDX_CBIndex(pDX, QXStrWizIds::kDiskUnit, data->m_nDiskSpaceUnit);
    DDX_Check(pDX, QXStrWizIds::kEndOnIntervals, data->m_bEndOnIntervals);
    DDX_Text(pDX, QXStrWizIds::kIntervals, data->m_strIntervals);
    DDX_Check(pDX, QXStrWizIds::kEndOnTime, data->m_bEndOnTime);
    DDX_Text(pDX, QXStrWizIds::kTime, data->m_strTime);
    DDX_CBIndex(pDX, QXStrWizIds::kTimeUnit, data->m_nTimeUnit);
}
