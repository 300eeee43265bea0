#include "ReportTitles.h"

#include "ApiFormats.h"
#include "AppLog.h"
#include "ColumnDescriptions.h"
#include "ComponentTypes.h"
#include "DiskGroupTypes.h"
#include "GroupTypes.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "HostTimestamps.h"
#include "NumberReleaseText.h"
#include "ReportDefinitionLink.h"
#include "ReportText.h"
#include "TextHelpers.h"
#include "TimeRangeGrouping.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPCMgr.h"
#include "VirtualDataManager.h"
#include "WaitBuckets.h"
#include "WindowRouting.h"
#include "WindowStyles.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace
{
using reporttext::kDefaultEnd;
using reporttext::kDefaultStart;

using reporttext::Number;

bool HasBrackets(const CString& t)
{
    return t.Find('<') >= 0 || t.Find('>') >= 0;
}

bool IsTimeToken(const CString& token)
{
    return token == "<<MINDTETIM>>" || token == "<<MAXDTETIM>>" || token == "<<STARTTIME>>" || token == "<<ENDTIME>>";
}

CString Cut50(const CString& value)
{
    return value.GetLength() >= 51 ? value.Left(50) + "..." : value;
}

bool SameSystem(const CVantrelQueryDefinition& d)
{
    return d.m_strCollectionSystem.IsEmpty() ||
           CapitalizeFirst(d.m_strCollectionSystem) == CapitalizeFirst(d.m_strSystemName);
}

bool GroupsDisks(const CString& sql, const CString& reportDesc)
{
    if (sql.Find("QAPMDISK") >= 0 && reportDesc.Find("temporary") < 0)
        return true;
    for (const char* name : {"QAPMHMDSK", "QAPMHDDISK", "QAPMXSTG", " AS DSKGRPTYPE", "QAPYQX", "QAZKMQX", "NMDISK_",
                             "NMNPIV_", "QAPMSMDSK"})
        if (sql.Find(name) >= 0)
            return true;
    return false;
}

bool GroupsDisks(const CVantrelQueryDefinition& d)
{
    return GroupsDisks(d.m_strSQL, d.m_strReportDesc);
}

CString LibraryDescription(CVantrelQueryDefinition& d, const CString& library)
{
    if (library.IsEmpty() || d.m_strSystemName.IsEmpty())
        return CString();
    CString errorText;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(d.m_strSystemName, d.GetOwnerHwnd(), errorText, 0);
    CString description;
    RetrieveLibraryDescription(session, library, description);
    return description;
}

void RemoveAll(CString& t, const CString& text)
{
    ReplaceText(t, text, "");
}
} // namespace

CString GetWaitBucketDescription(IVantrelWindow* owner, const CString& /*system*/, const CString& bucket,
                                 const CString& release)
{
    return GetWaitBucketName(release, bucket, owner);
}

