// Wait-bucket templates of graph field lists expanded into one series per bucket or wait of
// interest, over small bucket lists of the test's and the catalogue's waits of interest.
#include "BucketGraphFields.h"

#include "CodeLookups.h"
#include "ODBCDataManager.h"
#include "SqlTestSupport.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelGraphDefinition.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "WaitBuckets.h"

#include <gtest/gtest.h>

namespace
{
std::vector<CString> Names(const std::vector<CGraphField>& fields)
{
    std::vector<CString> names;
    for (const CGraphField& field : fields)
        names.push_back(field.m_strName);
    return names;
}

CGraphField Named(const char* name, const char* description = "")
{
    CGraphField field;
    field.m_strName = name;
    field.m_strDesc = description;
    return field;
}

class BucketGraphFieldsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FreeWaitBucketCache();
        m_app = std::make_unique<SqlTestAppWnd>("", "");
        CVantrelPreferences::SetInt("ReportMode", 2, TRUE);
        m_definition.m_iComponentType = 1;
        m_definition.SetReportOSVRM("720");
        // Buckets 1 to 6 of a release: 3 reserved, 5 without a colour of its own.
        m_buckets.resize(7);
        const char* rows[][3] = {{"Dispatched CPU", "0,128,0", "0"}, {"CPU queuing", "255,255,0", "0"},
                                 {"Reserved", "1,1,1", "0"},         {"Other waits", "192,192,192", "6"},
                                 {"Disk page faults", "", "0"},      {"Disk non fault reads", "0,128,255", "2"}};
        for (int n = 1; n <= 6; ++n)
        {
            m_buckets[n].m_strDescription = rows[n - 1][0];
            m_buckets[n].m_strColor = rows[n - 1][1];
            m_buckets[n].m_iPattern = TextToIntForTest(rows[n - 1][2]);
            m_buckets[n].m_strNumber = CString::Formatted("%d", n);
        }
        m_definition.SetWaitBucketTable(&m_buckets);
    }
    static int TextToIntForTest(const char* text) { return std::atoi(text); }
    void TearDown() override
    {
        FreeWaitBucketCache();
        CVantrelDBConnectionMap::DisconnectAll(CString());
        m_app.reset();
    }
    std::unique_ptr<SqlTestAppWnd> m_app;
    CVantrelQueryDefinition m_definition{"LOCAL_HOSTLESS", "", "", ""};
    CWaitBucketList m_buckets;
    CVantrelGraphDefinition m_graph;
};

TEST_F(BucketGraphFieldsTest, WaitsOfInterestTemplates)
{
    // The catalogue's waits of interest name buckets 1, 6 and 9 of release 720.
    m_definition.SetWaitBucketTable(GetWaitBuckets("720", nullptr));
    m_definition.m_strBucketID = "01";
    m_graph.m_vecY1Fields = {Named("<<WBINTW>>_WBSEC")};
    ASSERT_TRUE(ExpandBucketGraphFields(&m_definition, &m_graph, false, "01", ""));
    const std::vector<CGraphField>& y1 = m_graph.m_vecY1Fields;
    EXPECT_EQ(Names(y1), (std::vector<CString>{"WBSEC06", "WBSEC09", "WBSEC01"}));
    ASSERT_EQ(y1.size(), 3u);
    EXPECT_EQ(y1[0].m_strDesc, "Disk non fault reads (seconds)");
    EXPECT_EQ(y1[1].m_strColor, "0,64,128");
    EXPECT_EQ(y1[2].m_strDesc, "Dispatched CPU (seconds)");
    EXPECT_EQ(y1[2].m_bEmphasis, 1) << "the selected bucket's own field";
    EXPECT_EQ(y1[0].m_bEmphasis, 0);

    m_graph.m_vecY1Fields = {Named("<<WBINTW>>_TIME")};
    ExpandBucketGraphFields(&m_definition, &m_graph, false, "01", "");
    EXPECT_EQ(Names(m_graph.m_vecY1Fields), (std::vector<CString>{"TIME06", "TIME09", "TIME01T"}));
}

TEST_F(BucketGraphFieldsTest, RebuildOneFieldPerBucket)
{
    const struct
    {
        int reportMode;
        const char* versions;
        std::vector<CString> names;
    } cases[] = {
        {2, "", {"TIME01E", "TVPDLY_SEC", "TIME01T", "TIME02", "TIME04", "TIME05", "TIME06"}},
        {2,
         "SQRYVER IN (0, 24",
         {"TIME01E", "TVPDLY_SEC", "TIME01T", "TIME02A", "TIME02D", "TIME04", "TIME05", "TIME06"}},
        {1, "", {"TIME01", "TIME01T", "TIME02", "TIME04", "TIME05", "TIME06"}},
    };
    for (const auto& c : cases)
    {
        CVantrelPreferences::SetInt("ReportMode", c.reportMode, TRUE);
        m_definition.m_strCategoryVersionSQL = c.versions;
        m_graph.m_vecY1Fields = {Named("TIME05")};
        ASSERT_TRUE(ExpandBucketFieldList(m_graph.m_vecY1Fields, m_definition, m_graph, true, ""));
        EXPECT_EQ(Names(m_graph.m_vecY1Fields), c.names) << c.versions << " mode " << c.reportMode;
    }
    // Bucket 5 has no colour of its own: it keeps none rather than the 02D field's before it.
    const CGraphField& five = m_graph.m_vecY1Fields[4];
    ASSERT_EQ(five.m_strName, "TIME05");
    EXPECT_TRUE(five.m_strColor.IsEmpty());
    EXPECT_EQ(five.m_strPalette, "TIME05");
    EXPECT_EQ(five.m_iPattern, 0);
    EXPECT_EQ(m_graph.m_vecY1Fields[3].m_iPattern, 6);
    EXPECT_EQ(m_graph.m_vecY1Fields[0].m_strColor, "0,128,0") << "the bucket's colour replaces the fixed one";

    // A list shorter than 33 elements is never read past its end.
    CWaitBucketList two;
    two.resize(3);
    two[1].m_strDescription = "Dispatched CPU";
    two[2].m_strDescription = "CPU queuing";
    m_definition.SetWaitBucketTable(&two);
    m_graph.m_vecY1Fields = {Named("WBSEC32")};
    ExpandBucketFieldList(m_graph.m_vecY1Fields, m_definition, m_graph, true, "");
    EXPECT_EQ(Names(m_graph.m_vecY1Fields), (std::vector<CString>{"WBSEC01", "WBSEC02"}));
}

