#pragma once
// The interval detail sheet's "Objects waited on" page: the object or internal segment the
// thread waited on at the interval's end, from the sheet's general information.
#include "SWIntervalReportPage.h"
#include "VirtualListCtrl.h"

class CSWIntervalReportPageWaitObj : public CSWIntervalReportPage
{
    DECLARE_DYNAMIC(CSWIntervalReportPageWaitObj)
public:
    static constexpr UINT kTemplateID = 3183;
    static constexpr UINT kHeading = 1770;
    static constexpr UINT kList = 2348;

    explicit CSWIntervalReportPageWaitObj(CODBCDataManager* pDataManager);

    UINT GetTemplateID() const override { return kTemplateID; }
    BOOL DoInit() override;
    BOOL Refresh() override;

    CVirtualListCtrl m_listWaitObject;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // A system collection's page keeps the base rows alone.
    void InitResizeLayout(BOOL bFirstPass) override;
};
