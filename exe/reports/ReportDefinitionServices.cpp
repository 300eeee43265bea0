#include "ReportDefinitionServices.h"

#include "UserDefinitionSaves.h"

#include "ASPSelection.h"
#include "ColumnDescriptions.h"
#include "ReportAliases.h"
#include "ReportCatalog.h"
#include "ReportContextMenu.h"
#include "ReportDrillDownMenu.h"
#include "ReportInstantiation.h"
#include "ReportKeyOrder.h"
#include "ReportParameterSubstitution.h"
#include "ReportSqlAnalysis.h"
#include "ReportSqlWrappers.h"
#include "ReportSubQueryReports.h"
#include "ReportSyntaxCheck.h"
#include "ReportTitles.h"
#include "ReportViewInfo.h"
#include "TextHelpers.h"
#include "VantrelRPCMgr.h"

#include "CodeLookups.h"
#include "ComponentTypes.h"
#include "HostNames.h"
#include "SystemCache.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "WaitBuckets.h"
#include "Workstation.h"

#include <cstdlib>

namespace
{
CString ComponentCode(const CVantrelQueryDefinition& definition)
{
    return GetComponentCode(definition.m_iComponentType);
}
} // namespace

std::vector<CString> CReportDefinitionServices::LoadEnums(CVantrelQueryDefinition& definition)
{
    std::vector<CString> lines;
    LookupRows rows;
    if (!RunLookupQueryOnDataManager("LOCAL_VANTREL_UI",
                                     "select * from ENUMS WHERE enumdesc <> 'RESERVED' ORDER BY ENUM", {}, 10000,
                                     definition.GetValidOwnerWnd(), rows))
        return lines;
    for (size_t i = 0; i < rows.rows.size(); ++i)
        lines.push_back(rows.Value(i, "ENUM") + " - " + rows.Value(i, "ENUMDESC"));
    return lines;
}

const CWaitBucketList* CReportDefinitionServices::GetWaitBucketTable(CVantrelQueryDefinition& definition)
{
    if (definition.m_pWaitBuckets)
        return definition.m_pWaitBuckets;
    // The local-data flag: a definition over a local database has no host release.
    if (definition.m_strSystemName.IsEmpty() || definition.m_iDataSourceKind != 0)
        return nullptr;
    CReportCatalogEntry& entry = definition.m_ReportRecord;
    if (entry.m_strReportOSVRM.IsEmpty() && entry.m_strReportCreatedOnVRM.IsEmpty() &&
        definition.m_strSystemName.Left(6) != "LOCAL_")
        entry.m_strReportCreatedOnVRM =
            CSystemCache::GetOSVRMForSystem(definition.m_strSystemName, definition.GetValidOwnerWnd());
    if (entry.m_strReportCreatedOnVRM.IsEmpty())
        entry.m_strReportCreatedOnVRM = entry.m_strReportOSVRM;
    definition.m_pWaitBuckets =
        GetWaitBuckets(entry.m_strReportCreatedOnVRM, definition.GetValidOwnerWnd());
    return definition.m_pWaitBuckets;
}

CString CReportDefinitionServices::GetCollectionLibrary(CVantrelQueryDefinition& definition, const CString& collection)
{
    const CString& separator = definition.m_strNamingSeparator;
    CString name = collection;
    const int cut = name.Find(separator);
    if (cut >= 0)
        name = name.Mid(cut + separator.GetLength());
    CString result;
    bool found = false;
    for (CString entry : definition.m_vecOfCollections)
    {
        CString release;
        const int open = entry.Find('(');
        if (open >= 0)
        {
            release = entry.Mid(open + 1, 3);
            entry = entry.Left(open);
        }
        const int at = entry.Find(separator);
        const CString library = at >= 0 ? entry.Left(at) : CString();
        const CString member = at >= 0 ? entry.Mid(at + separator.GetLength()) : entry;
        if (member != name)
            continue;
        CReportCatalogEntry& record = definition.m_ReportRecord;
        if (release != record.m_strReportCreatedOnVRM)
        {
            // A collection of another release: its buckets and its release for the report.
            if (release.GetLength() == 3)
                release = release.Left(2) + "0";
            if (!release.IsEmpty())
            {
                record.m_strReportOSVRM = record.m_strReportCreatedOnVRM = release;
                definition.m_pWaitBuckets =
                    GetWaitBuckets(release, definition.GetValidOwnerWnd());
            }
        }
        // An entry without a library is a collection of the definition's own library.
        if (!found)
        {
            result = library.IsEmpty() ? definition.m_strLibraryName : library;
            found = true;
        }
    }
    return found ? result : definition.m_strLibraryName;
}

