#include "VantrelQueryDefinition.h"

#include "AppLog.h"
#include "CListCtrl.h"
#include "CMenu.h"
#include "ComponentTypes.h"
#include "ControlMessages.h"
#include "NumberReleaseText.h"
#include "NumberText.h"
#include "ReportDefinitionLink.h"
#include "ReportPropSheetLink.h"
#include "ReportTokens.h"
#include "SqlTokenizer.h"
#include "StatementClauses.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"

#include <algorithm>
#include <cstdlib>

#include <QtCore/QRegularExpression>

namespace
{
int LeadingNumber(const CString& text)
{
    return std::atoi(text.Q().toLatin1().constData());
}

// The one collection that the statement's work aliases over collection files name
// (QTEMP/QAxxxx_LIBRARY_MEMBER): FALSE when they name none or several.
BOOL AliasedCollection(const CString& sql, CString& library, CString& member)
{
    static const QRegularExpression alias("QTEMP[/.]QA[A-Z0-9#@$]*_([A-Z0-9#@$_]+)_([A-Z0-9#@$]+)(?![A-Z0-9#@$_])");
    library.Empty();
    member.Empty();
    for (QRegularExpressionMatchIterator it = alias.globalMatch(sql.Q().toUpper()); it.hasNext();)
    {
        const QRegularExpressionMatch match = it.next();
        const CString lib(match.captured(1));
        const CString mbr(match.captured(2));
        if (!library.IsEmpty() && (lib != library || mbr != member))
            return FALSE;
        library = lib;
        member = mbr;
    }
    return !library.IsEmpty();
}
} // namespace

IMPLEMENT_DYNCREATE(CVantrelQueryDefinition, CVirtualDataDefinition)

CVantrelQueryDefinition::CVantrelQueryDefinition()
{
    InitialiseCommon();
    m_strStartingInterval = "1";
}

CVantrelQueryDefinition::CVantrelQueryDefinition(IVantrelWindow* owner)
{
    InitialiseCommon();
    SetOwnerWnd(owner);
}

CVantrelQueryDefinition::CVantrelQueryDefinition(const CString& system, const CString& library, const CString& file,
                                                 const CString& member)
{
    InitialiseCommon();
    m_strSystemName = system;
    SetCollectionAndLibrary(member, library);
    m_strFileName = file;
}

CVantrelQueryDefinition::CVantrelQueryDefinition(CVantrelQueryDefinition* source)
{
    InitialiseCommon();
    m_iComponentType = 11;
    if (IsValidDefinition(source))
    {
        m_iDataSourceKind = source->m_iDataSourceKind;
        SetOwnerWnd(source->GetValidOwnerWnd());
        CVantrelQueryDefinition::CopyDefinition(source);
    }
}

CVantrelQueryDefinition::~CVantrelQueryDefinition()
{
    if (m_pGraphDefinition)
    {
        if (std::shared_ptr<GraphDefinitionLink> link = GetGraphDefinitionLink())
            link->Delete(m_pGraphDefinition);
        m_pGraphDefinition = nullptr;
    }
    m_dwSignature = kDeadSignature;
}

void CVantrelQueryDefinition::InitialiseCommon()
{
    m_iTimeRangeID = g_bGeneratingReports ? CVantrelPreferences::GetInt("RGVKTimeRangeGroupBy", 9)
                                          : CVantrelPreferences::GetInt("VKTimeRangeGroupBy", 0);
    m_iJobSumFilterMode = CVantrelPreferences::GetInt("CreateJobSumFilterMode", 1);
    m_bSkipTableAliases = true;
    m_bSkipColumnLookup = true;
    m_strNamingSeparator = "/";
}

