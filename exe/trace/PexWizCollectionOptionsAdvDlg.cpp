#include "PexWizCollectionOptionsAdvDlg.h"

#include "CComboBox.h"
#include "CDataExchange.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "PexDfnSheet.h"
#include "PexFtrData.h"
#include "PexWizCollectionData.h"
#include "PexWizCollectionIds.h"
#include "TextHelpers.h"

IMPLEMENT_DYNAMIC(CPexWizCollectionOptionsAdvDlg, CVantrelDlg)

using namespace PexWizCollectionIds;

BEGIN_MESSAGE_MAP(CPexWizCollectionOptionsAdvDlg, CVantrelDlg)
ON_BN_CLICKED(kViewFilter, OnViewFilter)
END_MESSAGE_MAP()

namespace
{
constexpr const char* kFilterLibrary = "QUSRSYS";
constexpr const char* kFilterFile = "QAPEXFTR";
constexpr const char* kNoFilter = "*NONE";

void Fill(CWnd& dialog, int id, std::initializer_list<const char*> entries)
{
    if (auto* list = dynamic_cast<CComboBox*>(dialog.GetDlgItem(id)); list && list->GetCount() == 0)
        for (const char* entry : entries)
            list->AddString(entry);
}
} // namespace

CPexWizCollectionOptionsAdvDlg::CPexWizCollectionOptionsAdvDlg(CPexWizCollectionData& data, CWnd* parent)
    : CVantrelDlg(kAdvancedTemplate, data.m_strSystem, parent), m_data(data)
{
    m_strJobQueue = data.m_strJobQueue;
    m_strJobQueueLib = data.m_strJobQueueLibrary;
    m_strPriority = data.m_strEndPexPriority;
    m_strThreads = data.m_strEndPexThreads;
    m_iCollectSystemInfo = data.m_bCollectSystemInfo;
    m_iWrapTrace = data.m_bWrapTrace;
    m_iPMCOFormat = data.m_iPMCOFormat;
    m_iEndData = data.m_strCvtPex == "Y" ? 0 : 1;
    m_strFilter = data.m_strPexFilter;
}

BOOL CPexWizCollectionOptionsAdvDlg::OnInitDialog()
{
    CVantrelDlg::OnInitDialog();
    SetTitleWithSystem("Advanced Options");
    auto* filters = dynamic_cast<CComboBox*>(GetDlgItem(kFilter));
    CVantrelRPC* session = GetRPCConnection();
    if (filters && session && FileExists(session, kFilterLibrary, kFilterFile))
        FillMemberComboBox(session, filters, kFilterLibrary, kFilterFile, FALSE);
    if (filters)
        filters->InsertString(0, kNoFilter);
    Fill(*this, kCollectSystemInfo, {"No", "Yes"});
    Fill(*this, kWrapTrace, {"No", "Yes"});
    Fill(*this, kPMCOFormat, {"Format 2", "Format 3", "Format 4"});
    Fill(*this, kEndData, {"PEX DB files (QAYPE*)", "PEX MGTCOL object"});
    UpdateData(FALSE);
    return TRUE;
}

void CPexWizCollectionOptionsAdvDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Text(pDX, kJobQueue, m_strJobQueue);
    DDX_Text(pDX, kJobQueueLib, m_strJobQueueLib);
    DDX_Text(pDX, kPriority, m_strPriority);
    DDX_Text(pDX, kThreads, m_strThreads);
    DDX_CBIndex(pDX, kCollectSystemInfo, m_iCollectSystemInfo);
    DDX_CBIndex(pDX, kWrapTrace, m_iWrapTrace);
    DDX_CBIndex(pDX, kPMCOFormat, m_iPMCOFormat);
    DDX_CBIndex(pDX, kEndData, m_iEndData);
    DDX_CBString(pDX, kFilter, m_strFilter);
}

void CPexWizCollectionOptionsAdvDlg::OnOK()
{
    ResetMessageBar();
    UpdateData(TRUE);
    TrimUpper(m_strJobQueue);
    TrimUpper(m_strJobQueueLib);
    CVantrelRPC* session = GetRPCConnection();
    if (!session || !CheckObject_CHKOBJ(session, m_strJobQueueLib, m_strJobQueue, "*JOBQ", CString(), FALSE))
    {
        SetError("The job queue name and library specified does not exist. (" + m_strJobQueueLib + "/" + m_strJobQueue +
                     ")",
                 2, kJobQueue, 0, FALSE, FALSE);
        return;
    }
    TrimUpper(m_strThreads);
    if (const int threads = TextToInt(m_strThreads); m_strThreads != "*CALC" && (threads < 1 || threads > 256))
    {
        SetError("The number of threads for ENDPEX parameter is invalid.  Enter a number between 1 and 256 or *CALC.",
                 2, kThreads, 0, FALSE, FALSE);
        return;
    }
    m_strPriority.TrimRight();
    m_strPriority.MakeUpper();
    if (const int priority = TextToInt(m_strPriority); priority < 10 || priority > 99)
    {
        SetError("The ENDPEX job priority is invalid.  Please enter a number between 10 and 99.", 2, kPriority, 0,
                 FALSE, FALSE);
        return;
    }
    if (m_strFilter != kNoFilter && !MemberExists(session, kFilterLibrary, kFilterFile, m_strFilter))
    {
        SetError("The filter provided does not exist on system " + m_data.m_strSystem, 2, kFilter, 0, FALSE, FALSE);
        return;
    }
    m_data.m_strJobQueue = m_strJobQueue;
    m_data.m_strJobQueueLibrary = m_strJobQueueLib;
    m_data.m_strEndPexPriority = m_strPriority;
    m_data.m_strEndPexThreads = m_strThreads;
    m_data.m_bCollectSystemInfo = m_iCollectSystemInfo;
    m_data.m_bWrapTrace = m_iWrapTrace;
    m_data.m_iPMCOFormat = m_iPMCOFormat;
    m_data.m_strPexFilter = m_strFilter;
    m_data.m_strCvtPex = m_iEndData == 0 ? "Y" : "N";
    CVantrelDlg::OnOK();
}

void CPexWizCollectionOptionsAdvDlg::OnViewFilter()
{
    UpdateData(TRUE);
    CString name = m_strFilter;
    name.TrimRight();
    if (name == kNoFilter)
    {
        SetError("Please select a filter from the list and try again.", 2, kFilter, 0, FALSE, FALSE);
        return;
    }
    CPexFtrData filter;
    filter.m_strFilterName = name;
    if (!filter.ReadFilter(m_data.m_strSystem, name, this))
    {
        SetError("Unable to load PEX filter '" + name + "'", 2, kFilter, 0, FALSE, FALSE);
        return;
    }
    CPexDfnSheet sheet(&filter, this);
    sheet.DoModal();
}
