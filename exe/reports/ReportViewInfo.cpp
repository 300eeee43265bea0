#include "ReportViewInfo.h"

#include "ReportDefinitionLink.h"
#include "ReportText.h"
#include "VantrelQueryDefinition.h"

#include <cstdlib>
#include <variant>

namespace
{
using D = CVantrelQueryDefinition;

// One entry: a text, a number or a one-byte flag of the definition (or of its catalogue
// record), or one of the two lists, which have their own form.
struct Entry
{
    const char* key;
    CString D::*text = nullptr;
    int D::*number = nullptr;
    bool D::*flag = nullptr;
    BYTE D::*byteFlag = nullptr;
    CString CReportCatalogEntry::*record = nullptr;
};

Entry T(const char* key, CString D::*member)
{
    return {key, member};
}
Entry N(const char* key, int D::*member)
{
    return {key, nullptr, member};
}
Entry F(const char* key, bool D::*member)
{
    return {key, nullptr, nullptr, member};
}
Entry R(const char* key, CString CReportCatalogEntry::*member)
{
    return {key, nullptr, nullptr, nullptr, nullptr, member};
}
Entry List(const char* key)
{
    return {key};
}

// In the order written; the graph ids (entries 5 to 7) are written apart.
const std::vector<Entry>& Entries()
{
    static const std::vector<Entry> entries = {
        N("m_iComponentType", &D::m_iComponentType),
        T("m_strSystemName", &D::m_strSystemName),
        T("m_strDescription", &D::m_strDescription),
        N("m_bIsRunning", &D::m_bIsRunning),
        List("graph ids"),
        N("m_iPartitionCount", &D::m_iPartitionCount),
        T("m_strMonitor", &D::m_strMonitor),
        N("m_iCompareType", &D::m_iCompareType),
        T("m_strReportDesc", &D::m_strReportDesc),
        T("m_strSQLObjectName", &D::m_strSQLObjectName),
        T("m_strSQLTableComment", &D::m_strSQLTableComment),
        T("m_strSQLTableCollections", &D::m_strSQLTableCollections),
        T("m_strLibraryName", &D::m_strLibraryName),
        T("m_strFileName", &D::m_strFileName),
        T("m_strMemberName", &D::m_strMemberName),
        T("m_strCurMember", &D::m_strCurMember),
        T("m_strCollectionName", &D::m_strCollectionName),
        T("m_strCollectionLib", &D::m_strCollectionLib),
        T("m_strSQL", &D::m_strSQL),
        T("m_strParameterizedSQL", &D::m_strParameterizedSQL),
        T("m_strOriginalSQL", &D::m_strOriginalSQL),
        T("m_strCreateViewSQL", &D::m_strCreateViewSQL),
        List("m_mapParameterizedSQLValues"),
        T("m_strParameterizedTitle", &D::m_strParameterizedTitle),
        T("m_strParameterizedTitle2", &D::m_strParameterizedTitle2),
        F("m_bGraphMode", &D::m_bGraphMode),
        T("m_strDefaultFieldList", &D::m_strDefaultFieldList),
        T("m_strHiddenFieldList", &D::m_strHiddenFieldList),
        R("m_strReportID", &CReportCatalogEntry::m_strReportID),
        R("m_strReportOSVRM", &CReportCatalogEntry::m_strReportOSVRM),
        R("m_strReportCreatedOnVRM", &CReportCatalogEntry::m_strReportCreatedOnVRM),
        R("m_strReportCategory", &CReportCatalogEntry::m_strReportCategory),
        R("m_strReportSubType", &CReportCatalogEntry::m_strReportSubType),
        R("m_strReportRankings", &CReportCatalogEntry::m_strReportRankings),
        T("m_strCollectionStart", &D::m_strCollectionStart),
        T("m_strCollectionEnd", &D::m_strCollectionEnd),
        T("m_strCollectionSystem", &D::m_strCollectionSystem),
        F("m_bInteractiveSQL", &D::m_bInteractiveSQL),
        F("m_bIsLogicalFile", &D::m_bIsLogicalFile),
        Entry{"m_bFirstReport", nullptr, nullptr, nullptr, &D::m_bFirstReport},
        N("m_iMenuID", &D::m_iMenuID),
        N("m_iReportType", &D::m_iReportType),
        List("m_vecOfCollections"),
        N("m_bIsUserDefined", &D::m_bIsUserDefined),
        F("m_bIsEditMode", &D::m_bIsEditMode),
        T("m_strBucketID", &D::m_strBucketID),
        T("m_strCurInterval", &D::m_strCurInterval),
        T("m_strSelectedInterval", &D::m_strSelectedInterval),
        T("m_strStartingInterval", &D::m_strStartingInterval),
        T("m_strFixedRangeStart", &D::m_strFixedRangeStart),
        T("m_strFixedRangeEnd", &D::m_strFixedRangeEnd),
        T("m_strDuration", &D::m_strDuration),
        T("m_strCurTimeStart", &D::m_strCurTimeStart),
        T("m_strCurTimeEnd", &D::m_strCurTimeEnd),
        N("m_iTimeRangeID", &D::m_iTimeRangeID),
        N("m_iMinTimeRangeID", &D::m_iMinTimeRangeID),
        N("m_iJobGroupType", &D::m_iJobGroupType),
        N("m_iDiskGroupType", &D::m_iDiskGroupType),
        N("m_iParentDiskGroupType", &D::m_iParentDiskGroupType),
        N("m_iParentJobGroupType", &D::m_iParentJobGroupType),
        T("m_strGroupValue", &D::m_strGroupValue),
        T("m_strGroupName", &D::m_strGroupName),
        T("m_strParentGroupName", &D::m_strParentGroupName),
        T("m_strParentGroupValue", &D::m_strParentGroupValue),
        T("m_strObjValue", &D::m_strObjValue),
        T("m_strCategoryVersionSQL", &D::m_strCategoryVersionSQL),
        F("m_bIsSQLTable", &D::m_bIsSQLTable),
        F("m_bParseSQL", &D::m_bParseSQL),
        T("m_strStartTimeFilter", &D::m_strStartTimeFilter),
        T("m_strEndTimeFilter", &D::m_strEndTimeFilter),
    };
    return entries;
}

using reporttext::Number;
} // namespace

