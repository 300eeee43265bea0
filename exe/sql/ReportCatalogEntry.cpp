#include "ReportCatalogEntry.h"

CReportCatalogEntry::CReportCatalogEntry(const CReportCatalogEntry& source)
{
    CopyShared(source);
    m_strDescription = source.m_strDescription;
    m_strRunNumber = source.m_strRunNumber;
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
