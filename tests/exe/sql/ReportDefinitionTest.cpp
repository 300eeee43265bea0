// The report definition: its copy, its accessors and the data definition base.
#include "VantrelQueryDefinition.h"

#include "CListCtrl.h"
#include "CWnd.h"
#include "ControlMessages.h"
#include "VirtualDataManager.h"

#include "AppLog.h"
#include "NumberReleaseText.h"
#include "ReportCatalogLink.h"
#include "SqlTestSupport.h"
#include "VantrelPreferences.h"

#include <gtest/gtest.h>

namespace
{
using Def = CVantrelQueryDefinition;

// Every member of the definition set from one prefix and one number, so that source and
// target differ in each.
void Fill(Def& d, const CString& p, int n, bool asSource)
{
    d.m_vecDrillDownFields = {p + "FIELD"};
    CDrillDownMenuEntry entry;
    entry.m_iFirstID = 40000 + n;
    entry.m_strCategory = p + "CAT";
    entry.m_strGroupValue = p + "VALUE";
    entry.m_vecRequiredColumns = {"IN_" + p + "JOB"};
    d.m_vecDrillDownMenu = {entry};
    d.m_iDrillDownIndex = n;
    d.m_DefaultDrillDown.m_strTitle = p + "DEFAULT";
    d.m_ReportRecord.m_strReportID = p + "ID";
    d.m_bMenuItemsAdded = asSource;
    d.m_vecSelectedRows = {n};
    d.AddSeriesToken("<<" + p + "SERIES>>");
    d.m_iPartitionCount = n + 1;
    d.m_strMonitor = p + "MON";
    d.m_strNamingSeparator = asSource ? "." : "/";
    d.m_iCompareType = n + 2;
    d.m_iCompareIndex = n + 3;
    d.m_iMergedWindowValue = n + 4;
    d.m_vecASPSelection = {p + "ASP"};
    d.m_strViewInfo = p + "VIEW";
    d.m_strCollectionUser = p + "USER";
    d.m_strReportDesc = p + " report";
    d.m_strSQLObjectName = p + "TABLE";
    d.m_strSQLTableComment = p + "COMMENT";
    d.m_strSQLTableCollections = p + "COLS";
    d.m_strLibraryName = p + "LIB";
    d.m_strLibraryDesc = p + "LIBDESC";
    d.m_strFileName = p + "FILE";
    d.m_strMemberName = p + "MBR";
    d.m_strCurMember = p + "CUR";
    d.m_strCollectionName = p + "COL";
    d.m_strCollectionLib = p + "COLLIB";
    d.m_strFieldList = p + "A, B";
    d.m_strSQL =
        asSource ? "SELECT * FROM <<SQLTABLENAME>> WHERE T = <<JOBGRPTYPE>> AND B = <<BUCKETNUM>>" : "SELECT 1";
    d.m_strParameterizedSQL = p + "PSQL";
    d.m_strOriginalSQL = p + "OSQL";
    d.m_strCreateViewSQL = p + "VIEWSQL";
    d.m_mapParameterizedSQLValues = {{"<<" + p + ">>", p}, {"<<EMPTY>>", asSource ? "" : "KEPT"}};
    d.m_vecSubQueries = {CSubQueryBlock{1, "--01--", p + "SUB", "SELECT 1", ""}};
    d.m_strWorkSQL = p + "WORK";
    d.m_strParameterizedTitle = p + "TITLE";
    d.m_strParameterizedTitle2 = p + "TITLE2";
    d.m_bNoCollectionTokens = asSource;
    d.m_bGraphMode = asSource;
    d.m_bCreatingWindow = asSource;
    d.m_strDefaultFieldList = p + "DEF";
    d.m_strHiddenFieldList = p + "HID";
    d.m_strCollectionStart = p + "START";
    d.m_strCollectionEnd = p + "END";
    d.m_strCollectionSystem = p + "CSYS";
    d.m_bInteractiveSQL = asSource;
    d.m_bIsLogicalFile = asSource;
    d.m_bFirstReport = 1;
    d.m_iMenuID = n + 5;
    d.m_iReportType = n + 6;
    d.m_iGroupingKind = asSource ? 1 : 0;
    d.m_vecOfCollections = {p + "LIB/" + p + "COL(750)"};
    d.m_vecMergedTables = {p + "MERGED"};
    d.m_bIsEditMode = true;
    d.m_iOpeningFrameValue = n + 7;
    d.m_mapTableAliases = {{p + "ALIAS", n}};
    d.m_arrEnums = {p + "ENUM"};
    d.m_strBucketID = asSource ? "07" : "01";
    d.m_strCurInterval = p + "CI";
    d.m_strSelectedInterval = p + "SI";
    d.m_strStartingInterval = p + "STI";
    d.m_strFixedRangeStart = p + "FRS";
    d.m_strFixedRangeEnd = p + "FRE";
    d.m_strDuration = p + "DUR";
    d.m_strCurTimeStart = p + "CTS";
    d.m_strCurTimeEnd = p + "CTE";
    d.m_iPagePosition = n + 8;
    d.m_strPageText = p + "PAGE";
    d.m_iTimeRangeID = n + 9;
    d.m_iMinTimeRangeID = n + 10;
    d.m_iJobGroupType = n + 11;
    d.m_iDiskGroupType = n + 12;
    d.m_iParentDiskGroupType = n + 13;
    d.m_iParentJobGroupType = n + 14;
    d.m_strGroupValue = asSource ? CString() : p + "GV";
    d.m_strGroupName = p + "GN";
    d.m_strParentGroupName = asSource ? CString() : p + "PGN";
    d.m_strParentGroupValue = p + "PGV";
    d.m_strObjValue = p + "OBJ";
    d.m_strCategoryVersionSQL = p + "VER";
    d.m_strDefinitionSource = p + "SRC";
    d.m_bSkipTableAliases = !asSource;
    d.m_bSkipColumnLookup = !asSource;
    d.m_bIsSQLTable = asSource;
    d.m_bParseSQL = !asSource;
    d.m_strStartTimeFilter = p + "STF";
    d.m_strEndTimeFilter = p + "ETF";
    d.m_iJobSumFilterMode = n + 15;
    d.m_bLeafRowSelected = asSource;
    d.m_strCollectionText = p + "CTEXT";
    d.m_bSummarized = asSource;
    d.m_iNumberOfRows = n + 16;
    d.m_iWaitsGraphValue = n + 17;
    d.m_bDoubleClickDefault = asSource;
    d.m_bKeepParentJobGroup = asSource;
    // The base.
    d.m_strFromClause = p + "FROM";
    d.m_strFromClauseCopy = p + "FROMCOPY";
    d.m_iDataSourceKind = asSource ? 5 : 0;
    d.m_bIsUserDefined = asSource;
    d.SetRunning(asSource);
    d.m_iComponentType = n + 18;
    d.m_strDescription = p + "DESC";
    d.m_strSystemName = p + "SYS";
    d.m_strOrderByClause = p + "ORDER";
    d.m_vecFieldDefs = {CFieldDefCriteria(p + "F", p + "caption")};
    d.m_mapFieldDefs = {{p + "f", CFieldDefCriteria(p + "F", p + "caption")}};
    CFilterCriteria filter;
    filter.m_strFieldName = p + "FILTER";
    d.m_vecFilters = {filter};
    CSortCriteria sort;
    sort.m_strFieldName = p + "SORT";
    d.m_vecSorts = {sort};
    CTableRef table;
    table.m_strTable = p + "T_" + p + "COL";
    d.m_vecTableRefs = {table};
}

TEST(ReportDefinitionTest, CopyDefinitionTakesOverWhatTheMemberTableSays)
{
    Def source;
    Def target;
    Fill(source, "S", 100, true);
    Fill(target, "T", 200, false);
    target.CopyDefinition(&source);
    const Def& s = source;
    const Def& t = target;

    // Rebuilt from the source, taken over, or set through the setters.
    EXPECT_EQ(t.m_vecDrillDownFields, s.m_vecDrillDownFields);
    EXPECT_EQ(t.m_vecDrillDownMenu, s.m_vecDrillDownMenu);
    EXPECT_EQ(t.m_iDrillDownIndex, 100);
    EXPECT_EQ(t.m_ReportRecord.m_strReportID, "SID");
    EXPECT_EQ(t.m_iPartitionCount, 101);
    EXPECT_EQ(t.m_strMonitor, "SMON");
    EXPECT_EQ(t.m_strNamingSeparator, ".");
    EXPECT_EQ(t.m_iCompareType, 102);
    EXPECT_EQ(t.m_iCompareIndex, 103);
    EXPECT_EQ(t.m_iMergedWindowValue, 104);
    EXPECT_EQ(t.m_vecASPSelection, s.m_vecASPSelection);
    EXPECT_EQ(t.m_vecSeriesTokens, std::vector<CString>{"<<SSERIES>>"});
    EXPECT_EQ(t.m_strCollectionUser, "SUSER");
    EXPECT_EQ(t.m_strReportDesc, "S report");
    EXPECT_EQ(t.m_strSQLObjectName, "STABLE");
    EXPECT_EQ(t.m_strSQLTableComment, "SCOMMENT");
    EXPECT_EQ(t.m_strSQLTableCollections, "SCOLS");
    EXPECT_EQ(t.m_strLibraryName, "SLIB");
    EXPECT_EQ(t.m_strLibraryDesc, "SLIBDESC");
    EXPECT_EQ(t.m_strFileName, "SFILE");
    // The member, collection and current member follow the source's member name.
    EXPECT_EQ(t.m_strMemberName, "SMBR");
    EXPECT_EQ(t.m_strCurMember, "SMBR");
    EXPECT_EQ(t.m_strCollectionName, "SMBR");
    // Set last from the source's library.
    EXPECT_EQ(t.m_strCollectionLib, "SLIB");
    EXPECT_EQ(t.m_strFieldList, "SA, B");
    EXPECT_EQ(t.m_strSQL, "SELECT * FROM STABLE WHERE T = 111 AND B = 07");
    EXPECT_EQ(t.m_strParameterizedSQL, "SPSQL");
    EXPECT_EQ(t.m_strOriginalSQL, "SOSQL");
    EXPECT_EQ(t.m_strParameterizedTitle, "STITLE");
    EXPECT_EQ(t.m_strParameterizedTitle2, "STITLE2");
    EXPECT_TRUE(t.m_bGraphMode);
    EXPECT_EQ(t.m_strDefaultFieldList, "SDEF");
    EXPECT_EQ(t.m_strHiddenFieldList, "SHID");
    EXPECT_EQ(t.m_strCollectionStart, "SSTART");
    EXPECT_EQ(t.m_strCollectionEnd, "SEND");
    EXPECT_EQ(t.m_strCollectionSystem, "SCSYS");
    EXPECT_TRUE(t.m_bInteractiveSQL);
    EXPECT_TRUE(t.m_bIsLogicalFile);
    EXPECT_EQ(t.m_bFirstReport, 0);
    EXPECT_EQ(t.m_iMenuID, 105);
    EXPECT_EQ(t.m_iReportType, 106);
    EXPECT_EQ(t.m_iGroupingKind, 1);
    EXPECT_EQ(t.m_vecOfCollections, s.m_vecOfCollections);
    EXPECT_EQ(t.m_vecMergedTables, s.m_vecMergedTables);
    EXPECT_FALSE(t.m_bIsEditMode);
    EXPECT_EQ(t.m_iOpeningFrameValue, 107);
    EXPECT_EQ(t.m_strBucketID, "07");
    EXPECT_EQ(t.m_strCurInterval, "SCI");
    EXPECT_EQ(t.m_strSelectedInterval, "SSI");
    EXPECT_EQ(t.m_strStartingInterval, "SSTI");
    EXPECT_EQ(t.m_strFixedRangeStart, "SFRS");
    EXPECT_EQ(t.m_strFixedRangeEnd, "SFRE");
    EXPECT_EQ(t.m_strDuration, "SDUR");
    EXPECT_EQ(t.m_strCurTimeStart, "SCTS");
    EXPECT_EQ(t.m_strCurTimeEnd, "SCTE");
    EXPECT_EQ(t.m_iTimeRangeID, 109);
    EXPECT_EQ(t.m_iJobGroupType, 111);
    EXPECT_EQ(t.m_iDiskGroupType, 112);
    EXPECT_EQ(t.m_iParentDiskGroupType, 112) << "the source's disk group, not its parent's";
    EXPECT_EQ(t.m_iParentJobGroupType, 114);
    EXPECT_EQ(t.m_strGroupValue, "TGV") << "an empty source value leaves the target's";
    EXPECT_EQ(t.m_strGroupName, "SGN");
    EXPECT_EQ(t.m_strParentGroupName, "") << "empty parent texts are copied too";
    EXPECT_EQ(t.m_strParentGroupValue, "SPGV");
    EXPECT_EQ(t.m_strObjValue, "SOBJ");
    EXPECT_EQ(t.m_strCategoryVersionSQL, "SVER");
    EXPECT_EQ(t.m_strDefinitionSource, "SSRC");
    EXPECT_FALSE(t.m_bSkipTableAliases);
    EXPECT_FALSE(t.m_bSkipColumnLookup);
    EXPECT_TRUE(t.m_bIsSQLTable);
    EXPECT_FALSE(t.m_bParseSQL);
    EXPECT_EQ(t.m_strStartTimeFilter, "SSTF");
    EXPECT_EQ(t.m_strEndTimeFilter, "SETF");
    EXPECT_EQ(t.m_iJobSumFilterMode, 1) << "read again from the preference";
    EXPECT_TRUE(t.m_bLeafRowSelected);
    EXPECT_EQ(t.m_strCollectionText, "SCTEXT");
    EXPECT_TRUE(t.m_bSummarized);
    EXPECT_EQ(t.m_iNumberOfRows, 116);
    EXPECT_EQ(t.m_iWaitsGraphValue, 117);
    EXPECT_TRUE(t.m_bDoubleClickDefault);
    EXPECT_EQ(t.m_strFromClause, "SFROM");
    EXPECT_EQ(t.m_strFromClauseCopy, "SFROMCOPY");
    EXPECT_EQ(t.m_iDataSourceKind, 5);
    EXPECT_TRUE(t.m_bIsUserDefined);
    EXPECT_TRUE(t.IsRunning());
    EXPECT_EQ(t.m_iComponentType, 118);
    EXPECT_EQ(t.m_strDescription, "SDESC");
    EXPECT_EQ(t.m_strSystemName, "SSYS");
    EXPECT_EQ(t.m_strOrderByClause, "") << "emptied with the sorts";
    ASSERT_EQ(t.GetFieldDefCount(), 1);
    EXPECT_EQ(t.GetFieldName(0), "SF");
    ASSERT_EQ(t.m_mapFieldDefs.size(), 1u);
    EXPECT_EQ(t.m_mapFieldDefs.begin()->first, "SF") << "re-keyed by the upper-case name";
    ASSERT_EQ(t.GetFilterCount(), 1);
    EXPECT_EQ(t.GetFilter(0).m_strFieldName, "SFILTER");
    ASSERT_EQ(t.GetSortCount(), 1);
    EXPECT_EQ(t.GetSort(0).m_strFieldName, "SSORT");
    ASSERT_EQ(t.GetTableRefCount(), 1);
    EXPECT_EQ(t.GetTableRef(0).m_strTable, "ST_SCOL");
    // Non-empty parameters are replayed with force; the empty one without it, which
    // leaves the target's remembered value.
    EXPECT_EQ(t.GetParameterValue("<<S>>"), "S");
    EXPECT_EQ(t.GetParameterValue("<<T>>"), "T");
    EXPECT_EQ(t.GetParameterValue("<<EMPTY>>"), "KEPT");
    EXPECT_EQ(t.GetParameterValue("<<SQLTABLENAME>>"), "STABLE");
    EXPECT_EQ(t.GetParameterValue("<<JOBGRPTYPE>>"), "111");

    // Not copied: the target keeps its own.
    EXPECT_EQ(t.m_DefaultDrillDown.m_strTitle, "TDEFAULT");
    EXPECT_FALSE(t.m_bMenuItemsAdded);
    EXPECT_EQ(t.m_vecSelectedRows, std::vector<int>{200});
    EXPECT_EQ(t.m_strViewInfo, "TVIEW");
    EXPECT_EQ(t.m_strCreateViewSQL, "TVIEWSQL");
    ASSERT_EQ(t.m_vecSubQueries.size(), 1u);
    EXPECT_EQ(t.m_vecSubQueries[0].m_strCaption, "TSUB");
    EXPECT_EQ(t.m_strWorkSQL, "TWORK");
    EXPECT_FALSE(t.m_bNoCollectionTokens);
    EXPECT_FALSE(t.m_bCreatingWindow);
    EXPECT_EQ(t.m_pGraphDefinition, nullptr);
    EXPECT_EQ(t.m_mapTableAliases.count("TALIAS"), 1u);
    EXPECT_EQ(t.m_arrEnums, std::vector<CString>{"TENUM"});
    EXPECT_EQ(t.m_iPagePosition, 208);
    EXPECT_EQ(t.m_strPageText, "TPAGE");
    EXPECT_EQ(t.m_iMinTimeRangeID, 210);
    EXPECT_FALSE(t.m_bKeepParentJobGroup);
}

TEST(ReportDefinitionTest, CopiesFillTheLibraryAndOnlyTakeValidSources)
{
    Def source("SYS", "", "FILE", "MBR");
    source.m_strCollectionLib = "COLLIB";
    source.m_strNamingSeparator = "#";
    Def* copy = source.CreateNewDefinition();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(source.m_strLibraryName, "COLLIB") << "filled in the source too";
    EXPECT_EQ(copy->m_strLibraryName, "COLLIB");
    EXPECT_EQ(copy->m_strNamingSeparator, "/");
    EXPECT_EQ(copy->m_iComponentType, 1) << "the source's type after the copy constructor's 11";
    EXPECT_EQ(copy->m_strStartingInterval, "");
    delete copy;

    Def dead;
    dead.m_dwSignature = CVirtualDataDefinition::kDeadSignature;
    Def fromDead(&dead);
    EXPECT_EQ(fromDead.m_iComponentType, 11);
    EXPECT_EQ(fromDead.m_strSystemName, "");
    Def fromNull(static_cast<Def*>(nullptr));
    EXPECT_EQ(fromNull.m_iComponentType, 11);
    EXPECT_TRUE(fromNull.IsValid());
    EXPECT_FALSE(CVirtualDataDefinition::IsValidDefinition(&dead));
    EXPECT_FALSE(CVirtualDataDefinition::IsValidDefinition(nullptr));

    EXPECT_EQ(Def().m_strStartingInterval, "1");
    EXPECT_EQ(Def().GetContextMenuResourceID(), 5050u);
    Def plain;
    EXPECT_TRUE(plain.IsVorskerComponent());
    EXPECT_TRUE(plain.m_bIsSelectStatement);
    EXPECT_TRUE(plain.m_bRebuildTableRefs);
    EXPECT_EQ(plain.SetEnums({"1 - A", "2 - B"}), 2);
    plain.AddASPSelection("IASP1   ");
    plain.AddASPSelection("   ");
    EXPECT_EQ(plain.m_vecASPSelection, std::vector<CString>{"IASP1"});
    EXPECT_EQ(plain.GetASPSelection(1), "");
}

// A token once however often it is added; an empty text clears the set.
TEST(ReportDefinitionTest, SeriesTokensAreKeptOnceAndClearedByAnEmptyText)
{
    Def d;
    for (const char* token : {"<<V>>", "<<TIMERANGEX>>", "<<V>>"})
        d.AddSeriesToken(token);
    EXPECT_EQ(d.m_vecSeriesTokens, (std::vector<CString>{"<<V>>", "<<TIMERANGEX>>"}));
    d.AddSeriesToken("");
    EXPECT_TRUE(d.m_vecSeriesTokens.empty());
}

// The library check of a host report over the collection Q2 of LIB1: what it leaves as
// library, collection and collection list, and its answer.
TEST(ReportDefinitionTest, TheLibraryCheckTakesTheCollectionTheWorkAliasesName)
{
    const struct
    {
        const char* what;
        const char* system;
        const char* library;
        const char* sql;
        BOOL force;
        const char* library2;
        const char* collection2;
        std::vector<CString> collections2;
        BOOL passes;
    } cases[] = {
        {"forced: the aliased collection", "SYS1", "LIB1", "SELECT * FROM QTEMP/QAPMSYSTEM_MY_LIB_Q9 X", TRUE, "MY_LIB", "Q9",
         {"MY_LIB/Q9"}, TRUE},
        {"forced, lower case and SQL naming", "SYS1", "LIB1", "select * from qtemp.qapmsystem_lib2_q9", TRUE, "LIB2", "Q9",
         {"LIB2/Q9"}, TRUE},
        {"not forced: kept", "SYS1", "LIB1", "SELECT * FROM QTEMP/QAPMSYSTEM_LIB2_Q9", FALSE, "LIB1", "Q2", {"LIB1/Q2"},
         TRUE},
        {"not forced, no library: filled", "SYS1", "", "SELECT * FROM QTEMP/QAPMSYSTEM_LIB2_Q9", FALSE, "LIB2", "Q2",
         {"LIB1/Q2"}, TRUE},
        {"two collections: kept", "SYS1", "LIB1",
         "SELECT * FROM QTEMP/QAPMSYSTEM_LIB1_Q2 A, QTEMP/QAPMSYSTEM_LIB1_Q3 B", TRUE, "LIB1", "Q2", {"LIB1/Q2"}, TRUE},
        {"a work table that is no alias", "SYS1", "LIB1", "SELECT * FROM QTEMP/JOBSUM_Q9", TRUE, "LIB1", "Q2",
         {"LIB1/Q2"}, TRUE},
        {"tokens and no library", "SYS1", "", "SELECT * FROM <<LIBNAME>>/QAPMSYSTEM", TRUE, "", "Q2", {}, FALSE},
        {"local data", "LOCAL_VANTREL_UI", "", "SELECT * FROM <<LIBNAME>>/QAPMSYSTEM", TRUE, "", "Q2", {}, TRUE},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        Def d;
        d.m_strSystemName = c.system;
        d.m_strLibraryName = c.library;
        d.m_strCollectionName = d.m_strMemberName = "Q2";
        // Without a library the report has no collection list either.
        if (!CString(c.library).IsEmpty() || CString(c.sql).Find("QTEMP") >= 0)
            d.m_vecOfCollections = {"LIB1/Q2"};
        d.m_strSQL = c.sql;
        EXPECT_EQ(d.CheckSQLLibrary(c.force, 0), c.passes);
        EXPECT_EQ(d.m_strLibraryName, c.library2);
        EXPECT_EQ(d.GetCollectionName(), c.collection2);
        EXPECT_EQ(d.m_vecOfCollections, c.collections2);
    }
}

TEST(ReportDefinitionTest, DefinitionsAreChartDocumentsMadeByClassName)
{
    std::unique_ptr<CObject> made(CRuntimeClass::CreateObject("CVantrelQueryDefinition"));
    auto* definition = dynamic_cast<Def*>(made.get());
    ASSERT_NE(definition, nullptr);
    EXPECT_TRUE(definition->IsValid());
    EXPECT_EQ(definition->m_strStartingInterval, "1") << "the default constructor";
    EXPECT_TRUE(definition->IsKindOf(RUNTIME_CLASS(CGraphDoc)));
    EXPECT_TRUE(definition->IsKindOf(RUNTIME_CLASS(CVirtualDataDefinition)));
    std::unique_ptr<CObject> base(RUNTIME_CLASS(CVirtualDataDefinition)->CreateObject());
    EXPECT_TRUE(CVirtualDataDefinition::IsValidDefinition(dynamic_cast<CVirtualDataDefinition*>(base.get())));
}

TEST(ReportDefinitionTest, TheTimeGroupingComesFromThePreferences)
{
    CVantrelPreferences::SetInt("VKTimeRangeGroupBy", 6, FALSE);
    EXPECT_EQ(Def().m_iTimeRangeID, 6);
    g_bGeneratingReports = true;
    EXPECT_EQ(Def().m_iTimeRangeID, 9);
    g_bGeneratingReports = false;
    CVantrelPreferences::SetInt("VKTimeRangeGroupBy", 0, FALSE);
}

TEST(ReportDefinitionTest, AccessorsAndParameters)
{
    Def d;
    d.SetParameter("<<LIBNAME>>", "X", 1);
    EXPECT_TRUE(d.m_mapParameterizedSQLValues.empty()) << "no statement, nothing happens";
    d.SetSQL("SELECT * FROM <<LIBNAME>>/T, QTEMP/U");
    EXPECT_EQ(d.m_strOriginalSQL, d.m_strSQL);
    d.SetSQL("SELECT 2 FROM <<LIBNAME>>/T");
    EXPECT_EQ(d.m_strOriginalSQL, "SELECT * FROM <<LIBNAME>>/T, QTEMP/U");
    d.SetParameter("<<MISSING>>", "V", 0);
    EXPECT_EQ(d.GetParameterValue("<<MISSING>>"), "");
    d.SetParameter("<<MISSING>>", "V", 1);
    EXPECT_EQ(d.GetParameterValue("<<MISSING>>"), "V");
    d.m_mapParameterizedSQLValues["<<LIBNAME>>"] = "CHOSEN";
    d.SetReportDesc("Report of <<LIBNAME>>");
    d.SetParameter("<<LIBNAME>>", "DEFAULT", 0);
    EXPECT_EQ(d.m_strSQL, "SELECT 2 FROM CHOSEN/T");
    EXPECT_EQ(d.m_strReportDesc, "Report of CHOSEN");
    d.SetSQL("SELECT <<DSASP>>");
    d.m_mapParameterizedSQLValues["<<DSASP>>"] = "OLD";
    d.SetParameter("<<DSASP>>", "", 1);
    EXPECT_EQ(d.m_strSQL, "SELECT ");
    EXPECT_EQ(d.GetParameterValue("<<DSASP>>"), "OLD");

    Def dotted;
    dotted.m_strNamingSeparator = ".";
    dotted.SetSQL("SELECT * FROM <<LIBNAME>>/T JOIN QTEMP/X ON 1=1");
    EXPECT_EQ(dotted.m_strSQL, "SELECT * FROM <<LIBNAME>>.T JOIN QTEMP.X ON 1=1");

    d.SetFieldList(", A, B, ");
    EXPECT_EQ(d.m_strFieldList, "A, B");
    d.SetFieldList(", ");
    EXPECT_EQ(d.m_strFieldList, ", ");
    d.SetGroupValue("G");
    d.SetGroupValue("");
    EXPECT_EQ(d.m_strGroupValue, "G");
    d.SetJobGroupType("");
    d.SetJobGroupType("12x");
    EXPECT_EQ(d.m_iJobGroupType, 12);
    d.SetDiskGroupType("abc");
    EXPECT_EQ(d.m_iDiskGroupType, 0);

    std::vector<CString> collections = {"LIB1/C1(741)"};
    d.SetCollectionList(&collections);
    EXPECT_EQ(d.m_ReportRecord.m_strReportOSVRM, "741");
    collections = {"LIB1/C1(750)"};
    d.SetCollectionList(&collections);
    EXPECT_EQ(d.m_ReportRecord.m_strReportOSVRM, "741") << "a release already set never changes";
    for (const char* entry : {"LIB1/C1(709)", "LIB1/C1(7500)", "LIB1/C1"})
    {
        Def fresh;
        collections = {entry};
        fresh.SetCollectionList(&collections);
        EXPECT_EQ(fresh.m_ReportRecord.m_strReportOSVRM, "") << entry;
    }

    Def tables("SYS", "LIB", "F", "OLD");
    CTableRef work;
    work.m_strTable = "QAZKMWORK_OLD";
    work.m_strTableLibrary = "QTEMP";
    tables.AddTableRef(work);
    tables.SetCollectionAndLibrary("NEW", "");
    EXPECT_EQ(tables.GetTableRef(0).m_strTable, "QAZKMWORK_NEW");
    EXPECT_EQ(tables.GetTableRef(0).m_strTableLibrary, "QTEMP");
    EXPECT_EQ(tables.m_strLibraryName, "LIB");

    CString text = "select Name from t where NAME = 'x' and name2";
    Def::ReplaceNoCase(text, "name", "COL");
    EXPECT_EQ(text, "select COL from t where COL = 'x' and COL2");

    tables.ResetSQL();
    EXPECT_EQ(tables.GetTableRefCount(), 0);
    EXPECT_EQ(tables.m_iSQLErrorPosition, -1);
}

TEST(ReportDefinitionTest, FieldDefinitionLookups)
{
    Def d;
    d.AddFieldDef(CFieldDefCriteria("\"JOB\"", "Job"));
    d.AddFieldDef(CFieldDefCriteria("CPU", "CPU time"));
    int index = 7;
    EXPECT_EQ(d.FindFieldDef("JOB", &index).m_strDescription, "Job");
    EXPECT_EQ(index, 0);
    const CFieldDefCriteria none = d.FindFieldDef("job", &index);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(none.m_strFieldName, "");
    EXPECT_EQ(d.GetFieldDef(5).m_strOption, "<none>");
    EXPECT_EQ(d.GetFieldName(-1), "");
    d.SetFieldDescription("CPU", "Processor time");
    EXPECT_EQ(d.GetFieldDef(1).m_strDescription, "Processor time");

    d.m_mapFieldDefs["JOBNAME"] = CFieldDefCriteria("JOBNAME", "from the map");
    d.m_mapFieldDefs["A.USERNAME"] = CFieldDefCriteria("A.USERNAME", "qualified");
    CTableRef table;
    table.m_strTable = "QAPMJOBMI";
    table.m_strCorrelation = "A";
    d.AddTableRef(table);
    CFieldDefCriteria found;
    EXPECT_TRUE(d.LookupFieldDefinition("jobname", "", &found));
    EXPECT_EQ(found.m_strDescription, "from the map");
    EXPECT_TRUE(d.LookupFieldDefinition("X.JOBNAME", "", &found)) << "by the name after the qualifier";
    EXPECT_TRUE(d.LookupFieldDefinition("cpu", "", &found));
    EXPECT_EQ(found.m_strDescription, "Processor time");
    EXPECT_TRUE(d.LookupFieldDefinition("USERNAME", "QAPMJOBMI", &found)) << "through the correlation name";
    EXPECT_EQ(found.m_strDescription, "qualified");
    EXPECT_FALSE(d.LookupFieldDefinition("USERNAME", "OTHER", &found));
}

TEST(DataDefinitionTest, FiltersSortsTablesAndCaptions)
{
    Def d;
    CFilterCriteria a;
    a.m_strFieldName = "A";
    a.m_bNumeric = 1;
    a.m_strValue = "1";
    a.m_strOpenParens = "(";
    a.m_strAndOr = "OR";
    CFilterCriteria b = a;
    b.m_strFieldName = "B";
    b.m_strValue = "2";
    b.m_strOpenParens = "";
    b.m_strCloseParens = ")";
    d.AddFilter(a);
    d.AddFilter(a);
    EXPECT_EQ(d.GetFilterCount(), 1);
    d.AddFilter(b);
    EXPECT_EQ(d.BuildWhereText(), "(A = 1 OR B = 2)");
    b.m_strCloseParens = "";
    d.SetFilter(1, b);
    EXPECT_EQ(d.BuildWhereText(), "ERROR");
    CFilterCriteria expression;
    expression.m_strCondition = "C = 1; DELETE FROM T";
    d.SetFilter(1, expression);
    d.GetFilters()[0].m_strOpenParens = "";
    EXPECT_EQ(d.BuildWhereText(), "ERROR");
    d.RemoveFilter(1);
    EXPECT_EQ(d.BuildWhereText(), "A = 1");
    d.ClearFilters();
    EXPECT_EQ(d.BuildWhereText(), "");

    CSortCriteria first;
    first.m_strFieldName = "A";
    first.SetAscending(TRUE);
    CSortCriteria second = first;
    second.m_strFieldName = "B";
    second.SetAscending(FALSE);
    d.AddSort(first);
    d.AddSort(second);
    EXPECT_EQ(d.BuildOrderByText(), "A ASC, B DESC");

    CTableRef table;
    table.m_strTableLibrary = "LIB";
    table.m_strTable = "T";
    d.AddTableRef(table);
    d.AddTableRef(table);
    CTableRef derived = table;
    derived.m_strTable = "SELECT";
    d.AddTableRef(derived);
    derived.m_strTable = "(SELECT";
    d.AddTableRef(derived);
    EXPECT_EQ(d.GetTableRefCount(), 1);

    d.SetColumnDesc("", "nothing", true);
    EXPECT_TRUE(d.m_mapColumnDescs.empty());
    d.SetColumnDesc("CPU", "Own caption", true);
    EXPECT_EQ(d.GetColumnDesc("CPU"), "Own caption");
    d.m_iComponentType = 1;
    d.SetColumnDesc("WAITS", "Shared caption", false);
    Def other;
    EXPECT_EQ(other.GetColumnDesc("WAITS"), "Shared caption") << "every definition of the component";
    other.m_iComponentType = 5;
    EXPECT_EQ(other.GetColumnDesc("WAITS"), "");
    d.SetColumnDesc("OBJNAME", "", true);
    EXPECT_EQ(d.GetColumnDesc("OBJNAME"), "");

    d.AddFieldDef(CFieldDefCriteria("A", "a"));
    d.ResetCriteria();
    EXPECT_EQ(d.GetFieldDefCount(), 0);
    EXPECT_EQ(d.GetSortCount(), 0);
    EXPECT_FALSE(d.m_bIsSelectStatement);
    EXPECT_EQ(d.GetTableRefCount(), 1);
    EXPECT_EQ(d.GetColumnDesc("CPU"), "Own caption");
}

TEST(ReportDefinitionTest, CatalogueLookupOfTheDefinition)
{
    CVantrelQueryDefinition d("SYS1", "QPFRDATA", "", "Q001");
    d.m_iComponentType = 1;
    d.m_ReportRecord.m_strReportSubType = "WAITS";
    d.m_ReportRecord.m_strReportRankings = "1";
    d.m_ReportRecord.m_strReportCreatedOnVRM = "740";
    d.m_strCategoryVersionSQL = " AND SQRYVER = 3";
    d.m_bLocalData = true;
    CReportCatalogFilter filter = d.GetReportCatalogFilter();
    EXPECT_EQ(filter.m_strComponentCode, "VK");
    EXPECT_EQ(filter.m_strExtraText, "SYS1");
    EXPECT_EQ(filter.m_strSubType, "WAITS");
    EXPECT_EQ(filter.m_strRelease, "740") << "the created-on release without a report release";
    EXPECT_EQ(filter.m_strRankings, "1");
    EXPECT_EQ(filter.m_bExtraFlag, 1);
    EXPECT_EQ(filter.m_bMultiCollection, 0);
    EXPECT_EQ(filter.m_strVersionCondition, " AND SQRYVER = 3");
    EXPECT_TRUE(filter.m_strDataSource.IsEmpty()) << "the component's own catalogue";
    EXPECT_TRUE(filter.m_strCategory.IsEmpty());
    EXPECT_TRUE(filter.m_strReportID.IsEmpty());
    d.m_ReportRecord.m_strReportOSVRM = "750";
    d.m_vecOfCollections = {"A/C1", "A/C2"};
    filter = d.GetReportCatalogFilter();
    EXPECT_EQ(filter.m_strRelease, "750");
    EXPECT_EQ(filter.m_bMultiCollection, 1);
}

TEST(DataDefinitionTest, OpenErrorsAreShownOutsideReportGeneration)
{
    SqlTestAppWnd app("", "");
    CReportCatalogEntry entry;
    entry.m_strTitle = "CPU by job";
    entry.m_strMenuText = "CPU";
    entry.m_strReportCategory = "JOBS";
    entry.m_strGraphID = "12";
    entry.m_strReportID = "34";
    const size_t before = app.Texts().size();
    const CString text = CVirtualDataDefinition::ReportOpenError(&entry, 1, "JOB_NAME");
    EXPECT_EQ(text, "Unable to open report because required field JOB_NAME was blank or not found in the current "
                    "query: \r\nCPU by job  (CPU)\r\nCategory: JOBS\r\nGraph ID: 12\r\nReport ID: 34\r\n");
    EXPECT_EQ(app.Texts().size(), before + 1);
    g_bGeneratingReports = true;
    CVirtualDataDefinition::ReportOpenError(&entry, 0, "");
    g_bGeneratingReports = false;
    EXPECT_EQ(app.Texts().size(), before + 1);
}
} // namespace

