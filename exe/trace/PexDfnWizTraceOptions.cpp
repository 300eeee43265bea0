#include "PexDfnWizTraceOptions.h"

#include "CDataExchange.h"
#include "HostNames.h"
#include "NumberText.h"
#include "PexDfnData.h"
#include "PexDfnWizIds.h"
#include "PexDfnWizJobTaskOptions.h"
#include "TextHelpers.h"
#include "TracePageMakers.h"

#include <utility>

IMPLEMENT_DYNAMIC(CPexDfnWizTraceOptions, CPexDfnWizPage)

BEGIN_MESSAGE_MAP(CPexDfnWizTraceOptions, CPexDfnWizPage)
ON_BN_CLICKED(PexDfnWizIds::kTraceSpecificEvents, OnSpecificEvents)
END_MESSAGE_MAP()

namespace
{
constexpr int kLeastMaxStg = 1024;
constexpr int kMostMaxStg = 250000000;

// The trace-type flags in the order TRCTYPE lists them, with their check boxes.
using Flag = BOOL CPexDfnData::*;
constexpr std::pair<Flag, std::pair<int, const char*>> kTraceTypes[] = {
    {&CPexDfnData::m_bTrcCallRtn, {PexDfnWizIds::kTrcCallRtn, "*CALLRTN"}},
    {&CPexDfnData::m_bTrcBasic, {PexDfnWizIds::kTrcBasic, "*BASIC"}},
    {&CPexDfnData::m_bTrcDskIO1, {PexDfnWizIds::kTrcDskIO1, "*DSKIO1"}},
    {&CPexDfnData::m_bTrcDskIO2, {PexDfnWizIds::kTrcDskIO2, "*DSKIO2"}},
    {&CPexDfnData::m_bTrcDskSvr, {PexDfnWizIds::kTrcDskSvr, "*DSKSVR"}},
    {&CPexDfnData::m_bTrcDskStg, {PexDfnWizIds::kTrcDskStg, "*DSKSTG"}},
    {&CPexDfnData::m_bTrcVrtAdr, {PexDfnWizIds::kTrcVrtAdr, "*VRTADR"}},
    {&CPexDfnData::m_bTrcPgmAct, {PexDfnWizIds::kTrcPgmAct, "*PGMACT"}},
    {&CPexDfnData::m_bTrcFileOpen, {PexDfnWizIds::kTrcFileOpen, "*FILEOPEN"}},
    {&CPexDfnData::m_bTrcPrfDta, {PexDfnWizIds::kTrcPrfDta, "*PRFDTA"}},
    {&CPexDfnData::m_bTrcTaskSwt, {PexDfnWizIds::kTrcTaskSwt, "*TASKSWT"}},
    {&CPexDfnData::m_bTrcHeap, {PexDfnWizIds::kTrcHeap, "*HEAP"}},
};
} // namespace

UINT CPexDfnWizTraceOptions::GetTitleID() const
{
    return PexDfnWizIds::kTitleTraceOptions;
}

BOOL CPexDfnWizTraceOptions::OnInitDialog()
{
    using namespace PexDfnWizIds;
    FillCombo(kTraceThreadOption, {"*ALL", "*NEW", "*CURRENT"});
    SetLimit(kName, 10);
    SetLimit(kTraceText, 72);
    SetLimit(kMaxStg, 10);
    SetLimit(kTraceInterval, 10);
    if (m_pDfnData && m_pDfnData->m_strInterval == "0")
        m_pDfnData->m_strInterval.Empty();
    const BOOL result = CPexDfnWizPage::OnInitDialog();
    OnSpecificEvents();
    return result;
}

void CPexDfnWizTraceOptions::OnSpecificEvents()
{
    if (!m_pDfnData)
        return;
    UpdateControls(TRUE);
    for (const auto& [flag, control] : kTraceTypes)
        if (CWnd* box = GetDlgItem(control.first))
            box->ShowWindow(m_pDfnData->m_bSltEvt == 1 ? SW_HIDE : SW_SHOW);
}

