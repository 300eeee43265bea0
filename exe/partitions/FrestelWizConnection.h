#pragma once
// The Frestel collection wizard's partitions: the Pellor connections listed, the selected
// ones written into the systems text, which the user may also type.
#include "FrestelWizPage.h"
#include "VirtualListCtrl.h"

class CFrestelWizConnection : public CFrestelWizPage
{
    DECLARE_DYNAMIC(CFrestelWizConnection)
public:
    const CRuntimeClass* GetNextPage() override;
    LRESULT OnWizardNext() override;
    CVirtualListCtrl* GetFirstListCtrl() const override { return const_cast<CVirtualListCtrl*>(&m_list); }

    // The names of the selected rows, in list order, joined by ", ".
    CString SelectedSystemsText() const;

    CString m_strSystems;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnListItemChanged(NMHDR* pNotify, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    void FillList();
    CVirtualListCtrl m_list;
};
