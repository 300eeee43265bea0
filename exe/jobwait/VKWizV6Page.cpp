#include "VKWizV6Page.h"

#include "AppLog.h"
#include "CComboBox.h"
#include "ODBCDataManager.h"
#include "VantrelQueryDefinition.h"
#include "AppWndLink.h"
#include "Cursor.h"
#include "HostApi.h"
#include "HostNames.h"
#include "TextHelpers.h"
#include "WindowRouting.h"
#include "MainFrm.h"
#include "VKWizSheet.h"
#include "VKWizV6Data.h"
#include "VantrelRPC.h"
#include "WizIds.h"

IMPLEMENT_DYNAMIC(CVKWizV6Page, CVantrelWizPage)

namespace
{
constexpr int kDefinitionRowLimit = 10000;
} // namespace

CVKWizSheet* CVKWizV6Page::GetVKSheet() const
{
    return dynamic_cast<CVKWizSheet*>(GetPropertySheet());
}

CVKWizV6Data* CVKWizV6Page::GetVKData() const
{
    CVKWizSheet* sheet = GetVKSheet();
    return sheet ? dynamic_cast<CVKWizV6Data*>(sheet->GetWizData()) : nullptr;
}

BOOL CVKWizV6Page::IsAddDefinition() const
{
    const CVKWizV6Data* data = GetVKData();
    return data && data->m_bAddDefinition;
}

BOOL CVKWizV6Page::OnInitDialog()
{
    CVantrelWizPage::OnInitDialog();
    CVKWizV6Data* data = GetVKData();
    if (!data)
        return FALSE;
    data->InitializeSchedule();
    UpdateControls(FALSE);
    return TRUE;
}

bool CVKWizV6Page::BeginHandler(const char* handler, const char* file)
{
    if (!IsValid())
        return false;
    if (!IsBusy())
        return true;
    const CString text = CString(wiztext::kInterfaceInUse) + handler;
    SetError(text, 2, 0, 0, FALSE, FALSE);
    CVantrelLog::AddToLog(text, LOG_ERROR, file, __LINE__, handler);
    return false;
}

void CVKWizV6Page::AddTips(std::initializer_list<std::pair<std::initializer_list<int>, CString>> rows)
{
    for (const auto& [controls, tip] : rows)
        for (int id : controls)
            AddToolTip(id, tip, 0);
}

void CVKWizV6Page::EnableControl(int id, BOOL enable)
{
    if (CWnd* control = GetDlgItem(id))
        control->EnableWindow(enable);
}

void CVKWizV6Page::ShowError(const CString& text, int control)
{
    SetError(text, 2, control, 0, FALSE, FALSE);
    if (CWnd* target = control ? GetDlgItem(control) : nullptr)
        target->SetFocus();
}

void CVKWizV6Page::ShowInformation(const CString& text)
{
    SetError(text, 1, 0, 0, FALSE, FALSE);
}

bool CVKWizV6Page::FillDefinitions(const CString& sql, CComboBox& combo, std::map<CString, CString>& commands)
{
    CVKWizV6Data* data = GetVKData();
    if (!data)
        return false;
    delete m_pDataManager;
    m_pDataManager = nullptr;
    delete m_pDefinition;
    m_pDefinition = new CVantrelQueryDefinition(data->m_strSystem, CString(), CString(), CString());
    SetDefinitionSQL(sql);
    m_pDataManager = new CODBCDataManager(m_pDefinition, this, FALSE, 0, CString(), FALSE, TRUE, nullptr, nullptr, FALSE);
    m_pDataManager->m_strMaxFieldBytes = CVKWizV6Data::kCommandFieldBytes;
    if (!m_pDataManager->RetrieveAllRecordsIntoCache(FALSE, kDefinitionRowLimit, FALSE, FALSE, FALSE, -1))
        return false;
    for (m_pDataManager->MoveFirstRow(); !m_pDataManager->IsEOF(); m_pDataManager->MoveNextRow())
    {
        CString name;
        CString command;
        m_pDataManager->GetFieldValue("VKDFNNAME", name);
        m_pDataManager->GetFieldValue("VKDFNCMD", command);
        name.TrimRight();
        combo.AddString(name.GetString());
        commands[name] = command.TrimRight();
    }
    m_pDataManager->CloseCursor();
    return true;
}

BOOL CVKWizV6Page::RunWizardCommand()
{
    CWaitCursorOnUIThread cursor(this);
    CVKWizV6Data* data = GetVKData();
    if (!data)
        return FALSE;
    const CString command = data->BuildCommand();
    const CString heading =
        data->m_bAddDefinition ? "Unable to add the definition to the system." : "Unable to start the collection.";
    CVantrelRPC* session = GetRPCConnection(data->m_strSystem);
    if (!session)
        return FALSE;
    if (session->RunCommand(data->m_strSystem, command) != 0)
    {
        session->DisplayHostError(heading, FALSE);
        return FALSE;
    }
    return TRUE;
}

BOOL CVKWizV6Page::OnWizardFinish()
{
    UpdateControls(TRUE);
    CVKWizSheet* sheet = GetVKSheet();
    CVKWizV6Data* data = GetVKData();
    if (!sheet || !data)
        return FALSE;
    CVantrelRPC* session = GetRPCConnection(data->m_strSystem);
    if (!session)
        return FALSE;
    if (data->m_bAddDefinition)
    {
        if (!data->ConfirmResourceIntensiveOptions())
            return FALSE;
        TrimUpper(data->m_strName);
        const BOOL tableExisted = CheckObject_CHKOBJ(session, "QUSRSYS", "QAPYVKDFN", "*FILE", "", FALSE);
        const CString remove = "QSYS/RMVVKDFN DFN(" + data->m_strName + ")";
        // The definition it replaces goes back when the host refuses the new one.
        const CString previous = tableExisted ? data->ReadStoredCommand(data->m_strName) : CString();
        if (tableExisted)
            session->RunCommand(data->m_strSystem, remove);
        if (!RunWizardCommand())
        {
            if (!previous.IsEmpty())
                session->RunCommand(data->m_strSystem, QualifyCommandWithQSYS(previous));
            return FALSE;
        }
        // The first add made the table; the collector's own setup is complete only after a second one.
        if (!tableExisted)
        {
            session->RunCommand(data->m_strSystem, remove);
            if (!RunWizardCommand())
                return FALSE;
        }
    }
    else
    {
        if (!sheet->CheckHost())
            return FALSE;
        if (data->m_bScheduled && data->ScheduleOptions())
        {
            const CString options =
                " JOBD(QZKMGUI/RUZEDUD) JOBQ(" + data->m_strJobQueueLibrary + "/" + data->m_strJobQueue + ") ";
            if (!data->ScheduleOptions()->SubmitCommand("QZKMSCDVK", data->BuildCommand(), data->m_strDescription,
                                                        options, TRUE, FALSE))
                return FALSE;
        }
        else if (!RunWizardCommand())
            return FALSE;
    }
    if (data->m_bAddDefinition && data->m_bStartAfterAdd)
    {
        CVantrelAppWndLink* app = GetAppWnd();
        if (app && app->CheckVKAuthorities(session) && app->CheckCollectionPTFs(session) &&
            app->CheckSubsystemActive(session))
            CVKWizSheet::Open(this, data->m_strSystem, "QVKDATA", data->m_strName, FALSE, TRUE);
    }
    return CVantrelWizPage::OnWizardFinish();
}
