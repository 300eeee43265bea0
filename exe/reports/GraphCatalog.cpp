// The graph catalogue's lookups over QAZKMGPH, its alternate sets in QAZKMALTGPH and the
// reports the graphs draw.
#include "DiskGroupTypes.h"
#include "GroupTypes.h"
#include "Quoting.h"
#include "ReportCatalog.h"
#include "ReportText.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"

using namespace reporttext;

namespace
{
CString TrimmedUpper(CString text)
{
    return TrimUpper(text);
}

// Appends the token and its value and puts the value in for the token in the texts.
void FixParameter(CReportCatalogEntry& entry, const CString& token, const CString& value)
{
    entry.m_vecParmNames.push_back(token);
    entry.m_vecParmValues.push_back(value);
    ReplaceText(entry.m_strTitle, token, value);
    ReplaceText(entry.m_strMenuText, token, value);
}

CString Lower(CString text)
{
    text.MakeLower();
    return text;
}

void FixGroupNames(CReportCatalogEntry& entry, int type, bool disk, const CString& componentCode)
{
    if (disk)
    {
        const CString name = Lower(GetDiskGroupTypeName(static_cast<unsigned>(type)));
        FixParameter(entry, "<<OBJTYPE>>", name);
        FixParameter(entry, "<<OBJTYPEDESC>>", name);
        return;
    }
    const CGroupTypes types(componentCode);
    FixParameter(entry, "<<OBJTYPE>>", Lower(CGroupTypes::GetGroupTypeName(type)));
    FixParameter(entry, "<<OBJTYPEDESC>>", Lower(types.GetGroupTypeDescription(type)));
}
} // namespace

CString CReportCatalog::GraphCatalogKey(const CReportCatalogFilter& f, int reportMode)
{
    CString key = KeyStart(f, reportMode, "GPHS") + f.m_strRelease + "_" + f.m_strRankings + "_" +
                  f.m_strVersionCondition + "__" + f.m_strHiddenOnly + "_" + (f.m_bMultiCollection ? "1" : "0") + "_";
    // The graph number and reserved flag reach the statement whatever the report number.
    if (!f.m_strReportID.IsEmpty())
        key += f.m_strReportID + "_" + f.m_strGraphID;
    else
        key += f.m_strSubType + "_" + f.m_strCreator + "_" + f.m_strFileName + "_" + f.m_strGraphID;
    key += "_" + f.m_strReserved2;
    key.MakeUpper();
    return key;
}

