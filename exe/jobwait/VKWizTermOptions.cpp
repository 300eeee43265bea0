#include "VKWizTermOptions.h"

#include "CComboBox.h"
#include "CDataExchange.h"
#include "TextHelpers.h"
#include "VKWizFinish.h"
#include "VKWizIds.h"
#include "VKWizV6Data.h"

IMPLEMENT_DYNAMIC(CVKWizTermOptions, CVKWizV6Page)

BEGIN_MESSAGE_MAP(CVKWizTermOptions, CVKWizV6Page)
ON_BN_CLICKED(VKWizIds::kEndOnDisk, OnEnableControls)
ON_BN_CLICKED(VKWizIds::kEndOnIntervals, OnEnableControls)
ON_BN_CLICKED(VKWizIds::kEndOnTime, OnEnableControls)
END_MESSAGE_MAP()

CVKWizTermOptions::Check CVKWizTermOptions::CheckLimits(BOOL disk, int diskUnit, const CString& maxDisk,
                                                        BOOL intervals, const CString& maxIntervals, BOOL time,
                                                        int timeUnit, const CString& maxTime)
{
    auto within = [](const CString& text, LONGLONG most)
    {
        const LONGLONG value = TextToInt64(text);
        return value >= 1 && value <= most;
    };
    if (intervals && !within(maxIntervals, 999999999))
        return {"The maximum intervals to collect must be between 1 and 999,999,999", VKWizIds::kMaxIntervals};
    if (!intervals && !disk && !time)
        return {"At least one termination option must be specified.", 0};
    if (disk && diskUnit == 0 && !within(maxDisk, 999999999))
        return {"The maximum disk space to consume must be between 1 and 999,999,999 MBs.", VKWizIds::kMaxDisk};
    if (disk && diskUnit != 0 && !within(maxDisk, 999999))
        return {"The maximum disk space to consume must be between 1 and 999,999 GBs.", VKWizIds::kMaxDisk};
    if (time && timeUnit == 0 && !within(maxTime, 999999999))
        return {"The maximum time to collect must be between 1 and 999,999,999 seconds.", VKWizIds::kMaxTime};
    if (time && timeUnit == 1 && !within(maxTime, 16666666))
        return {"The maximum time to collect must be between 1 and 16,666,666 minutes.", VKWizIds::kMaxTime};
    if (time && timeUnit == 2 && !within(maxTime, 277777))
        return {"The maximum time to collect must be between 1 and 277,777 hours.", VKWizIds::kMaxTime};
    return {};
}

UINT CVKWizTermOptions::GetTitleID() const
{
    return VKWizIds::kTitleTerm;
}

const CRuntimeClass* CVKWizTermOptions::GetNextPage()
{
    return RUNTIME_CLASS(CVKWizFinish);
}

BOOL CVKWizTermOptions::OnInitDialog()
{
    const BOOL result = CVKWizV6Page::OnInitDialog();
    if (auto* disk = dynamic_cast<CComboBox*>(GetDlgItem(VKWizIds::kDiskUnit)))
        for (const char* unit : {"Megabytes", "Gigabytes"})
            disk->AddString(unit);
    if (auto* time = dynamic_cast<CComboBox*>(GetDlgItem(VKWizIds::kTimeUnit)))
        for (const char* unit : {"Seconds", "Minutes", "Hours"})
            time->AddString(unit);
    const CString diskTip = "This option is used to end the collection once the desired amount of disk space has been "
                            "consumed.  The value must be specified in megabytes (MB) or gigabytes (GB).";
    const CString intervalTip = "The option is used to end the collection once the desired intervals have been captured.";
    const CString timeTip = "The option is used to end the collection once the desired time has elapsed from when the "
                            "collection started.  The value must be specified in seconds, minutes or hours.";
    AddTips({{{VKWizIds::kEndOnDisk, VKWizIds::kMaxDisk, VKWizIds::kDiskUnit}, diskTip},
             {{VKWizIds::kEndOnIntervals, VKWizIds::kMaxIntervals}, intervalTip},
             {{VKWizIds::kEndOnTime, VKWizIds::kMaxTime, VKWizIds::kTimeUnit}, timeTip}});
    UpdateControls(FALSE);
    EnableControls();
    return result;
}

BOOL CVKWizTermOptions::OnSetActive()
{
    EnableControls();
    return CVKWizV6Page::OnSetActive();
}

void CVKWizTermOptions::EnableControls()
{
    UpdateControls(TRUE);
    const CVKWizV6Data* data = GetVKData();
    if (!data)
        return;
    EnableControl(VKWizIds::kMaxDisk, data->m_bEndOnDiskSpace);
    EnableControl(VKWizIds::kDiskUnit, data->m_bEndOnDiskSpace);
    EnableControl(VKWizIds::kMaxIntervals, data->m_bEndOnIntervals);
    EnableControl(VKWizIds::kMaxTime, data->m_bEndOnTime);
    EnableControl(VKWizIds::kTimeUnit, data->m_bEndOnTime);
}

LRESULT CVKWizTermOptions::OnWizardNext()
{
    UpdateControls(TRUE);
    const CVKWizV6Data* data = GetVKData();
    if (!data)
        return -1;
    const Check check =
        CheckLimits(data->m_bEndOnDiskSpace, data->m_iDiskSpaceUnit, data->m_strMaxDiskSpace, data->m_bEndOnIntervals,
                    data->m_strMaxIntervals, data->m_bEndOnTime, data->m_iTimeUnit, data->m_strMaxTime);
    if (!check.message.IsEmpty())
    {
        ShowError(check.message, check.control);
        return -1;
    }
    return CVKWizV6Page::OnWizardNext();
}

void CVKWizTermOptions::DoDataExchange(CDataExchange* pDX)
{
    CVKWizV6Page::DoDataExchange(pDX);
    CVKWizV6Data* data = GetVKData();
    if (!data)
        return;
    DDX_Check(pDX, VKWizIds::kEndOnDisk, data->m_bEndOnDiskSpace);
    DDX_Text(pDX, VKWizIds::kMaxDisk, data->m_strMaxDiskSpace);
    DDX_CBIndex(pDX, VKWizIds::kDiskUnit, data->m_iDiskSpaceUnit);
    DDX_Check(pDX, VKWizIds::kEndOnIntervals, data->m_bEndOnIntervals);
    DDX_Text(pDX, VKWizIds::kMaxIntervals, data->m_strMaxIntervals);
    DDX_Check(pDX, VKWizIds::kEndOnTime, data->m_bEndOnTime);
    DDX_Text(pDX, VKWizIds::kMaxTime, data->m_strMaxTime);
    DDX_CBIndex(pDX, VKWizIds::kTimeUnit, data->m_iTimeUnit);
}
