#include "PexWizAddJobsDlg.h"

#include "AppLog.h"
#include "BusyGuard.h"
#include "CComboBox.h"
#include "CDataExchange.h"
#include "CEdit.h"
#include "CListCtrl.h"
#include "ControlMessages.h"
#include "CoreMessages.h"
#include "HostNames.h"
#include "PexWizJobIds.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "VantrelWizData.h"

#include <vector>

IMPLEMENT_DYNAMIC(CPexWizAddJobsDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CPexWizAddJobsDlg, CVantrelDlg)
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

CPexWizAddJobsDlg::CPexWizAddJobsDlg(const PexWizJobRules& rules, const CString& system, IPexWizJobTarget* page,
                                     BOOL allowAllJobs, CWnd* parent)
    : CVantrelDlg(PexWizJobIds::kAddJobsTemplate, system, parent), m_rules(rules), m_pPage(page),
      m_bAllowAllJobs(allowAllJobs), m_jobList(system)
{
    m_strJobName = CVantrelPreferences::GetString("ActiveJobsJobName", kDefaultJobName);
    m_strJobUser = CVantrelPreferences::GetString("ActiveJobsJobUser", "");
    m_strJobNumber = CVantrelPreferences::GetString("ActiveJobsJobNumber", "");
    m_strCurrentUser = CVantrelPreferences::GetString("ActiveJobsCurrentUser", "");
    m_strSubsystem = CVantrelPreferences::GetString("ActiveJobsSubsystem", "");
}

BOOL CPexWizAddJobsDlg::IsValidJobFilterName(const CString& text)
{
    if (text.IsEmpty() || text == "*ALL")
        return TRUE;
    CString name = text;
    if (name.Right(1) == "*")
        name = name.Left(name.GetLength() - 1);
    return IsValidObjectName(name, false);
}

CListCtrl* CPexWizAddJobsDlg::GetLiveList() const
{
    return dynamic_cast<CListCtrl*>(GetDlgItem(PexWizJobIds::kLiveList));
}

BOOL CPexWizAddJobsDlg::OnInitDialog()
{
    return CVantrelDlg::OnInitDialog();
}

BOOL CPexWizAddJobsDlg::DoInit()
{
    if (m_rules.collection)
        SetTitleWithSystem(CString());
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

void CPexWizAddJobsDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Text(pDX, PexWizJobIds::kJobName, m_strJobName);
    DDX_Text(pDX, PexWizJobIds::kJobUser, m_strJobUser);
    DDX_Text(pDX, PexWizJobIds::kJobNumber, m_strJobNumber);
    DDX_Text(pDX, PexWizJobIds::kCurrentUser, m_strCurrentUser);
    DDX_Text(pDX, PexWizJobIds::kSubsystem, m_strSubsystem);
    DDX_CBIndex(pDX, PexWizJobIds::kJobKind, m_iJobKind);
}

CString CPexWizAddJobsDlg::Named(const char* handler) const
{
    return CString(m_rules.dialogClass) + "::" + handler;
}

BOOL CPexWizAddJobsDlg::CanRun(const char* handler)
{
    const CString function = Named(handler);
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
    VANTREL_LOG(text, LOG_ERROR, function.GetString());
    return FALSE;
}

void CPexWizAddJobsDlg::ShowFailure(const CString& text, int control)
{
    SetError(text, 2, control, 0, FALSE, FALSE);
    if (CWnd* target = control ? GetDlgItem(control) : nullptr)
        target->SetFocus();
}

void CPexWizAddJobsDlg::ShowFillError()
{
    ShowFailure(m_jobList.m_strError);
}

void CPexWizAddJobsDlg::ReadFilters()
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

BOOL CPexWizAddJobsDlg::CheckFilters()
{
    using namespace PexWizJobIds;
    if (!IsValidJobFilterName(m_strJobName))
        return ShowFailure(kJobNameText, kJobName), FALSE;
    if (!IsValidJobFilterName(m_strJobUser))
        return ShowFailure(kJobUserText, kJobUser), FALSE;
    if (!m_strJobNumber.IsEmpty() && m_strJobNumber.GetLength() != 6)
        return ShowFailure(kJobNumberText, kJobNumber), FALSE;
    if (m_rules.collection)
        return TRUE;
    if (!m_strCurrentUser.IsEmpty() && !IsValidObjectName(m_strCurrentUser, false))
        return ShowFailure(kCurrentUserText, kCurrentUser), FALSE;
    if (m_rules.collection)
        return TRUE;
    if (!IsValidJobFilterName(m_strSubsystem))
        return ShowFailure(kSubsystemText, kSubsystem), FALSE;
    return TRUE;
}