CReportCatalogListPtr CReportCatalog::LoadGraphCatalog(CReportCatalogCache* cache, CReportCatalogFilter f)
{
    // 1. to 5.
    const LookupPlace place = SettleLookup(f);
    const int reportMode = place.reportMode;
    const CString table = place.libraryPrefix + "QAZKMGPH";
    const bool browse = f.m_strBrowse == "1";
    CString columns = "A.*";
    CString order = " ORDER BY A.SQRYCAT, GRAPHID";
    if (browse)
    {
        order = " ORDER BY A.SQRYCAT, SORDER, A.SQRYCATSUB, GRAPHID";
        columns += ", B.SQRYVER AS CATVER, SQRYNAME, (SELECT MAX(SQRYNAME) FROM QAZKMCATS WHERE SQRYCAT = "
                   "B.SQRYCAT AND SID = B.SPARENTID) AS SQRYNAME2";
    }
    const CString& component = place.component;
    const bool user = place.user;
    if (user)
    {
        f.m_strVersionCondition.Empty();
        order = " ORDER BY MODIFIEDON DESC";
    }
    else
        columns += ", (SELECT MAX(BUCKETID) FROM QAZKMCATS B WHERE A.SQRYCAT = B.SQRYCAT AND A.SQRYCATSUB = "
                   "B.SQRYCATSUB) AS BUCKETID";

    // 6. and 7.
    const CString key = GraphCatalogKey(f, reportMode);
    if (!f.m_strReportID.IsEmpty())
    {
        f.m_strCreator.Empty();
        f.m_strFileName.Empty();
        f.m_strSubType.Empty();
    }
    if (CReportCatalogListPtr cached = CachedList(cache, key, user))
        return cached;

    // 8.
    CString sql = "SELECT " + columns + " FROM " + table + " A ";
    if (browse)
        sql += " LEFT OUTER JOIN QAZKMCATS B ON A.SQRYCAT = B.SQRYCAT AND  A.SQRYCATSUB = B.SQRYCATSUB ";
    sql += "\tWHERE 1=1 ";
    if (!component.IsEmpty())
        sql += " AND TRIM(A.SIDCOMP) = " + SqlLiteral(component);
    if (!f.m_strRelease.IsEmpty())
        sql += ReleaseCondition("A.", f.m_strRelease);
    if (!f.m_strCategory.IsEmpty())
        sql += " AND (A.SQRYCAT = " + SqlLiteral(f.m_strCategory) + ")";
    if (!f.m_strSubType.IsEmpty())
        sql += CString(f.m_strSubType.Find('%') >= 0 ? " AND (A.SQRYCATSUB LIKE " : " AND (A.SQRYCATSUB = ") +
               SqlLiteral(f.m_strSubType) + ")";
    if (!f.m_strGraphID.IsEmpty())
        sql += " AND A.GRAPHID = " + NumberText(f.m_strGraphID) + " ";
    if (!f.m_strReportID.IsEmpty())
        sql += " AND A.SREFNO = " + NumberText(f.m_strReportID) + " ";
    if (table == "QAZKMGPH")
    {
        if (f.m_strRankings == "1" || f.m_strRankings == "2")
            sql += " AND A.RANKINGS = " + f.m_strRankings + " ";
        else if (f.m_strRankings == "0")
            sql += " AND (A.RANKINGS = 0 OR A.RANKINGS IS NULL) ";
    }
    if (!f.m_strCreator.IsEmpty())
        sql += " AND A.MODIFIEDBY = " + SqlLiteral(f.m_strCreator);
    if (!f.m_strVersionCondition.IsEmpty())
        sql += QualifiedVersionCondition(f.m_strVersionCondition);
    if (!f.m_strReserved2.IsEmpty())
        sql += " AND A.RESERVED2 = " + SqlLiteral(f.m_strReserved2);
    if (!user && !browse)
        sql += CString::Formatted(" AND (A.MODE IS NULL OR A.MODE <= %d) ", reportMode);
    if (!user && browse && f.m_strHiddenOnly == "1")
        sql += " AND (A.SQRYVER = 9999 OR SQRYNAME IS NULL OR SQRYNAME = '') ";
    sql += order;

    // 9.
    auto list = std::make_shared<CReportCatalogList>();
    LookupRows rows;
    if (!RunCatalogQuery(f.m_strDataSource, sql, 10000, rows))
        return list;

    // 10.
    bool alternatesOn = !user;
    for (size_t row = 0; row < rows.rows.size(); ++row)
    {
        auto value = [&rows, row](const char* column) { return rows.Value(row, column); };
        const CString graphID = value("GRAPHID").Trim();
        CString title = value("GRAPHDESC");
        CString menu = value("MNUDESC");
        if (graphID.IsEmpty() || title.IsEmpty())
            continue;
        const CString reportID = value("SREFNO").Trim();
        const CString version = value("SQRYVER").Trim();
        if (GetDeveloperMode() == 1)
        {
            const CString suffix = " (" + reportID + ") " + version;
            if (!menu.IsEmpty())
                menu = graphID + "-" + menu + suffix;
            title = graphID + "-" + title + suffix;
        }
        CReportCatalogEntry shared;
        shared.m_strCategoryName = value("SQRYNAME");
        shared.m_strParentCategoryName = value("SQRYNAME2");
        shared.m_strReportVersion = version;
        shared.m_strCategoryVersion = value("CATVER");
        shared.m_strTitle = shared.m_strStoredTitle = title;
        shared.m_strMenuText = menu;
        shared.m_strDescription = value("DESC");
        shared.m_strJobGroupType = value("JOBGRPTYPE").Trim();
        // The members every entry of the row takes from the row and the lookup.
        auto fill = [&](CReportCatalogEntry& e)
        {
            e.m_strReportCategory = value("SQRYCAT").Trim();
            e.m_strVersionCondition = f.m_strVersionCondition;
            e.m_strReportID = reportID;
            e.m_strGraphID = graphID;
            e.m_strGroupID = value("GROUPID");
            e.m_strFile = TrimmedUpper(value("FILE"));
            e.m_strMember = TrimmedUpper(value("MEMBER"));
            e.m_strReserved1 = TrimmedUpper(value("RESERVED1"));
            e.m_strModifiedOn = TrimmedUpper(value("MODIFIEDON"));
            e.m_strModifiedBy = TrimmedUpper(value("MODIFIEDBY"));
            e.m_strReportOSVRM = f.m_strRelease;
            e.m_strCollectionColumn = value("COLLECTION");
            e.m_strReportSubType = value("SQRYCATSUB").Trim();
            e.m_strReportRankings = value("RANKINGS").Trim();
            e.m_strComponent = f.m_strComponentCode;
            e.m_strDataSource = f.m_strDataSource;
            e.m_strUserLibrary = f.m_strUserLibrary;
            e.m_strMinVRM = value("MINVRM").Trim();
            e.m_strMaxVRM = value("MAXVRM").Trim();
        };
        const CString altSet = value("ALTGPHID").Trim();
        if (TextToInt(altSet) < 1 || !alternatesOn)
        {
            auto entry = std::make_unique<CReportCatalogEntry>(shared);
            entry->m_strCategoryName = shared.m_strCategoryName;
            entry->m_strParentCategoryName = shared.m_strParentCategoryName;
            entry->m_strReportVersion = shared.m_strReportVersion;
            entry->m_strCategoryVersion = shared.m_strCategoryVersion;
            if (!entry->m_strJobGroupType.IsEmpty())
                FixGroupNames(*entry, TextToInt(entry->m_strJobGroupType), false, f.m_strComponentCode);
            fill(*entry);
            list->push_back(std::move(entry));
            continue;
        }
        CString altSQL = "SELECT * FROM QAZKMALTGPH WHERE  ALTGPHID = " + NumberText(altSet) + " ";
        if (!f.m_strRelease.IsEmpty())
            altSQL += ReleaseCondition("", f.m_strRelease);
        altSQL += CString::Formatted(" AND (MODE IS NULL OR MODE <= %d) ", reportMode);
        altSQL += f.m_strVersionCondition + " ORDER BY ALTID";
        LookupRows alternates;
        if (!RunCatalogQuery(f.m_strDataSource, altSQL, 10000, alternates))
        {
            alternatesOn = false;
            continue;
        }
        for (size_t a = 0; a < alternates.rows.size(); ++a)
        {
            auto entry = std::make_unique<CReportCatalogEntry>(shared);
            entry->m_strCategoryName = shared.m_strCategoryName;
            entry->m_strParentCategoryName = shared.m_strParentCategoryName;
            entry->m_strReportVersion = shared.m_strReportVersion;
            entry->m_strCategoryVersion = shared.m_strCategoryVersion;
            entry->m_strAltGraphID = altSet;
            for (int i = 1; i <= 20; ++i)
            {
                const CString token = RightTrimmed(alternates.Value(a, CString::Formatted("PARM%d", i)));
                if (token.IsEmpty())
                    break;
                const CString parameter = RightTrimmed(alternates.Value(a, CString::Formatted("PARM%dVAL", i)));
                FixParameter(*entry, token, parameter);
                if (token == "<<JOBGRPTYPE>>" || token == "<<DSKGRPTYPE>>")
                {
                    FixGroupNames(*entry, TextToInt(parameter), token == "<<DSKGRPTYPE>>", f.m_strComponentCode);
                    entry->m_strJobGroupType = parameter;
                }
            }
            fill(*entry);
            entry->m_strAltID = alternates.Value(a, "ALTID").Trim();
            const CString bucket = value("BUCKETID").Trim();
            if (!bucket.IsEmpty())
                entry->m_strBucketID = bucket;
            entry->m_strMultiplesOnly = value("MULTIPLESONLY").Trim();
            list->push_back(std::move(entry));
        }
    }

    // 11. Each graph takes the SQL of the reports it draws, its tokens filled in.
    f.m_strBrowseText = "1";
    CReportCatalogListPtr reports = LoadQueryCatalog(cache ? &ReportCache() : nullptr, f);
    for (auto& graph : *list)
    {
        bool first = true;
        for (const auto& report : *reports)
        {
            if (report->m_strReportCategory != graph->m_strReportCategory ||
                report->m_strReportID != graph->m_strReportID)
                continue;
            CString text = report->m_strSQL;
            for (size_t i = 0; i < graph->m_vecParmNames.size() && i < graph->m_vecParmValues.size(); ++i)
                ReplaceText(text, RightTrimmed(graph->m_vecParmNames[i]), RightTrimmed(graph->m_vecParmValues[i]));
            if (first)
            {
                graph->m_strSQL = text;
                graph->m_strReportExtra = report->m_strReportExtra;
                first = false;
            }
            const CString version =
                graph->m_strReportVersion.IsEmpty() ? report->m_strReportVersion : graph->m_strReportVersion;
            graph->m_mapSQLByRelease[report->m_strMinVRM + "_" + report->m_strMaxVRM + "_" + version] = text;
            if (!report->m_strAltFields.IsEmpty())
            {
                graph->m_strAltFields = report->m_strAltFields;
                graph->m_strAltFieldChoice = report->m_strAltFieldChoice;
                graph->m_vecAltSQL = report->m_vecAltSQL;
            }
        }
    }

    // 12.
    if (cache)
        (*cache)[key] = list;
    return list;
}
