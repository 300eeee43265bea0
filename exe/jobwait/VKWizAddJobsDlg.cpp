#include "VKWizAddJobsDlg.h"

#include "AppLog.h"
#include "BusyGuard.h"
#include "CComboBox.h"
#include "CDataExchange.h"
#include "CEdit.h"
#include "CListCtrl.h"
#include "HostNames.h"
#include "JobWaitLinks.h"
#include "VKWizData.h"
#include "VKWizIds.h"
#include "VKWizJobSelection.h"
#include "VantrelPreferences.h"

#include <vector>

IMPLEMENT_DYNAMIC(CVKWizAddJobsDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CVKWizAddJobsDlg, CVantrelDlg)
ON_BN_CLICKED(VKWizIds::kJobsAddFilter, OnAddFilter)
ON_BN_CLICKED(VKWizIds::kJobsAddSelected, OnAddSelected)
ON_BN_CLICKED(VKWizIds::kJobsRefresh, OnRefresh)
ON_BN_CLICKED(VKWizIds::kJobsReset, OnReset)
ON_BN_CLICKED(VKWizIds::kJobsResetFilters, OnReset2)
ON_BN_CLICKED(VKWizIds::kJobsClose, OnClose)
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace
{
constexpr const char* kDefaultJobName = "QZ*";
} // namespace

CVKWizAddJobsDlg::CVKWizAddJobsDlg(const CString& system, CVKWizJobSelection* page, CWnd* parent)
    : CVantrelDlg(VKWizIds::kAddJobsTemplate, system, parent), m_pPage(page), m_pPicker(MakeActiveJobPicker(system))
{
    m_strJobName = CVantrelPreferences::GetString("ActiveJobsJobName", kDefaultJobName);
    m_strJobUser = CVantrelPreferences::GetString("ActiveJobsJobUser", "");
    m_strJobNumber = CVantrelPreferences::GetString("ActiveJobsJobNumber", "");
    m_strCurrentUser = CVantrelPreferences::GetString("ActiveJobsCurrentUser", "");
    m_strSubsystem = CVantrelPreferences::GetString("ActiveJobsSubsystem", "");
}

CVKWizAddJobsDlg::~CVKWizAddJobsDlg() = default;

BOOL CVKWizAddJobsDlg::IsValidGenericName(const CString& text)
{
    if (text.IsEmpty() || text == "*ALL")
        return TRUE;
    CString name = text;
    name.Remove('*');
    if (!IsValidObjectName(name, false))
        return FALSE;
    return text.Find('*') < 0 || text.Right(1) == "*";
}

CListCtrl* CVKWizAddJobsDlg::GetJobList() const
{
    return dynamic_cast<CListCtrl*>(GetDlgItem(VKWizIds::kJobsList));
}

BOOL CVKWizAddJobsDlg::OnInitDialog()
{
    SetSmallIcon(VKWizIds::kAddDialogIcon);
    const BOOL result = CVantrelDlg::OnInitDialog();
    // The template's title with the system's name.
    SetTitleWithSystem(CString());
    return result;
}

BOOL CVKWizAddJobsDlg::DoInit()
{
    const BOOL result = CVantrelDlg::DoInit();
    CListCtrl* list = GetJobList();
    if (list)
        list->SetExtendedStyle(LVS_EX_FULLROWSELECT);
    if (m_pPicker)
        m_pPicker->SetListCtrl(list);
    if (auto* status = dynamic_cast<CComboBox*>(GetDlgItem(VKWizIds::kJobsStatus)); status && status->GetCount() == 0)
    {
        status->AddString("Active jobs");
        status->AddString("Jobs waiting on job queues");
    }
    for (int id : {VKWizIds::kJobsJobName, VKWizIds::kJobsJobUser, VKWizIds::kJobsCurrentUser})
        if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(id)))
            edit->LimitText(10);
    UpdateData(FALSE);
    return result;
}

void CVKWizAddJobsDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Text(pDX, VKWizIds::kJobsJobName, m_strJobName);
    DDX_Text(pDX, VKWizIds::kJobsJobUser, m_strJobUser);
    DDX_Text(pDX, VKWizIds::kJobsJobNumber, m_strJobNumber);
    DDX_Text(pDX, VKWizIds::kJobsCurrentUser, m_strCurrentUser);
    DDX_Text(pDX, VKWizIds::kJobsSubsystem, m_strSubsystem);
    DDX_CBIndex(pDX, VKWizIds::kJobsStatus, m_iStatus);
}

BOOL CVKWizAddJobsDlg::CanRun(const char* function)
{
    if (!GetSafeHwnd())
        return FALSE;
    if (!IsBusy())
    {
        m_strMessage.Empty();
        SetError("", 0, 0, 0, FALSE, FALSE);
        return TRUE;
    }
    const CString text = CString(kBusyText) + function;
    m_strMessage = text;
    SetError(text, 2, 0, 0, FALSE, FALSE);
    VANTREL_LOG(text, LOG_ERROR, function);
    return FALSE;
}

void CVKWizAddJobsDlg::ShowFailure(const CString& text, int control)
{
    m_strMessage = text;
    SetError(text, 2, control, 0, FALSE, FALSE);
    if (CWnd* target = control ? GetDlgItem(control) : nullptr)
        target->SetFocus();
}

void CVKWizAddJobsDlg::ReadControls()
{
    UpdateData(TRUE);
    for (CString* text : {&m_strJobName, &m_strJobUser, &m_strJobNumber, &m_strCurrentUser})
    {
        text->Trim();
        text->MakeUpper();
    }
    if (m_strCurrentUser == "*ALL")
        m_strCurrentUser.Empty();
}

