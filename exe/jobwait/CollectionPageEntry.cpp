#include "CollectionPageEntry.h"

#include "ReportCatalog.h"
#include "VantrelQueryDefinition.h"

CCollectionPageEntry FindCollectionPageEntry(CVantrelQueryDefinition& definition, const CString& strReportID)
{
    CReportCatalogFilter filter = definition.GetReportCatalogFilter();
    filter.m_strCategory = "COL";
    filter.m_strSubType.Empty();
    filter.m_strRankings.Empty();
    filter.m_strReportID = strReportID;
    CCollectionPageEntry found;
    found.m_entries = CReportCatalog::GetReportCatalog(filter);
    found.m_pEntry = CReportCatalog::FindReportCatalogEntryByID(strReportID, found.m_entries.get());
    return found;
}