void CVantrelQueryDefinition::CopyDefinition(CVantrelQueryDefinition* source)
{
    if (!IsValidDefinition(source) || source == this)
        return;
    CVantrelQueryDefinition& s = *source;
    m_bFirstReport = 0;
    m_strFromClause = s.m_strFromClause;
    m_iDataSourceKind = s.m_iDataSourceKind;
    m_strNamingSeparator = s.m_strNamingSeparator == "." ? "." : "/";
    m_strOriginalSQL = s.m_strOriginalSQL;
    m_strSQL = s.m_strSQL;
    m_vecSeriesTokens = s.m_vecSeriesTokens;
    m_vecSQLMarkerValues = s.m_vecSQLMarkerValues;
    m_iMergedWindowValue = s.m_iMergedWindowValue;
    m_strParameterizedSQL = s.m_strParameterizedSQL;
    m_strParameterizedTitle = s.m_strParameterizedTitle;
    m_strParameterizedTitle2 = s.m_strParameterizedTitle2;
    m_iMenuID = s.m_iMenuID;
    m_iReportType = s.m_iReportType;
    m_iGroupingKind = s.m_iGroupingKind;
    if (s.m_strLibraryName.IsEmpty())
        s.m_strLibraryName = s.m_strCollectionLib;
    m_strLibraryName = s.m_strLibraryName;
    m_strLibraryDesc = s.m_strLibraryDesc;
    m_strFileName = s.m_strFileName;
    m_strMemberName = s.GetMemberName();
    m_strCurMember = s.m_strCurMember;
    SetCollectionAndLibrary(s.GetMemberName(), s.m_strCollectionLib);
    m_bIsUserDefined = s.m_bIsUserDefined;
    m_bIsEditMode = false;
    SetRunning(s.IsRunning());
    m_strDefaultFieldList = s.m_strDefaultFieldList;
    SetFieldList(s.m_strFieldList);
    m_strHiddenFieldList = s.m_strHiddenFieldList;
    m_iComponentType = s.m_iComponentType;
    m_strDescription = s.m_strDescription;
    m_strSystemName = s.m_strSystemName;
    SetCollectionAndLibrary(s.GetMemberName(), s.m_strLibraryName);
    m_iTimeRangeID = s.m_iTimeRangeID;
    m_iCompareType = s.m_iCompareType;
    m_iCompareIndex = s.m_iCompareIndex;
    m_vecASPSelection = s.m_vecASPSelection;
    m_bGraphMode = s.m_bGraphMode;
    m_bInteractiveSQL = s.m_bInteractiveSQL;
    m_strCollectionUser = s.m_strCollectionUser;
    m_bIsLogicalFile = s.m_bIsLogicalFile;
    m_strFromClauseCopy = s.m_strFromClauseCopy;
    m_strReportDesc = s.m_strReportDesc;
    m_ReportRecord = s.m_ReportRecord;
    m_strCollectionStart = s.m_strCollectionStart;
    m_strCollectionEnd = s.m_strCollectionEnd;
    m_strCollectionSystem = s.m_strCollectionSystem;
    m_bIsSQLTable = s.m_bIsSQLTable;
    m_strSQLObjectName = s.m_strSQLObjectName;
    SetParameter("<<SQLTABLENAME>>", m_strSQLObjectName, 1);
    m_strSQLTableComment = s.m_strSQLTableComment;
    m_strSQLTableCollections = s.m_strSQLTableCollections;
    const CString jobGroup = IntToString(s.m_iJobGroupType);
    m_iJobGroupType = LeadingNumber(jobGroup);
    SetParameter("<<JOBGRPTYPE>>", jobGroup, 1);
    m_iParentJobGroupType = s.m_iParentJobGroupType;
    m_iDiskGroupType = s.m_iDiskGroupType;
    m_iParentDiskGroupType = s.m_iDiskGroupType;
    if (!s.GetGroupValue().IsEmpty())
        m_strGroupValue = s.GetGroupValue();
    if (!s.GetGroupName().IsEmpty())
        m_strGroupName = s.GetGroupName();
    m_strParentGroupValue = s.GetParentGroupValue();
    m_strParentGroupName = s.GetParentGroupName();
    m_strObjValue = s.m_strObjValue;
    m_strCategoryVersionSQL = s.m_strCategoryVersionSQL;
    m_iPartitionCount = s.m_iPartitionCount;
    m_strMonitor = s.m_strMonitor;
    SetBucketID(s.GetBucketID());
    m_strCurTimeStart = s.m_strCurTimeStart;
    m_strCurTimeEnd = s.m_strCurTimeEnd;
    m_strCurInterval = s.m_strCurInterval;
    m_strSelectedInterval = s.m_strSelectedInterval;
    m_strDuration = s.m_strDuration;
    m_strStartingInterval = s.m_strStartingInterval;
    m_strFixedRangeStart = s.m_strFixedRangeStart;
    m_strFixedRangeEnd = s.m_strFixedRangeEnd;
    m_bParseSQL = s.m_bParseSQL;
    m_bLeafRowSelected = s.m_bLeafRowSelected;
    m_strDefinitionSource = s.m_strDefinitionSource;
    m_bSummarized = s.m_bSummarized;
    m_iDrillDownIndex = s.m_iDrillDownIndex;
    m_iNumberOfRows = s.m_iNumberOfRows;
    // Re-keyed by the upper-case column name.
    m_mapFieldDefs.clear();
    for (const auto& [key, field] : s.m_mapFieldDefs)
    {
        CString upper = key;
        upper.MakeUpper();
        m_mapFieldDefs[upper] = field;
    }
    ClearFieldDefs();
    ClearFilters();
    ClearSorts();
    ClearTableRefs();
    for (const CFieldDefCriteria& field : s.m_vecFieldDefs)
        AddFieldDef(field);
    m_vecFilters.insert(m_vecFilters.end(), s.m_vecFilters.begin(), s.m_vecFilters.end());
    for (const CSortCriteria& sort : s.m_vecSorts)
        AddSort(sort);
    m_vecTableRefs.insert(m_vecTableRefs.end(), s.m_vecTableRefs.begin(), s.m_vecTableRefs.end());
    m_vecMergedTables = s.m_vecMergedTables;
    m_iOpeningFrameValue = s.m_iOpeningFrameValue;
    CopyDrillDownMenu(&s);
    for (const auto& [token, value] : s.m_mapParameterizedSQLValues)
        SetParameter(token, value, value.IsEmpty() ? 0 : 1);
    m_vecOfCollections = s.m_vecOfCollections;
    m_vecAnalysisOutputs = s.m_vecAnalysisOutputs;
    m_strStartTimeFilter = s.m_strStartTimeFilter;
    m_strEndTimeFilter = s.m_strEndTimeFilter;
    m_iJobSumFilterMode = CVantrelPreferences::GetInt("CreateJobSumFilterMode", 1);
    m_strCollectionText = s.m_strCollectionText;
    m_bSkipTableAliases = s.m_bSkipTableAliases;
    m_bSkipColumnLookup = s.m_bSkipColumnLookup;
    m_iWaitsGraphValue = s.m_iWaitsGraphValue;
    m_bDoubleClickDefault = s.m_bDoubleClickDefault;
    // The report window's side.
    m_strReportCategory = s.m_strReportCategory;
    m_strReportSubType = s.m_strReportSubType;
    m_strReportID = s.m_strReportID;
    m_strUserDBLibrary = s.m_strUserDBLibrary;
    m_strRunNumber = s.m_strRunNumber;
    m_strCreatedBy = s.m_strCreatedBy;
    m_strReportRankings = s.m_strReportRankings;
    m_bTreeTable = s.m_bTreeTable;
    m_strDataViewerKey = s.m_strDataViewerKey;
    m_iDataViewerNumber = s.m_iDataViewerNumber;
}

