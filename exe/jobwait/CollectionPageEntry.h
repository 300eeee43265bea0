#pragma once
// The report-catalogue entry of an interval sheet's page: category "COL", the page's report
// id, looked up with the collection's own catalogue filter.
#include "ReportCatalogEntry.h"

class CVantrelQueryDefinition;

struct CCollectionPageEntry
{
    // Keeps the entry alive.
    CReportCatalogListPtr m_entries;
    const CReportCatalogEntry* m_pEntry = nullptr;
};

CCollectionPageEntry FindCollectionPageEntry(CVantrelQueryDefinition& definition, const CString& strReportID);
