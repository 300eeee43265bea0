#include "VKWizJobSelection.h"

#include "CComboBox.h"
#include "CListCtrl.h"
#include "VKWizFinish.h"
#include "VKWizIds.h"
#include "VKWizV6Data.h"
#include "VKWizAddJobsDlg.h"
#include "VKWizAddPoolDlg.h"
#include "VKWizAddSubsystemDlg.h"
#include "VKWizAddTaskCountDlg.h"
#include "VKWizAddTasksDlg.h"
#include "VKWizAddUserDlg.h"
#include "VantrelWizSheet.h"

IMPLEMENT_DYNAMIC(CVKWizJobSelection, CVKWizV6Page)

BEGIN_MESSAGE_MAP(CVKWizJobSelection, CVKWizV6Page)
ON_BN_CLICKED(VKWizIds::kAdd, OnAdd)
ON_BN_CLICKED(VKWizIds::kRemove, OnRemove)
ON_BN_CLICKED(VKWizIds::kRemoveAll, OnRemoveAll)
END_MESSAGE_MAP()

namespace
{
CString Key(const CString& typeText, const CString& value)
{
    return typeText + " " + value;
}
} // namespace

CVKWizJobSelection::~CVKWizJobSelection()
{
    for (CVantrelDlg*& dialog : m_addDialogs)
    {
        if (dialog && dialog->GetSafeHwnd())
            dialog->DestroyWindow();
        delete dialog;
        dialog = nullptr;
    }
}

CVantrelDlg* CVKWizJobSelection::GetAddDialog(int type) const
{
    return type >= 0 && type < static_cast<int>(m_addDialogs.size()) ? m_addDialogs[static_cast<size_t>(type)]
                                                                       : nullptr;
}

UINT CVKWizJobSelection::GetTitleID() const
{
    return VKWizIds::kTitleJobSelection;
}

const CRuntimeClass* CVKWizJobSelection::GetNextPage()
{
    return RUNTIME_CLASS(CVKWizFinish);
}

CListCtrl* CVKWizJobSelection::GetList() const
{
    return dynamic_cast<CListCtrl*>(GetDlgItem(VKWizIds::kSelectionList));
}

BOOL CVKWizJobSelection::OnInitDialog()
{
    const BOOL result = CVKWizV6Page::OnInitDialog();
    if (!m_list.GetSafeHwnd() && m_list.SubclassDlgItem(VKWizIds::kSelectionList, this))
    {
        m_list.Init(this);
        m_list.InsertColumn(0, "Selection Type", LVCFMT_LEFT, 150);
        m_list.InsertColumn(1, "Selection", LVCFMT_LEFT, 250);
    }
    if (auto* types = dynamic_cast<CComboBox*>(GetDlgItem(VKWizIds::kTypeCombo)))
    {
        for (int type = 0; type < CVKWizData::kSelectionTypeCount; ++type)
            types->AddString(CVKWizData::SelectionTypeText(type));
        types->SetCurSel(0);
    }
    LoadFromData();
    UpdateControls(FALSE);
    return result;
}

void CVKWizJobSelection::AppendRow(int type, const CString& typeText, const CString& value)
{
    CListCtrl* list = GetList();
    if (!list)
        return;
    const int row = list->InsertItem(list->GetItemCount(), typeText.GetString());
    list->SetItemText(row, 1, value.GetString());
    list->SetItemData(row, static_cast<DWORD_PTR>(type));
    m_keys.insert(Key(typeText, value));
}

void CVKWizJobSelection::LoadFromData()
{
    CVKWizV6Data* data = GetVKData();
    CListCtrl* list = GetList();
    if (!data || !list)
        return;
    list->DeleteAllItems();
    m_keys.clear();
    for (const vkWizJobSelection& entry : data->m_arrJobSelections)
        AppendRow(entry.m_iType, entry.m_strType, entry.m_strValue);
}

void CVKWizJobSelection::SaveToWizData()
{
    CVKWizV6Data* data = GetVKData();
    CListCtrl* list = GetList();
    if (!data || !list)
        return;
    data->m_arrJobSelections.clear();
    for (int row = 0; row < list->GetItemCount(); ++row)
        data->m_arrJobSelections.push_back({static_cast<int>(list->GetItemData(row)), list->GetItemText(row, 0),
                                            list->GetItemText(row, 1), CString()});
}

BOOL CVKWizJobSelection::OnSetActive()
{
    LoadFromData();
    return CVKWizV6Page::OnSetActive();
}

BOOL CVKWizJobSelection::AddEntry(int type, CString value)
{
    value.TrimRight();
    auto* types = dynamic_cast<CComboBox*>(GetDlgItem(VKWizIds::kTypeCombo));
    CString typeText;
    if (types && types->GetCurSel() >= 0)
        types->GetLBText(types->GetCurSel(), typeText);
    if (!m_keys.count(Key(typeText, value)))
        AppendRow(type, typeText, value);
    UpdateControls(TRUE);
    return TRUE;
}

