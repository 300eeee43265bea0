#include "PexDfnWizAddJobsDlg.h"

#include "AppLog.h"
#include "BusyGuard.h"
#include "CComboBox.h"
#include "CDataExchange.h"
#include "CEdit.h"
#include "CListCtrl.h"
#include "ControlMessages.h"
#include "HostNames.h"
#include "PexDfnWizJobSelection.h"
#include "PexWizJobIds.h"
#include "VantrelPreferences.h"
#include "VantrelWizData.h"

#include <vector>

IMPLEMENT_DYNAMIC(CPexDfnWizAddJobsDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CPexDfnWizAddJobsDlg, CVantrelDlg)
ON_BN_CLICKED(PexWizJobIds::kAddFilter, OnAddFilter)
ON_BN_CLICKED(PexWizJobIds::kAddSelected, OnAddSelected)
ON_BN_CLICKED(PexWizJobIds::kRefresh, OnRefresh)
ON_BN_CLICKED(PexWizJobIds::kReset, OnReset)
ON_BN_CLICKED(PexWizJobIds::kResetDefaults, OnReset2)
ON_BN_CLICKED(PexWizJobIds::kClose, OnClose)
ON_NOTIFY(LVN_ITEMCHANGED, PexWizJobIds::kLiveList, OnLiveItemChanged)
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace
{
constexpr const char* kDefaultJobName = "QZ*";
} // namespace

CPexDfnWizAddJobsDlg::CPexDfnWizAddJobsDlg(const CString& system, CPexDfnWizJobSelection* page, BOOL allowAllJobs,
                                           CWnd* parent)
    : CVantrelDlg(PexWizJobIds::kAddJobsTemplate, system, parent), m_pPage(page), m_bAllowAllJobs(allowAllJobs),
      m_jobList(system)
{
    m_strJobName = CVantrelPreferences::GetString("ActiveJobsJobName", kDefaultJobName);
    m_strJobUser = CVantrelPreferences::GetString("ActiveJobsJobUser", "");
    m_strJobNumber = CVantrelPreferences::GetString("ActiveJobsJobNumber", "");
    m_strCurrentUser = CVantrelPreferences::GetString("ActiveJobsCurrentUser", "");
    m_strSubsystem = CVantrelPreferences::GetString("ActiveJobsSubsystem", "");
}

BOOL CPexDfnWizAddJobsDlg::IsValidJobFilterName(const CString& text)
{
    if (text.IsEmpty() || text == "*ALL")
        return TRUE;
    CString name = text;
    if (name.Right(1) == "*")
        name = name.Left(name.GetLength() - 1);
    return IsValidObjectName(name, false);
}

CListCtrl* CPexDfnWizAddJobsDlg::GetLiveList() const
{
    return dynamic_cast<CListCtrl*>(GetDlgItem(PexWizJobIds::kLiveList));
}

BOOL CPexDfnWizAddJobsDlg::OnInitDialog()
{
    return CVantrelDlg::OnInitDialog();
}

BOOL CPexDfnWizAddJobsDlg::DoInit()
{
    const BOOL result = CVantrelDlg::DoInit();
    if (CListCtrl* list = GetLiveList())
    {
        list->SetExtendedStyle(LVS_EX_FULLROWSELECT);
        m_jobList.SetListCtrl(list);
    }
    if (auto* kinds = dynamic_cast<CComboBox*>(GetDlgItem(PexWizJobIds::kJobKind)); kinds && kinds->GetCount() == 0)
    {
        kinds->AddString("Active jobs");
        kinds->AddString("Jobs on job queues");
    }
    const std::pair<int, int> limits[] = {
        {PexWizJobIds::kJobName, 10}, {PexWizJobIds::kJobUser, 10}, {PexWizJobIds::kJobNumber, 6}};
    for (const auto& [id, characters] : limits)
        if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(id)))
            edit->LimitText(characters);
    UpdateData(FALSE);
    UpdateButtons();
    return result;
}

void CPexDfnWizAddJobsDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Text(pDX, PexWizJobIds::kJobName, m_strJobName);
    DDX_Text(pDX, PexWizJobIds::kJobUser, m_strJobUser);
    DDX_Text(pDX, PexWizJobIds::kJobNumber, m_strJobNumber);
    DDX_Text(pDX, PexWizJobIds::kCurrentUser, m_strCurrentUser);
    DDX_Text(pDX, PexWizJobIds::kSubsystem, m_strSubsystem);
    DDX_CBIndex(pDX, PexWizJobIds::kJobKind, m_iJobKind);
}

BOOL CPexDfnWizAddJobsDlg::CanRun(const char* function)
{
    if (!GetSafeHwnd())
        return FALSE;
    if (!IsBusy())
    {
        // Each command's own message replaces the last one's.
        SetError("", 0, 0, 0, FALSE, FALSE);
        return TRUE;
    }
    const CString text = CString(kBusyText) + function;
    SetError(text, 2, 0, 0, FALSE, FALSE);
    VANTREL_LOG(text, LOG_ERROR, function);
    return FALSE;
}

void CPexDfnWizAddJobsDlg::ShowFailure(const CString& text, int control)
{
    SetError(text, 2, control, 0, FALSE, FALSE);
    if (CWnd* target = control ? GetDlgItem(control) : nullptr)
        target->SetFocus();
}

void CPexDfnWizAddJobsDlg::ShowFillError()
{
    ShowFailure(m_jobList.m_strError);
}

void CPexDfnWizAddJobsDlg::ReadFilters()
{
    UpdateData(TRUE);
    for (CString* text : {&m_strJobName, &m_strJobUser, &m_strJobNumber, &m_strCurrentUser, &m_strSubsystem})
    {
        text->Trim();
        text->MakeUpper();
    }
    for (CString* text : {&m_strJobName, &m_strJobUser, &m_strJobNumber, &m_strCurrentUser})
        if (*text == "*ALL")
            text->Empty();
    if (m_strSubsystem == "*ALLSBS")
        m_strSubsystem.Empty();
}

BOOL CPexDfnWizAddJobsDlg::CheckFilters()
{
    using namespace PexWizJobIds;
    if (!IsValidJobFilterName(m_strJobName))
        return ShowFailure(kJobNameText, kJobName), FALSE;
    if (!IsValidJobFilterName(m_strJobUser))
        return ShowFailure(kJobUserText, kJobUser), FALSE;
    if (!m_strJobNumber.IsEmpty() && m_strJobNumber.GetLength() != 6)
        return ShowFailure(kJobNumberText, kJobNumber), FALSE;
    if (!m_strCurrentUser.IsEmpty() && !IsValidObjectName(m_strCurrentUser, false))
        return ShowFailure(kCurrentUserText, kCurrentUser), FALSE;
    if (!IsValidJobFilterName(m_strSubsystem))
        return ShowFailure(kSubsystemText, kSubsystem), FALSE;
    return TRUE;
}

void CPexDfnWizAddJobsDlg::OnAddFilter()
{
    if (!CanRun("CPexDfnWizAddJobsDlg::OnAddFilter") || !m_pPage)
        return;
    CBusyGuard<CPexDfnWizAddJobsDlg> guard(this, FALSE);
    ReadFilters();
    const bool allJobs = m_strJobName.IsEmpty() && m_strJobUser.IsEmpty() && m_strJobNumber.IsEmpty();
    if (!allJobs && m_pPage->IsAllJobsSelected())
        return ShowFailure(kAllJobsSelectedText);
    if (allJobs && !m_pPage->IsJobListEmpty())
    {
        if (ShowMessageBox(GetSafeHwnd(), kReplaceQuestion, MB_YESNO, CVantrelWizData::kCaption, 0, 0, TRUE) !=
            ID_MESSAGE_BAR_YES)
            return;
    }
    if (!CheckFilters())
        return;
    if (m_strJobName.IsEmpty() && !m_strJobUser.IsEmpty())
        m_strJobName = "*N";
    m_pPage->AddJob(m_strJobName, m_strJobUser, m_strJobNumber, CString(), m_strSubsystem);
}

