#include "ColumnDescriptions.h"

#include "HostNames.h"
#include "NumberText.h"
#include "Quoting.h"
#include "ReportCatalog.h"
#include "ReportCatalogLink.h"
#include "ReportText.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"

namespace
{
std::map<CString, CColumnDescriptionMap> g_descriptions;

const char* const kShared = "LOCAL_VANTREL_UI";

using reporttext::LeadingDigitsValue;

CColumnDescriptionMap* Find(const CString& key)
{
    auto found = g_descriptions.find(key);
    return found == g_descriptions.end() ? nullptr : &found->second;
}

CString UserLibrary(const CString& system)
{
    return system == "LOCAL_VANTREL_USER"
               ? CString()
               : CVantrelPreferences::GetString("CVantrelChangeUserDBDlg_m_strLibraryName", "ZKMREPORTS");
}

CString UserKey()
{
    const CString system = GetUserDBSystemName();
    return system + "_" + UserLibrary(system);
}

bool Describes(const CColumnDescriptionMap* map, const CString& column)
{
    if (!map)
        return false;
    auto found = map->find(column);
    return found != map->end() && !found->second.m_strName.IsEmpty();
}

const char* const kUserColumns[] = {"RCNAM",       "RCDESC",       "COLOR",     "PALETTE",   "BORDERCOLOR", "BORDERWIDTH",
                                    "LINEWIDTH",   "PATTERNINDEX", "RESERVED1", "RESERVED2", "RESERVED3"};

int InRange(int value, int low, int high, int fallback)
{
    return value < low || value > high ? fallback : value;
}

CString UserColumnTable()
{
    CString table = "COLUMNDESCS";
    if (CVantrelPreferences::GetInt("CVantrelChangeUserDBDlg_m_iLocalDB", 1) == 0)
        table = CVantrelPreferences::GetString("CVantrelChangeUserDBDlg_m_strLibraryName", "ZKMREPORTS") + "/" + table;
    return table;
}
} // namespace

void CColumnDescriptions::Install()
{
    SetColumnOverrideLink({&CColumnDescriptions::LookupColumnOverride, &CColumnDescriptions::SaveColumnDescription});
    SetColumnDescriptionLink(
        [](const CString& dataSource, const CString& column, const CString& caption, const CString& library)
        { SetCachedColumnDescription(dataSource, column, caption, library); },
        [](const CString& dataSource, const CString& column, const CString& library)
        {
            // The user's override first, then the data source's and the shared descriptions.
            const CColumnDescriptionMap* user = GetUserColumnDescriptionMap();
            if (Describes(user, column))
                return user->at(column).m_strDesc;
            const CColumnDescriptionMap* map = GetColumnDescriptionMap(dataSource, column, library);
            return Describes(map, column) ? map->at(column).m_strDesc : CString();
        });
}

bool CColumnDescriptions::HasColumnDescriptions(const CString& dataSource)
{
    return dataSource != "LOCAL_VANTREL_OE" && dataSource != "LOCAL_VANTREL_DQ" && dataSource != "LOCAL_VANTREL_DE" &&
           dataSource != "LOCAL_VANTREL_BA";
}

CGraphField CColumnDescriptions::ReadRecord(const CString& name, const CString& description, const CString& color,
                                            const CString& palette, const CString& lineWidth,
                                            const CString& borderColor, const CString& borderWidth,
                                            const CString& pattern, const CString& lineStyle, const CString& widget,
                                            const CString& widgetColor)
{
    CGraphField record;
    record.m_strName = name;
    record.m_strDesc = description;
    record.m_strColor = color;
    record.m_strPalette = palette;
    record.m_strLineWidth = lineWidth.IsEmpty() || LeadingDigitsValue(lineWidth) == 1 ? CString("2") : lineWidth;
    record.m_iBorderColor = LeadingDigitsValue(borderColor);
    record.m_iBorderWidth = LeadingDigitsValue(borderWidth);
    record.m_iPattern = LeadingDigitsValue(pattern);
    record.m_iLineStyle = LeadingDigitsValue(lineStyle);
    record.m_strWidget = widget;
    record.m_strWidgetColor = widgetColor.IsEmpty() ? CString("0,0,255") : widgetColor;
    return record;
}