CString CReportTitles::FormatTitle(CVantrelQueryDefinition& d, CString t, CVirtualDataManager* manager)
{
    // 1. and 2.
    if (!HasBrackets(t))
        return t;
    ReplaceText(t, "<<MINDTETIM>>", FormatTimestampForDisplay(d.m_strCurTimeStart, false, false, d.m_strDuration));
    ReplaceText(t, "<<MAXDTETIM>>", FormatTimestampForDisplay(d.m_strCurTimeEnd, false, false, d.m_strDuration));
    if (!HasBrackets(t))
        return t;

    // 3. and 4. Library and collection.
    const CString lib = d.m_strLibraryName.IsEmpty() ? d.m_strCollectionLib : d.m_strLibraryName;
    CString col = d.m_strCollectionName.IsEmpty() ? d.m_strMemberName : d.m_strCollectionName;
    if (d.m_vecOfCollections.size() >= 2)
    {
        col.Empty();
        int count = 0;
        for (const CString& entry : d.m_vecOfCollections)
        {
            if (++count > 7)
            {
                col += "..., ";
                break;
            }
            const int open = entry.Find('(');
            col += (open >= 0 ? entry.Left(open) : entry) + ", ";
        }
        col = col.Left(col.GetLength() - 2);
        RemoveAll(col, lib + "/");
        if (col.Find('/') >= 0)
            ReplaceText(t, "<library>/<collection>", col);
    }
    ReplaceText(t, "<library>", lib);
    ReplaceText(t, "<collection>", col);

    // 5. and 6. The library's description, from the host once per definition.
    if (t.Find("<library desc>") >= 0 && d.m_strLibraryDesc.IsEmpty())
    {
        d.m_strLibraryDesc = LibraryDescription(d, lib);
        if (d.m_strLibraryDesc.IsEmpty())
            d.m_strLibraryDesc = " ";
    }
    ReplaceText(t, "<library desc>", d.m_strLibraryDesc);
    ReplaceText(t, "<vorsk>", col);

    // 7. to 11. The collection's time window and system.
    const bool yy = CVantrelPreferences::GetInt("TitleFormatYY", 1) == 1;
    const CString s = FormatTimestampForDisplay(d.m_strCollectionStart, true, yy, CString());
    CString e = FormatTimestampForDisplay(d.m_strCollectionEnd, true, yy, CString());
    const bool same = SameSystem(d);
    if (same)
    {
        RemoveAll(t, "[<collection system>]");
        if (s.IsEmpty() && e.IsEmpty())
            RemoveAll(t, "[<collection system>: <collection start> to <collection end>]");
    }
    if (yy && s.GetLength() > 8 && e.GetLength() > 8 && s.Left(8) == e.Left(8))
        RemoveAll(e, e.Left(9));
    else if (s.GetLength() > 5 && e.GetLength() > 5 && s.Left(5) == e.Left(5))
        RemoveAll(e, e.Left(6));
    if (!same)
        ReplaceText(t, "<collection system>", d.m_strCollectionSystem);
    else
    {
        ReplaceText(t, "[<collection system>: ", "[");
        RemoveAll(t, "[<collection system>]");
        RemoveAll(t, "<collection system>");
    }
    ReplaceText(t, "<collection start>", s);
    ReplaceText(t, "<collection end>", e);
    ReplaceText(t, "<report name>", d.m_strReportDesc);
    ReplaceText(t, "<file>", d.m_strFileName);
    ReplaceText(t, "<member>", d.m_strMemberName);
    ReplaceText(t, "<analysis member>", d.m_strMemberName);

    // 12. The system as its alias names it.
    CString alias = CVantrelPreferences::GetConnectionString(d.m_strSystemName, "Server Alias", TRUE);
    if (alias.IsEmpty())
        alias = d.m_strSystemName;
    if (CVantrelPreferences::GetInt("ExcludeSystemNames", 0) == 1)
        RemoveAll(t, "<system>/");
    ReplaceText(t, "<system>", alias);

    // 13. to 15.
    const CString rangeName = CTimeRangeGrouping::GetTimeRangeGroupName(d.m_iTimeRangeID, true);
    ReplaceText(t, "<<TIMERANGEXDESC>>", rangeName);
    ReplaceText(t, "<<timerangexdesc>>", rangeName);
    ReplaceText(t, "<<INTSELECTED>>", d.m_strSelectedInterval);
    ReplaceText(t, "<<FILTERTYPE>>",
                d.m_iJobSumFilterMode == 1   ? CString("Selected jobs")
                : d.m_iJobSumFilterMode == 2 ? CString("Prompt for generic job")
                                             : CString("All jobs"));
    while (t.Find("\n\n") >= 0)
        ReplaceText(t, "\n\n", "\n");

    // 16. and 17. Group texts.
    const bool disk = GroupsDisks(d);
    CString desc = d.GetGroupName();
    const CString type = disk ? GetDiskGroupTypeName(static_cast<unsigned>(std::max(0, d.m_iDiskGroupType)))
                              : CGroupTypes::GetGroupTypeName(d.m_iJobGroupType);
    const CString dtype = disk ? type : CString();
    if (!desc.IsEmpty() && desc.Find(',') >= 0)
        desc = "selected " + type + "s";
    if (t.Find("<<DSKTYPE>> <<DSKDESC>>") >= 0 && desc.IsEmpty())
    {
        RemoveAll(t, "for <<DSKTYPE>> <<DSKDESC>>");
        ReplaceText(t, "<<DSKTYPE>> <<DSKDESC>>", "selected <<DSKTYPE>>s");
    }
    else if (t.Find("<<OBJTYPE>> <<OBJDESC>>") >= 0 && desc.IsEmpty())
    {
        RemoveAll(t, "for <<OBJTYPE>> <<OBJDESC>>");
        RemoveAll(t, "<<OBJTYPE>> <<OBJDESC>>");
    }
    else if (t.Find("<<OBJTYPE>> <<OBJDESC>>") >= 0 && desc.Find("selected") >= 0)
        RemoveAll(t, "<<OBJTYPE>>");
    else if (t.Find("<<DSKTYPE>> <<DSKDESC>>") >= 0 && desc.Find("selected") >= 0)
        RemoveAll(t, "<<DSKTYPE>>");
    if (!desc.IsEmpty())
        ReplaceText(t, "<<OBJDESC>>", desc);
    ReplaceText(t, "<<OBJTYPE>>", type);
    d.SetParameter("<<DSKDESC>>", desc, 1);
    d.SetParameter("<<DSKTYPE>>", type, 1);
    ReplaceText(t, "<<DSKDESC>>", desc);
    ReplaceText(t, "<<DSKTYPE>>", dtype);
    d.SetParameter("<<OBJDESC>>", desc, desc.IsEmpty() ? 0 : 1);
    d.SetParameter("<<OBJTYPE>>", type, type.IsEmpty() ? 0 : 1);

    // 18. Remembered values.
    for (const auto& [token, remembered] : d.m_mapParameterizedSQLValues)
    {
        CString value = remembered;
        if (value == kDefaultEnd || value == kDefaultStart)
            continue;
        if (IsTimeToken(token))
        {
            const CString formatted = FormatTimestampForDisplay(value, false, false, d.m_strDuration);
            if (t.Find(value) >= 0)
                ReplaceText(t, value, formatted);
            else
                value = formatted;
        }
        ReplaceText(t, token, Cut50(value));
    }

    // 19. Values of the selected rows.
    if (manager)
    {
        const long first = d.m_vecSelectedRows.empty() ? -1 : d.m_vecSelectedRows.front();
        const long last = d.m_vecSelectedRows.empty() ? -1 : d.m_vecSelectedRows.back();
        auto timeRule = [&](const CString& token, CString value)
        {
            if (!IsTimeToken(token))
                return value;
            const CString formatted = FormatTimestampForDisplay(value, false, false, d.m_strDuration);
            if (t.Find(value) >= 0)
            {
                ReplaceText(t, value, formatted);
                return value;
            }
            return formatted;
        };
        for (const CString& field : d.m_vecDrillDownFields)
        {
            const CString column = field.Left(3) == "IN_" ? field.Mid(3) : field;
            const int index = manager->FindColumn(column);
            if (field.IsEmpty() || index == -1)
                continue;
            CString value;
            manager->GetCellText(index, value, field.Find("MAX") >= 0 ? last : first);
            if (value.IsEmpty())
                continue;
            const CString token = "<<" + column + ">>";
            ReplaceText(t, token, Cut50(timeRule(token, value)));
        }
        std::vector<std::pair<CString, CString>> pairs;
        for (int open = t.Find("<<"); open >= 0; open = t.Find("<<", open + 2))
        {
            const int close = t.Find(">>", open + 2);
            if (close < 0)
                break;
            const CString name = t.Mid(open + 2, close - open - 2);
            const int index = manager->FindColumn(name);
            if (index != -1)
            {
                CString value;
                if (name.Find("MAX") >= 0)
                    manager->GetFieldValue(name, value, last);
                else
                    manager->GetCellText(index, value, first);
                if (!value.IsEmpty())
                    pairs.emplace_back("<<" + name + ">>", value.Left(50));
            }
            open = close;
        }
        for (const auto& [token, value] : pairs)
        {
            if (d.m_mapParameterizedSQLValues.count(token))
                d.SetParameter(token, value, 1);
            if (value == kDefaultStart || value == kDefaultEnd)
                continue;
            ReplaceText(t, token, Cut50(timeRule(token, value)));
        }
    }

    // 20. to 22.
    RemoveAll(t, ": From <<MINDTETIM>> to <<MAXDTETIM>>");
    if (d.IsVorskerComponent() || d.IsGavrexComponent() || (d.IsZyvanthComponent() && t.Find("<<BUCKETDESC>>") >= 0))
    {
        const CString& release = d.m_ReportRecord.m_strReportOSVRM;
        if (Number(d.m_strBucketID) < 1 || Number(release) < 710)
            ReplaceText(t, "<<BUCKETDESC>>", "Dispatched CPU");
        else if (t.Find("<<BUCKETDESC>>") >= 0)
            ReplaceText(t, "<<BUCKETDESC>>",
                        GetWaitBucketDescription(d.GetValidOwnerWnd(), d.m_strSystemName, d.m_strBucketID, release));
    }
    ReplaceText(t, "<<ASPDESC>>", "by");
    RemoveAll(t, ": From  to");
    t.TrimRight();

    // 23.
    if (d.m_pGraphDefinition)
        if (std::shared_ptr<GraphDefinitionLink> link = GetGraphDefinitionLink())
        {
            d.SetParameter("<<STACKEDFILTER>>", link->GetText(d.m_pGraphDefinition, "m_strStackedFilter"), 0);
            d.SetParameter("<<STACKEDNAME>>", CString(), 0);
        }

    // 24.
    if (t.GetLength() >= 2 && t.Right(1) == "/")
        t = t.Left(t.GetLength() - 1);
    while (t.Find("//") >= 0)
        ReplaceText(t, "//", "/");
    return t;
}

