// The collection library statement in its three forms, with the filter pane's and the
// caller's restrictions.
#include "CollectionLibsSQL.h"
#include "ComponentTypes.h"
#include "CoreTestSupport.h"
#include "RoutingTestSupport.h"
#include "Util.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "Workstation.h"

#include <QtCore/QFile>

namespace
{
const char* const kSystemCache =
    "WITH CACHEDLIBS AS (\n"
    "SELECT LIBNAME, \n"
    "SUM(CASE WHEN COLTYPE = 'CS' THEN 1 ELSE 0 END) AS COLCOUNT, \n"
    "MAX(CASE WHEN COLTYPE  = 'VK' THEN COLTYPE CONCAT ', ' ELSE '' END) CONCAT \n"
    "MAX(CASE WHEN COLTYPE  = 'CS' THEN COLTYPE CONCAT ', ' ELSE '' END) CONCAT \n"
    "MAX(CASE WHEN COLTYPE  = 'QX' THEN COLTYPE CONCAT ', ' ELSE '' END) CONCAT \n"
    "MAX(CASE WHEN COLTYPE  = 'GV' THEN COLTYPE CONCAT ', ' ELSE '' END) AS TYPES, \n"
    "MAX(CASE WHEN COLTYPE = 'CS' THEN SYSNAME END) AS SYSNAME, \n"
    "MAX(CASE WHEN COLTYPE = 'CS' THEN SUBSTR(SYSOSVRM, 2, 1) CONCAT SUBSTR(SYSOSVRM, 4, 1) END) CONCAT '0' AS "
    "SYSOSVRM, \n"
    "MIN(CASE WHEN COLTYPE = 'CS' THEN STARTTOD END) AS STARTTIME, \n"
    "MAX(CASE WHEN COLTYPE = 'CS' THEN ENDTOD END) AS ENDTIME, \n"
    "MAX(CASE WHEN COLTYPE = 'CS' THEN case when TRIM(COLDESC) = '*BLANK' THEN '' ELSE TRIM(COLDESC) END END) AS "
    "COLDESC, \n"
    "MAX(CASE WHEN COLTYPE = 'CS' THEN FLAGS END) AS FLAGS FROM QUSRSYS/QAZKMCOLS \n"
    "GROUP BY LIBNAME )\n"
    ", CSINFO AS (SELECT CURCOL_LIB AS CSLIB, CURCOL AS CSCOL FROM qsys2/collection_services_info)\n"
    "--ENDWITH\n";

const char* const kSelectWithAge =
    "CASE WHEN(ENDTIME < CURRENT TIMESTAMP - 12 MONTHS) THEN 'Old' WHEN ENDTIME IS NULL THEN 'N/A' ELSE '' END AS "
    "LIBSTATUS, case when ENDTIME is null then NULL else INT(MONTHS_BETWEEN(CURRENT TIMESTAMP, ENDTIME)) end AS AGE, "
    "COLCOUNT, TYPES, SYSNAME, SYSOSVRM, STARTTIME, ENDTIME, COLDESC, '' AS STATUS, '' AS ANALYSES, FLAGS FROM(";

const char* const kNotIn = "NOT IN ('QSYS', 'QTEMP', 'ROVADEZ', 'QZKMGUI', 'QZKMGV', 'QPLANCACHE', 'QZGTOOLS') ";

class CollectionLibsSQLTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        QFile::remove(CVantrelPaths::JoinPath(GetAppDataDir(), "CVantrelLibFilterPane_CORE.txt").Q());
        SetLibraryDescriptionCheck([this](const CString& system) { return system == "SYS1" && m_functions; });
    }
    void TearDown() override
    {
        SetLibraryDescriptionCheck(nullptr);
        CoreTest::TearDown();
    }
    static CString Build(const char* code, const CString& table, const CString& list, const CString& condition = "")
    {
        CUtil util("SYS1", GetComponentType(code));
        util.m_strTableCondition = condition;
        return util.BuildCollectionLibsSQL(table, list);
    }
    bool m_functions = true;
};

TEST_F(CollectionLibsSQLTest, KeyTableOfSystemCollectionsWithTheDescriptionFunctions)
{
    const CString expected =
        CString(kSystemCache) + "SELECT X.*, CSLIB, CSCOL, " + kSelectWithAge +
        "SELECT LIB, GETLIBDESC(LIB CONCAT REPEAT(' ', 10 - LENGTH(TRIM(LIB))) CONCAT 'QSYS') AS DESC, OWNER, "
        "CREATEDBY, GETLIBASP(LIB CONCAT REPEAT(' ', 10 - LENGTH(TRIM(LIB))) CONCAT 'QSYS') AS ASP \n"
        "FROM (\n"
        "SELECT SYSTEM_TABLE_SCHEMA AS LIB, MAX(TABLE_OWNER) as OWNER, MAX(TABLE_DEFINER) AS CREATEDBY FROM "
        "QSYS2/SYSTABLES A \n"
        " WHERE TABLE_NAME = 'QAPMCONF' \n"
        " AND SYSTEM_TABLE_SCHEMA " +
        kNotIn +
        "GROUP BY SYSTEM_TABLE_SCHEMA) MYLIBS \n"
        ") X LEFT OUTER JOIN CACHEDLIBS Y ON Y.LIBNAME = LIB \n"
        " LEFT OUTER JOIN CSINFO ON 1=1 \n"
        " WHERE 1=1 ";
    EXPECT_EQ(Build("CS", "QAPMCONF", ""), expected);
}