CPropertySheet* CVantrelQueryDefinition::CreateReportPropSheet(CWnd* pParent, CODBCDataManager* pManager,
                                                               int nStartPage, const CString&,
                                                               const std::vector<int>* pSelectedRows,
                                                               const CString& strStartPageTitle, HWND hMainFrame)
{
    const auto make = ReportPropSheetFactory().Get();
    return make ? make(pParent, pManager, nStartPage, pSelectedRows, strStartPageTitle, hMainFrame) : nullptr;
}

CVantrelQueryDefinition* CVantrelQueryDefinition::CreateNewDefinition()
{
    return new (std::nothrow) CVantrelQueryDefinition(this);
}

void CVantrelQueryDefinition::AddASPSelection(CString text)
{
    text.TrimRight();
    if (!text.IsEmpty())
        m_vecASPSelection.push_back(text);
}

CString CVantrelQueryDefinition::GetASPSelection(int index) const
{
    return index >= 0 && index < static_cast<int>(m_vecASPSelection.size())
               ? m_vecASPSelection[static_cast<size_t>(index)]
               : CString();
}

void CVantrelQueryDefinition::CopyDrillDownMenu(const CVantrelQueryDefinition* source)
{
    m_vecDrillDownMenu.clear();
    m_vecDrillDownFields.clear();
    if (!IsValidDefinition(source))
        return;
    m_vecDrillDownMenu = source->m_vecDrillDownMenu;
    m_vecDrillDownFields = source->m_vecDrillDownFields;
}

void CVantrelQueryDefinition::CopyDrillDownState(const CVantrelQueryDefinition* source)
{
    if (!IsValidDefinition(source) || source == this)
        return;
    CopyDrillDownMenu(source);
    m_vecSelectedRows = source->m_vecSelectedRows;
}

void CVantrelQueryDefinition::AddSeriesToken(const CString& token)
{
    if (token.IsEmpty())
        m_vecSeriesTokens.clear();
    else if (std::find(m_vecSeriesTokens.begin(), m_vecSeriesTokens.end(), token) == m_vecSeriesTokens.end())
        m_vecSeriesTokens.push_back(token);
}

const CDrillDownMenuEntry* CVantrelQueryDefinition::FindMenuRange(int id)
{
    for (size_t i = 0; i < m_vecDrillDownMenu.size(); ++i)
    {
        const CDrillDownMenuEntry& range = m_vecDrillDownMenu[i];
        const int offset = id - range.m_iFirstID;
        if (offset >= 1 && offset <= TextToInt(range.m_strCount))
        {
            m_iDrillDownIndex = static_cast<int>(i);
            return &range;
        }
    }
    return nullptr;
}

const CWaitBucketList* CVantrelQueryDefinition::GetWaitBucketTable()
{
    if (m_pWaitBuckets)
        return m_pWaitBuckets;
    if (std::shared_ptr<ReportDefinitionLink> link = GetReportDefinitionLink())
        m_pWaitBuckets = link->GetWaitBucketTable(*this);
    return m_pWaitBuckets;
}

std::vector<CString> CVantrelQueryDefinition::LoadEnums()
{
    if (m_arrEnums.empty())
    {
        if (std::shared_ptr<ReportDefinitionLink> link = GetReportDefinitionLink())
            m_arrEnums = link->LoadEnums(*this);
    }
    return m_arrEnums;
}

int CVantrelQueryDefinition::SetEnums(const std::vector<CString>& texts)
{
    m_arrEnums = texts;
    return static_cast<int>(m_arrEnums.size());
}

void CVantrelQueryDefinition::SetBucketID(const CString& bucket)
{
    m_strBucketID = bucket;
    SetParameter("<<BUCKETNUM>>", bucket, 1);
}

CString CVantrelQueryDefinition::GetReportVersionFilter() const
{
    if (std::shared_ptr<ReportDefinitionLink> link = GetReportDefinitionLink())
        return link->GetReportVersionFilter(*this);
    return m_strCategoryVersionSQL;
}

CString CVantrelQueryDefinition::GetCollectionLibrary(const CString& collection)
{
    if (std::shared_ptr<ReportDefinitionLink> link = GetReportDefinitionLink())
        return link->GetCollectionLibrary(*this, collection);
    return m_strLibraryName;
}

CString CVantrelQueryDefinition::GetDefinitionSourceText() const
{
    if (std::shared_ptr<ReportDefinitionLink> link = GetReportDefinitionLink())
        return link->GetDefinitionSourceText(*this);
    return CString();
}

CString CVantrelQueryDefinition::GetLibraryName()
{
    if (m_strLibraryName.IsEmpty())
        m_strLibraryName = m_strCollectionLib;
    return m_strLibraryName;
}

CString CVantrelQueryDefinition::GetMemberName() const
{
    if (!m_strMemberName.IsEmpty())
        return m_strMemberName;
    if (!m_strCollectionName.IsEmpty())
        return m_strCollectionName;
    return m_strCurMember;
}

CString CVantrelQueryDefinition::GetParameterValue(const CString& token) const
{
    auto found = m_mapParameterizedSQLValues.find(token);
    return found == m_mapParameterizedSQLValues.end() ? CString() : found->second;
}