TEST_F(BucketGraphFieldsTest, ReservedAndAllWaitsLeaveAndSecondListsKeepTheirUpdates)
{
    m_buckets[4].m_strDescription = "All Waits";
    m_graph.m_vecY1Fields = {Named("TIME03", "old"), Named("TIME04"), Named("TIME06", "six"), Named("<<Y1FIELD1>>")};
    m_graph.m_vecY2Fields = {Named("WBCNT05", "y2"), Named("COUNT01E")};
    m_graph.m_vecFlyoverFields = {Named("MAXCUR_TIME06")};
    ASSERT_TRUE(ExpandBucketGraphFields(&m_definition, &m_graph, false, "01", ""));
    EXPECT_EQ(Names(m_graph.m_vecY1Fields), (std::vector<CString>{"TIME06"}));
    EXPECT_EQ(m_graph.m_vecY1Fields[0].m_strDesc, "Disk non fault reads (seconds)");
    ASSERT_EQ(m_graph.m_vecY2Fields.size(), 2u);
    EXPECT_EQ(m_graph.m_vecY2Fields[0].m_strDesc, "Disk page faults counts") << "written into its own list";
    EXPECT_EQ(m_graph.m_vecY1Fields[0].m_strName, "TIME06") << "the Y1 field at that position is not overwritten";
    EXPECT_EQ(m_graph.m_vecFlyoverFields[0].m_iPattern, 2);
}

TEST_F(BucketGraphFieldsTest, MaxCurrentTimeWithRebuildIsLeftAlone)
{
    m_graph.m_vecY1Fields = {Named("MAXCUR_TIME05", "kept")};
    EXPECT_FALSE(ExpandBucketFieldList(m_graph.m_vecY1Fields, m_definition, m_graph, true, ""));
    ASSERT_EQ(m_graph.m_vecY1Fields.size(), 1u);
    EXPECT_EQ(m_graph.m_vecY1Fields[0].m_strDesc, "kept");
    EXPECT_FALSE(ExpandBucketGraphFields(&m_definition, nullptr, false, "01", ""));
}

TEST_F(BucketGraphFieldsTest, HistogramLabelsByMapVersion)
{
    const struct
    {
        const char* mapVersion;
        const char* label;
    } cases[] = {{"01", "Time > 100 us"}, {"00", "Time > 100 ms"}, {"02", "Time <<TLBIEBKT6>>"}};
    for (const auto& c : cases)
    {
        m_graph.m_vecY1Fields = {Named("TLBIE_A", "Time <<TLBIEBKT6>>"), Named("TLBIE_B", "<<TLBIEBKT6>>")};
        ASSERT_TRUE(ExpandBucketFieldList(m_graph.m_vecY1Fields, m_definition, m_graph, false, c.mapVersion));
        EXPECT_EQ(m_graph.m_vecY1Fields[0].m_strDesc, c.label) << c.mapVersion;
    }
}
} // namespace

namespace
{
TEST_F(BucketGraphFieldsTest, ResultColumnsOfBucketsTakeTheirCaptions)
{
    EXPECT_FALSE(SetBucketSeriesCaptions(&m_buckets, nullptr));
    CVantrelQueryDefinition local("LOCAL_VANTREL_UI", "", "", "");
    local.m_iDataSourceKind = 5;
    local.SetSQL("SELECT 1 AS TIME05, 'x' AS NAME, 3 AS WBCNT06 FROM QAZKMOT LIMIT 1");
    CODBCDataManager manager(&local, nullptr, TRUE, 5, CString(), FALSE, FALSE, nullptr, nullptr, FALSE);
    ASSERT_TRUE(manager.RetrieveAllRecordsIntoCache(FALSE, 1, FALSE, FALSE, FALSE, -1));
    ASSERT_EQ(local.GetFieldDefCount(), 3);
    EXPECT_TRUE(SetBucketSeriesCaptions(&m_buckets, &manager));
    EXPECT_EQ(local.GetFieldDef(0).m_strDescription, "Disk page faults (seconds)");
    EXPECT_EQ(local.GetFieldDef(2).m_strDescription, "Disk non fault reads counts");
    EXPECT_NE(local.GetFieldDef(1).m_strDescription, "Unused bucket");
}
} // namespace