CString CReportTitles::StripTitlePlaceholders(CString t)
{
    if (!HasBrackets(t))
        return t;
    for (const char* text : {"for <<DSKTYPE>> <<DSKDESC>>", "<<DSKTYPE>> <<DSKDESC>>", "for <<OBJTYPE>> <<OBJDESC>>",
                             "<<OBJTYPE>> <<OBJDESC>>", ": From <<MINDTETIM>> to <<MAXDTETIM>>"})
        RemoveAll(t, text);
    ReplaceText(t, "<<BUCKETDESC>>", "Dispatched CPU");
    ReplaceText(t, "<<ASPDESC>>", "by");
    RemoveAll(t, ": From  to");
    t.TrimRight();
    if (t.GetLength() >= 2 && t.Right(1) == "/")
        t = t.Left(t.GetLength() - 1);
    return t;
}

BOOL CReportTitles::LoadGraphDefinition(CVantrelQueryDefinition& d, IVantrelWindow* owner,
                                        const CReportCatalogEntry* entry)
{
    if (!entry)
        return FALSE;
    const CString source =
        entry->m_strDataSource.IsEmpty() ? "LOCAL_VANTREL_" + entry->m_strComponent : entry->m_strDataSource;
    std::shared_ptr<GraphDefinitionLink> link = GetGraphDefinitionLink();
    CVantrelGraphDefinition* graph = nullptr;
    // The loader writes the alternate's parameters and texts into the entry that the
    // titles then read: a copy of the caller's.
    CReportCatalogEntry record = *entry;
    if (!record.m_strGraphID.IsEmpty() && link)
        graph = link->Load(owner ? owner : d.GetValidOwnerWnd(), record, source);
    if (graph)
    {
        link->SetText(graph, "m_strLibrary", d.GetLibraryName());
        link->SetText(graph, "m_strMember", d.GetMemberName());
        if (d.m_pGraphDefinition)
            link->Delete(d.m_pGraphDefinition);
        d.m_pGraphDefinition = graph;
        const bool waitSignature = d.m_iJobGroupType == 0 && record.m_strStoredTitle.Find("wait time signature") >= 0;
        SetGraphTitles(d, &record, waitSignature);
        return TRUE;
    }
    const CString text = "Unable to retrieve graph definition for " + entry->m_strComponent + " " +
                         entry->m_strReportCategory + " " + entry->m_strGraphID;
    // Generated reports run unattended: no box waits for an answer.
    if (g_bGeneratingReports)
        VANTREL_LOG(text, LOG_WARN, "CVantrelQueryDefinition::LoadGraphDefinition");
    else
        MsgBox(owner ? owner : d.GetValidOwnerWnd(), text, MB_ICONINFORMATION, "KVD Vantrel for Halvos");
    return FALSE;
}