CString CReportDefinitionServices::GetDefinitionSourceText(const CVantrelQueryDefinition& definition)
{
    const CReportCatalogEntry& entry = definition.m_ReportRecord;
    const CString code = ComponentCode(definition);
    CString table = definition.m_pGraphDefinition ? "QAZKMGPH " : "QAZKMSQL ";
    CString text;
    if (definition.m_bIsUserDefined)
    {
        text = "User-defined ";
        CString database = GetUserDBSystemName();
        if (!definition.m_strDefinitionSource.IsEmpty())
        {
            database = definition.m_strSystemName;
            table = definition.m_strDefinitionSource + "/" + table;
        }
        else
            QualifyUserDBTable(table);
        if (database.Left(6) == "LOCAL_")
            database = CVantrelPreferences::GetLocalReportsDB();
        text += database + " ";
    }
    else
    {
        if (entry.m_strReportCategory.IsEmpty() && entry.m_strReportSubType.IsEmpty() && entry.m_strReportID.IsEmpty())
            return CString();
        text = "Vantrel-supplied " + GetExeDir() + "/Kelv" + code + ".mdb ";
    }
    text += table + "table " + code + " " + entry.m_strReportCategory + " " + entry.m_strReportSubType + " ";
    std::shared_ptr<GraphDefinitionLink> graphs = GetGraphDefinitionLink();
    if (definition.m_pGraphDefinition && graphs)
    {
        const CGraphDefinitionIds ids = graphs->GetIds(definition.m_pGraphDefinition);
        text += CString::Formatted("%d", ids.graphID);
        if (ids.alternateReportID > 0)
            text += CString::Formatted(" ALTIDs %d, %d", ids.alternateGraphID, ids.alternateReportID);
        if (ids.referenceNumber >= 1)
            text += CString::Formatted(" SREFNO %d", ids.referenceNumber);
    }
    else
        text += " SREFNO " + entry.m_strReportID;
    if (!entry.m_strMinVRM.IsEmpty())
        text += " Min VRM " + entry.m_strMinVRM + " Max VRM " + entry.m_strMaxVRM;
    return text;
}

CString CReportDefinitionServices::GetReportVersionFilter(const CVantrelQueryDefinition& definition)
{
    return definition.m_strCategoryVersionSQL.IsEmpty() ? CString(" AND (SQRYVER IS NULL OR SQRYVER = 0)")
                                                        : definition.m_strCategoryVersionSQL;
}

CString CReportDefinitionServices::GetShortSourceText(const CVantrelQueryDefinition& definition)
{
    const CReportCatalogEntry& entry = definition.m_ReportRecord;
    return "Kelv" + ComponentCode(definition) + ".mdb QAZKMSQL table " + entry.m_strReportCategory + " " +
           entry.m_strReportSubType + " " + entry.m_strReportID;
}

CString CReportDefinitionServices::GetReportKey(const CVantrelQueryDefinition& definition)
{
    const CReportCatalogEntry& entry = definition.m_ReportRecord;
    return ComponentCode(definition) + "_" + definition.m_strSystemName + "_" + entry.m_strReportSubType + "_" +
           definition.GetReportVRM() + "_" + entry.m_strReportRankings + "_" + entry.m_strReportID;
}

const CDrillDownMenuEntry* CReportDefinitionServices::FindDrillDownEntry(CVantrelQueryDefinition& definition,
                                                                         UINT command)
{
    for (size_t i = 0; i < definition.m_vecDrillDownMenu.size(); ++i)
    {
        const CDrillDownMenuEntry& entry = definition.m_vecDrillDownMenu[i];
        const long offset = static_cast<long>(command) - entry.m_iFirstID;
        if (offset > 0 && offset <= std::atol(entry.m_strCount.Q().toLatin1().constData()))
        {
            definition.m_iDrillDownIndex = static_cast<int>(i);
            return &entry;
        }
    }
    return nullptr;
}

CString CReportDefinitionServices::StripTitlePlaceholders(const CString& title)
{
    return CReportTitles::StripTitlePlaceholders(title);
}

// Deletes from folders ask no questions of a window: a failure is only logged.
BOOL CReportDefinitionServices::DeleteUserReportDefinition(const CReportCatalogEntry& entry)
{
    return CReportCatalog::DeleteUserReportDefinition(entry, true);
}

BOOL CReportDefinitionServices::DeleteUserGraphDefinition(const CReportCatalogEntry& entry)
{
    return CReportCatalog::DeleteUserGraphDefinition(entry, true);
}

