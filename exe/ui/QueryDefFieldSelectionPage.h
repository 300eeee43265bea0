#pragma once
// The page of the query definition sheet that chooses the columns a report returns: one
// check-box row per field of the edited definition, ticked while the field is shown.
#include "CButton.h"
#include "QueryDefPage.h"
#include "VirtualCheckBoxListCtrl.h"

class CQueryDefFieldSelectionPage : public CQueryDefPage
{
    DECLARE_DYNAMIC(CQueryDefFieldSelectionPage)
public:
    explicit CQueryDefFieldSelectionPage(CVantrelQueryDefinition* pDefinition);

    // The ticked rows become the definition's field list, the others its hidden list;
    // with none ticked the list is "*". Always succeeds.
    BOOL SaveChanges();

    CVirtualCheckBoxListCtrl m_list;
    CButton m_btnToggle;
    // The list is being filled: its changes are not the user's.
    BOOL m_bFilling = FALSE;

    static constexpr int kShowColumn = 0;
    static constexpr int kDescriptionColumn = 1;
    static constexpr int kFieldColumn = 2;

protected:
    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    void OnToggle();
    void OnListItemChanged(NMHDR* pHeader, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    void FillList();
    CString JoinFieldTexts(bool bTicked);
};