CReportCatalogFilter CVantrelQueryDefinition::GetReportCatalogFilter() const
{
    // The lookup record keeps the system and the local flag in its spare members: the
    // catalogue itself reads neither.
    CReportCatalogFilter filter;
    filter.m_bMultiCollection = m_vecOfCollections.size() > 1 ? 1 : 0;
    filter.m_bExtraFlag = m_bLocalData ? 1 : 0;
    filter.m_strComponentCode = GetComponentCode(m_iComponentType);
    filter.m_strExtraText = m_strSystemName;
    filter.m_strSubType = m_ReportRecord.m_strReportSubType;
    filter.m_strRelease = GetReportVRM();
    filter.m_strRankings = m_ReportRecord.m_strReportRankings;
    filter.m_strVersionCondition = GetReportVersionFilter();
    return filter;
}

CString CVantrelQueryDefinition::GetReportVRM() const
{
    return m_ReportRecord.m_strReportOSVRM.IsEmpty() ? m_ReportRecord.m_strReportCreatedOnVRM
                                                     : m_ReportRecord.m_strReportOSVRM;
}

void CVantrelQueryDefinition::SetSQL(CString sql)
{
    if (m_strNamingSeparator == ".")
    {
        sql.Replace("<<LIBNAME>>/", "<<LIBNAME>>.");
        sql.Replace("QTEMP/", "QTEMP.");
    }
    if (m_strSQL.IsEmpty())
        m_strOriginalSQL = sql;
    m_strSQL = sql;
}

void CVantrelQueryDefinition::SetSQLObjectName(const CString& name)
{
    m_strSQLObjectName = name;
    SetParameter("<<SQLTABLENAME>>", name, 1);
}

void CVantrelQueryDefinition::SetFieldList(CString fields)
{
    if (fields.GetLength() > 2 && fields.Left(2) == ", ")
        fields = fields.Mid(2);
    if (fields.GetLength() > 2 && fields.Right(2) == ", ")
        fields = fields.Left(fields.GetLength() - 2);
    m_strFieldList = fields;
}

void CVantrelQueryDefinition::SetSQLErrorPosition(int position, const CString& text)
{
    m_iSQLErrorPosition = position;
    m_strSQLErrorText = text;
}

void CVantrelQueryDefinition::SetGroupName(const CString& name)
{
    if (!name.IsEmpty())
        m_strGroupName = name;
}

void CVantrelQueryDefinition::SetGroupValue(const CString& value)
{
    if (!value.IsEmpty())
        m_strGroupValue = value;
}

void CVantrelQueryDefinition::SetJobGroupType(const CString& type)
{
    if (type.IsEmpty())
        return;
    m_iJobGroupType = LeadingNumber(type);
    SetParameter("<<JOBGRPTYPE>>", type, 1);
}

void CVantrelQueryDefinition::SetDiskGroupType(const CString& type)
{
    if (!type.IsEmpty())
        m_iDiskGroupType = LeadingNumber(type);
}

void CVantrelQueryDefinition::SetReportOSVRM(const CString& release)
{
    if (!release.IsEmpty())
        m_ReportRecord.m_strReportOSVRM = release;
}

void CVantrelQueryDefinition::SetReportCreatedOnVRM(const CString& release)
{
    if (!release.IsEmpty())
        m_ReportRecord.m_strReportCreatedOnVRM = release;
}

void CVantrelQueryDefinition::SetReportRecord(const CReportCatalogEntry* entry)
{
    if (!entry)
        return;
    m_ReportRecord = *entry;
    m_strReportCategory = entry->m_strReportCategory;
    m_strReportSubType = entry->m_strReportSubType;
    m_strReportID = entry->m_strReportID;
    m_strReportRankings = entry->m_strReportRankings;
    // A hierarchical catalogue report opens as a tree table.
    m_bTreeTable = entry->m_bHierarchical ? 1 : 0;
}

void CVantrelQueryDefinition::SetSelectedRows(const std::vector<int>* rows)
{
    m_vecSelectedRows.clear();
    if (rows)
        m_vecSelectedRows = *rows;
}

void CVantrelQueryDefinition::SetSQLTableArray(const std::vector<CString>* tables)
{
    m_vecOfSQLTables.clear();
    if (tables)
        m_vecOfSQLTables = *tables;
}

void CVantrelQueryDefinition::SetCollectionAndLibrary(const CString& collection, const CString& library)
{
    if (collection.IsEmpty() && library.IsEmpty())
        return;
    if (!library.IsEmpty())
        m_strCollectionLib = m_strLibraryName = library;
    if (collection.IsEmpty())
        return;
    const CString old = m_strCollectionName;
    m_strCollectionName = m_strMemberName = m_strCurMember = collection;
    // Work tables named after the collection follow it.
    for (CTableRef& reference : m_vecTableRefs)
        reference.m_strTable.Replace("_" + old, "_" + collection);
}

void CVantrelQueryDefinition::SetCollectionList(const std::vector<CString>* collections)
{
    m_vecOfCollections.clear();
    if (collections)
        m_vecOfCollections = *collections;
    if (m_vecOfCollections.empty() || !m_ReportRecord.m_strReportOSVRM.IsEmpty())
        return;
    CString first = m_vecOfCollections.front();
    const int open = first.Find('(');
    if (open < 0)
        return;
    first = first.Mid(open + 1);
    first.Replace(")", "");
    if (first.GetLength() == 3 && LeadingNumber(first) >= 710)
        m_ReportRecord.m_strReportOSVRM = first;
}

