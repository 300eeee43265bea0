#include "GraphCatalogLoader.h"

#include "CodeLookups.h"
#include "ColumnDescriptions.h"
#include "DiskGroupTypes.h"
#include "GraphPalettes.h"
#include "GraphQueries.h"
#include "GroupTypes.h"
#include "NumberText.h"
#include "ProgramCaches.h"
#include "Quoting.h"
#include "ReportCatalogEntry.h"
#include "TextHelpers.h"
#include "VantrelGraphDefinition.h"
#include "VantrelPreferences.h"
#include "MessageCore.h"
#include "VantrelWindow.h"

#include <map>
#include <memory>

namespace
{
std::map<CString, std::unique_ptr<CVantrelGraphDefinition>> g_cache;

// Digits with an optional sign, blanks around allowed: the only form a number takes into
// a statement.
bool WholeNumber(CString text, CString& number)
{
    text.Trim();
    if (!IsWholeNumber(text))
        return false;
    number = CString::Formatted("%lld", TextToInt64(text));
    return true;
}

CString ReleaseCondition(const CString& release)
{
    return " AND MINVRM <= " + release + " AND (MAXVRM = 0 OR MAXVRM >= " + release + ") ";
}

std::vector<CString> SplitNames(const CString& list)
{
    std::vector<CString> names;
    int start = 0;
    while (start <= list.GetLength())
    {
        int comma = list.Find(',', start);
        if (comma < 0)
            comma = list.GetLength();
        CString name = list.Mid(start, comma - start);
        name.Trim();
        if (!name.IsEmpty())
            names.push_back(name);
        start = comma + 1;
    }
    return names;
}

int SuffixDigit(const CString& suffix, int index, int fallback)
{
    if (suffix.GetLength() <= index)
        return fallback;
    const QChar c = suffix[index];
    return c >= '0' && c <= '5' ? c.digitValue() : fallback;
}

// "r,g,b-CWPP": border colour code, border width and pattern of a primary field; true
// when the suffix forces patterns.
bool ApplyPrimarySuffix(CGraphField& field)
{
    const int dash = field.m_strColor.Find('-');
    if (dash < 0)
        return false;
    const CString suffix = field.m_strColor.Mid(dash + 1);
    field.m_strColor = field.m_strColor.Left(dash);
    field.m_iBorderColor = SuffixDigit(suffix, 0, 0);
    field.m_iBorderWidth = SuffixDigit(suffix, 1, 1);
    if (suffix.GetLength() >= 3)
    {
        field.m_iPattern = TextToInt(suffix.Mid(2));
        return true;
    }
    return false;
}

void ApplySecondarySuffix(CGraphField& field)
{
    const int dash = field.m_strColor.Find('-');
    if (dash < 0)
        return;
    const CString suffix = field.m_strColor.Mid(dash + 1);
    field.m_strColor = field.m_strColor.Left(dash);
    if (!suffix.IsEmpty())
        field.m_strLineWidth = suffix.Left(1);
}

void Substitute(CReportCatalogEntry& entry, CString& graphDesc, const CString& name, const CString& value)
{
    entry.m_vecParmNames.push_back(name);
    entry.m_vecParmValues.push_back(value);
    graphDesc.Replace(name, value);
    entry.m_strTitle.Replace(name, value);
    entry.m_strMenuText.Replace(name, value);
}

// Step c: false when the alternate statement cannot be run.
bool ReadAlternates(const CString& dataSource, const CString& tablePrefix, const CString& altGphID,
                    CReportCatalogEntry& entry, const CString& release, CString& graphDesc, IVantrelWindow* owner)
{
    CString altID;
    if (!WholeNumber(entry.m_strAltID, altID))
        return false;
    CString sql = "SELECT * FROM " + tablePrefix + "QAZKMALTGPH WHERE  ALTGPHID = " + altGphID + " AND ALTID = " + altID;
    if (!release.IsEmpty())
        sql += ReleaseCondition(release);
    sql += " ORDER BY ALTID";
    LookupRows rows;
    if (!RunGraphQuery(dataSource, sql, 10000, owner, rows))
        return false;
    for (size_t row = 0; row < rows.rows.size(); ++row)
    {
        entry.m_strStoredTitle = graphDesc;
        for (int n = 1; n <= 20; ++n)
        {
            CString name = rows.Value(row, CString::Formatted("PARM%d", n));
            CString value = rows.Value(row, CString::Formatted("PARM%dVAL", n));
            name.TrimRight();
            value.TrimRight();
            if (name.IsEmpty())
                break;
            Substitute(entry, graphDesc, name, value);
            const int type = TextToInt(value);
            if (name == "<<JOBGRPTYPE>>")
            {
                const CGroupTypes types(entry.m_strComponent);
                Substitute(entry, graphDesc, "<<OBJTYPE>>", CGroupTypes::GetGroupTypeName(type));
                Substitute(entry, graphDesc, "<<OBJTYPEDESC>>", types.GetGroupTypeDescription(type));
            }
            else if (name == "<<DSKGRPTYPE>>")
            {
                const CString disk = GetDiskGroupTypeName(static_cast<unsigned>(std::max(0, type)));
                Substitute(entry, graphDesc, "<<OBJTYPE>>", disk);
                Substitute(entry, graphDesc, "<<OBJTYPEDESC>>", disk);
            }
        }
    }
    return true;
}

void ReadRow(CVantrelGraphDefinition& g, const LookupRows& rows, size_t row, CReportCatalogEntry& entry,
             const CString& dataSource, const CString& tablePrefix, const CString& release, IVantrelWindow* owner)
{
    auto value = [&rows, row](const CString& column) { return rows.Value(row, column); };
    auto on = [&value](const char* column) { return value(column) == "1"; };
    auto number = [&value](const char* column) { return TextToInt(value(column)); };

    // b.
    g.m_vecFlyoverFields.clear();
    for (const CString& name : SplitNames(value("FLYOVERS")))
    {
        CGraphField field = CVantrelGraphDefinition::MakeGraphField(name, CString());
        FillFieldDescription(field, entry);
        g.m_vecFlyoverFields.push_back(field);
    }
    // c.
    CString graphDesc = value("GRAPHDESC");
    const CString altGphID = CString::Formatted("%d", number("ALTGPHID"));
    if (number("ALTGPHID") > 0 && !entry.m_strAltID.IsEmpty() && entry.m_vecParmNames.empty() &&
        !ReadAlternates(dataSource, tablePrefix, altGphID, entry, release, graphDesc, owner))
        return;
    // d.
    g.m_lGraphID = number("GRAPHID");
    g.m_lAltGphID = number("ALTGPHID");
    g.m_lSQLRefNbr = number("SREFNO");
    g.m_lAltID = TextToInt(entry.m_strAltID);
    g.m_iAnalysisNum = 0;
    g.m_strGraphDesc = g.m_strTitle = graphDesc;
    g.m_strFile = CapitalizeFirst(value("FILE"));
    g.m_strModifiedBy = value("MODIFIEDBY");
    g.SetXAxisTitle(value("XTITLE"));
    g.m_strY1Title = value("Y1TITLE");
    g.m_strY2Title = value("Y2TITLE");
    g.m_bHideXTitle = number("XTITLEHIDE") == 1;
    g.m_bHideY1Title = number("Y1TITLHIDE") == 1;
    g.m_bHideY2Title = number("Y2TITLHIDE") == 1;
    g.m_bHideLegend = number("LEGENDHIDE") == 1;
    g.m_strXFieldSeparator = value("XFIELDSEP").IsEmpty() ? CString(" ") : value("XFIELDSEP");
    g.m_strXWidthFieldName = value("XUSECSFIELD");
    g.m_bForceVarWidths = on("FORCEVARW");
    g.m_bForcePatterns = on("FORCEPATTERNS");
    g.m_bForceNormalization = on("FORCENORM");
    g.m_strStackedField = value("STACKEDFIELD");
    g.m_strStackedFilter = value("STACKEDFILTER");
    g.m_bStackedY2 = value("STACKEDY2") != "0";
    if (!g.m_strStackedField.IsEmpty())
        g.m_bFlattened = g.m_bFlattenedAtLoad = 1;
    if (!value("DEFAULTTIME").IsEmpty())
        g.m_iTimeRangeDefault = number("DEFAULTTIME");
    g.m_bSyncScales = on("MERGESCALE");
    g.m_bHideTimeBreaks = on("HIDETIMEBREAKS");
    // e.
    for (const CString& name : SplitNames(value("XFIELDS")))
    {
        if (g.m_strXFieldName.IsEmpty())
            g.m_strXFieldName = name;
        bool present = false;
        for (const CGraphField& field : g.m_vecXFields)
            present = present || field.m_strName == name;
        if (present)
            continue;
        CGraphField field = CVantrelGraphDefinition::MakeGraphField(name, CString());
        FillFieldDescription(field, entry);
        g.m_vecXFields.push_back(field);
    }
    // f.
    if (!value("Y2FIELDS").IsEmpty())
        for (const CString& name : SplitNames(value("Y2FIELDS")))
        {
            CGraphField field = CVantrelGraphDefinition::MakeGraphField(name, CString());
            FillFieldDescription(field, entry);
            ApplySecondarySuffix(field);
            g.m_vecY2Fields.push_back(field);
        }
    else
        for (int n = 1; n <= 10; ++n)
        {
            CString name = value(CString::Formatted("Y2FIELD%d", n));
            CString description = value(CString::Formatted("Y2DESC%d", n));
            CString color = value(CString::Formatted("Y2COLOR%d", n));
            if (n == 1 && name.IsEmpty())
            {
                name = value("Y2FIELD");
                description = value("Y2DESC");
                color = value("Y2COLOR");
            }
            name.TrimRight();
            if (name.IsEmpty())
                break;
            CGraphField field = CVantrelGraphDefinition::MakeGraphField(name, description);
            field.m_strColor = color;
            FillFieldDescription(field, entry);
            ApplySecondarySuffix(field);
            g.m_vecY2Fields.push_back(field);
        }
    // g.
    g.m_strDeltaOrder = value("DELTAORDER");
    g.m_strY1Scaling = value("Y1SCALE");
    g.m_strY2Scaling = value("Y2SCALE");
    g.m_strY1ScaleMin = value("Y1MINSCALE");
    g.m_strY1ScaleMax = value("Y1MAXSCALE");
    g.m_strY2ScaleMin = value("Y2MINSCALE");
    g.m_strY2ScaleMax = value("Y2MAXSCALE");
    g.m_strOptions = value("ANALTYPE");
    g.m_iBarsPerPage = number("BARSPERPAGE") == 0 ? -1 : number("BARSPERPAGE");
    g.m_iPieStyle = number("PIESTYLE");
    CString type = value("GRAPHTYPE");
    type.Trim();
    if (type.IsEmpty())
        type = "STRATAVBAR";
    g.m_iGraphType = CVantrelGraphDefinition::GraphTypeIndex(type);
    g.m_strGraphType = g.m_strDefinedGraphType = type;
    // h.
    g.m_bHasY2Axis = g.m_iGraphType != 10 && g.m_iGraphType != 4 &&
                     (!g.m_vecY2Fields.empty() || !g.m_vecFlattenedY2Fields.empty());
    // i.
    CString y1 = value("Y1FIELDS");
    for (size_t i = 0; i < entry.m_vecParmNames.size() && i < entry.m_vecParmValues.size(); ++i)
        if (entry.m_vecParmNames[i] == "<<Y1FIELDS>>")
            y1 = entry.m_vecParmValues[i];
    bool suffixForced = false;
    auto addPrimary = [&](CGraphField field)
    {
        FillFieldDescription(field, entry);
        suffixForced = ApplyPrimarySuffix(field) || suffixForced;
        field.m_strBorderColor = GetBorderColorText(field.m_iBorderColor);
        g.m_vecY1Fields.push_back(field);
    };
    if (!y1.IsEmpty())
        for (const CString& name : SplitNames(y1))
            addPrimary(CVantrelGraphDefinition::MakeGraphField(name, CString()));
    else
        for (int n = 1; n <= 32; ++n)
        {
            const CString name = value(CString::Formatted("YFIELD%d", n));
            if (name.IsEmpty())
                break;
            CGraphField field =
                CVantrelGraphDefinition::MakeGraphField(name, value(CString::Formatted("YDESC%d", n)));
            field.m_strColor = value(CString::Formatted("YCOLOR%d", n));
            addPrimary(field);
        }
    // j.
    g.m_bForcePatterns = on("FORCEPATTERNS") || suffixForced;
}

void ApplyFormatToggle(CVantrelGraphDefinition& g, const CReportCatalogEntry& entry)
{
    const CString name = "ToggleFormat_" + entry.m_strComponent + "_" + entry.m_strReportCategory + "_" +
                         entry.m_strReportSubType + "_" + entry.m_strReportRankings;
    if (CVantrelPreferences::GetString(name, "0") != "1")
        return;
    auto show = [&g](int index)
    {
        g.m_iGraphType = index;
        g.m_strGraphType = CVantrelGraphDefinition::GraphTypeKeyword(index);
    };
    const CString& defined = g.m_strDefinedGraphType;
    if (entry.m_strReportRankings == "1")
    {
        if (defined == "STRATAVBAR")
            show(2);
        else if (defined == "STRATAHBAR")
            show(0);
    }
    else if (defined == "STRATAVBAR")
        show(9);
    else if (defined == "LINE")
        show(0);
}
} // namespace