BOOL CReportDefinitionServices::DeleteUserColumnDescription(const CGraphField& record)
{
    return CColumnDescriptions::DeleteUserColumnDescription(record);
}

void InstallReportDefinitions()
{
    SetReportDefinitionLink(std::make_shared<CReportDefinitionServices>());
    CReportCatalog::Install();
}

BOOL CReportDefinitionServices::PrepareDefinition(CVantrelQueryDefinition& definition)
{
    return CReportParameterSubstitution::PrepareDefinition(definition);
}

CString CReportDefinitionServices::FormatTitle(CVantrelQueryDefinition& definition, const CString& format,
                                               CVirtualDataManager* manager)
{
    return CReportTitles::FormatTitle(definition, format, manager);
}

void CReportDefinitionServices::ApplyFilterAndSort(CVantrelQueryDefinition& definition, bool useAlternateFieldList)
{
    CReportSqlWrappers::ApplyFilterAndSort(definition, useAlternateFieldList);
}

BOOL CReportDefinitionServices::WrapFilterSQL(CVantrelQueryDefinition& definition)
{
    return CReportSqlWrappers::WrapFilterSQL(definition);
}

void CReportDefinitionServices::ResetFilterSQL(CVantrelQueryDefinition& definition)
{
    CReportSqlWrappers::ResetFilterSQL(definition);
}

CString CReportDefinitionServices::WrapRelativeRecordNumbers(CVantrelQueryDefinition& definition, const CString& sql,
                                                             bool appendFetch, bool useRRN, bool useRowNumber)
{
    return CReportSqlWrappers::WrapRelativeRecordNumbers(definition, sql, appendFetch, useRRN, useRowNumber);
}

BOOL CReportDefinitionServices::BuildTableSQL(CVantrelQueryDefinition& definition)
{
    return CReportSqlWrappers::BuildTableSQL(definition);
}

void CReportDefinitionServices::SetBucket(CVantrelQueryDefinition& definition, const CString& bucket)
{
    if (bucket.IsEmpty())
        return;
    CString trimmed = bucket;
    trimmed.TrimLeft();
    definition.m_strBucketID = PadLeftZeros(bucket, trimmed.GetLength() > 2 ? 3 : 2);
    if (std::atoi(definition.m_strBucketID.ToUtf8().constData()) <= 0)
        return;
    definition.SetParameter("<<BUCKETNUM>>", definition.m_strBucketID, 1);
    CString name = definition.m_strReportDesc;
    name.MakeUpper();
    const CString metric = name.Find("COUNTS") >= 0    ? CString("COUNTK")
                           : name.Find("AVERAGE") >= 0 ? CString("AVGTIME")
                                                       : CString("TIME");
    definition.SetParameter("<<WBMETRIC>>", metric, 1);
}

CString CReportDefinitionServices::DumpViewInfo(CVantrelQueryDefinition& definition)
{
    return CReportViewInfo::DumpViewInfo(definition);
}

BOOL CReportDefinitionServices::RestoreViewInfo(CVantrelQueryDefinition& definition, const CString& text)
{
    return CReportViewInfo::RestoreViewInfo(definition, text);
}

BOOL CReportDefinitionServices::ParameterizeSQL(CVantrelQueryDefinition& definition)
{
    return CReportSqlAnalysis::ParameterizeSQL(definition);
}

BOOL CReportDefinitionServices::AnalyseSQL(CVantrelQueryDefinition& definition, const CString& sql)
{
    return CReportSqlAnalysis::AnalyseSQL(definition, sql);
}

BOOL CReportDefinitionServices::DeriveLibraryFromTables(CVantrelQueryDefinition& definition, bool force)
{
    return CReportSqlAnalysis::DeriveLibraryFromTables(definition, force);
}

BOOL CReportDefinitionServices::RecoverFilterCriteria(CVantrelQueryDefinition& definition)
{
    return CReportSqlAnalysis::RecoverFilterCriteria(definition);
}

BOOL CReportDefinitionServices::RecoverSortCriteria(CVantrelQueryDefinition& definition)
{
    return CReportSqlAnalysis::RecoverSortCriteria(definition);
}

void CReportDefinitionServices::ChangeCollection(CVantrelQueryDefinition& definition, const CString& oldLibrary,
                                                 const CString& oldMember, const CString& newMember,
                                                 const CString& newLibrary)
{
    CReportSqlAnalysis::ChangeCollection(definition, oldLibrary, oldMember, newMember, newLibrary);
}