void CVantrelQueryDefinition::SetParameter(const CString& token, CString value, int force)
{
    if (m_strSQL.IsEmpty())
        return;
    if (m_strSQL.Find(token) < 0 && !force)
        return;
    if (!force)
    {
        const CString remembered = GetParameterValue(token);
        if (!remembered.IsEmpty())
            value = remembered;
    }
    // A refused value is neither put in nor remembered: the token stays, and the run
    // refuses a statement that still holds one.
    if (!SubstituteReportParameter(m_strSQL, token, value))
    {
        if (m_strRefusedParameter.IsEmpty())
            m_strRefusedParameter = token;
        VANTREL_LOG("Report parameter " + token + " has an invalid value", LOG_ERROR,
                    "CVantrelQueryDefinition::SetParameter");
        return;
    }
    m_strReportDesc.Replace(token, value);
    if ((token == "<<DSASP>>" || token == "<<QDDASP>>") && value.IsEmpty())
        return;
    m_mapParameterizedSQLValues[token] = value;
}

void CVantrelQueryDefinition::ForgetParameter(const CString& token)
{
    if (token.IsEmpty())
        m_mapParameterizedSQLValues.clear();
    else
        m_mapParameterizedSQLValues.erase(token);
}

BOOL CVantrelQueryDefinition::PrepareDefinition()
{
    if (std::shared_ptr<ReportDefinitionLink> link = GetReportDefinitionLink())
        return link->PrepareDefinition(*this);
    return TRUE;
}

CString CVantrelQueryDefinition::FormatTitle(const CString& format, CVirtualDataManager* manager)
{
    if (std::shared_ptr<ReportDefinitionLink> link = GetReportDefinitionLink())
        return link->FormatTitle(*this, format, manager);
    return format;
}

void CVantrelQueryDefinition::ApplyFilterAndSort(bool useAlternateFieldList)
{
    if (std::shared_ptr<ReportDefinitionLink> link = GetReportDefinitionLink())
        link->ApplyFilterAndSort(*this, useAlternateFieldList);
    else
        ApplySortCriteria();
}

BOOL CVantrelQueryDefinition::WrapFilterSQL()
{
    if (std::shared_ptr<ReportDefinitionLink> link = GetReportDefinitionLink())
        return link->WrapFilterSQL(*this);
    return TRUE;
}

void CVantrelQueryDefinition::ResetFilterSQL()
{
    if (std::shared_ptr<ReportDefinitionLink> link = GetReportDefinitionLink())
        link->ResetFilterSQL(*this);
}

CString CVantrelQueryDefinition::WrapRelativeRecordNumbers(const CString& sql, bool appendFetch, bool useRRN,
                                                           bool useRowNumber)
{
    if (std::shared_ptr<ReportDefinitionLink> link = GetReportDefinitionLink())
        return link->WrapRelativeRecordNumbers(*this, sql, appendFetch, useRRN, useRowNumber);
    return sql;
}

BOOL CVantrelQueryDefinition::BuildTableSQL()
{
    if (std::shared_ptr<ReportDefinitionLink> link = GetReportDefinitionLink())
        return link->BuildTableSQL(*this);
    return FALSE;
}

void CVantrelQueryDefinition::SetBucket(const CString& bucket)
{
    if (std::shared_ptr<ReportDefinitionLink> link = GetReportDefinitionLink())
        link->SetBucket(*this, bucket);
    else
        SetBucketID(bucket);
}

CString CVantrelQueryDefinition::DumpViewInfo()
{
    if (std::shared_ptr<ReportDefinitionLink> link = GetReportDefinitionLink())
        return link->DumpViewInfo(*this);
    return m_strViewInfo;
}

BOOL CVantrelQueryDefinition::RestoreViewInfo(CString text)
{
    if (std::shared_ptr<ReportDefinitionLink> link = GetReportDefinitionLink())
        return link->RestoreViewInfo(*this, text);
    m_strViewInfo = text;
    return TRUE;
}

BOOL CVantrelQueryDefinition::ParameterizeSQL()
{
    if (std::shared_ptr<ReportDefinitionLink> link = GetReportDefinitionLink())
        return link->ParameterizeSQL(*this);
    return TRUE;
}

BOOL CVantrelQueryDefinition::AnalyseSQL(const CString& sql)
{
    if (std::shared_ptr<ReportDefinitionLink> link = GetReportDefinitionLink())
        return link->AnalyseSQL(*this, sql);
    return TRUE;
}

BOOL CVantrelQueryDefinition::DeriveLibraryFromTables(bool force)
{
    if (std::shared_ptr<ReportDefinitionLink> link = GetReportDefinitionLink())
        return link->DeriveLibraryFromTables(*this, force);
    return TRUE;
}

BOOL CVantrelQueryDefinition::RecoverFilterCriteria()
{
    if (std::shared_ptr<ReportDefinitionLink> link = GetReportDefinitionLink())
        return link->RecoverFilterCriteria(*this);
    return TRUE;
}

BOOL CVantrelQueryDefinition::RecoverSortCriteria()
{
    if (std::shared_ptr<ReportDefinitionLink> link = GetReportDefinitionLink())
        return link->RecoverSortCriteria(*this);
    return TRUE;
}

void CVantrelQueryDefinition::ChangeCollection(const CString& oldLibrary, const CString& oldMember,
                                               const CString& newMember, const CString& newLibrary)
{
    if (std::shared_ptr<ReportDefinitionLink> link = GetReportDefinitionLink())
        link->ChangeCollection(*this, oldLibrary, oldMember, newMember, newLibrary);
}

void CVantrelQueryDefinition::SetNewSQL(const CString& sql)
{
    if (std::shared_ptr<ReportDefinitionLink> link = GetReportDefinitionLink())
        link->SetNewSQL(*this, sql);
    else
        m_strSQL = sql;
}

