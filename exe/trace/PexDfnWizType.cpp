#include "PexDfnWizType.h"

#include "CDataExchange.h"
#include "PexDfnData.h"
#include "PexDfnWizIds.h"
#include "PexDfnWizProfileOptions.h"
#include "PexDfnWizStatsOptions.h"
#include "PexDfnWizTraceOptions.h"

IMPLEMENT_DYNAMIC(CPexDfnWizType, CPexDfnWizPage)

BEGIN_MESSAGE_MAP(CPexDfnWizType, CPexDfnWizPage)
ON_BN_CLICKED(PexDfnWizIds::kTypeStats, OnTypeChanged)
ON_BN_CLICKED(PexDfnWizIds::kTypeProfile, OnTypeChanged)
ON_BN_CLICKED(PexDfnWizIds::kTypeTrace, OnTypeChanged)
END_MESSAGE_MAP()

namespace
{
const char* Description(int type)
{
    switch (type)
    {
    case CPexDfnData::kTypeStats:
        return "General performance program statistics are collected to help identify problem areas.  This mode is "
               "mainly used as a map to help determine if and where more detailed information should be collected "
               "and analyzed. ";
    case CPexDfnData::kTypeProfile:
        return "Specific programs are sampled to identify sections of code that are using larger amounts of "
               "resources.";
    case CPexDfnData::kTypeTrace:
        return "Detailed trace information is collected.  This is the most detailed type of performance data "
               "collection available.";
    default:
        return "";
    }
}
} // namespace

UINT CPexDfnWizType::GetTitleID() const
{
    return PexDfnWizIds::kTitleType;
}

BOOL CPexDfnWizType::OnInitDialog()
{
    const BOOL result = CPexDfnWizPage::OnInitDialog();
    OnTypeChanged();
    return result;
}

void CPexDfnWizType::OnTypeChanged()
{
    if (!m_pDfnData)
        return;
    UpdateControls(TRUE);
    SetDlgItemText(PexDfnWizIds::kTypeDescription, Description(m_pDfnData->m_iType));
    UpdateControls(FALSE);
}

void CPexDfnWizType::DoDataExchange(CDataExchange* pDX)
{
    CPexDfnWizPage::DoDataExchange(pDX);
    if (m_pDfnData)
        DDX_Radio(pDX, PexDfnWizIds::kTypeStats, m_pDfnData->m_iType);
}

const CRuntimeClass* CPexDfnWizType::GetNextPage()
{
    if (!m_pDfnData)
        return nullptr;
    switch (m_pDfnData->m_iType)
    {
    case CPexDfnData::kTypeStats:
        m_pDfnData->m_strType = "STATISTICAL";
        return RUNTIME_CLASS(CPexDfnWizStatsOptions);
    case CPexDfnData::kTypeProfile:
        m_pDfnData->m_strType = "PROFILE";
        return RUNTIME_CLASS(CPexDfnWizProfileOptions);
    case CPexDfnData::kTypeTrace:
        m_pDfnData->m_strType = "TRACE";
        return RUNTIME_CLASS(CPexDfnWizTraceOptions);
    default:
        return nullptr;
    }
}

void CPexDfnWizType::SaveToWizData()
{
    // A new statistics definition, or one that was another type, starts without the
    // trace types, instructions and category selections.
    if (!m_pDfnData || m_pDfnData->m_iType != CPexDfnData::kTypeStats || m_pDfnData->m_iLoadedType == 0)
        return;
    for (int slot = CPexDfnData::kSlotTrcType; slot <= CPexDfnData::kSlotCmnEvt; ++slot)
        m_pDfnData->m_arrEvents[static_cast<size_t>(slot)].clear();
}
