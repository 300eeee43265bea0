#pragma once
// The "User-defined Report Properties" sheet: the Details and SQL pages of one report of
// the user-defined reports database, modal. It changes the definition and the catalogue
// entry in memory only; the opener writes them back after OK.
#include "AppPropertySheet.h"
#include "VantrelUserDefinedQryPageDetails.h"
#include "VantrelUserDefinedQryPageSQL.h"

inline constexpr UINT IDI_USER_REPORT_SHEET = 5943;

class CVantrelUserDefinedQryPropertiesSheet : public CAppPropertySheet
{
    DECLARE_DYNAMIC(CVantrelUserDefinedQryPropertiesSheet)
public:
    CVantrelUserDefinedQryPropertiesSheet(CWnd* parent, CReportCatalogEntry* entry,
                                          CVantrelQueryDefinition* definition);
    ~CVantrelUserDefinedQryPropertiesSheet() override;

    void AddPages() override;
    // Details first; the SQL page only when Details accepts; the sheet ends only when both do.
    void ApplyAndClose() override;

    CReportCatalogEntry* m_pEntry;
    CVantrelQueryDefinition* m_pQueryDef;
    CVantrelUserDefinedQryPageDetails m_pageDetails;
    CVantrelUserDefinedQryPageSQL m_pageSQL;

protected:
    BOOL OnInitDialog() override;
};
