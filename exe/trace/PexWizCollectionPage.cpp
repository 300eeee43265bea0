#include "PexWizCollectionPage.h"

#include "CEdit.h"
#include "Clock.h"
#include "CoreMessages.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "PexDfnData.h"
#include "PexSessionInfo.h"
#include "PexWizCollectionData.h"
#include "TextHelpers.h"
#include "ThreadHelpers.h"
#include "TracePageMakers.h"
#include "VantrelRPC.h"
#include "VantrelWizSheet.h"
#include "WindowRouting.h"


IMPLEMENT_DYNAMIC(CPexWizCollectionPage, CMonitorWizPage)

namespace
{
constexpr ULONGLONG kEndJobPauseMs = 2000;

// On the process clock, so that the windows go on painting meanwhile.
void PauseWithEvents(ULONGLONG milliseconds)
{
    const ULONGLONG start = GetTickCount64();
    while (GetTickCount64() - start < milliseconds)
    {
        PeekAndPump();
        Sleep(20);
    }
}
} // namespace

BOOL CPexWizCollectionPage::OnInitDialog()
{
    // Without its record the page has nothing to fill its controls from.
    if (!m_pColData)
    {
        CVantrelWizPage::OnInitDialog();
        return FALSE;
    }
    return CMonitorWizPage::OnInitDialog();
}

const CRuntimeClass* CPexWizCollectionPage::PageNamed(const char* className)
{
    CVantrelWizSheet* sheet = GetPropertySheet();
    if (CVantrelWizPage* page = sheet ? sheet->FindPage(className) : nullptr)
        return page->GetRuntimeClass();
    ShowError(TracePages::kNotAvailable);
    return nullptr;
}

void CPexWizCollectionPage::ShowError(const CString& text, int control)
{
    SetError(text, 2, control, 0, FALSE, FALSE);
    if (CWnd* target = control ? GetDlgItem(control) : nullptr)
        target->SetFocus();
}

BOOL CPexWizCollectionPage::Ask(const CString& question, int control, const CString& caption)
{
    // A line still holding the same question would not ask it again.
    SetError("", 0, 0, 0, FALSE, FALSE);
    const bool yes = ShowMessageBox(GetSafeHwnd(), question, MB_YESNO,
                                    caption.IsEmpty() ? CString(CVantrelWizData::kCaption) : caption, 0, control,
                                    TRUE) == ID_MESSAGE_BAR_YES;
    // No leaves the user at the field the question was about.
    if (CWnd* target = !yes && control ? GetDlgItem(control) : nullptr)
        target->SetFocus();
    return yes;
}

void CPexWizCollectionPage::SetLimit(int id, int characters)
{
    if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(id)))
        edit->LimitText(characters);
}

void CPexWizCollectionPage::ShowControl(int id, bool show)
{
    if (CWnd* control = GetDlgItem(id))
        control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

BOOL CPexWizCollectionPage::OnWizardFinish()
{
    if (!StartCollection())
        return FALSE;
    return CVantrelWizPage::OnWizardFinish();
}

BOOL CPexWizCollectionPage::StartCollection()
{
    if (!m_pColData)
    {
        ShowError(kNoData);
        return FALSE;
    }
    CPexWizCollectionData& data = *m_pColData;
    CWaitCursorOnUIThread cursor(this);
    CVantrelRPC* session = GetRPCConnection(data.m_strSystem);
    if (!session)
    {
        ShowError(kNoConnection);
        return FALSE;
    }
    double active = 0;
    for (const CPexSessionInfo& info :
         RetrievePexInformation_QYPERPEX(data.m_strSystem, GetSafeHwnd(), "PEXI0200", "*ALL"))
        if (info.m_iPMCOInterval != 0)
        {
            active = info.m_iPMCOInterval;
            break;
        }
    CString add = data.BuildAddDefinitionCommand();
    const double own = TextToDouble(data.m_strInterval);
    if (active != 0 && active != own && add.Find("*PMCO") >= 0)
    {
        const CString question = CString::Formatted(
            "An active PEX collection is already running on this system using a PMCO interval sample size of %.1f ms "
            "which doesn't match the value used on your definition (%.1f ms.).  Would you like to modify your "
            "definition to match this value in order to proceed?",
            active, own);
        if (!Ask(question, 0, kPmcoCaption))
            return FALSE;
        data.m_strInterval = CString::Formatted("%.1f", active);
        add = data.BuildAddDefinitionCommand();
    }
    if (!add.IsEmpty())
    {
        const CString name = data.DefinitionName();
        CString stored = name;
        if (data.m_bScheduled)
        {
            do
                stored = MakeTimeBasedObjectName("I", FALSE);
            while (MemberExists(session, CPexDfnData::kLibrary, CPexDfnData::kFile, stored));
            data.m_strName = stored;
            add.Replace("DFN(" + name + ")", "DFN(" + stored + ")");
        }
        // The stored definition of the name is replaced; a refused add puts it back.
        CString error;
        if (!CPexDfnData::ReplaceStoredDefinition(session, data.m_strSystem, stored, add, error))
        {
            if (error.Find(CPexDfnData::kRemoveFailed) == 0)
                ShowError("Definition " + stored + " could not be removed.");
            else
                ShowError(CString(kCreateFailed) + "  " + error);
            return FALSE;
        }
    }
    const CString start = data.BuildStartCommand();
    if (data.m_bScheduled)
    {
        if (!data.m_scheduleOptions)
            return FALSE;
        const CString options =
            " JOBD(QZKMGUI/RUZEDUD) JOBQ(" + data.m_strJobQueueLibrary + "/" + data.m_strJobQueue + ") ";
        return data.m_scheduleOptions->SubmitCommand("QZKMSCDGV", start, data.m_strDescription, options, TRUE, FALSE);
    }
    if (session->RunCommand(data.m_strSystem, start) != 0)
    {
        ShowError(kStartFailed);
        return FALSE;
    }
    if (TextToDouble(data.m_strMaxEvents) > 0 &&
        session->RunCommand(data.m_strSystem, data.BuildAutoEndJobCommand()) != 0)
    {
        ShowError(kEndJobFailed);
        PauseWithEvents(kEndJobPauseMs);
    }
    return TRUE;
}