CString CReportViewInfo::DumpViewInfo(CVantrelQueryDefinition& d)
{
    if (d.m_iComponentType < 0 || d.m_iComponentType > 1000)
        d.m_iComponentType = 11;
    d.m_strViewInfo.Empty();
    for (const Entry& entry : Entries())
    {
        const CString key = entry.key;
        if (entry.text)
            d.AddViewInfoField(key, d.*entry.text);
        else if (entry.number)
            d.AddViewInfoField(key, d.*entry.number);
        else if (entry.flag)
            d.AddViewInfoField(key, d.*entry.flag ? 1 : 0);
        else if (entry.byteFlag)
            d.AddViewInfoField(key, d.*entry.byteFlag ? 1 : 0);
        else if (entry.record)
            d.AddViewInfoField(key, d.m_ReportRecord.*entry.record);
        else if (key == "graph ids")
        {
            if (d.m_bGraphMode && d.m_pGraphDefinition)
                if (std::shared_ptr<GraphDefinitionLink> link = GetGraphDefinitionLink())
                {
                    const CGraphDefinitionIds ids = link->GetIds(d.m_pGraphDefinition);
                    d.AddViewInfoField("m_lGraphID", ids.graphID);
                    d.AddViewInfoField("m_lAltID", ids.alternateReportID);
                    d.AddViewInfoField("m_lAltGphID", ids.alternateGraphID);
                }
        }
        else if (key == "m_mapParameterizedSQLValues")
        {
            CString value;
            for (const auto& [token, remembered] : d.m_mapParameterizedSQLValues)
                if (!remembered.IsEmpty())
                    value += token + remembered + ";;;";
            d.AddViewInfoField(key, value);
        }
        else if (key == "m_vecOfCollections")
        {
            CString value;
            for (const CString& collection : d.m_vecOfCollections)
                value += collection + ",";
            d.AddViewInfoField(key, value);
        }
    }
    return d.m_strViewInfo;
}

BOOL CReportViewInfo::RestoreViewInfo(CVantrelQueryDefinition& d, const CString& text)
{
    d.m_strViewInfo = text;
    CString parameters;
    CString collections;
    for (const Entry& entry : Entries())
    {
        const CString key = entry.key;
        const CString value = d.GetViewInfoField(key);
        if (entry.text)
            d.*entry.text = value;
        else if (entry.number)
            d.*entry.number = Number(value);
        else if (entry.flag)
            d.*entry.flag = Number(value) != 0;
        else if (entry.byteFlag)
            d.*entry.byteFlag = Number(value) != 0 ? 1 : 0;
        else if (entry.record)
            d.m_ReportRecord.*entry.record = value;
        else if (key == "m_mapParameterizedSQLValues")
            parameters = value;
        else if (key == "m_vecOfCollections")
            collections = value;
    }
    int from = 0;
    while (from < parameters.GetLength())
    {
        int end = parameters.Find(";;;", from);
        if (end < 0)
            end = parameters.GetLength();
        const CString piece = parameters.Mid(from, end - from);
        from = end + 3;
        const int close = piece.Find(">>");
        if (close < 0)
            continue;
        d.SetParameter(piece.Left(close + 2), piece.Mid(close + 2), 1);
    }
    for (int start = 0, comma = collections.Find(','); comma >= 0;
         start = comma + 1, comma = collections.Find(',', start))
        d.m_vecOfCollections.push_back(collections.Mid(start, comma - start));
    // The graph definition is looked up again by the graph catalogue, when one is registered.
    return TRUE;
}
