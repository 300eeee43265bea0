// The collector's tables on a demo host as the workbench's statements read them: the
// catalogue of collections that QPMCCRBD rebuilds, CS_INFO from the collector's state,
// and the server routine that lists a library's system collections.
#include "AppHostSuite.h"
#include "CodeLookups.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace
{
class CollectorCatalogHostTest : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        StartHost(options);
    }

    static LookupRows Query(const CString& sql, bool expectSuccess = true)
    {
        LookupRows rows;
        const bool ran = RunLookupQueryOnDataManager(kSystem, sql, {}, 1000, nullptr, rows);
        EXPECT_EQ(ran, expectSuccess) << sql;
        return rows;
    }
    // The catalogue's management collection objects, "LIB/NAME" to end and expiration.
    static std::map<CString, std::pair<CString, CString>> Objects()
    {
        std::map<CString, std::pair<CString, CString>> objects;
        const LookupRows rows = Query("SELECT CCLIB, CCCNNAME, CCENDDT, CCEXP2 FROM QUSRSYS/QAPMCCCNTB WHERE CCCLNFMT = "
                                      "'*CSMGTCOL'");
        for (size_t i = 0; i < rows.rows.size(); ++i)
            objects[rows.Value(i, "CCLIB").Trim() + "/" + rows.Value(i, "CCCNNAME").Trim()] = {
                rows.Value(i, "CCENDDT"), rows.Value(i, "CCEXP2")};
        return objects;
    }
};
} // namespace

TEST_F(CollectorCatalogHostTest, TheCatalogueNamesTheObjectsAndFilesAndLearnsACopyOnlyWhenRebuilt)
{
    auto objects = Objects();
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects["QPFRDATA/Q026010000"].first.Left(10), "0001-01-01") << "the active one has not ended";
    EXPECT_EQ(objects["PERFLIB/Q020000000"].second.Left(10), "0001-01-01") << "kept for no time: never expires";
    EXPECT_NE(objects["QPFRDATA/Q025365000"].second.Left(10), "0001-01-01");

    const LookupRows files = Query("SELECT CCCNNAME FROM QUSRSYS/QAPMCCCNTB WHERE CCCLNFMT = '*CSFILE' AND CCLIB = "
                                   "'QPFRDATA'");
    const LookupRows members = Query("SELECT TABLE_PARTITION FROM QSYS2/SYSPARTITIONSTAT WHERE TABLE_SCHEMA = "
                                     "'QPFRDATA' AND TABLE_NAME = 'QAPMCONF'");
    EXPECT_EQ(files.rows.size(), members.rows.size());
    EXPECT_FALSE(files.rows.empty());

    ASSERT_EQ(Run("QSYS/CRTDUPOBJ OBJ(Q025365000) FROMLIB(QPFRDATA) OBJTYPE(*MGTCOL) TOLIB(PERFLIB) NEWOBJ(QCOPY1)"), 0);
    EXPECT_EQ(Objects().count("PERFLIB/QCOPY1"), 0u) << "the catalogue is the collector's, not a view";
    EXPECT_NE(Run("CALL PGM(QPMCCRBD) PARM('*NOSUCH   ' X'00000000' '*ALL      ')"), 0);
    ASSERT_EQ(Run("CALL PGM(QPMCCRBD) PARM('*CSMGTCOL ' X'00000000' '*ALL      ')"), 0);
    EXPECT_EQ(Objects().count("PERFLIB/QCOPY1"), 1u);
    ASSERT_EQ(Run("QSYS/RNMOBJ OBJ(PERFLIB/QCOPY1) OBJTYPE(*MGTCOL) NEWOBJ(QCOPY2)"), 0);
    ASSERT_EQ(Run("CALL PGM(QPMCCRBD) PARM('*CSMGTCOL ' X'00000000' '*ALL      ')"), 0);
    objects = Objects();
    EXPECT_EQ(objects.count("PERFLIB/QCOPY1"), 0u);
    EXPECT_EQ(objects.count("PERFLIB/QCOPY2"), 1u);
}

TEST_F(CollectorCatalogHostTest, CSInfoNamesTheCollectorsObjectAndTheStatisticsGiveItsText)
{
    const LookupRows info = Query("SELECT ACTIVE_COLLECTION_LIBRARY, ACTIVE_COLLECTION_NAME FROM QSYS2/CS_INFO");
    ASSERT_EQ(info.rows.size(), 1u);
    EXPECT_EQ(info.Value(0, "ACTIVE_COLLECTION_LIBRARY").Trim(), "QPFRDATA");
    EXPECT_EQ(info.Value(0, "ACTIVE_COLLECTION_NAME").Trim(), "Q026010000");
    const LookupRows text =
        Query("SELECT OBJTEXT FROM TABLE(QSYS2/OBJECT_STATISTICS('PERFLIB', 'MGTCOL', 'Q020000000')) X");
    ASSERT_EQ(text.rows.size(), 1u);
    EXPECT_EQ(text.Value(0, "OBJTEXT").Trim(), "Before the upgrade");
}

TEST_F(CollectorCatalogHostTest, TheListRoutineGivesOneRowPerCollectionAndRefusesWhatIsNoSortOrLibrary)
{
    const LookupRows rows = Query("CALL QZKMGUI/QZKMCSGRIA('QPFRDATA', 500, '', 750, 0, 'STARTTOD DESC')");
    const LookupRows members = Query("SELECT TABLE_PARTITION FROM QSYS2/SYSPARTITIONSTAT WHERE TABLE_SCHEMA = "
                                     "'QPFRDATA' AND TABLE_NAME = 'QAPMCONF'");
    ASSERT_EQ(rows.rows.size(), members.rows.size());
    ASSERT_GE(rows.rows.size(), 1u);
    int running = 0;
    for (size_t i = 0; i < rows.rows.size(); ++i)
    {
        EXPECT_FALSE(rows.Value(i, "FILELEVEL").IsEmpty());
        if (i > 0)
        {
            EXPECT_GE(rows.Value(i - 1, "STARTTOD"), rows.Value(i, "STARTTOD"));
        }
        if (rows.Value(i, "ENDTOD").Trim().IsEmpty())
            ++running;
    }
    EXPECT_EQ(running, 1) << "the collector writes one collection";
    EXPECT_EQ(rows.Value(0, "STATUS").Trim(), "Active");

    EXPECT_EQ(Query("CALL QZKMGUI/QZKMCSGRIA('QPFRDATA', 1, '', 750, 0, '')").rows.size(), 1u);
    for (const char* bad : {"CALL QZKMGUI/QZKMCSGRIA('QPFRDATA', 500, '', 750, 0, 'STARTTOD; DROP TABLE X')",
                            "CALL QZKMGUI/QZKMCSGRIA('QPFRDATA', 500, '', 750, 0, 'NOSUCHCOL')",
                            "CALL QZKMGUI/QZKMCSGRIA('NOSUCHLIB', 500, '', 750, 0, '')"})
        Query(bad, false);
}
