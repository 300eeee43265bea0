#include "CatalogMenuIds.h"

#include "AppLog.h"
#include "ReportCatalogEntry.h"
#include "TextHelpers.h"

namespace
{
struct Range
{
    int first;
    int last;
    bool graph;
};

Range RangeOf(CatalogMenuKind kind)
{
    switch (kind)
    {
    case CatalogMenuKind::UserReport:
        return {25000, 26999, false};
    case CatalogMenuKind::UserGraph:
        return {27000, 28999, true};
    case CatalogMenuKind::CatalogGraph:
        return {40000, 48999, true};
    case CatalogMenuKind::CatalogReport:
        break;
    }
    return {49000, 55999, false};
}
} // namespace

int CatalogMenuCommandId(CatalogMenuKind kind, const CReportCatalogEntry& entry, const char* function)
{
    const Range range = RangeOf(kind);
    const long long id = static_cast<long long>(range.first) +
                         TextToInt(range.graph ? entry.m_strGraphID : entry.m_strReportID) +
                         TextToInt(entry.m_strAltID);
    if (id >= range.first && id <= range.last)
        return static_cast<int>(id);
    VANTREL_LOG(CString::Formatted("Menu entry \"%s\" (%s %s, alternate %s) would take command %lld outside %d-%d; "
                                   "no item",
                                   entry.m_strTitle.GetString(), range.graph ? "graph" : "report",
                                   (range.graph ? entry.m_strGraphID : entry.m_strReportID).GetString(),
                                   entry.m_strAltID.GetString(), id, range.first, range.last),
                LOG_ERROR, function);
    return -1;
}