namespace
{
TEST(DataManagerBaseTest, CacheEntriesColumnsAndSortStates)
{
    Def definition;
    definition.AddFieldDef(CFieldDefCriteria("JOB", "Job"));
    CFieldDefCriteria hidden("A.CPU", "hidden");
    hidden.m_bHidden = 1;
    definition.AddFieldDef(hidden);
    definition.AddFieldDef(CFieldDefCriteria("A.CPU", "CPU"));
    CVirtualDataManager manager(&definition, 0);
    EXPECT_EQ(manager.FindColumn("JOB"), 0);
    EXPECT_EQ(manager.FindColumn("X.JOB"), 0) << "by the name after the qualifier";
    EXPECT_EQ(manager.FindColumn("A.CPU"), 2) << "hidden fields never match";
    EXPECT_EQ(manager.FindColumn("job"), -1);
    EXPECT_EQ(manager.FindColumn(""), -1);
    EXPECT_EQ(manager.GetColumnCaptionByName("A.CPU"), "CPU");
    EXPECT_EQ(manager.GetColumnCaptionByName("NONE"), "");

    CSortCriteria sort;
    sort.m_strFieldName = "3";
    sort.SetAscending(FALSE);
    definition.AddSort(sort);
    sort.m_strFieldName = "JOB";
    sort.SetAscending(TRUE);
    definition.AddSort(sort);
    EXPECT_EQ(manager.GetSortState(0), 1);
    EXPECT_EQ(manager.GetSortState(2), 2) << "a positional key";
    EXPECT_EQ(manager.GetSortState(1), 0);

    manager.m_iColumnCount = 2;
    manager.m_mapRowCache[3] = {"ABCDEFGHIJ", "x"};
    EXPECT_EQ(manager.GetCachedValue(3, 0), "ABCDEFGHIJ");
    EXPECT_EQ(manager.GetCachedValue(3, 5), "");
    EXPECT_EQ(manager.GetCachedValue(-1, 0), "");
    EXPECT_EQ(manager.GetCachedValue(7, 0), "");
    EXPECT_EQ(manager.GetCachedRowCount(), 2) << "the lookup made an empty entry";
    EXPECT_FALSE(manager.IsRowInCache(7));
    EXPECT_TRUE(manager.IsRowInCache(3));

    char buffer[8];
    LVITEM item;
    item.mask = LVIF_TEXT;
    item.iItem = 3;
    item.pszText = buffer;
    item.cchTextMax = sizeof buffer;
    manager.FillDispInfo(&item);
    EXPECT_STREQ(buffer, "ABCD...");
    item.iSubItem = 1;
    manager.FillDispInfo(&item);
    EXPECT_STREQ(buffer, "x");
    item.iItem = 9;
    buffer[0] = 'k';
    manager.FillDispInfo(&item);
    EXPECT_EQ(buffer[0], 'k') << "a row that is not cached leaves the buffer";
    EXPECT_EQ(manager.GetCachedRowCount(), 3);

    for (long row : {4L, 5L, 10L, 11L})
        manager.m_mapRowCache[row] = {"r"};
    manager.FreeCacheRows(5, 10);
    EXPECT_EQ(manager.GetCachedRowCount(), 4) << "rows 5, 7, 9 and 10 stay";
    EXPECT_EQ(manager.m_mapRowCache.begin()->first, 5);
    manager.FreeCacheRows(-1, -1);
    EXPECT_EQ(manager.GetCachedRowCount(), 0);
}

// A trim keeps exactly the window's rows with their texts, whether the window is a small
// part of the cache or most of it; row -1 never stays.
TEST(DataManagerBaseTest, FreeingRowsKeepsTheWindowWithItsTexts)
{
    struct Case
    {
        long first;
        long last;
        long keptFirst;
        long keptLast;
    };
    for (const Case& c : {Case{40, 49, 40, 49}, Case{10, 90, 10, 90}, Case{50, 20, 0, -1}, Case{-5, 3, 0, 3},
                          Case{95, 500, 95, 99}})
    {
        Def definition;
        CVirtualDataManager manager(&definition, 0);
        manager.m_mapRowCache[-1] = {"none"};
        for (long row = 0; row < 100; ++row)
            manager.m_mapRowCache[row] = {CString::Formatted("r%ld", row)};
        manager.FreeCacheRows(c.first, c.last);
        std::vector<long> kept;
        for (const auto& [row, cells] : manager.m_mapRowCache)
        {
            kept.push_back(row);
            EXPECT_EQ(cells[0], CString::Formatted("r%ld", row)) << row;
        }
        std::vector<long> expected;
        for (long row = c.keptFirst; row <= c.keptLast; ++row)
            expected.push_back(row);
        EXPECT_EQ(kept, expected) << c.first << ".." << c.last;
        manager.m_mapRowCache[c.keptLast + 1] = {"added"};
        EXPECT_EQ(manager.GetCachedRowCount(), static_cast<int>(expected.size()) + 1) << "the map still takes rows";
    }
}

// Rows of one row set share one block of texts: a trim lets go of the freed rows' share of
// it at once, and the rows it keeps and a copy held elsewhere still read their own texts
// once later row sets of the same size have taken the memory given back.
TEST(DataManagerBaseTest, ATrimOfRowsSharingABlockKeepsTheTextsStillHeld)
{
    Def definition;
    CVirtualDataManager manager(&definition, 0);
    // Rows first..first+count-1 the cache lacks, as one row set.
    auto fill = [&manager](long first, long count, const char* prefix)
    {
        CCachedRowBuilder builder;
        std::vector<CRowCachePlace> places;
        manager.FindRowsToFill(first, first + count, false, places);
        for (const CRowCachePlace& place : places)
        {
            builder.Append(CString::Formatted("%s%ld", prefix, place.row));
            builder.EndRow(2);
        }
        std::vector<CCachedRow> built = builder.TakeRows();
        manager.StoreFilledRows(places, built);
    };
    fill(0, 100, "r");
    const CCachedRow held = manager.m_mapRowCache.at(10);
    manager.FreeCacheRows(40, 49);
    ASSERT_EQ(manager.GetCachedRowCount(), 10);
    fill(0, 100, "x");
    for (long row = 0; row < 100; ++row)
        EXPECT_EQ(manager.m_mapRowCache.at(row)[0], CString::Formatted("%s%ld", row >= 40 && row <= 49 ? "r" : "x", row))
            << row;
    EXPECT_EQ(held[0], "r10");
    manager.FreeCacheRows(-1, -1);
    fill(0, 100, "y");
    EXPECT_EQ(held[0], "r10") << "a copy outlives the cache that made it";
    EXPECT_EQ(held.size(), 2u);
    EXPECT_EQ(manager.m_mapRowCache.at(99)[0], "y99");
}

// A fill makes the rows the cache lacks or holds empty (all of them when refilling) and
// puts each built row where it belongs.
TEST(DataManagerBaseTest, AFillFindsTheRowsItMakesAndStoresThemInPlace)
{
    Def definition;
    CVirtualDataManager manager(&definition, 0);
    manager.m_mapRowCache[2] = {"kept"};
    manager.m_mapRowCache[4] = CCachedRow();
    manager.m_mapRowCache[9] = {"after"};
    std::vector<CRowCachePlace> places;
    manager.FindRowsToFill(0, 6, false, places);
    std::vector<long> rows;
    for (const CRowCachePlace& place : places)
        rows.push_back(place.row);
    EXPECT_EQ(rows, (std::vector<long>{0, 1, 3, 4, 5}));
    ASSERT_EQ(places.size(), 5u);
    EXPECT_TRUE(places[3].entry) << "row 4's empty entry is filled in place";
    EXPECT_FALSE(places[2].entry);
    std::vector<CCachedRow> built;
    for (const CRowCachePlace& place : places)
        built.push_back({CString::Formatted("new%ld", place.row)});
    manager.StoreFilledRows(places, built);
    EXPECT_EQ(manager.GetCachedRowCount(), 7) << "four rows added, row 4 filled in place";
    for (long row : {0L, 1L, 3L, 4L, 5L})
        EXPECT_EQ(manager.GetCachedValue(row, 0), CString::Formatted("new%ld", row));
    EXPECT_EQ(manager.GetCachedValue(2, 0), "kept");
    EXPECT_EQ(manager.GetCachedValue(9, 0), "after");

    manager.FindRowsToFill(1, 4, true, places);
    ASSERT_EQ(places.size(), 3u) << "a refill makes every row";
    EXPECT_TRUE(places[0].entry && places[1].entry && places[2].entry);
    manager.FindRowsToFill(5, 5, false, places);
    EXPECT_TRUE(places.empty());
}

TEST(DataManagerBaseTest, ListColumnsFollowTheShownFields)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "parent", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, 0));
    CListCtrl list;
    ASSERT_TRUE(list.Create(nullptr, "", WS_CHILD | LVS_REPORT, CRect(0, 0, 300, 200), &parent, 102));
    list.InsertColumn(0, "old");
    Def definition;
    CVirtualDataManager manager(&definition, 0);
    EXPECT_EQ(manager.InsertListColumns(&list), 0);
    EXPECT_EQ(list.GetColumnCount(), 1) << "untouched without field definitions";
    definition.AddFieldDef(CFieldDefCriteria("JOB", "Job"));
    CFieldDefCriteria hidden("HIDDEN", "");
    hidden.m_bHidden = 1;
    definition.AddFieldDef(hidden);
    CFieldDefCriteria cpu("CPU", "");
    cpu.m_bNumeric = 1;
    definition.AddFieldDef(cpu);
    definition.SetColumnDesc("CPU", "CPU seconds", true);
    EXPECT_EQ(manager.InsertListColumns(&list), 1);
    ASSERT_EQ(list.GetColumnCount(), 2);
    EXPECT_EQ(list.GetColumnWidth(1), 100);
    EXPECT_EQ(definition.GetFieldDef(2).m_strDescription, "CPU seconds") << "the caption is written back";
}

