#include "FrestelDataDefinition.h"

#include "DiskGroupTypes.h"
#include "ReportWindowClasses.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"

IMPLEMENT_DYNCREATE(CFrestelDataDefinition, CVantrelQueryDefinition)

namespace
{
constexpr int kMostColumns = 48;
} // namespace

CFrestelDataDefinition::CFrestelDataDefinition()
{
    m_iComponentType = kComponentType;
}

CFrestelDataDefinition::CFrestelDataDefinition(CVantrelQueryDefinition* source) : CVantrelQueryDefinition(source)
{
    m_iComponentType = kComponentType;
    if (source)
    {
        m_strCurTimeStart = source->m_strCurTimeStart;
        m_strCurTimeEnd = source->m_strCurTimeEnd;
    }
}

CString CFrestelDataDefinition::DumpViewInfo()
{
    m_strViewInfo = CVantrelQueryDefinition::DumpViewInfo();
    AddViewInfoField("m_strQRYVER", m_strQRYVER);
    return m_strViewInfo;
}

BOOL CFrestelDataDefinition::RestoreViewInfo(CString text)
{
    CVantrelQueryDefinition::RestoreViewInfo(text);
    const CString kept = m_strViewInfo;
    m_strViewInfo = text;
    m_strQRYVER = GetViewInfoField("m_strQRYVER");
    m_strViewInfo = kept;
    return TRUE;
}

CString CFrestelDataDefinition::ExpandColumnList(const CString& sql, const Counts& counts, bool dotNaming)
{
    const int at = sql.Find("<<FNNN_");
    if (at < 0)
        return sql;
    const int nameStart = at + 7;
    const int end = sql.Find(">>", nameStart);
    if (end < 0)
        return sql;
    const CString name = sql.Mid(nameStart, end - nameStart);
    CString count = counts.disks;
    if (name == "IOADAPT")
        count = counts.ioAdapters;
    if (name.Left(3) == "JFS")
        count = counts.fileSystems;
    if (name.Left(3) == "NET")
        count = counts.network;
    if (name.Left(2) == "FC")
        count = counts.fibreChannels;
    const int n = TextToInt(count);
    const int columns = n <= 1 ? 2 : n >= kMostColumns ? kMostColumns : n;
    CString list;
    for (int i = 2; i <= columns + 1; ++i)
    {
        const CString column = CString::Formatted("F%d", i);
        if (!list.IsEmpty())
            list += ",";
        list += dotNaming ? "CASE WHEN INTERVAL IS NULL THEN " + column + " ELSE AVG(" + column + ") END AS " + column
                          : "CASE WHEN MAX(INTERVAL) IS NULL THEN TRIM(MAX(CHAR(" + column +
                                "))) ELSE  TRIM(CHAR(DEC(AVG(DOUBLE(" + column + ")), 15, 2))) END AS " + column;
    }
    return sql.Left(at) + list + sql.Mid(end + 2);
}

CString CFrestelDataDefinition::DiskNameFilter(int preference)
{
    switch (preference)
    {
    case 0:
        return "NOT LIKE '%power%'";
    case 1:
        return "LIKE '%power%'";
    default:
        return "LIKE '%'";
    }
}

CString CFrestelDataDefinition::DiskNameLabel(const CString& filter)
{
    if (filter == "LIKE '%power%'")
        return " (EMC/PowerPath only)";
    if (filter == "NOT LIKE '%power%'")
        return " (Excludes EMC/PowerPath)";
    if (filter == "LIKE '%'" || filter.IsEmpty())
        return CString();
    return " (filtered on DISKNAME " + filter + ")";
}

BOOL CFrestelDataDefinition::PrepareDefinition()
{
    SetParameter("<<DSKSELECTION>>",
                 GetDiskSelectionClause("ZR", static_cast<unsigned>(m_iDiskGroupType), m_strGroupValue), 1);
    if (CVantrelPreferences::GetInt("ExcludeSystemNames", 0) == 1)
        m_strHostFilter.Empty();
    SetParameter("<<HOST>>", m_strHostFilter, m_strHostFilter.IsEmpty() ? 0 : 1);
    if (!CVantrelQueryDefinition::PrepareDefinition())
        return FALSE;
    SetParameter("<<DISKNAMEFILTER>>", DiskNameFilter(CVantrelPreferences::GetInt("HDiskFilter", 0)), 1);
    if (CVantrelPreferences::GetInt("PellorFilterASPs", 0) == 1 && m_strQRYVER == "0, 1")
    {
        SetParameter("<<ASPFILTERING>>", " ", 1);
        if (!SetASPSelection("<<DSASP>>"))
            return FALSE;
    }
    else
        SetParameter("<<ASPFILTERING>>", "--", 1);
    if (m_strSQL.Find("<<FNNN_") >= 0)
    {
        m_strSQL = ExpandColumnList(m_strSQL, m_counts, m_strNamingSeparator == ".");
        m_strParameterizedSQL = m_strSQL;
    }
    return TRUE;
}

CString CFrestelDataDefinition::FormatTitle(const CString& format, CVirtualDataManager* manager)
{
    CString title = CVantrelQueryDefinition::FormatTitle(format, manager);
    for (const char* token : {"<<STASPNUM>>", "<<STUNITNUM>>", "<<DEVRNAM>>"})
        title.Replace(token, m_strObjValue);
    title.Replace("<<HOST>>", m_strHostFilter);
    title.Replace("<<STARTTIME>>", m_strStartTime);
    title.Replace("<<DISKNAMELABEL>>", DiskNameLabel(GetParameterValue("<<DISKNAMEFILTER>>")));
    if (CVantrelPreferences::GetInt("PellorFilterASPs", 0) == 0 || m_strQRYVER == "0" || m_strQRYVER.IsEmpty())
        title.Replace("for ASP <<DSASP>>", "");
    return title;
}

void InstallFrestelDefinitions()
{
    RegisterDefinitionCopier("CFrestelDataDefinition",
                             [](CVantrelQueryDefinition* source) -> CVantrelQueryDefinition*
                             { return source ? new CFrestelDataDefinition(source) : new CFrestelDataDefinition(); });
}
