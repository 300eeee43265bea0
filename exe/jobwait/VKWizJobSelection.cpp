#include "VKWizJobSelection.h"

#include "CComboBox.h"
#include "CListCtrl.h"
#include "VKWizFinish.h"
#include "VKWizIds.h"
#include "VKWizV6Data.h"
#include "VantrelInputDlg.h"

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
    if (CListCtrl* list = GetList())
    {
        list->InsertColumn(0, "Selection Type", LVCFMT_LEFT, 150);
        list->InsertColumn(1, "Selection", LVCFMT_LEFT, 250);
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
    if (!BeginHandler("CVKWizJobSelection::OnAdd", "VKWizJobSelection") || !GetVKData() || !types ||
        types->GetCurSel() < 0)
        return;
    const int type = types->GetCurSel();
    // The value of the chosen kind; a job as name, name / user or name / user / number.
    CVantrelInputDlg input(CVKWizData::SelectionTypeText(type), CString(CVKWizData::SelectionTypeText(type)) + ":",
                           type == CVKWizData::kSelectJob ? "Name, or name / user / number" : "", CString(), this, 0,
                           TRUE, FALSE, 28);
    if (input.DoModal() != IDOK)
        return;
    CString value = input.m_strValue;
    value.Trim();
    value.MakeUpper();
    if (value.IsEmpty())
        return;
    AddEntry(type, value);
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
    CListCtrl* list = GetList();
    if (!list)
        return;
    for (int row = 0; row < list->GetItemCount(); ++row)
        list->SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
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