TEST(DataManagerBaseTest, NamingTheSameSystemAgainKeepsTheTextsAWorkerMayBeReading)
{
    // A window names its system on every busy check while the statement's worker reads
    // the name and the log prefix: an equal name must not free and replace either text.
    CVirtualDataManager manager(nullptr, 0);
    manager.SetSystem(CString("SYS") + "1");
    const QChar* name = manager.m_strSystemName.Q().constData();
    const QChar* prefix = manager.m_strLogPrefix.Q().constData();
    manager.SetSystem(CString("SY") + "S1");
    EXPECT_EQ(manager.m_strSystemName.Q().constData(), name);
    EXPECT_EQ(manager.m_strLogPrefix.Q().constData(), prefix);
    EXPECT_EQ(manager.m_strLogPrefix, "SYS1 (0)");
    // Another system is taken as before.
    manager.SetSystem("SYS2");
    EXPECT_EQ(manager.m_strSystemName, "SYS2");
    EXPECT_EQ(manager.m_strLogPrefix, "SYS2 (0)");
}

TEST(DataManagerBaseTest, TheCacheLimitIsReadOnceForTheProcess)
{
    CVirtualDataManager::SetMaxCacheSize(0);
    CVantrelPreferences::SetInt("MaxCacheSize", 700, FALSE);
    CVirtualDataManager first(nullptr, 0);
    EXPECT_EQ(CVirtualDataManager::MaxCacheSize, 700);
    CVantrelPreferences::SetInt("MaxCacheSize", 900, FALSE);
    CVirtualDataManager second(nullptr, 0);
    EXPECT_EQ(CVirtualDataManager::MaxCacheSize, 700);
    CVirtualDataManager::SetMaxCacheSize(1200);
    EXPECT_EQ(CVirtualDataManager::MaxCacheSize, 1200);
    CVirtualDataManager::SetMaxCacheSize(0);
}
} // namespace