void CPexDfnWizAddJobsDlg::OnAddSelected()
{
    if (!CanRun("CPexDfnWizAddJobsDlg::OnAddSelected") || !m_pPage)
        return;
    CBusyGuard<CPexDfnWizAddJobsDlg> guard(this, FALSE);
    UpdateData(TRUE);
    CListCtrl* list = GetLiveList();
    if (!list || list->GetSelectedCount() == 0)
        return ShowFailure(kNothingSelectedText);
    if (m_pPage->IsAllJobsSelected())
        return ShowFailure(kAllJobsListedText);
    std::vector<int> rows;
    for (int row = list->GetNextItem(-1, LVNI_SELECTED); row >= 0; row = list->GetNextItem(row, LVNI_SELECTED))
        rows.push_back(row);
    for (int row : rows)
    {
        if (m_pPage->IsJobListFull())
        {
            ShowFailure(kMaximumText);
            break;
        }
        CString number = list->GetItemText(row, 2);
        number.Remove(',');
        m_pPage->AddJob(list->GetItemText(row, 0), list->GetItemText(row, 1), number, CString(), CString());
    }
    UpdateData(FALSE);
}

void CPexDfnWizAddJobsDlg::OnRefresh()
{
    if (!CanRun("CPexDfnWizAddJobsDlg::OnRefresh"))
        return;
    CBusyGuard<CPexDfnWizAddJobsDlg> guard(this, FALSE);
    ReadFilters();
    if (!CheckFilters())
        return;
    if (!m_jobList.FillList(FALSE, m_iJobKind != 0, m_strJobName, m_strJobUser, m_strJobNumber, m_strCurrentUser,
                            m_strSubsystem))
        ShowFillError();
    UpdateButtons();
}

void CPexDfnWizAddJobsDlg::OnReset()
{
    if (!CanRun("CPexDfnWizAddJobsDlg::OnReset"))
        return;
    CBusyGuard<CPexDfnWizAddJobsDlg> guard(this, FALSE);
    UpdateData(TRUE);
    if (!m_jobList.FillList(TRUE, m_iJobKind != 0, m_strJobName, m_strJobUser, m_strJobNumber, m_strCurrentUser,
                            m_strSubsystem))
        ShowFillError();
    UpdateButtons();
}

void CPexDfnWizAddJobsDlg::OnReset2()
{
    if (!CanRun("CPexDfnWizAddJobsDlg::OnReset2"))
        return;
    CBusyGuard<CPexDfnWizAddJobsDlg> guard(this, FALSE);
    UpdateData(TRUE);
    m_iJobKind = 0;
    m_strJobName = kDefaultJobName;
    m_strJobUser.Empty();
    m_strJobNumber.Empty();
    m_strCurrentUser.Empty();
    m_strSubsystem.Empty();
    UpdateData(FALSE);
    if (!m_jobList.FillList(TRUE, FALSE, m_strJobName, m_strJobUser, m_strJobNumber, m_strCurrentUser,
                            m_strSubsystem))
        ShowFillError();
    UpdateButtons();
}

void CPexDfnWizAddJobsDlg::OnClose()
{
    if (IsBusy())
    {
        SetError(kBusyText, 2, 0, 0, FALSE, FALSE);
        VANTREL_LOG(kBusyText, LOG_ERROR, "CPexDfnWizAddJobsDlg::OnClose");
        return;
    }
    ShowWindow(SW_HIDE);
}

void CPexDfnWizAddJobsDlg::OnCancel()
{
    // Escape closes as the close button does: the filters and rows stay for the next opening.
    OnClose();
}

void CPexDfnWizAddJobsDlg::OnDestroy()
{
    m_jobList.Release();
    CVantrelDlg::OnDestroy();
}

void CPexDfnWizAddJobsDlg::OnLiveItemChanged(NMHDR*, LRESULT* result)
{
    if (result)
        *result = 0;
    UpdateButtons();
}

void CPexDfnWizAddJobsDlg::UpdateButtons()
{
    CListCtrl* list = GetLiveList();
    if (CWnd* add = GetDlgItem(PexWizJobIds::kAddSelected))
        add->EnableWindow(list && list->GetSelectedCount() > 0);
}
