#include "VKWizAdvancedOptions.h"

#include "CDataExchange.h"
#include "TextHelpers.h"
#include "VKWizIds.h"
#include "VKWizJobOptions.h"
#include "VKWizV6Data.h"

IMPLEMENT_DYNAMIC(CVKWizAdvancedOptions, CVKWizV6Page)

BEGIN_MESSAGE_MAP(CVKWizAdvancedOptions, CVKWizV6Page)
ON_BN_CLICKED(VKWizIds::kForceNotEvery, OnEnableControls)
ON_BN_CLICKED(VKWizIds::kForceEvery, OnEnableControls)
ON_BN_CLICKED(VKWizIds::kCollectionASPHost, OnEnableControls)
ON_BN_CLICKED(VKWizIds::kCollectionASPOverride, OnEnableControls)
ON_BN_CLICKED(VKWizIds::kSystemASPHost, OnEnableControls)
ON_BN_CLICKED(VKWizIds::kSystemASPOverride, OnEnableControls)
END_MESSAGE_MAP()

bool CVKWizAdvancedOptions::IsValidPercentage(const CString& text)
{
    if (text.IsEmpty() || !IsNumericText(text))
        return false;
    const double value = TextToDouble(text);
    return value >= 1 && value <= 99;
}

UINT CVKWizAdvancedOptions::GetTitleID() const
{
    return VKWizIds::kTitleAdvanced;
}

const CRuntimeClass* CVKWizAdvancedOptions::GetNextPage()
{
    return RUNTIME_CLASS(CVKWizJobOptions);
}

BOOL CVKWizAdvancedOptions::OnInitDialog()
{
    const BOOL result = CVKWizV6Page::OnInitDialog();
    const CString collectionOverride = "This is the percentage of the ASP that contains the Vorsker files that can be "
                                       "used before the collection will end.  Override the setting to the desired "
                                       "percentage.";
    const CString systemOverride = "This is the percentage of the system ASP that can be used before the collection "
                                   "will end.  Override the setting to the desired percentage.";
    AddTips({{{VKWizIds::kForceNotEvery},
              "This option can be used to avoid filling the Vorsker files with data after every interval."},
             {{VKWizIds::kForceEvery}, "Use this option if you need data to exist in the Vorsker files immediately "
                                       "after every interval is captured."},
             {{VKWizIds::kCollectionASPHost},
              "This is the percentage of the ASP that contains the Vorsker files that can be used before the "
              "collection will end.  This is configured using the Change Storage Threshold function in STRSST."},
             {{VKWizIds::kCollectionASPOverride, VKWizIds::kCollectionASPLabel, VKWizIds::kCollectionASP},
              collectionOverride},
             {{VKWizIds::kSystemASPHost},
              "This is the percentage of the system ASP that can be used before the collection will end.  This is "
              "configured using the Change Storage Threshold function in STRSST."},
             {{VKWizIds::kSystemASPOverride, VKWizIds::kSystemASPLabel, VKWizIds::kSystemASP}, systemOverride}});
    UpdateControls(FALSE);
    EnableControls();
    return result;
}

void CVKWizAdvancedOptions::EnableControls()
{
    UpdateControls(TRUE);
    const CVKWizV6Data* data = GetVKData();
    if (!data)
        return;
    EnableControl(VKWizIds::kCollectionASPLabel, data->m_bCollectionASPThreshold);
    EnableControl(VKWizIds::kCollectionASP, data->m_bCollectionASPThreshold);
    EnableControl(VKWizIds::kSystemASPLabel, data->m_bSystemASPThreshold);
    EnableControl(VKWizIds::kSystemASP, data->m_bSystemASPThreshold);
}

LRESULT CVKWizAdvancedOptions::OnWizardNext()
{
    UpdateControls(TRUE);
    const CVKWizV6Data* data = GetVKData();
    if (!data)
        return -1;
    if (data->m_bCollectionASPThreshold && !IsValidPercentage(data->m_strCollectionASPThreshold))
    {
        ShowError("Provide a valid percentage between 1 and 99.", VKWizIds::kCollectionASP);
        return -1;
    }
    if (data->m_bSystemASPThreshold && !IsValidPercentage(data->m_strSystemASPThreshold))
    {
        ShowError("Provide a valid percentage between 1 and 99.", VKWizIds::kSystemASP);
        return -1;
    }
    return CVKWizV6Page::OnWizardNext();
}

void CVKWizAdvancedOptions::DoDataExchange(CDataExchange* pDX)
{
    CVKWizV6Page::DoDataExchange(pDX);
    CVKWizV6Data* data = GetVKData();
    if (!data)
        return;
    DDX_Radio(pDX, VKWizIds::kForceNotEvery, data->m_iForceRecords);
    DDX_Radio(pDX, VKWizIds::kCollectionASPHost, data->m_bCollectionASPThreshold);
    DDX_Text(pDX, VKWizIds::kCollectionASP, data->m_strCollectionASPThreshold);
    DDX_Radio(pDX, VKWizIds::kSystemASPHost, data->m_bSystemASPThreshold);
    DDX_Text(pDX, VKWizIds::kSystemASP, data->m_strSystemASPThreshold);
}