BOOL CVKWizJobSelection::AddJobEntry(const CString& name, const CString& user, const CString& number)
{
    CString parts[] = {name, user, number};
    for (CString& part : parts)
        part.TrimRight();
    return AddEntry(CVKWizData::kSelectJob, parts[0] + " / " + parts[1] + " / " + parts[2]);
}

BOOL CVKWizJobSelection::AddTaskEntry(const CString& value)
{
    return AddEntry(CVKWizData::kSelectTask, value);
}

BOOL CVKWizJobSelection::AddUserEntry(const CString& value)
{
    return AddEntry(CVKWizData::kSelectUser, value);
}

BOOL CVKWizJobSelection::AddTaskCountEntry(const CString& value)
{
    return AddEntry(CVKWizData::kSelectTaskCount, value);
}

BOOL CVKWizJobSelection::AddSubsystemEntry(const CString& value)
{
    return AddEntry(CVKWizData::kSelectSubsystem, value);
}

BOOL CVKWizJobSelection::AddPoolEntry(const CString& value)
{
    return AddEntry(CVKWizData::kSelectPool, value);
}

int CVKWizJobSelection::CountEntriesOfType(const CString& typeText) const
{
    CListCtrl* list = GetList();
    int count = 0;
    for (int row = 0; list && row < list->GetItemCount(); ++row)
        count += list->GetItemText(row, 0) == typeText ? 1 : 0;
    return count;
}

void CVKWizJobSelection::OnAdd()
{
    auto* types = dynamic_cast<CComboBox*>(GetDlgItem(VKWizIds::kTypeCombo));
    if (!BeginHandler("CVKWizJobSelection::OnAdd", "VKWizJobSelection") || !GetVKData() || !GetPropertySheet() ||
        !types)
        return;
    const int type = types->GetCurSel();
    if (type < 0 || type >= CVKWizData::kSelectionTypeCount)
        return;
    CVantrelDlg*& dialog = m_addDialogs[static_cast<size_t>(type)];
    if (!dialog)
    {
        const CString system = GetVKData()->m_strSystem;
        CWnd* sheet = GetPropertySheet();
        switch (type)
        {
        case CVKWizData::kSelectJob: dialog = new CVKWizAddJobsDlg(system, this, sheet); break;
        case CVKWizData::kSelectTask: dialog = new CVKWizAddTasksDlg(system, this, sheet); break;
        case CVKWizData::kSelectUser: dialog = new CVKWizAddUserDlg(system, this, sheet); break;
        case CVKWizData::kSelectTaskCount: dialog = new CVKWizAddTaskCountDlg(system, this, sheet); break;
        case CVKWizData::kSelectSubsystem: dialog = new CVKWizAddSubsystemDlg(system, this, sheet); break;
        default: dialog = new CVKWizAddPoolDlg(system, this, sheet); break;
        }
    }
    if (!dialog->GetSafeHwnd() && !dialog->DoModeless())
        return;
    dialog->ShowWindow(SW_RESTORE);
    dialog->ShowWindowAndNotify(SW_SHOW);
    dialog->BringWindowToTop();
}

void CVKWizJobSelection::OnRemove()
{
    CListCtrl* list = GetList();
    if (!list || list->GetSelectedCount() == 0)
        return;
    for (int row = list->GetItemCount() - 1; row >= 0; --row)
        if (list->GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED)
        {
            m_keys.erase(Key(list->GetItemText(row, 0), list->GetItemText(row, 1)));
            list->DeleteItem(row);
        }
}

void CVKWizJobSelection::OnRemoveAll()
{
    if (!m_list.GetSafeHwnd())
        return;
    m_list.SelectAll();
    OnRemove();
}

LRESULT CVKWizJobSelection::OnWizardBack()
{
    SaveToWizData();
    return CVKWizV6Page::OnWizardBack();
}

LRESULT CVKWizJobSelection::OnWizardNext()
{
    UpdateControls(TRUE);
    CListCtrl* list = GetList();
    const int rows = list ? list->GetItemCount() : 0;
    if (rows == 0)
    {
        ShowError("Add at least one selection criteria to the list before continuing.", VKWizIds::kAdd);
        return -1;
    }
    if (rows > kMostEntries)
    {
        ShowError(CString::Formatted("A maximum of %d job selection entries are allowed in this list.  %d entries are "
                                     "in the job selection list.",
                                     kMostEntries, rows),
                  VKWizIds::kSelectionList);
        return -1;
    }
    return CVKWizV6Page::OnWizardNext();
}
