#include "ReportCatalogEntry.h"

// Member by member, in their order: the shared fields, the description and the run number.
CReportCatalogEntry::CReportCatalogEntry(const CReportCatalogEntry& source)
    : m_strDataSource(source.m_strDataSource),
      m_strUserLibrary(source.m_strUserLibrary),
      m_strReportCategory(source.m_strReportCategory),
      m_strReportSubType(source.m_strReportSubType),
      m_strVersionCondition(source.m_strVersionCondition),
      m_strGraphRef(source.m_strGraphRef),
      m_strBucketID(source.m_strBucketID),
      m_strReportID(source.m_strReportID),
      m_strGraphID(source.m_strGraphID),
      m_strGroupID(source.m_strGroupID),
      m_strAltGraphID(source.m_strAltGraphID),
      m_strAltID(source.m_strAltID),
      m_strAltFields(source.m_strAltFields),
      m_strAltFieldChoice(source.m_strAltFieldChoice),
      m_vecAltSQL(source.m_vecAltSQL),
      m_strTitle(source.m_strTitle),
      m_strStoredTitle(source.m_strStoredTitle),
      m_strMenuText(source.m_strMenuText),
      m_strDescription(source.m_strDescription),
      m_strSQL(source.m_strSQL),
      m_strObjectName(source.m_strObjectName),
      m_strObjectRemarks(source.m_strObjectRemarks),
      m_strObjectText(source.m_strObjectText),
      m_strFile(source.m_strFile),
      m_strMember(source.m_strMember),
      m_strFileLibrary(source.m_strFileLibrary),
      m_strJobGroupType(source.m_strJobGroupType),
      m_strReserved1(source.m_strReserved1),
      m_strModifiedOn(source.m_strModifiedOn),
      m_strModifiedBy(source.m_strModifiedBy),
      m_strReportOSVRM(source.m_strReportOSVRM),
      m_strReportCreatedOnVRM(source.m_strReportCreatedOnVRM),
      m_strComponent(source.m_strComponent),
      m_strReportRankings(source.m_strReportRankings),
      m_strMultiplesOnly(source.m_strMultiplesOnly),
      m_strReportExtra(source.m_strReportExtra),
      m_strObjectFlag(source.m_strObjectFlag),
      m_strCollectionColumn(source.m_strCollectionColumn),
      m_strMinVRM(source.m_strMinVRM),
      m_strMaxVRM(source.m_strMaxVRM),
      m_vecParmNames(source.m_vecParmNames),
      m_vecParmValues(source.m_vecParmValues),
      m_vecObjectList(source.m_vecObjectList),
      m_bHierarchical(source.m_bHierarchical),
      m_strRunNumber(source.m_strRunNumber),
      m_iEntryTag(source.m_iEntryTag)
{
}

CReportCatalogEntry& CReportCatalogEntry::operator=(const CReportCatalogEntry& source)
{
    if (this != &source)
        CopyShared(source);
    return *this;
}

void CReportCatalogEntry::CopyShared(const CReportCatalogEntry& s)
{
    m_strDataSource = s.m_strDataSource;
    m_strUserLibrary = s.m_strUserLibrary;
    m_strReportCategory = s.m_strReportCategory;
    m_strReportSubType = s.m_strReportSubType;
    m_strVersionCondition = s.m_strVersionCondition;
    m_strGraphRef = s.m_strGraphRef;
    m_strBucketID = s.m_strBucketID;
    m_strReportID = s.m_strReportID;
    m_strGraphID = s.m_strGraphID;
    m_strGroupID = s.m_strGroupID;
    m_strAltGraphID = s.m_strAltGraphID;
    m_strAltID = s.m_strAltID;
    m_strAltFields = s.m_strAltFields;
    m_strAltFieldChoice = s.m_strAltFieldChoice;
    m_vecAltSQL = s.m_vecAltSQL;
    m_strTitle = s.m_strTitle;
    m_strStoredTitle = s.m_strStoredTitle;
    m_strMenuText = s.m_strMenuText;
    m_strSQL = s.m_strSQL;
    m_strObjectName = s.m_strObjectName;
    m_strObjectRemarks = s.m_strObjectRemarks;
    m_strObjectText = s.m_strObjectText;
    m_strFile = s.m_strFile;
    m_strMember = s.m_strMember;
    m_strFileLibrary = s.m_strFileLibrary;
    m_strJobGroupType = s.m_strJobGroupType;
    m_strReserved1 = s.m_strReserved1;
    m_strModifiedOn = s.m_strModifiedOn;
    m_strModifiedBy = s.m_strModifiedBy;
    m_strReportOSVRM = s.m_strReportOSVRM;
    m_strReportCreatedOnVRM = s.m_strReportCreatedOnVRM;
    m_strComponent = s.m_strComponent;
    m_strReportRankings = s.m_strReportRankings;
    m_strMultiplesOnly = s.m_strMultiplesOnly;
    m_strReportExtra = s.m_strReportExtra;
    m_strObjectFlag = s.m_strObjectFlag;
    m_strCollectionColumn = s.m_strCollectionColumn;
    m_strMinVRM = s.m_strMinVRM;
    m_strMaxVRM = s.m_strMaxVRM;
    m_vecParmNames = s.m_vecParmNames;
    m_vecParmValues = s.m_vecParmValues;
    m_vecObjectList = s.m_vecObjectList;
    m_bHierarchical = s.m_bHierarchical;
    m_iEntryTag = s.m_iEntryTag;
}