TEST_F(CollectionLibsSQLTest, TableConditionWithoutTheFunctionsReadsTheCatalogue)
{
    m_functions = false;
    const CString sql = Build("GV", "", "QPFR*,MYLIB", "TABLE_NAME IN('QAYPERUNI', 'QAZKMGVCI')");
    const CString inner =
        "FROM(SELECT LIB, OBJTEXT AS DESC, OWNER, OBJDEFINER AS CREATEDBY, OBJCREATED AS CREATETIME, CASE WHEN "
        "IASP_NUMBER = 0 THEN 1 ELSE IASP_NUMBER END AS ASP \n"
        "FROM (\n"
        "SELECT SYSTEM_TABLE_SCHEMA AS LIB, MAX(TABLE_OWNER) as OWNER, MAX(TABLE_DEFINER) AS CREATEDBY FROM "
        "QSYS2/SYSTABLES \n"
        " WHERE TABLE_NAME IN('QAYPERUNI', 'QAZKMGVCI')\n"
        " AND ( SYSTEM_TABLE_SCHEMA LIKE 'QPFR%' \n OR  SYSTEM_TABLE_SCHEMA = 'MYLIB' \n ) "
        "GROUP BY SYSTEM_TABLE_SCHEMA) MYLIBS \n"
        " INNER JOIN TABLE (QSYS2/OBJECT_STATISTICS('QSYS','*LIB', LIB) ) AS LIBINFO ON 1=1 \n"
        ") X LEFT OUTER JOIN CACHEDLIBS Y ON Y.LIBNAME = LIB \n WHERE 1=1 ";
    EXPECT_EQ(sql.Right(inner.GetLength()), inner);
    EXPECT_EQ(sql.Find("CSINFO"), -1);
    EXPECT_NE(sql.Find("SUM(CASE WHEN COLTYPE = 'GV' THEN 1 ELSE 0 END) AS COLCOUNT, \n"), -1);
    EXPECT_NE(sql.Find("GROUP BY LIBNAME )\n--ENDWITH\nSELECT X.*, CASE WHEN("), -1);
    EXPECT_EQ(sql.Find(kNotIn), -1);
}

TEST_F(CollectionLibsSQLTest, NoTableCallsTheServerLibrarysLibraryFunction)
{
    QFile file(CVantrelPaths::JoinPath(GetAppDataDir(), "CVantrelLibFilterPane_CORE.txt").Q());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1QPFR*\n0*ALL\n");
    file.close();
    CVantrelPreferences::SetString("CVantrelLibFilterPane_m_strOwner", "Q*", TRUE);
    EXPECT_EQ(Build("CS", "", ""), CString("SELECT X.* FROM (SELECT X.* \n FROM TABLE(QZKMWRKLBF('')) X WHERE 1=1  "
                                           "AND ( LIB LIKE 'QPFR%' ) AND OWNER LIKE 'Q%'  AND LIB ") +
                                       kNotIn + ") X");
    EXPECT_EQ(Build("CS", "", "*ALL"), "SELECT X.* FROM (SELECT X.* \n FROM TABLE(QZKMWRKLBF('*ALL')) X ) X");
    EXPECT_EQ(Build("CS", "", "QPFR*"), "SELECT X.* FROM (SELECT X.* \n FROM TABLE(QZKMWRKLBF('QPFR')) X ) X");
    EXPECT_EQ(Build("CS", "", "O'BRIEN*"), "SELECT X.* FROM (SELECT X.* \n FROM TABLE(QZKMWRKLBF('O''BRIEN')) X ) X");
}

