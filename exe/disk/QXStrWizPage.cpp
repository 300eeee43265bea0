#include "QXStrWizPage.h"

#include "CEdit.h"
#include "Cursor.h"
#include "HostApi.h"
#include "QXStrWizAdvancedOptions.h"
#include "QXStrWizBasicOptions.h"
#include "QXStrWizData.h"
#include "QXStrWizDiskSelectionOptions.h"
#include "QXStrWizFinish.h"
#include "QXStrWizSheet.h"
#include "QXStrWizTermination.h"
#include "QXStrWizWelcome.h"
#include "VantrelRPC.h"
#include "WindowRouting.h"
#include "WizardLinks.h"

IMPLEMENT_DYNAMIC(CQXStrWizPage, CMonitorWizPage)

CQXStrWizSheet* CQXStrWizPage::GetQXSheet() const
{
    return dynamic_cast<CQXStrWizSheet*>(GetPropertySheet());
}

CQXStrWizData* CQXStrWizPage::GetData() const
{
    CQXStrWizSheet* sheet = GetQXSheet();
    return sheet ? sheet->GetQXData() : nullptr;
}

BOOL CQXStrWizPage::IsDefinitionMode() const
{
    const CQXStrWizData* data = GetData();
    return data && data->m_bDefinitionMode;
}

const CRuntimeClass* CQXStrWizPage::NextPageClass(const CRuntimeClass* page, BOOL definitionMode, BOOL showAdvanced)
{
    if (page == RUNTIME_CLASS(CQXStrWizWelcome))
        return RUNTIME_CLASS(CQXStrWizBasicOptions);
    if (page == RUNTIME_CLASS(CQXStrWizBasicOptions))
        return showAdvanced      ? RUNTIME_CLASS(CQXStrWizAdvancedOptions)
               : definitionMode ? RUNTIME_CLASS(CQXStrWizDiskSelectionOptions)
                                : RUNTIME_CLASS(CQXStrWizTermination);
    if (page == RUNTIME_CLASS(CQXStrWizAdvancedOptions))
        return RUNTIME_CLASS(CQXStrWizDiskSelectionOptions);
    if (page == RUNTIME_CLASS(CQXStrWizDiskSelectionOptions))
        return definitionMode ? RUNTIME_CLASS(CQXStrWizFinish) : RUNTIME_CLASS(CQXStrWizTermination);
    if (page == RUNTIME_CLASS(CQXStrWizTermination))
        return RUNTIME_CLASS(CQXStrWizFinish);
    return nullptr;
}

const CRuntimeClass* CQXStrWizPage::GetNextPage()
{
    const CQXStrWizData* data = GetData();
    return NextPageClass(GetRuntimeClass(), IsDefinitionMode(), data && data->m_bShowAdvanced);
}

void CQXStrWizPage::ShowError(const CString& text, int control)
{
    SetError(text, 2, control, 0, FALSE, FALSE);
    if (CWnd* target = control ? GetDlgItem(control) : nullptr)
        target->SetFocus();
}

bool CQXStrWizPage::Ask(const CString& text, int control)
{
    if (CWnd* target = control ? GetDlgItem(control) : nullptr)
        target->SetFocus();
    return ShowMessageBox(GetSafeHwnd(), text, MB_YESNO | MB_ICONQUESTION, CVantrelWizData::kCaption, 0, 0, FALSE) ==
           IDYES;
}

void CQXStrWizPage::EnableControl(int id, BOOL enable)
{
    if (CWnd* control = GetDlgItem(id))
        control->EnableWindow(enable);
}

void CQXStrWizPage::ShowControl(int id, BOOL show)
{
    if (CWnd* control = GetDlgItem(id))
        control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CQXStrWizPage::LimitText(int id, int characters)
{
    if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(id)))
        edit->SetLimitText(characters);
}

BOOL CQXStrWizPage::RunWizardCommands()
{
    CQXStrWizData* data = GetData();
    if (!data)
        return FALSE;
    CVantrelRPC* session = GetRPCConnection(data->m_strSystem);
    if (!session)
    {
        ShowError("No connection");
        return FALSE;
    }
    CWaitCursorOnUIThread cursor(this);
    const CString command = data->GetCommand();
    if (command.Find("ADDQXDFN") < 0)
    {
        const CString variable = CString("QSYS/ADDENVVAR ENVVAR(QPY_QX_HDWR_OPT) VALUE(") +
                                 (data->m_nHardwareFile == 1 ? "0" : "1") + ") LEVEL(*SYS) REPLACE(*YES)";
        if (session->RunCommand(data->m_strSystem, variable) != 0)
            ShowError("An error occurred while attempting to set the Quexil hardware resource option environment "
                      "variable.");
        if (session->RunCommand(data->m_strSystem, command) != 0)
        {
            ShowError("An error occurred while attempting to start the collection.");
            return FALSE;
        }
    }
    else
    {
        const BOOL existed =
            CheckObject_CHKOBJ(session, CQXStrWizData::kDefinitionLibrary, kDefinitionFile, "*FILE", "", FALSE);
        const CString remove = "QSYS/RMVQXDFN DFN(" + data->m_strName + ")";
        if (existed)
            session->RunCommand(data->m_strSystem, remove);
        const auto add = [&]
        {
            if (session->RunCommand(data->m_strSystem, command) == 0)
                return TRUE;
            ShowError("An error occurred while attempting to add the definition to the system.");
            return FALSE;
        };
        if (!add())
            return FALSE;
        // The first add made the file; the collector's own setup is whole after a second one.
        if (!existed)
        {
            session->RunCommand(data->m_strSystem, remove);
            if (!add())
                return FALSE;
        }
    }
    SetError("Ready", 1, 0, 0, FALSE, FALSE);
    return TRUE;
}

BOOL CQXStrWizPage::OnWizardFinish()
{
    UpdateControls(TRUE);
    CQXStrWizSheet* sheet = GetQXSheet();
    CQXStrWizData* data = GetData();
    if (!sheet || !data)
        return FALSE;
    if (!data->m_bDefinitionMode)
    {
        if (!data->CheckHost())
            return FALSE;
        if (data->m_bScheduled && data->ScheduleOptions())
        {
            const CString options =
                " JOBD(QZKMGUI/RUZEDUD) JOBQ(" + data->m_strJobQueueLibrary + "/" + data->m_strJobQueue + ") ";
            if (!data->ScheduleOptions()->SubmitCommand("QZKMSCDQX", data->GetCommand(), data->m_strDescription,
                                                        options, TRUE, FALSE))
                return FALSE;
            return CVantrelWizPage::OnWizardFinish();
        }
    }
    if (!RunWizardCommands())
        return FALSE;
    return CVantrelWizPage::OnWizardFinish();
}