void CReportTitles::SetGraphTitles(CVantrelQueryDefinition& d, const CReportCatalogEntry* entry, bool waitSignature)
{
    if (d.m_iDataSourceKind != 0 || !entry || std::atoi(entry->m_strReportOSVRM.ToUtf8().constData()) <= 709)
        return;
    d.m_bWaitSignature = waitSignature;
    d.SetReportCreatedOnVRM(entry->m_strReportCreatedOnVRM);
    d.SetReportOSVRM(entry->m_strReportOSVRM);
    std::shared_ptr<GraphDefinitionLink> link = GetGraphDefinitionLink();
    CVantrelGraphDefinition* g = d.m_pGraphDefinition;
    if (!g || !link)
        return;
    if (!entry->m_strAltID.IsEmpty() || !entry->m_strJobGroupType.IsEmpty())
        SetAlternateGraphTitles(d, *entry, *link);
    if (d.IsVorskerComponent() || d.IsGavrexComponent() || d.IsZyvanthComponent())
        link->ExpandWaitBucketFields(g, &d, d.m_strBucketID, waitSignature, CString());
}

void CReportTitles::ApplyCatalogEntry(CVantrelQueryDefinition& d, const CReportCatalogEntry& entry)
{
    std::shared_ptr<GraphDefinitionLink> link = GetGraphDefinitionLink();
    if (d.m_iWaitsGraphValue != 0 && d.m_pGraphDefinition && link)
        link->ExpandWaitBucketFields(d.m_pGraphDefinition, &d, d.m_strBucketID, true, CString());
    SetGraphTitles(d, &entry, d.m_bWaitSignature);
    d.SetSQLErrorPosition(-1, CString());
    if (!d.m_strParameterizedSQL.IsEmpty())
        d.SetSQL(d.m_strParameterizedSQL);
    d.ParameterizeSQL();
}