void CReportDefinitionServices::SetNewSQL(CVantrelQueryDefinition& definition, const CString& sql)
{
    CReportSqlAnalysis::SetNewSQL(definition, sql);
}

BOOL CReportDefinitionServices::PrepareAliases(CVantrelQueryDefinition& definition, CODBCDataManager* manager,
                                               const CString& componentCode)
{
    return CReportAliases::PrepareAliases(definition, manager, componentCode);
}

BOOL CReportDefinitionServices::CheckSQLSyntax(CVantrelQueryDefinition& definition, const CString& sql, BYTE** infoOut,
                                               BYTE** infoIn, int thread, BOOL openSession)
{
    CString errorText;
    CVantrelRPC* session = openSession ? CVantrelRPCMgr::GetConnection(definition.m_strSystemName,
                                                                       definition.GetOwnerHwnd(), errorText, thread)
                                       : CVantrelRPCMgr::FindConnection(definition.m_strSystemName, thread, FALSE);
    return CReportSyntaxCheck::CheckSQLSyntax(definition, session, sql, infoOut, infoIn);
}

void CReportDefinitionServices::AddKeyOrderBy(CVantrelQueryDefinition& definition)
{
    CString errorText;
    CReportKeyOrder::AddKeyOrderBy(
        definition, CVantrelRPCMgr::GetConnection(definition.m_strSystemName, definition.GetOwnerHwnd(), errorText, 0));
}

void CReportDefinitionServices::BuildReportMenu(CVantrelQueryDefinition& definition, HMENU menu,
                                                CVirtualDataManager* manager, int& position)
{
    definition.m_bMenuItemsAdded = false;
    CReportSubQueryReports::BuildMenu(definition, menu, position);
    CReportDrillDownMenu::Build(definition, menu, manager, position);
}

BOOL CReportDefinitionServices::InstantiateReport(CVantrelQueryDefinition& definition, int id,
                                                  const std::vector<int>& rows, CVirtualDataManager* manager)
{
    return CReportInstantiation::Instantiate(definition, id, rows, manager);
}

BOOL CReportDefinitionServices::DisplayDrillDownReport(CVantrelQueryDefinition& definition, int id,
                                                       const std::vector<int>& rows, CVirtualDataManager* manager)
{
    return CReportSubQueryReports::Display(definition, id, rows, manager);
}

int CReportDefinitionServices::PrepareContextMenu(CVantrelQueryDefinition& definition, HMENU menu, HWND list,
                                                  int listFlag, CVirtualDataManager* manager,
                                                  const std::vector<int>* rows, bool menuFlag)
{
    return CReportContextMenu::Prepare(definition, menu, list, listFlag, manager, rows, menuFlag);
}

void CReportDefinitionServices::AddPropertiesMenu(CVantrelQueryDefinition& definition, HMENU menu)
{
    CReportContextMenu::AddPropertiesMenu(definition, menu);
}

void CReportDefinitionServices::AddDuplicateMenu(CVantrelQueryDefinition&, HMENU menu)
{
    CReportContextMenu::AddDuplicateMenu(menu);
}

BOOL CReportDefinitionServices::SetASPSelection(CVantrelQueryDefinition& definition, const CString& token)
{
    return ::SetASPSelection(definition, token);
}

BOOL CReportDefinitionServices::LoadGraphDefinition(CVantrelQueryDefinition& definition, IVantrelWindow* owner,
                                                    const CReportCatalogEntry* entry)
{
    return CReportTitles::LoadGraphDefinition(definition, owner, entry);
}

void CReportDefinitionServices::ApplyCatalogEntry(CVantrelQueryDefinition& definition, const CReportCatalogEntry& entry)
{
    CReportTitles::ApplyCatalogEntry(definition, entry);
}

CString CReportDefinitionServices::GetWaitBucketDescription(IVantrelWindow* owner, const CString& system,
                                                           const CString& bucket, const CString& release)
{
    return ::GetWaitBucketDescription(owner, system, bucket, release);
}

BOOL CReportDefinitionServices::SaveQueryDefinition(IVantrelWindow* parent, CVantrelQueryDefinition& definition,
                                                    bool replace, bool summary)
{
    return CUserDefinitionSaves::SaveQueryDefinition(parent, definition, replace, summary) ? TRUE : FALSE;
}

BOOL CReportDefinitionServices::SaveGraphDefinition(IVantrelWindow* parent, CVantrelQueryDefinition& definition,
                                                    bool replace)
{
    return CUserDefinitionSaves::SaveGraphDefinition(parent, definition, replace) ? TRUE : FALSE;
}
