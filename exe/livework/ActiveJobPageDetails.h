#pragma once
// The details page of a live job's sheet: the job's general information as its sheet last
// loaded it from the host, loaded again on every refresh.
#include "AppPropertyPage.h"
#include "VirtualListCtrl.h"

class CActiveJobSheet;

class CActiveJobPageDetails : public CAppPropertyPage
{
    DECLARE_DYNAMIC(CActiveJobPageDetails)
public:
    CActiveJobPageDetails(CActiveJobSheet& sheet, const CString& system);

    BOOL HasDataManager() override { return FALSE; }
    BOOL OnInitDialog() override;
    BOOL DoInit() override;
    BOOL Refresh() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    BOOL IsLiveDataPage() override { return TRUE; }

    CVirtualListCtrl m_list;

private:
    void FillRows();

    CActiveJobSheet& m_sheet;
};