void CReportTitles::SetAlternateGraphTitles(CVantrelQueryDefinition& d, const CReportCatalogEntry& r,
                                            GraphDefinitionLink& link)
{
    CVantrelGraphDefinition* g = d.m_pGraphDefinition;
    CString sql = d.m_strSQL.IsEmpty() ? r.m_strSQL : d.m_strSQL;
    sql.Replace("QAPMSMDSK", "");
    const bool disk = GroupsDisks(sql, d.m_strReportDesc);

    std::vector<CGraphField>* xFields = link.GetFields(g, GraphFieldList::X);
    CString x = link.GetText(g, "m_strXTitle");
    if (x.IsEmpty() && xFields && !xFields->empty())
        x = xFields->front().m_strDesc;
    const int n = r.m_strJobGroupType.IsEmpty() ? d.m_iJobGroupType : Number(r.m_strJobGroupType);
    CString type = disk ? GetDiskGroupTypeName(static_cast<unsigned>(std::max(0, n)))
                        : CGroupTypes(r.m_strComponent).GetGroupTypeDescription(n);
    auto nameType = [&x](const CString& text)
    {
        if (text.IsEmpty())
            return;
        ReplaceText(x, "<<OBJTYPEDESC>>", text);
        ReplaceText(x, "<<objtypedesc>>", text);
    };
    nameType(type);

    CString description = r.m_strTitle;
    const int by = r.m_strMenuText.Find("by");
    if (r.m_strComponent == "VK" && by >= 0)
    {
        description = r.m_strStoredTitle;
        ReplaceText(description, "by <<OBJTYPE>>", r.m_strMenuText.Mid(by));
    }
    link.SetGraphDesc(g, description);
    link.SetText(g, "m_strGraphDesc2", description);

    std::vector<CGraphField>* y1Fields = link.GetFields(g, GraphFieldList::Y1);
    for (size_t i = 0; i < r.m_vecParmNames.size() && i < r.m_vecParmValues.size(); ++i)
    {
        const CString& p = r.m_vecParmNames[i];
        const CString& v = r.m_vecParmValues[i];
        if (p == "<<OBJTYPEDESC>>")
            type = v;
        if (p.Left(9) != "<<Y1FIELD" || p == "<<Y1FIELDS>>")
        {
            if (p == "<<Y1TITLE>>")
                link.SetText(g, "m_strY1Title", v);
            if (p == "<<Y2TITLE>>")
                link.SetText(g, "m_strY2Title", v);
            continue;
        }
        const int k = Number(p.Mid(9));
        if (!y1Fields || k < 0 || static_cast<size_t>(k) >= y1Fields->size())
            continue;
        CGraphField& field = (*y1Fields)[static_cast<size_t>(k)];
        field.m_strName = v;
        const CColumnDescriptionMap* map =
            CColumnDescriptions::GetColumnDescriptionMap("LOCAL_VANTREL_" + r.m_strComponent, v, CString());
        if (map)
            if (auto described = map->find(v); described != map->end())
            {
                field.m_strDesc = described->second.m_strDesc;
                field.m_strColor = described->second.m_strColor;
            }
    }
    // A type the parameters name fills what the grouping type left open.
    nameType(type);

    if (xFields)
    {
        auto named = [xFields](const char* name)
        {
            return std::find_if(xFields->begin(), xFields->end(),
                                [name](const CGraphField& field) { return field.m_strName == name; });
        };
        auto target = named("INTENDSTR");
        if (target == xFields->end())
            target = named("OBJNAME");
        if (target != xFields->end())
            target->m_strDesc = x;
    }
    link.SetXAxisTitle(g, x);

    const CString stacked = link.GetText(g, "m_strStackedField");
    if (stacked.Left(2) == "<<")
        for (size_t i = 0; i < r.m_vecParmNames.size() && i < r.m_vecParmValues.size(); ++i)
            if (r.m_vecParmNames[i] == stacked)
            {
                link.SetText(g, "m_strStackedField", r.m_vecParmValues[i]);
                break;
            }
}
