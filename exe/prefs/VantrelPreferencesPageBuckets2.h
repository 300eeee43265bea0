#pragma once
// The wait-bucket sheet's "Waits of interest" page: the ordered buckets that some graphs
// show by default, added from the bucket list, removed, reordered by dragging. It writes
// only when the user changed or clicked the list.
#include "VantrelPreferencesPage.h"
#include "VirtualCheckBoxListCtrl.h"
#include "WaitBucketTables.h"

class CVantrelPreferencesPageBuckets2 : public CVantrelPreferencesPage
{
    DECLARE_DYNAMIC(CVantrelPreferencesPageBuckets2)
public:
    CVantrelPreferencesPageBuckets2();
    UINT GetTemplateID() const override;
    BOOL SaveChanges() override;
    void RefreshControlStates() override { UpdateRemoveButton(); }

    std::vector<CString> ListedWaits();
    void UpdateRemoveButton();

    CVirtualCheckBoxListCtrl m_list;
    bool m_bChanged = false;

protected:
    BOOL OnInitDialog() override;
    void OnAdd();
    void OnRemove();
    void OnListClick(NMHDR*, LRESULT* result);
    void OnListChanged(NMHDR*, LRESULT* result);

    CWaitBucketTables m_tables;

    DECLARE_MESSAGE_MAP()
};