bool CColumnDescriptions::LoadColumnDescriptions(const CString& dataSource, const CString& library)
{
    if (!HasColumnDescriptions(dataSource))
        return false;
    const CString key = dataSource + "_" + library;
    if (g_descriptions.count(key))
        return true;
    const CString sql =
        "SELECT * FROM " + (library.IsEmpty() ? CString() : library + "/") + "COLUMNDESCS ORDER BY RCNAM";
    LookupRows rows;
    if (!CReportCatalog::RunCatalogQuery(dataSource, sql, 10000, rows))
        return true;
    bool hasOwnColumns = false;
    for (const CString& column : rows.columns)
        hasOwnColumns = hasOwnColumns || column.CompareNoCase("WIDGET") == 0;
    CColumnDescriptionMap map;
    for (size_t row = 0; row < rows.rows.size(); ++row)
    {
        auto value = [&rows, row](const char* column) { return rows.Value(row, column); };
        CString name = value("RCNAM");
        name.TrimRight();
        const CString description = value("RCDESC");
        if (name.IsEmpty() || description.IsEmpty())
            continue;
        CString widget = value("WIDGET");
        CString widgetColor = value("WIDGETCOLOR");
        CString lineStyle = value("LINESTYLE");
        if (!hasOwnColumns)
        {
            // The user table packs them: RESERVED2 holds ten characters of the colour,
            // RESERVED3 its eleventh, then "10" and the line style's first digit.
            const CString reserved3 = value("RESERVED3");
            widget = value("RESERVED1");
            widgetColor = value("RESERVED2");
            if (widgetColor.GetLength() == 10 && !reserved3.IsEmpty() && reserved3.Left(1) != " ")
                widgetColor += reserved3.Left(1);
            lineStyle = reserved3.GetLength() >= 4 ? reserved3.Mid(3, 1) : CString();
        }
        map[name] =
            ReadRecord(name, description, value("COLOR"), value("PALETTE"), value("LINEWIDTH"), value("BORDERCOLOR"),
                       value("BORDERWIDTH"), value("PATTERNINDEX"), lineStyle, widget, widgetColor);
    }
    g_descriptions[key] = std::move(map);
    return true;
}

const CColumnDescriptionMap* CColumnDescriptions::GetColumnDescriptionMap(const CString& dataSource,
                                                                          const CString& column, const CString& library)
{
    const CString key = dataSource + "_" + library;
    const CColumnDescriptionMap* map = Find(key);
    if (!column.IsEmpty() && map && (dataSource == "LOCAL_VANTREL_USER" || !library.IsEmpty()) &&
        Describes(map, column))
        return map;
    if (!map)
    {
        LoadColumnDescriptions(dataSource, library);
        map = Find(key);
    }
    if (!column.IsEmpty())
    {
        LoadColumnDescriptions(kShared, CString());
        if (!Describes(map, column))
            map = Find(CString(kShared) + "_");
    }
    return map;
}

CGraphField CColumnDescriptions::LookupColumnDescription(const CString& column, const CString& componentCode)
{
    CGraphField result;
    if (componentCode.IsEmpty() || column.Find(' ') >= 0)
        return result;
    const CColumnDescriptionMap* map = GetColumnDescriptionMap("LOCAL_VANTREL_" + componentCode, column, CString());
    if (map)
    {
        auto found = map->find(column);
        if (found != map->end())
            result = found->second;
        if (result.m_strName.IsEmpty())
            result.m_strName = column;
    }
    return result;
}

CString CColumnDescriptions::GetCatalogColumnCaption(const CString& dataSource, const CString& column,
                                                     const CString& library)
{
    const CColumnDescriptionMap* user = GetUserColumnDescriptionMap();
    if (Describes(user, column))
        return user->at(column).m_strDesc;
    const CColumnDescriptionMap* map = GetColumnDescriptionMap(dataSource, CString(), library);
    if (!map)
        map = GetColumnDescriptionMap(kShared, CString(), CString());
    if (!map)
        return CString();
    auto found = map->find(column);
    return found == map->end() ? CString() : found->second.m_strDesc;
}

