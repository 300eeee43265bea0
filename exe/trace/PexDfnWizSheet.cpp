#include "PexDfnWizSheet.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "MainFrm.h"
#include "PexDfnData.h"
#include "PexDfnWizFinish.h"
#include "PexDfnWizIds.h"
#include "PexDfnWizJobTaskOptions.h"
#include "PexDfnWizProfileOptions.h"
#include "PexDfnWizStatsOptions.h"
#include "PexDfnWizTraceOptions.h"
#include "PexDfnWizType.h"
#include "PexDfnWizWelcome.h"
#include "TracePageMakers.h"
#include "VantrelRPC.h"

IMPLEMENT_DYNAMIC(CPexDfnWizSheet, CPexDfnWizBaseSheet)

namespace
{
constexpr const char* kServerLibrary = "QZKMGUI";

// "Y" from the host's authority check of the object.
bool HasAuthority(CVantrelRPC* session, const CString& object, const CString& type, const CString& authority,
                  bool& callFailed)
{
    CString indicator;
    callFailed = !CheckUserAuthority_QSYCUSRA(session, "*CURRENT", object, type, authority, 0, indicator);
    return !callFailed && indicator == "Y";
}
} // namespace

CPexDfnWizSheet::CPexDfnWizSheet(CWnd* pParent, const CString& strSystem, const CString& strName, BOOL bModal)
    : CPexDfnWizBaseSheet(pParent, strSystem, strName, bModal)
{
    AddPages();
}

void CPexDfnWizSheet::AddPages()
{
    if (CVantrelRPC* session = GetRPCConnection(); session && m_pDfnData->m_strHostVRM.IsEmpty())
        m_pDfnData->m_strHostVRM = GetServerVRM(session);
    using namespace PexDfnWizIds;
    const auto fromMaker = [this](const char* className)
    {
        const TracePageMaker* maker = FindTracePageMaker(className);
        if (!maker)
            return;
        if (auto* page = dynamic_cast<CPexDfnWizPage*>(maker->make()))
            AddDefinitionPage(page, maker->templateId);
    };
    AddDefinitionPage(new CPexDfnWizWelcome, kWelcomeTemplate);
    AddDefinitionPage(new CPexDfnWizType, kTypeTemplate);
    AddDefinitionPage(new CPexDfnWizTraceOptions, kTraceOptionsTemplate);
    AddDefinitionPage(new CPexDfnWizStatsOptions, kStatsOptionsTemplate);
    AddDefinitionPage(new CPexDfnWizProfileOptions, kProfileOptionsTemplate);
    fromMaker(TracePages::kDfnMIOptions);
    fromMaker(TracePages::kDfnMISelection);
    fromMaker(TracePages::kDfnEventSelection);
    AddDefinitionPage(new CPexDfnWizJobTaskOptions, kJobTaskOptionsTemplate);
    fromMaker(TracePages::kDfnJobSelection);
    fromMaker(TracePages::kDfnTaskSelection);
    fromMaker(TracePages::kDfnPgmSelection);
    AddDefinitionPage(new CPexDfnWizFinish, kFinishTemplate);
}

BOOL CPexDfnWizSheet::CheckAuthority(IVantrelWindow* opener)
{
    CVantrelRPC* session = GetRPCConnection();
    bool callFailed = false;
    // A failed call has shown its own error; the command check lets it pass.
    bool command =
        session && (HasAuthority(session, "ADDPEXDFN QSYS      ", "*CMD", "*USE      ", callFailed) || callFailed);
    bool file = true;
    if (command && FileExists(session, CPexDfnData::kLibrary, CPexDfnData::kFile))
        file = HasAuthority(session, "QAPEXDFN  QUSRSYS   ", "*FILE", "*ALL      ", callFailed);
    if (command && file)
        return TRUE;
    const CString text = CString(kAuthorityText) + kServerLibrary;
    if (IErrorLine* line = opener ? opener->GetErrorLine() : nullptr)
        line->SetError(text, 2, 0, 0, FALSE, FALSE);
    else
        ShowMessageBox(GetSafeHwnd(), text, MB_OK, CVantrelWizData::kCaption, 2, 0, FALSE);
    return FALSE;
}

void CPexDfnWizSheet::SetJobs(const CString& strJobs)
{
    m_pDfnData->SetJobsFromList(strJobs);
    m_pDfnData->m_iTaskOption = 2;
}

CPexDfnWizSheet* CPexDfnWizSheet::Open(CWnd* pParent, IVantrelWindow* opener, const CString& strSystem,
                                       const CString& strName, const CString& strJobs)
{
    auto* frame = dynamic_cast<CMainFrame*>(GetAppWnd());
    if (!frame)
        return nullptr;
    auto* sheet = new CPexDfnWizSheet(pParent, strSystem, strName, FALSE);
    if (!strJobs.IsEmpty())
        sheet->SetJobs(strJobs);
    if (strName.IsEmpty() && !sheet->CheckAuthority(opener))
    {
        delete sheet;
        return nullptr;
    }
    CVantrelLog::AddToLog("CreateWizSheetView", LOG_DEBUG, __FILE__, __LINE__, "CPexDfnWizSheet::Open");
    if (!frame->CreateWizSheetView(sheet))
    {
        if (!sheet->GetSafeHwnd())
            delete sheet;
        return nullptr;
    }
    return sheet;
}
