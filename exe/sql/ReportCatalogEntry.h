#pragma once
// The report catalogue's records: an entry (one report or graph of a catalogue table),
// an alternate field list of a report, the lookup that selects entries, and the list a
// lookup gives. The catalogue itself lives in the report definitions' subsystem.
#include "CString.h"
#include "Win32Types.h"

#include <map>
#include <memory>
#include <vector>

// One alternate field list of a report (catalogue table QAZKMALTSQL).
struct CAltSQLRecord
{
    CString m_strAltSQLID;
    CString m_strAltName;
    CString m_strFields;
    CString m_strExtra;
};

struct CReportCatalogEntry
{
    CReportCatalogEntry() = default;
    // A copy starts without the category names and versions and the per-release SQL.
    CReportCatalogEntry(const CReportCatalogEntry& source);
    // As the copy, and the target also keeps its description and run number.
    CReportCatalogEntry& operator=(const CReportCatalogEntry& source);

    CString m_strDataSource;
    CString m_strUserLibrary;
    CString m_strParentCategoryName;
    CString m_strCategoryName;
    CString m_strReportCategory;
    CString m_strReportSubType;
    CString m_strVersionCondition;
    CString m_strReportVersion; // 9999 marks hidden rows
    CString m_strCategoryVersion;
    CString m_strGraphRef;
    CString m_strBucketID = "01";
    CString m_strReportID;
    CString m_strGraphID;
    CString m_strGroupID;
    CString m_strAltGraphID;
    CString m_strAltID;
    // Comma-separated alternate ids, the chosen alternate and the alternates themselves.
    CString m_strAltFields;
    CString m_strAltFieldChoice;
    std::vector<CAltSQLRecord> m_vecAltSQL;
    CString m_strTitle;
    CString m_strStoredTitle;
    CString m_strMenuText;
    CString m_strDescription;
    CString m_strSQL;
    CString m_strObjectName;
    CString m_strObjectRemarks;
    CString m_strObjectText;
    CString m_strFile;
    CString m_strMember;
    CString m_strFileLibrary;
    CString m_strJobGroupType;
    CString m_strReserved1;
    CString m_strModifiedOn;
    CString m_strModifiedBy; // user-defined catalogue rows
    // Releases as three-digit texts.
    CString m_strReportOSVRM;
    CString m_strReportCreatedOnVRM;
    CString m_strComponent;
    CString m_strReportRankings;
    CString m_strMultiplesOnly;
    CString m_strReportExtra;
    CString m_strObjectFlag;
    CString m_strCollectionColumn;
    CString m_strMinVRM;
    CString m_strMaxVRM; // 0: no upper bound
    // SQL by release window, "MINVRM_MAXVRM_SQRYVER".
    std::map<CString, CString> m_mapSQLByRelease;
    // The tokens the graph fixes and their values, index by index.
    std::vector<CString> m_vecParmNames;
    std::vector<CString> m_vecParmValues;
    std::vector<CString> m_vecObjectList;
    BYTE m_bHierarchical = 0;
    CString m_strRunNumber;
    int m_iEntryTag = -1;

private:
    void CopyShared(const CReportCatalogEntry& source);
};

// The lookup a catalogue answers; passed by value.
struct CReportCatalogFilter
{
    CString m_strDataSource; // empty: the component's own local database
    CString m_strUserLibrary;
    int m_iDatabaseType = 0;
    CString m_strComponentCode;
    CString m_strReserved2;
    CString m_strCategory;
    CString m_strSubType; // a pattern when it holds "%"
    CString m_strRelease;
    CString m_strRankings;
    CString m_strGraphID;
    CString m_strReportID;
    CString m_strVersionCondition; // a condition on SQRYVER with its leading AND
    CString m_strCreator;
    CString m_strFileName;
    CString m_strFileFilter;
    CString m_strNumericCategory;
    CString m_strGraphNumber;
    BYTE m_bExtraFlag = 0;
    CString m_strBrowse;
    CString m_strBrowseText;
    CString m_strHiddenOnly;
    CString m_strExtraText;
    BYTE m_bMultiCollection = 0;
};

// A lookup's entries. Lists are shared: a list taken before a later lookup stays whole
// while its holder keeps it, also when the catalogue has dropped it.
using CReportCatalogList = std::vector<std::unique_ptr<CReportCatalogEntry>>;
using CReportCatalogListPtr = std::shared_ptr<const CReportCatalogList>;

// One row of the category table QAZKMCATS as the report lists read it.
struct CReportListRow
{
    CString m_strID;
    CString m_strSubType;
    CString m_strName;
    CString m_strDescription;
    CString m_strShowBoth;
};
