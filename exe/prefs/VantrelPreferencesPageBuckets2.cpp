#include "VantrelPreferencesPageBuckets2.h"

#include "AppWndLink.h"
#include "CComboBox.h"
#include "PreferencesIds.h"

using namespace PreferencesIds;

IMPLEMENT_DYNAMIC(CVantrelPreferencesPageBuckets2, CVantrelPreferencesPage)

BEGIN_MESSAGE_MAP(CVantrelPreferencesPageBuckets2, CVantrelPreferencesPage)
ON_BN_CLICKED(kBucketAdd, OnAdd)
ON_BN_CLICKED(kBucketRemove, OnRemove)
ON_NOTIFY(NM_CLICK, kBucketList, OnListClick)
ON_NOTIFY(LVN_ITEMCHANGED, kBucketList, OnListChanged)
END_MESSAGE_MAP()

namespace
{
constexpr const char* kExplanation =
    "Use this panel to customize the preferred wait buckets shown by default in some graphs. These wait buckets "
    "will be used on graphs like the 'Collection overview time signature' where only the most interesting waits are "
    "shown.\r\nUse drag and drop to change ordering.";
} // namespace

CVantrelPreferencesPageBuckets2::CVantrelPreferencesPageBuckets2()
    : CVantrelPreferencesPage(kBucketWaitsTemplate, "CVantrelPreferencesPageBuckets2"), m_tables(GetAppWnd())
{
}

UINT CVantrelPreferencesPageBuckets2::GetTemplateID() const
{
    return kBucketWaitsTemplate;
}

BOOL CVantrelPreferencesPageBuckets2::OnInitDialog()
{
    CVantrelPreferencesPage::OnInitDialog();
    SetDlgItemText(kBucketText, kExplanation);
    if (!m_list.GetSafeHwnd() && GetDlgItem(kBucketList))
        m_list.SubclassDlgItem(kBucketList, this);
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(kBucketCombo)))
    {
        std::vector<CWaitBucket> buckets;
        m_tables.LoadAllBuckets(buckets);
        for (const CWaitBucket& bucket : buckets)
            combo->AddString(bucket.m_strDescription.GetString());
        combo->SetCurSel(0);
    }
    if (m_list.GetSafeHwnd())
    {
        m_list.Init(this, true, this);
        m_list.AddColumn("Description", LVCFMT_LEFT);
        m_list.BeginFill();
        if (const CWaitBucketList* waits = GetWaitsOfInterest(GetAppWnd()))
            for (const CWaitBucket& wait : *waits)
                m_list.InsertItem(m_list.GetItemCount(), wait.m_strDescription.GetString());
        m_list.EndFill(TRUE);
    }
    m_bChanged = false;
    UpdateRemoveButton();
    return TRUE;
}

std::vector<CString> CVantrelPreferencesPageBuckets2::ListedWaits()
{
    std::vector<CString> waits;
    for (int row = 0; m_list.GetSafeHwnd() && row < m_list.GetItemCount(); ++row)
        waits.push_back(m_list.GetItemText(row, 0));
    return waits;
}

void CVantrelPreferencesPageBuckets2::UpdateRemoveButton()
{
    EnableControl(kBucketRemove, m_list.GetSafeHwnd() && m_list.GetNextItem(-1, LVNI_SELECTED) >= 0);
}

void CVantrelPreferencesPageBuckets2::OnAdd()
{
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(kBucketCombo));
    const int chosen = combo ? combo->GetCurSel() : CB_ERR;
    if (chosen == CB_ERR)
    {
        SetError("Please select a field name before continuing.", 0, 0, 0, FALSE, FALSE);
        return;
    }
    CString description;
    combo->GetLBText(chosen, description);
    for (const CString& listed : ListedWaits())
        if (listed == description)
            return;
    m_list.InsertItem(m_list.GetItemCount(), description.GetString());
    m_list.EndFill(TRUE);
    m_bChanged = true;
}

void CVantrelPreferencesPageBuckets2::OnRemove()
{
    for (int row = m_list.GetItemCount() - 1; row >= 0; --row)
        if (m_list.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED)
            m_list.DeleteItem(row);
    UpdateRemoveButton();
    m_bChanged = true;
}

void CVantrelPreferencesPageBuckets2::OnListClick(NMHDR*, LRESULT* result)
{
    UpdateRemoveButton();
    m_bChanged = true;
    if (result)
        *result = 0;
}

void CVantrelPreferencesPageBuckets2::OnListChanged(NMHDR*, LRESULT* result)
{
    UpdateRemoveButton();
    // Filling the list is no change of the user's.
    if (m_bInitDone)
        m_bChanged = true;
    if (result)
        *result = 0;
}

BOOL CVantrelPreferencesPageBuckets2::SaveChanges()
{
    if (!m_bChanged)
        return TRUE;
    CString error;
    return m_tables.SaveWaitsOfInterest(ListedWaits(), error) ? TRUE : RefuseSave(0, error, true);
}