void CPexDfnWizTraceOptions::DoDataExchange(CDataExchange* pDX)
{
    using namespace PexDfnWizIds;
    CPexDfnWizPage::DoDataExchange(pDX);
    if (!m_pDfnData)
        return;
    DDX_Text(pDX, kName, m_pDfnData->m_strName);
    DDX_Text(pDX, kTraceText, m_pDfnData->m_strText);
    DDX_Check(pDX, kTraceSpecificEvents, m_pDfnData->m_bSltEvt);
    for (const auto& [flag, control] : kTraceTypes)
        DDX_Check(pDX, control.first, m_pDfnData->*flag);
    DDX_Text(pDX, kMaxStg, m_pDfnData->m_strMaxStg);
    DDX_Radio(pDX, kTrcFullStop, m_pDfnData->m_bTrcFullWrap);
    DDX_CBIndex(pDX, kTraceThreadOption, m_pDfnData->m_iAddThdOpt);
    DDX_Text(pDX, kTraceInterval, m_pDfnData->m_strInterval);
    DDX_Check(pDX, kTraceVary, m_pDfnData->m_bIntervalVary);
    DDX_Check(pDX, kTraceListAllJobs, m_pDfnData->m_bLstAllJob);
}

LRESULT CPexDfnWizTraceOptions::OnWizardNext()
{
    using namespace PexDfnWizIds;
    if (!m_pDfnData)
        return -1;
    CPexDfnData& data = *m_pDfnData;
    UpdateControls(TRUE);
    if (data.m_iJobOption == -1)
        data.m_iJobOption = 0;
    data.m_bTrcTypeEvents = FALSE;
    TrimUpper(data.m_strName);
    data.m_strMaxStg.TrimRight();
    data.m_strInterval.MakeUpper();
    data.m_strInterval.Trim();
    UpdateControls(FALSE);
    if (!IsValidObjectName(data.m_strName, false))
    {
        ShowError(kInvalidName, kName);
        return -1;
    }
    if (data.m_bSltEvt == 0)
    {
        CString types;
        for (const auto& [flag, control] : kTraceTypes)
            if (data.*flag)
                types += CString(control.second) + " ";
        if (types.IsEmpty())
        {
            SetError(kNoGroup, 1, 0, 0, FALSE, FALSE);
            return -1;
        }
        data.m_strTrcType = types;
    }
    const int maxStg = TextToInt(data.m_strMaxStg);
    if (maxStg < kLeastMaxStg || maxStg > kMostMaxStg)
    {
        ShowError(kInvalidMaxStg, kMaxStg);
        return -1;
    }
    const int limit = HostRelease() < kLongIntervalRelease ? 200 : 10000;
    const double interval = TextToDouble(data.m_strInterval);
    if (data.m_strInterval.IsEmpty() || interval < 0.1 || interval > limit)
    {
        ShowError("Provide a valid CPU interval sample.  .1 - " + IntToString(limit) +
                      " ms.  <= 200 ms is highly recommended.",
                  kTraceInterval);
        return -1;
    }
    if (interval > kQuestionedInterval && !Ask(kIntervalQuestion, kTraceInterval))
    {
        if (CWnd* field = GetDlgItem(kTraceInterval))
            field->SetFocus();
        return -1;
    }
    return CPexDfnWizPage::OnWizardNext();
}

const CRuntimeClass* CPexDfnWizTraceOptions::GetNextPage()
{
    if (!m_pDfnData)
        return nullptr;
    return m_pDfnData->m_bSltEvt == 1 ? PageNamed(TracePages::kDfnMIOptions) : RUNTIME_CLASS(CPexDfnWizJobTaskOptions);
}

void CPexDfnWizTraceOptions::SaveToWizData()
{
    if (m_pDfnData)
        m_pDfnData->m_arrLicBrktEvents.clear();
}
