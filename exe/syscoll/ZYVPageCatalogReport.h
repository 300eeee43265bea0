#pragma once
// A page of a system collection's properties that shows one catalogue report of the
// collection (category "COL") in an owner-data list: the page makes the report's definition
// and data manager on every refresh, and reconnects once when the host dropped the link.
#include "ColPage.h"
#include "SheetIds.h"
#include "SysCollResourceIds.h"
#include "VirtualListCtrl.h"

#include <memory>

class CZYVDataDefinition;

class CZYVPageCatalogReport : public CColPage
{
    DECLARE_DYNAMIC(CZYVPageCatalogReport)
public:
    // The base page's two-pane template: the header row and the list.
    static constexpr UINT kTemplate = IDD_TWO_PANE_PAGE;
    static constexpr const char* kNoStatement = "The SQL statement for this UI could not be loaded";

    CZYVPageCatalogReport(CVantrelQueryDefinition* pDefinition, const CString& reportID, bool clearsMessage);
    ~CZYVPageCatalogReport() override;

    UINT GetTemplateID() const override { return kTemplate; }
    BOOL DoInit() override;
    BOOL Refresh() override;
    void InitResizeLayout(BOOL bFirstPass) override;

    CZYVDataDefinition* GetReportDefinition() const { return m_pReportDefinition.get(); }
    int GetRetries() const { return m_nRetries; }

    CVirtualListCtrl m_list;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void ReleaseReport();

    CVantrelQueryDefinition* m_pCollectionDefinition;
    CString m_strReportID;
    bool m_bClearsMessage;
    int m_nRetries = 0;
    std::unique_ptr<CZYVDataDefinition> m_pReportDefinition;
};