TEST_F(CollectionLibsSQLTest, CallersAndThePaneRestrictTheRows)
{
    struct Case
    {
        const char* name;
        const char* code;
        const char* table;
        const char* list;
        const char* months;
        int oldData;
        const char* collectionFilter;
        const char* partition;
        std::vector<const char*> present;
        std::vector<const char*> absent;
    };
    const Case cases[] = {
        {"list *ALL",
         "CS",
         "QAPMCONF",
         "*ALL",
         "12",
         1,
         "*ALL",
         "*ALL",
         {"'QAPMCONF' \nGROUP BY SYSTEM_TABLE_SCHEMA"},
         {"NOT IN", "SYSTEM_TABLE_SCHEMA ="}},
        {"generic table", "VK", "QAPY*", "", "12", 1, "*ALL", "*ALL", {" WHERE TABLE_NAME LIKE 'QAPY%' \n"}, {}},
        {"asterisks inside", "VK", "Q*PM*", "", "12", 1, "*ALL", "*ALL", {" WHERE TABLE_NAME LIKE 'QPM%' \n"}, {}},
        {"apostrophe",
         "VK",
         "QAPYVKRUNI",
         "O'LIB",
         "12",
         1,
         "*ALL",
         "*ALL",
         {" AND ( SYSTEM_TABLE_SCHEMA = 'O''LIB' \n ) GROUP BY"},
         {}},
        {"collection filter",
         "QX",
         "QAPYQXRUNI",
         "",
         "12",
         1,
         "TEST*",
         "*ALL",
         {" where COLTYPE = 'QX' AND  COLNAME LIKE 'TEST%'  GROUP BY LIBNAME  HAVING COUNT(*) > 0 )\n",
          ") X INNER JOIN CACHEDLIBS Y"},
         {"LEFT OUTER JOIN CACHEDLIBS"}},
        {"collection filter of another component",
         "FZ",
         "QAZKMX",
         "",
         "12",
         1,
         "TEST*",
         "*ALL",
         {"GROUP BY LIBNAME )\n", ") X LEFT OUTER JOIN CACHEDLIBS Y"},
         {"COLNAME", "HAVING"}},
        {"one month", "CS", "QAPMCONF", "", "1", 1, "*ALL", "*ALL", {"CURRENT TIMESTAMP - 1 MONTH)"}, {"MONTHS)"}},
        {"zero months", "CS", "QAPMCONF", "", "0", 1, "*ALL", "*ALL", {"CURRENT TIMESTAMP - 1 MONTH)"}, {}},
        {"not a number", "CS", "QAPMCONF", "", "many", 1, "*ALL", "*ALL", {"CURRENT TIMESTAMP - 1 MONTH)"}, {}},
        {"two years",
         "CS",
         "QAPMCONF",
         "",
         "24",
         0,
         "*ALL",
         "*ALL",
         {"CURRENT TIMESTAMP - 24 MONTHS)",
          " WHERE 1=1  AND ((ENDTIME >= CURRENT TIMESTAMP - 24 MONTHS) OR ENDTIME IS NULL) "},
         {}},
        {"partition", "VK", "QAPYVKRUNI", "", "12", 1, "*ALL", "PROD*", {" WHERE 1=1  AND  SYSNAME LIKE 'PROD%' "}, {}},
        {"partition of the database monitor", "DB", "QAQQDBMN", "", "12", 1, "*ALL", "PROD*", {}, {"SYSNAME LIKE"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CVantrelPreferences::SetString("MonthsOld", c.months, TRUE);
        CVantrelPreferences::SetInt("CVantrelLibFilterPane_m_iOldData", c.oldData, TRUE);
        CVantrelPreferences::SetString(CString("CVantrelLibFilterPane_m_strColn_") + c.code + "_SYS1",
                                       c.collectionFilter, TRUE);
        CVantrelPreferences::SetString("CVantrelLibFilterPane_m_strLPAR", c.partition, TRUE);
        const CString sql = Build(c.code, c.table, c.list);
        ASSERT_FALSE(sql.IsEmpty());
        for (const char* text : c.present)
            EXPECT_NE(sql.Find(text), -1) << text << "\n" << sql;
        for (const char* text : c.absent)
            EXPECT_EQ(sql.Find(text), -1) << text << "\n" << sql;
    }
}

TEST_F(CollectionLibsSQLTest, NothingWhileTheObjectsStatementRuns)
{
    FakeQueryFactory factory;
    SetDataManagerFactory(&factory);
    SetSystemTypeSource([](const CString&) { return CString("Halvos"); });
    CUtil util("SYS1", GetComponentType("CS"));
    ASSERT_NE(util.GetODBCDataManager(), nullptr);
    factory.m_query->m_manager.m_running = true;
    EXPECT_TRUE(util.BuildCollectionLibsSQL("QAPMCONF", "").IsEmpty());
    factory.m_query->m_manager.m_running = false;
    EXPECT_FALSE(util.BuildCollectionLibsSQL("QAPMCONF", "").IsEmpty());
    util.m_dwSignature = CUtil::kDestroyedSignature;
    EXPECT_TRUE(util.BuildCollectionLibsSQL("QAPMCONF", "").IsEmpty());
    util.m_dwSignature = CUtil::kSignature;
    SetDataManagerFactory(nullptr);
    SetSystemTypeSource(nullptr);
}
} // namespace