BOOL CVantrelQueryDefinition::SetASPSelection(const CString& token)
{
    if (std::shared_ptr<ReportDefinitionLink> link = GetReportDefinitionLink())
        return link->SetASPSelection(*this, token);
    return TRUE;
}

BOOL CVantrelQueryDefinition::LoadGraphDefinition(IVantrelWindow* owner, const CReportCatalogEntry* entry)
{
    if (std::shared_ptr<ReportDefinitionLink> link = GetReportDefinitionLink())
        return link->LoadGraphDefinition(*this, owner, entry);
    return FALSE;
}

void CVantrelQueryDefinition::ApplyCatalogEntry(const CReportCatalogEntry& entry, int waits)
{
    m_iWaitsGraphValue = waits;
    if (std::shared_ptr<ReportDefinitionLink> link = GetReportDefinitionLink())
        link->ApplyCatalogEntry(*this, entry);
}

void CVantrelQueryDefinition::AddKeyOrderBy()
{
    if (std::shared_ptr<ReportDefinitionLink> link = GetReportDefinitionLink())
        link->AddKeyOrderBy(*this);
}

int CVantrelQueryDefinition::PrepareContextMenu(HMENU menu, HWND list, int listFlag, CVirtualDataManager* manager,
                                                const std::vector<int>* rows, bool menuFlag)
{
    if (std::shared_ptr<ReportDefinitionLink> link = GetReportDefinitionLink())
        return link->PrepareContextMenu(*this, menu, list, listFlag, manager, rows, menuFlag);
    return 0;
}

void CVantrelQueryDefinition::AddComponentMenus(HMENU menu, CVirtualDataManager* manager)
{
    int position = 0;
    BuildReportMenu(menu, manager, position);
}

void CVantrelQueryDefinition::AddReportMenuAndSeparator(HMENU menu, CVirtualDataManager* manager)
{
    CMenu* target = CMenu::FromHandle(menu);
    if (!target)
        return;
    const int before = target->GetMenuItemCount();
    int position = 0;
    BuildReportMenu(menu, manager, position);
    const int added = target->GetMenuItemCount() - before;
    if (added > 0)
        target->InsertMenu(static_cast<UINT>(added), MF_BYPOSITION | MF_SEPARATOR);
}

void CVantrelQueryDefinition::BuildReportMenu(HMENU menu, CVirtualDataManager* manager, int& position)
{
    if (std::shared_ptr<ReportDefinitionLink> link = GetReportDefinitionLink())
        link->BuildReportMenu(*this, menu, manager, position);
}

BOOL CVantrelQueryDefinition::InstantiateReport(int id, const std::vector<int>& rows, CVirtualDataManager* manager)
{
    std::shared_ptr<ReportDefinitionLink> link = GetReportDefinitionLink();
    return link ? link->InstantiateReport(*this, id, rows, manager) : FALSE;
}

BOOL CVantrelQueryDefinition::DisplayDrillDownReport(int id, const std::vector<int>& rows,
                                                     CVirtualDataManager* manager)
{
    std::shared_ptr<ReportDefinitionLink> link = GetReportDefinitionLink();
    return link ? link->DisplayDrillDownReport(*this, id, rows, manager) : FALSE;
}

void CVantrelQueryDefinition::AddPropertiesMenu(HMENU menu)
{
    if (std::shared_ptr<ReportDefinitionLink> link = GetReportDefinitionLink())
        link->AddPropertiesMenu(*this, menu);
}

void CVantrelQueryDefinition::AddDuplicateMenu(HMENU menu)
{
    if (std::shared_ptr<ReportDefinitionLink> link = GetReportDefinitionLink())
        link->AddDuplicateMenu(*this, menu);
}

BOOL CVantrelQueryDefinition::CheckSQLSyntax(const CString& sql, BYTE** infoOut, BYTE** infoIn)
{
    if (std::shared_ptr<ReportDefinitionLink> link = GetReportDefinitionLink())
        return link->CheckSQLSyntax(*this, sql, infoOut, infoIn, 0, TRUE);
    return FALSE;
}

BOOL CVantrelQueryDefinition::CheckFailedStatement(const CString& sql, int thread)
{
    if (std::shared_ptr<ReportDefinitionLink> link = GetReportDefinitionLink())
        return link->CheckSQLSyntax(*this, sql, nullptr, nullptr, thread, FALSE);
    return FALSE;
}

int CVantrelQueryDefinition::ValidateExpressionFilter(CFilterCriteria filter)
{
    if (filter.m_bTimestamp && filter.m_strValue.GetLength() == 26)
        filter.m_strValue = "'" + filter.m_strValue + "'";
    return 0;
}

void CVantrelQueryDefinition::AddViewInfoField(const CString& key, const CString& value)
{
    if (value.IsEmpty())
        return;
    // ">*;" ends a value; a value that holds it keeps it through this escape, which
    // GetViewInfoField undoes ("%" itself is escaped too, so no other text changes).
    CString escaped = value;
    if (escaped.Find(">*;") >= 0)
    {
        escaped.Replace("%", "%25");
        escaped.Replace(">*;", "%3E*;");
        escaped = "%%" + escaped;
    }
    m_strViewInfo += "<" + key + "=" + escaped + ">*;\r\n";
}

void CVantrelQueryDefinition::AddViewInfoField(const CString& key, int value)
{
    AddViewInfoField(key, IntToString(value));
}