void CVKWizAddJobsDlg::Fill(BOOL reset)
{
    if (!m_pPicker)
        return ShowFailure(kNoActiveJobListText);
    if (!m_pPicker->FillList(reset, m_iStatus != 0, m_strJobName, m_strJobUser, m_strJobNumber, m_strCurrentUser,
                             m_strSubsystem))
        ShowFailure(m_pPicker->GetError());
}

void CVKWizAddJobsDlg::OnRefresh()
{
    if (!CanRun("CVKWizAddJobsDlg::OnRefresh"))
        return;
    CBusyGuard<CVantrelDlg> guard(this, FALSE);
    ReadControls();
    for (CString* text : {&m_strJobName, &m_strJobUser, &m_strJobNumber})
        if (*text == "*ALL")
            text->Empty();
    if (!IsValidGenericName(m_strJobName))
        return ShowFailure("The job name is not valid.  Enter a valid job name or blank for all jobs.",
                           VKWizIds::kJobsJobName);
    if (!IsValidGenericName(m_strJobUser))
        return ShowFailure("The job user is not valid.  Enter a valid job user name or blank for all jobs.",
                           VKWizIds::kJobsJobUser);
    if (!m_strJobNumber.IsEmpty() && m_strJobNumber.GetLength() != 6)
        return ShowFailure("The job number is not valid.  Enter a 6 digit job number or blank for all jobs.",
                           VKWizIds::kJobsJobNumber);
    Fill(FALSE);
}

void CVKWizAddJobsDlg::OnReset()
{
    if (!CanRun("CVKWizAddJobsDlg::OnReset"))
        return;
    CBusyGuard<CVantrelDlg> guard(this, FALSE);
    ReadControls();
    Fill(TRUE);
}

void CVKWizAddJobsDlg::OnReset2()
{
    if (!CanRun("CVKWizAddJobsDlg::OnReset2"))
        return;
    CBusyGuard<CVantrelDlg> guard(this, FALSE);
    m_iStatus = 0;
    m_strJobName = kDefaultJobName;
    m_strJobUser.Empty();
    m_strJobNumber.Empty();
    m_strCurrentUser.Empty();
    m_strSubsystem.Empty();
    UpdateData(FALSE);
    Fill(TRUE);
}

void CVKWizAddJobsDlg::OnAddFilter()
{
    if (!CanRun("CVKWizAddJobsDlg::OnAddFilter") || !m_pPage)
        return;
    CBusyGuard<CVantrelDlg> guard(this, FALSE);
    ReadControls();
    if (m_strJobName == "*ALL")
        m_strJobName.Empty();
    for (CString* text : {&m_strJobUser, &m_strJobNumber})
        if (text->IsEmpty())
            *text = "*ALL";
    if (!IsValidGenericName(m_strJobName))
        return ShowFailure("The job name is not valid.  Enter a valid job name or *ALL for all jobs.",
                           VKWizIds::kJobsJobName);
    if (m_strJobUser != "*ALL" && !IsValidGenericName(m_strJobUser))
        return ShowFailure("The job user is not valid.  Enter a valid job user name or *ALL for all jobs.",
                           VKWizIds::kJobsJobUser);
    if (m_strJobNumber != "*ALL" && m_strJobNumber.GetLength() != 6)
        return ShowFailure("The job number is not valid.  Enter a 6 digit job number or *ALL for all jobs.",
                           VKWizIds::kJobsJobNumber);
    if (m_pPage->CountEntriesOfType(CVKWizData::SelectionTypeText(CVKWizData::kSelectJob)) >= kMostJobs)
        return ShowFailure("The maximum of 20 job entries have already been selected.");
    m_pPage->AddJobEntry(m_strJobName, m_strJobUser, m_strJobNumber);
}

void CVKWizAddJobsDlg::OnAddSelected()
{
    if (!CanRun("CVKWizAddJobsDlg::OnAddSelected") || !m_pPage)
        return;
    CBusyGuard<CVantrelDlg> guard(this, FALSE);
    ReadControls();
    CListCtrl* list = GetJobList();
    std::vector<int> rows;
    for (int row = list ? list->GetNextItem(-1, LVNI_SELECTED) : -1; row >= 0;
         row = list->GetNextItem(row, LVNI_SELECTED))
        rows.push_back(row);
    if (rows.empty())
        return ShowFailure("Nothing selected");
    const int present = m_pPage->CountEntriesOfType(CVKWizData::SelectionTypeText(CVKWizData::kSelectJob));
    if (present + static_cast<int>(rows.size()) > kMostJobs)
        return ShowFailure("Too many jobs selected.  20 is the maximum on the ADDVKDFN command.");
    for (int row : rows)
    {
        CString number = list->GetItemText(row, 2);
        number.Remove(',');
        m_pPage->AddJobEntry(list->GetItemText(row, 0), list->GetItemText(row, 1), number);
    }
}

void CVKWizAddJobsDlg::OnClose()
{
    if (IsBusy())
    {
        m_strMessage = kBusyText;
        SetError(kBusyText, 2, 0, 0, FALSE, FALSE);
        VANTREL_LOG(kBusyText, LOG_ERROR, "CVKWizAddJobsDlg::OnClose");
        return;
    }
    ShowWindow(SW_HIDE);
}

void CVKWizAddJobsDlg::OnCancel()
{
    OnClose();
}

void CVKWizAddJobsDlg::OnDestroy()
{
    m_bClosing = TRUE;
    if (m_pPicker)
        m_pPicker->Release();
    CVantrelDlg::OnDestroy();
}
