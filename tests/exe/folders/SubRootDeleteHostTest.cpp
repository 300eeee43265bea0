// The SQL tables sub-root's Delete on a simulated host: the analysis tables and index of
// one collection go through the server routine, through the least stored-procedure
// manager; the tables of a collection whose name only starts the same stay.
#include "CodeLookups.h"
#include "FolderRoot.h"
#include "FolderSubRoot.h"
#include "ODBCDataManager.h"
#include "ServerRoutineMgr.h"
#include "SqlHostTest.h"
#include "StoredProcedureMgrLink.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
constexpr int kCollectionServices = 5;

class SubRootDeleteHostTest : public SqlHostTest
{
protected:
    bool Run(const CString& statement)
    {
        auto definition = Definition(statement);
        CODBCDataManager manager(definition.get(), nullptr, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
        return manager.CreateConnectionHandles(TRUE) && manager.ExecuteSQLStatement(statement, TRUE);
    }
    // The names the catalogue view lists for QGPL.
    std::vector<CString> Names(const CString& view, const CString& name, const CString& schema)
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(
            System(), "SELECT " + name + " FROM QSYS2/" + view + " WHERE " + schema + " = 'QGPL' ORDER BY " + name, {},
            1000, nullptr, rows));
        std::vector<CString> names;
        for (size_t row = 0; row < rows.rows.size(); ++row)
        {
            CString value = rows.Value(row, name);
            names.push_back(value.Trim());
        }
        return names;
    }
};
} // namespace

TEST_F(SubRootDeleteHostTest, DeletesOneCollectionsAnalysisTablesAndIndex)
{
    for (const char* statement :
         {"CREATE TABLE QGPL/QAZKMCSJ_C1 (N INTEGER)", "CREATE TABLE QGPL/QAZKMCSJ_C1_SUM (N INTEGER)",
          "CREATE TABLE QGPL/QAZKMCSJ_C12 (N INTEGER)", "CREATE TABLE QGPL/QAZKMCSJXC1 (N INTEGER)",
          "CREATE INDEX QGPL/QAZKMCSX_C1_I ON QGPL/QAZKMCSJ_C12 (N)",
          "CREATE INDEX QGPL/QAZKMCSX_C12_I ON QGPL/QAZKMCSJ_C12 (N)"})
        ASSERT_TRUE(Run(statement)) << statement;
    // The component's routine table holds one table filter and one index filter.
    CFolderRoot root(nullptr, System(), kCollectionServices);
    CFolderSubRoot tables(&root, CFolderSubRoot::kSQLTables, TRUE, "QGPL");
    tables.m_strCollection = "C1";
    ASSERT_TRUE(tables.CanDelete());
    EXPECT_TRUE(tables.Delete());

    const std::vector<CString> left = Names("SYSTABLES", "TABLE_NAME", "TABLE_SCHEMA");
    auto has = [](const std::vector<CString>& names, const char* name)
    { return std::find(names.begin(), names.end(), CString(name)) != names.end(); };
    EXPECT_FALSE(has(left, "QAZKMCSJ_C1"));
    EXPECT_FALSE(has(left, "QAZKMCSJ_C1_SUM"));
    EXPECT_TRUE(has(left, "QAZKMCSJ_C12")) << "C12's table stays";
    EXPECT_TRUE(has(left, "QAZKMCSJXC1")) << "an underscore matches only itself";
    const std::vector<CString> indexes = Names("SYSINDEXES", "INDEX_NAME", "INDEX_SCHEMA");
    EXPECT_FALSE(has(indexes, "QAZKMCSX_C1_I"));
    EXPECT_TRUE(has(indexes, "QAZKMCSX_C12_I"));
}

TEST_F(SubRootDeleteHostTest, TheRoutineRefusesAnUnknownLibraryAndABadSelection)
{
    EXPECT_FALSE(Run("CALL QZKMGUI/QZKMDRPTBL('NOSUCHLIB', 'TABLE_NAME LIKE ''X%''')"));
    EXPECT_FALSE(Run("CALL QZKMGUI/QZKMDRPTBL('QGPL', 'TABLE_NAME LIKE')"));
    EXPECT_TRUE(Run("CALL QZKMGUI/QZKMDRPTBL('QGPL', 'TABLE_NAME LIKE ''NONE%''')"));
}

TEST_F(SubRootDeleteHostTest, TheManagerReadsItsComponentsRoutineTable)
{
    StoredProcedureMgrRequest request;
    request.system = System();
    request.componentType = kCollectionServices;
    request.release = "750";
    CServerRoutineMgr manager(request);
    std::vector<ProcedureEntry> routines;
    ASSERT_TRUE(manager.LoadProcedureList(routines));
    ASSERT_FALSE(routines.empty());
    EXPECT_TRUE(std::is_sorted(routines.begin(), routines.end(),
                               [](const ProcedureEntry& a, const ProcedureEntry& b) { return a.program < b.program; }));
    const auto summary = std::find_if(routines.begin(), routines.end(),
                                      [](const ProcedureEntry& entry) { return entry.program == "QZKMJBSMCS"; });
    ASSERT_NE(summary, routines.end());
    EXPECT_EQ(summary->pos, 20);
    EXPECT_EQ(summary->analysisName, "Job summary tables");
    EXPECT_EQ(manager.GetAnalysisProgram("1, 11", "21"), "QZKMIXSMCS");
    EXPECT_EQ(manager.GetAnalysisProgram("1", "21"), "") << "the index routine is of type 11";
    EXPECT_EQ(manager.GetAnalysisProgram("1) OR (1=1", "21"), "") << "a type list is digits and commas only";
    EXPECT_EQ(manager.GetSuccessMessage("QZKMJBSMCS", "QPFRDATA", "Q001"), "Job summary of QPFRDATA/Q001 made");
    EXPECT_EQ(manager.GetSuccessMessage("NOSUCH", "L", "M"), "Program completed successfully");
}

namespace
{
// A demo host with many more libraries, each with one cached system collection.
class CachedLibrariesHostTest : public SqlHostTest
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 0;
        options.demoCachedLibraries = 30;
        StartSuiteHost(s_host, options);
    }
};
} // namespace

TEST_F(CachedLibrariesHostTest, EveryLibraryHoldsItsFileAndItsCachedCollection)
{
    LookupRows cached;
    ASSERT_TRUE(RunLookupQueryOnDataManager(System(),
                                            "SELECT LIBNAME, ENDTOD FROM QUSRSYS/QAZKMCOLS WHERE LIBNAME LIKE 'CACHE%' "
                                            "ORDER BY LIBNAME",
                                            {}, 1000, nullptr, cached));
    ASSERT_EQ(cached.rows.size(), 30u);
    EXPECT_EQ(cached.Value(0, "LIBNAME").Trim(), "CACHE00001");
    EXPECT_EQ(cached.Value(29, "LIBNAME").Trim(), "CACHE00030");
    LookupRows files;
    ASSERT_TRUE(RunLookupQueryOnDataManager(System(),
                                            "SELECT COUNT(*) AS N FROM QSYS2/SYSTABLES WHERE TABLE_NAME = 'QAPMCONF' "
                                            "AND TABLE_SCHEMA LIKE 'CACHE%'",
                                            {}, 10, nullptr, files));
    EXPECT_EQ(files.Value(0, "N").Trim(), "30");
}