CString CVantrelQueryDefinition::GetViewInfoField(const CString& key) const
{
    const CString opening = "<" + key + "=";
    const int at = m_strViewInfo.Find(opening);
    if (at < 0)
        return CString();
    const int start = at + opening.GetLength();
    const int end = m_strViewInfo.Find(">*;", start);
    if (end < 0)
        return CString();
    CString value = m_strViewInfo.Mid(start, end - start);
    if (value.Left(2) == "%%")
    {
        value = value.Mid(2);
        value.Replace("%3E*;", ">*;");
        value.Replace("%25", "%");
    }
    return value;
}

CString CVantrelQueryDefinition::GetOrderByClause() const
{
    CString upper = m_strSQL;
    upper.MakeUpper();
    // The sub-query comment blocks after the statement are other statements, not its sort.
    if (const int blocks = upper.Find("--00--HEADER"); blocks >= 0)
    {
        upper = upper.Left(blocks);
        upper.TrimRight();
    }
    const int order = ReverseFindString(upper, "ORDER BY");
    if (order < 0 || order < ReverseFindString(upper, "GUI_FILTER ") || order < ReverseFindString(upper, "--ENDWITH"))
        return CString();
    const int fetch = ReverseFindString(upper, "FETCH FIRST");
    return fetch > order ? upper.Mid(order, fetch - order) : upper.Mid(order);
}

CString CVantrelQueryDefinition::SplitAtKeyword(const CString& text, int start, const std::vector<CString>& keywords,
                                                CString* keyword, CString* rest, int* position)
{
    CString upper = text;
    upper.MakeUpper();
    // A keyword inside a quoted literal ('x OR y', 'it''s') is part of the value.
    std::vector<bool> quoted(static_cast<size_t>(upper.GetLength()), false);
    bool inLiteral = false;
    for (int i = 0; i < upper.GetLength(); ++i)
    {
        if (upper[i].unicode() == '\'')
            inLiteral = !inLiteral;
        quoted[static_cast<size_t>(i)] = inLiteral;
    }
    int best = -1;
    CString found;
    for (const CString& candidate : keywords)
    {
        int at = upper.Find(candidate, start);
        while (at >= 0 && quoted[static_cast<size_t>(at)])
            at = upper.Find(candidate, at + 1);
        if (at >= 0 && (best < 0 || at < best))
        {
            best = at;
            found = candidate;
        }
    }
    if (keyword)
        *keyword = found;
    if (position)
        *position = best;
    if (best < 0)
    {
        if (rest)
            rest->Empty();
        return CString();
    }
    if (rest)
        *rest = text.Mid(best + found.GetLength());
    CString result = text.Mid(start, best - start);
    result.Trim();
    return result;
}

BOOL CVantrelQueryDefinition::HasBalancedParentheses(const CString& text)
{
    int open = 0;
    int close = 0;
    for (int i = 0; i < text.GetLength(); ++i)
    {
        if (text[i].unicode() == '(')
            ++open;
        else if (text[i].unicode() == ')')
            ++close;
    }
    return open == close;
}

void CVantrelQueryDefinition::ResetSQL()
{
    m_iNumberOfRows = 0;
    m_iSQLErrorPosition = -1;
    m_strSQLErrorText.Empty();
    m_strSQL.Empty();
    m_strParameterizedSQL.Empty();
    m_strOriginalSQL.Empty();
    ClearTableRefs();
    ClearFieldDefs();
}

void CVantrelQueryDefinition::SetFieldDescription(const CString& name, const CString& description)
{
    int index = -1;
    CFieldDefCriteria field = FindFieldDef(name, &index);
    if (index < 0)
        return;
    field.m_strFieldName = name;
    field.m_strDescription = description;
    ReplaceFieldDef(name, field);
}

BOOL CVantrelQueryDefinition::LookupFieldDefinition(const CString& name, const CString& table,
                                                    CFieldDefCriteria* result) const
{
    CString upper = name;
    upper.MakeUpper();
    CFieldDefCriteria local;
    CFieldDefCriteria& out = result ? *result : local;
    auto byName = [this, &out](const CString& key)
    {
        auto found = m_mapFieldDefs.find(key);
        if (found == m_mapFieldDefs.end())
            return false;
        out = found->second;
        return true;
    };
    const bool found = byName(upper);
    if (m_bGraphMode)
    {
        // The component's own caption for the column, whether or not it was found.
        const CString description =
            LookupCachedColumnDescription("LOCAL_VANTREL_" + GetComponentCode(m_iComponentType), upper, CString());
        if (!description.IsEmpty())
        {
            out.m_strFieldName = upper;
            out.m_strDescription = description;
        }
    }
    if (found)
        return TRUE;
    for (const CFieldDefCriteria& field : m_vecFieldDefs)
    {
        if (field.m_strFieldName == upper)
        {
            out = field;
            return TRUE;
        }
    }
    CString plain = upper;
    const int dot = plain.Find('.');
    if (dot >= 0)
    {
        plain = plain.Mid(dot + 1);
        if (byName(plain))
            return TRUE;
    }
    for (const CTableRef& reference : m_vecTableRefs)
    {
        if (!table.IsEmpty() && table != reference.m_strTable)
            continue;
        CString key = reference.m_strCorrelation.IsEmpty() ? plain : reference.m_strCorrelation + "." + plain;
        key.MakeUpper();
        if (byName(key))
            return TRUE;
    }
    return FALSE;
}

void CVantrelQueryDefinition::ReplaceNoCase(CString& target, const CString& find, const CString& replacement)
{
    if (find.IsEmpty())
        return;
    const QString upper = target.Q().toUpper();
    const QString needle = find.Q().toUpper();
    std::vector<int> hits;
    for (int at = static_cast<int>(upper.indexOf(needle)); at >= 0;
         at = static_cast<int>(upper.indexOf(needle, at + 1)))
        hits.push_back(at);
    for (auto it = hits.rbegin(); it != hits.rend(); ++it)
        target = target.Left(*it) + replacement + target.Mid(*it + find.GetLength());
}