const CColumnDescriptionMap* CColumnDescriptions::GetUserColumnDescriptionMap()
{
    const CString system = GetUserDBSystemName();
    return GetColumnDescriptionMap(system, CString(), UserLibrary(system));
}

void CColumnDescriptions::SetCachedColumnDescription(const CString& dataSource, const CString& column,
                                                     const CString& description, const CString& library)
{
    if (!GetColumnDescriptionMap(dataSource, CString(), library))
        return;
    CGraphField record;
    record.m_strName = column;
    record.m_strDesc = description;
    g_descriptions[dataSource + "_" + library][column] = record;
}

BOOL CColumnDescriptions::DeleteUserColumnDescription(const CGraphField& record)
{
    if (!GetUserColumnDescriptionMap())
        return FALSE;
    // The override goes from the cache as from the table, so the product's caption shows again.
    if (CColumnDescriptionMap* map = Find(UserKey()))
        map->erase(record.m_strName);
    return CReportCatalog::ExecuteCatalogStatement(
        GetUserDBSystemName(), "DELETE FROM " + UserColumnTable() + " WHERE RCNAM = " + SqlLiteral(record.m_strName),
        true);
}

std::vector<CString> CColumnDescriptions::ColumnDescriptionValues(const CGraphField& d)
{
    const CString lineWidth =
        d.m_strLineWidth.IsEmpty() || LeadingDigitsValue(d.m_strLineWidth) == 1 ? CString("2") : d.m_strLineWidth;
    // The widget colour's eleventh character (255,255,255) travels at the front of RESERVED3.
    const CString packedFirst = d.m_strWidgetColor.GetLength() == 11 ? d.m_strWidgetColor.Mid(10, 1) : CString(" ");
    return {SqlLiteral(d.m_strName),
            SqlLiteral(d.m_strDesc),
            SqlLiteral(d.m_strColor),
            SqlLiteral(d.m_strPalette),
            IntToString(InRange(d.m_iBorderColor, 0, 50, 0)),
            IntToString(InRange(d.m_iBorderWidth, 0, 10, 1)),
            lineWidth,
            IntToString(InRange(d.m_iPattern, 0, 100, 0)),
            SqlLiteral(d.m_strWidget),
            SqlLiteral(d.m_strWidgetColor.Left(10)),
            SqlLiteral(packedFirst + "10" + IntToString(d.m_iLineStyle))};
}

BOOL CColumnDescriptions::SaveColumnDescription(const CGraphField& description)
{
    if (!GetUserColumnDescriptionMap())
        return FALSE;
    CColumnDescriptionMap* map = Find(UserKey());
    if (!map)
        return FALSE;
    const bool hasRow = map->count(description.m_strName) > 0;
    CGraphField& stored = (*map)[description.m_strName];
    stored = description;
    stored.m_bUserDefined = true;
    const std::vector<CString> values = ColumnDescriptionValues(description);
    CString sql;
    if (hasRow)
    {
        sql = "UPDATE " + UserColumnTable() + " SET ";
        for (size_t i = 1; i < values.size(); ++i)
            sql += CString(i > 1 ? ", " : "") + kUserColumns[i] + " = " + values[i];
        sql += " WHERE RCNAM = " + values[0];
    }
    else
    {
        sql = "INSERT INTO " + UserColumnTable() + " VALUES (";
        for (size_t i = 0; i < values.size(); ++i)
            sql += CString(i > 0 ? ", " : "") + values[i];
        sql += ")";
    }
    return CReportCatalog::ExecuteCatalogStatement(GetUserDBSystemName(), sql, false);
}

bool CColumnDescriptions::LookupColumnOverride(const CString& column, const CString& componentCode,
                                               CGraphField& record)
{
    const CColumnDescriptionMap* user = GetUserColumnDescriptionMap();
    if (!user)
        return false;
    auto found = user->find(column);
    if (found != user->end())
        record = found->second;
    else
        record = LookupColumnDescription(column, componentCode);
    if (record.m_strName.IsEmpty())
        record.m_strName = column;
    return true;
}

void CColumnDescriptions::ClearCache()
{
    g_descriptions.clear();
}