void FillFieldDescription(CGraphField& field, const CReportCatalogEntry& entry)
{
    if (field.m_strName.IsEmpty() || !field.m_strDesc.IsEmpty())
        return;
    const CString name = field.m_strName;
    field = CColumnDescriptions::LookupColumnDescription(name, entry.m_strComponent);
    // A column no description table describes takes its texts from the field layout.
    if (!field.m_strName.IsEmpty() && !field.m_strDesc.IsEmpty())
        return;
    field.m_strName = name;
    const int p = entry.m_strObjectText.Find(PadOrTruncate(name, 30));
    if (p < 0)
        return;
    field.m_strDesc = entry.m_strObjectText.Mid(p + 30, 100);
    field.m_strDesc.TrimRight();
    CString color = entry.m_strObjectText.Mid(p + 130, 20);
    CString palette = entry.m_strObjectText.Mid(p + 150, 10);
    if (field.m_strColor.IsEmpty())
        field.m_strColor = TrimUpper(color);
    if (field.m_strPalette.IsEmpty())
        field.m_strPalette = TrimUpper(palette);
}

CVantrelGraphDefinition* LoadGraphDefinition(IVantrelWindow* owner, const CString& dataSource,
                                             CReportCatalogEntry& entry)
{
    // 1.
    if (!owner || !IsWindow(owner->GetWindowHandle()))
        return nullptr;
    CString graphID, release;
    if (!WholeNumber(entry.m_strGraphID, graphID))
        return nullptr;
    CString releaseText = entry.m_strReportOSVRM;
    if (!releaseText.Trim().IsEmpty() && !WholeNumber(releaseText, release))
        return nullptr;
    // 2.
    const bool localDB =
        CVantrelPreferences::GetInt("CVantrelChangeUserDBDlg_m_iLocalDB", 1) == 1 && entry.m_strUserLibrary.IsEmpty();
    const bool userDefined = !entry.m_strUserLibrary.IsEmpty() || (!localDB && dataSource.Find("LOCAL_") < 0);
    const bool cacheable = dataSource != "LOCAL_VANTREL_USER" && !userDefined;
    // 3.
    CString library;
    if (userDefined)
        library = entry.m_strUserLibrary.IsEmpty()
                      ? CVantrelPreferences::GetString("CVantrelChangeUserDBDlg_m_strLibraryName", "ZKMREPORTS")
                      : entry.m_strUserLibrary;
    const CString prefix = library.IsEmpty() ? CString() : library + "/";
    const CString table = prefix + "QAZKMGPH";
    // 4.
    CString key = dataSource + "_" + table + "_" + entry.m_strVersionCondition + "_" + graphID + "_" + release + "_" +
                  entry.m_strComponent + "_" + entry.m_strReportCategory;
    key.MakeUpper();
    if (!cacheable)
        CColumnDescriptions::LoadColumnDescriptions("LOCAL_VANTREL_" + entry.m_strComponent, CString());
    CColumnDescriptions::LoadColumnDescriptions(dataSource, library);
    CVantrelGraphDefinition* master = nullptr;
    std::unique_ptr<CVantrelGraphDefinition> uncached;
    if (auto found = cacheable ? g_cache.find(key) : g_cache.end(); found != g_cache.end())
        master = found->second.get();
    else
    {
        // 5.
        CString sql = "SELECT * FROM " + table + " WHERE GRAPHID = " + graphID;
        if (!release.IsEmpty())
            sql += ReleaseCondition(release);
        if (!entry.m_strReportCategory.IsEmpty())
            sql += " AND TRIM(SQRYCAT) = " + SqlLiteral(entry.m_strReportCategory) + " ";
        sql += entry.m_strVersionCondition;
        LookupRows rows;
        if (!RunGraphQuery(dataSource, sql, 0, owner, rows))
            return nullptr;
        // 6.
        auto loaded = std::make_unique<CVantrelGraphDefinition>();
        loaded->m_vecY1Fields.clear();
        for (size_t row = 0; row < rows.rows.size(); ++row)
            ReadRow(*loaded, rows, row, entry, dataSource, prefix, release, owner);
        // 7.
        master = loaded.get();
        if (cacheable)
        {
            CProgramCaches::Register("Graph definitions", &FreeGraphDefinitionCache);
            g_cache[key] = std::move(loaded);
        }
        else
            uncached = std::move(loaded);
    }
    // 8.
    if (entry.m_strAltID.IsEmpty())
        entry.m_strAltID = "0";
    master->m_lAltID = TextToInt(entry.m_strAltID);
    master->m_lAltGphID = TextToInt(entry.m_strAltGraphID);
    auto* copy = new CVantrelGraphDefinition(*master);
    ApplyFormatToggle(*copy, entry);
    return copy;
}

void RemoveCachedGraphDefinition(const CString& prefix, const CReportCatalogEntry& entry)
{
    CString key = prefix + "_" + entry.m_strGraphID + "_" + entry.m_strReportOSVRM + "_" + entry.m_strComponent + "_" +
                  entry.m_strReportCategory;
    key.MakeUpper();
    g_cache.erase(key);
}

void FreeGraphDefinitionCache()
{
    g_cache.clear();
}

size_t CachedGraphDefinitionCount()
{
    return g_cache.size();
}