void CVantrelQueryDefinition::BuildSortCriteria()
{
    if (m_strOrderByClause.IsEmpty() || !m_vecSorts.empty())
        return;
    CString keys = m_strOrderByClause;
    keys.Trim();
    if (keys.Left(9).CompareNoCase("ORDER BY ") == 0)
        keys = keys.Mid(9);
    int position = 0;
    for (CString part = keys.Tokenize(",", position); position >= 0; part = keys.Tokenize(",", position))
    {
        part.Trim();
        if (part.IsEmpty())
            continue;
        CSortCriteria sort;
        sort.m_strFieldName = part;
        sort.SetAscending(TRUE);
        const int blank = part.Find(' ');
        if (blank > 0)
        {
            sort.m_strFieldName = part.Left(blank);
            CString direction = part.Mid(blank + 1);
            direction.Trim();
            sort.SetAscending(direction.CompareNoCase("DESC") != 0);
        }
        sort.m_strDescription = sort.m_strFieldName;
        AddSort(sort);
    }
}

BOOL CVantrelQueryDefinition::PrepareAliases(CODBCDataManager* manager, const CString& componentCode)
{
    if (std::shared_ptr<ReportDefinitionLink> link = GetReportDefinitionLink())
        return link->PrepareAliases(*this, manager, componentCode);
    return TRUE;
}

BOOL CVantrelQueryDefinition::WrapPagingSQL(int)
{
    ApplyFilterAndSort(false);
    return TRUE;
}

CString CVantrelQueryDefinition::LookupColumnDescription(const CString& name)
{
    CString description = GetColumnDesc(name);
    if (description.IsEmpty())
    {
        int index = -1;
        description = FindFieldDef(name, &index).m_strDescription;
    }
    return description.IsEmpty() ? name : description;
}

void CVantrelQueryDefinition::ApplySortCriteria()
{
    if (m_vecSorts.empty())
        return;
    m_strOrderByClause = "ORDER BY " + BuildOrderByText();
    m_strSQL = ReplaceOrderBy(m_strSQL, m_strOrderByClause);
}

CString CVantrelQueryDefinition::ReplaceOrderBy(const CString& sql, const CString& orderBy)
{
    const CStatementClauses clauses = ScanStatementClauses(sql);
    const int end = clauses.iTail >= 0 ? clauses.iTail : sql.GetLength();
    CString head = sql.Left(clauses.iOrderBy >= 0 ? clauses.iOrderBy : end);
    head.TrimRight();
    CString tail = sql.Mid(end);
    tail.TrimLeft();
    return head + " " + orderBy + (tail.IsEmpty() ? CString() : " " + tail);
}

BOOL CVantrelQueryDefinition::ResolveLibraries(int, IVantrelWindow*)
{
    return TRUE;
}

BOOL CVantrelQueryDefinition::ResolveLibrary(BOOL)
{
    if (m_vecOfCollections.empty() || m_strSystemName.Find("LOCAL_VANTREL") >= 0)
        return TRUE;
    const CString& first = m_vecOfCollections.front();
    int separator = first.Find(m_strNamingSeparator);
    if (separator < 0)
        separator = first.Find('/');
    if (separator <= 0)
        return TRUE;
    CString library = first.Left(separator);
    CString member = first.Mid(separator + 1);
    library.Trim();
    member.Trim();
    CString current = m_strLibraryName;
    current.Trim();
    if (current.IsEmpty() || current.CompareNoCase("QTEMP") == 0)
        m_strLibraryName = library;
    if (CString(m_strMemberName).Trim().IsEmpty())
        m_strMemberName = member;
    return TRUE;
}

BOOL CVantrelQueryDefinition::CheckSQLLibrary(BOOL force, int)
{
    if (m_bLocalData || m_strSystemName.IsEmpty() || m_strSystemName.Find("LOCAL_") >= 0 ||
        m_strSystemName.Left(5) == "NOTES")
        return TRUE;
    CString library;
    CString member;
    if (AliasedCollection(m_strSQL, library, member))
    {
        CString current = GetLibraryName();
        current.Trim();
        const bool unset = current.IsEmpty() || current.CompareNoCase("QTEMP") == 0;
        if (force && (current.CompareNoCase(library) != 0 || CString(GetMemberName()).Trim().CompareNoCase(member) != 0))
        {
            SetCollectionAndLibrary(member, library);
            m_vecOfCollections.assign(1, library + m_strNamingSeparator + member);
            SetParameter("<<LIBNAME>>", library, 1);
            SetParameter("<<MBRNAME>>", member, 1);
        }
        else if (unset)
            SetCollectionAndLibrary(CString(), library);
    }
    ResolveLibrary(force);
    CString resolved = GetLibraryName();
    resolved.Trim();
    const CString& statement = m_strParameterizedSQL.IsEmpty() ? m_strSQL : m_strParameterizedSQL;
    return !(resolved.IsEmpty() || resolved.CompareNoCase("QTEMP") == 0) ||
           (statement.Find("<<LIBNAME>>") < 0 && statement.Find("<<MBRNAME>>") < 0);
}

BOOL CVantrelQueryDefinition::PrepareFieldCriteria()
{
    const BOOL filters = RecoverFilterCriteria();
    const BOOL sorts = RecoverSortCriteria();
    return filters && sorts;
}

void CVantrelQueryDefinition::OnSQLError(const CString&) {}