void CPexWizAddJobsDlg::OnAddFilter()
{
    if (!CanRun("OnAddFilter") || !m_pPage)
        return;
    CBusyGuard<CPexWizAddJobsDlg> guard(this, FALSE);
    if (m_rules.collection)
        AddCollectionFilter();
    else
        AddDefinitionFilter();
}

void CPexWizAddJobsDlg::AddDefinitionFilter()
{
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

void CPexWizAddJobsDlg::AddCollectionFilter()
{
    using namespace PexWizJobIds;
    UpdateData(TRUE);
    for (CString* text : {&m_strJobName, &m_strJobUser, &m_strJobNumber, &m_strCurrentUser})
    {
        text->Trim();
        text->MakeUpper();
    }
    for (CString* text : {&m_strJobName, &m_strJobUser, &m_strJobNumber})
        if (text->IsEmpty())
            *text = "*ALL";
    if (!m_bAllowAllJobs && m_strJobName == "*ALL" && m_strJobUser == "*ALL")
        return ShowFailure(kAllJobsRefusedText);
    if (m_pPage->IsAllJobsSelected())
        return ShowFailure(kAllJobsListedText);
    if (!IsValidJobFilterName(m_strJobName))
        return ShowFailure(m_rules.jobNameText, kJobName);
    if (!IsValidJobFilterName(m_strJobUser))
        return ShowFailure(m_rules.jobUserText, kJobUser);
    if (m_strJobNumber != "*ALL" && m_strJobNumber.GetLength() != 6)
        return ShowFailure(m_rules.jobNumberText, kJobNumber);
    m_pPage->AddJob(m_strJobName, m_strJobUser, m_strJobNumber, CString(), CString());
}

void CPexWizAddJobsDlg::OnAddSelected()
{
    if (!CanRun("OnAddSelected") || !m_pPage)
        return;
    CBusyGuard<CPexWizAddJobsDlg> guard(this, FALSE);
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
            ShowFailure(m_rules.maximumSelectedText);
            break;
        }
        CString number = list->GetItemText(row, 2);
        number.Remove(',');
        m_pPage->AddJob(list->GetItemText(row, 0), list->GetItemText(row, 1), number, CString(), CString());
    }
    if (!m_rules.collection)
        UpdateData(FALSE);
}

void CPexWizAddJobsDlg::OnRefresh()
{
    if (!CanRun("OnRefresh"))
        return;
    CBusyGuard<CPexWizAddJobsDlg> guard(this, FALSE);
    ReadFilters();
    if (!CheckFilters())
        return;
    if (!m_jobList.FillList(FALSE, m_iJobKind != 0, m_strJobName, m_strJobUser, m_strJobNumber, m_strCurrentUser,
                            m_strSubsystem))
        ShowFillError();
    else if (m_rules.collection)
        SetError(kRefreshedText + FormatLocalTimestamp(), 1, 0, 0, FALSE, FALSE);
    UpdateButtons();
}

void CPexWizAddJobsDlg::OnReset()
{
    if (!CanRun("OnReset"))
        return;
    CBusyGuard<CPexWizAddJobsDlg> guard(this, FALSE);
    UpdateData(TRUE);
    if (!m_jobList.FillList(TRUE, m_iJobKind != 0, m_strJobName, m_strJobUser, m_strJobNumber, m_strCurrentUser,
                            m_strSubsystem))
        ShowFillError();
    UpdateButtons();
}

void CPexWizAddJobsDlg::OnReset2()
{
    if (!CanRun("OnReset2"))
        return;
    CBusyGuard<CPexWizAddJobsDlg> guard(this, FALSE);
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

void CPexWizAddJobsDlg::OnClose()
{
    if (!CanRun("OnClose"))
        return;
    ShowWindow(SW_HIDE);
}

void CPexWizAddJobsDlg::OnCancel()
{
    // Escape closes as the close button does: the filters and rows stay for the next opening.
    OnClose();
}

void CPexWizAddJobsDlg::OnDestroy()
{
    m_jobList.Release();
    CVantrelDlg::OnDestroy();
}

void CPexWizAddJobsDlg::OnLiveItemChanged(NMHDR*, LRESULT* result)
{
    if (result)
        *result = 0;
    UpdateButtons();
}

void CPexWizAddJobsDlg::UpdateButtons()
{
    CListCtrl* list = GetLiveList();
    if (CWnd* add = GetDlgItem(PexWizJobIds::kAddSelected))
        add->EnableWindow(m_rules.collection || (list && list->GetSelectedCount() > 0));
}
