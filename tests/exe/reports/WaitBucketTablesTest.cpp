// The wait-bucket tables over the shipped workbench database and the user's copy: the first
// save makes the copy, rewrites keep every row in order, a file that is no database is left
// as it is, and the bucket look-ups read what was saved.
#include "WaitBucketTables.h"

#include "SqlTestSupport.h"
#include "VantrelDBConnectionMap.h"

#include <QtCore/QFile>

#include <gtest/gtest.h>

#include <memory>

namespace
{
class WaitBucketTablesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FreeWaitBucketCache();
        RemoveUserDatabase();
        m_app = std::make_unique<SqlTestAppWnd>("", "");
    }
    void TearDown() override
    {
        FreeWaitBucketCache();
        CVantrelDBConnectionMap::DisconnectAll(CString());
        RemoveUserDatabase();
        m_app.reset();
    }
    static void RemoveUserDatabase()
    {
        CVantrelDBConnectionMap::DisconnectAll(CString());
        QFile::remove(CWaitBucketTables::UserDatabasePath().Q());
    }
    static std::vector<CWaitBucket> Load()
    {
        std::vector<CWaitBucket> rows;
        EXPECT_TRUE(CWaitBucketTables(nullptr).LoadAllBuckets(rows));
        return rows;
    }
    static CWaitBucket Row(const char* release, const CString& description, const char* colour, int pattern)
    {
        CWaitBucket bucket;
        bucket.m_strRelease = release;
        bucket.m_strDescription = description;
        bucket.m_strColor = colour;
        bucket.m_iPattern = pattern;
        return bucket;
    }
    std::unique_ptr<SqlTestAppWnd> m_app;
};
} // namespace

TEST_F(WaitBucketTablesTest, TheFirstSaveCopiesTheShippedRowsAndEveryRewriteKeepsAllRowsInOrder)
{
    EXPECT_EQ(GetUserWorkbenchDataSource(), "LOCAL_VANTREL_WB");
    std::vector<CWaitBucket> rows = Load();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].m_strDescription, "Disk page faults");
    EXPECT_EQ(rows[0].m_iPattern, 1);

    // Apostrophes, a long text and an empty one go in as values; patterns as numbers.
    rows[0].m_strColor = "255,0,0";
    rows.push_back(Row("740", "Journal's wait", "300,0,0", -4));
    rows.push_back(Row("740", CString(QString(300, QLatin1Char('x'))), "abc", 40));
    rows.push_back(Row("", "", "", 41));
    CString error;
    ASSERT_TRUE(CWaitBucketTables(nullptr).SaveAllBuckets(rows, error)) << error.GetString();
    EXPECT_TRUE(QFile::exists(CWaitBucketTables::UserDatabasePath().Q()));
    EXPECT_TRUE(QFile::exists(CWaitBucketTables::ShippedDatabasePath().Q())) << "the shipped one stays";
    EXPECT_EQ(GetUserWorkbenchDataSource(), "LOCAL_VANTREL_USER_WB");
    const std::vector<CWaitBucket> back = Load();
    ASSERT_EQ(back.size(), rows.size());
    // PATTERNNUM order: -4 first, then 1, 2, 4, 40, 41.
    EXPECT_EQ(back[0].m_strDescription, "Journal's wait");
    EXPECT_EQ(back[0].m_iPattern, -4);
    EXPECT_EQ(back[0].m_strColor, "300,0,0");
    EXPECT_EQ(back[1].m_strColor, "255,0,0");
    EXPECT_EQ(back[4].m_strDescription.GetLength(), 300);
    EXPECT_EQ(back[5].m_strDescription, "");

    // More rows than one fetch block: read and written back whole.
    std::vector<CWaitBucket> many;
    for (int i = 0; i < 150; ++i)
        many.push_back(Row("720", CString::Formatted("Bucket %03d", i), "1,2,3", i));
    ASSERT_TRUE(CWaitBucketTables(nullptr).SaveAllBuckets(many, error)) << error.GetString();
    std::vector<CWaitBucket> read = Load();
    ASSERT_EQ(read.size(), 150u);
    ASSERT_TRUE(CWaitBucketTables(nullptr).SaveAllBuckets(read, error));
    read = Load();
    ASSERT_EQ(read.size(), 150u);
    EXPECT_EQ(read[149].m_strDescription, "Bucket 149");

    // An empty list empties the table.
    ASSERT_TRUE(CWaitBucketTables(nullptr).SaveAllBuckets({}, error));
    EXPECT_TRUE(Load().empty());
}

TEST_F(WaitBucketTablesTest, TheLookUpsReadTheSavedColoursAndWaitsInTheirOrder)
{
    CString error;
    ASSERT_TRUE(CWaitBucketTables(nullptr).SaveAllBuckets({Row("730", "Disk page faults", "9,8,7", 12)}, error))
        << error.GetString();
    ASSERT_TRUE(CWaitBucketTables(nullptr).SaveWaitsOfInterest({"C", "A", "B"}, error)) << error.GetString();
    // As the next run reads them.
    FreeWaitBucketCache();
    CVantrelDBConnectionMap::DisconnectAll(CString());
    for (const char* release : {"720", "710"})
    {
        const CWaitBucketList* buckets = GetWaitBuckets(release, nullptr);
        ASSERT_NE(buckets, nullptr);
        bool found = false;
        for (size_t n = 0; n < buckets->size(); ++n)
        {
            const CWaitBucket& bucket = (*buckets)[n];
            if (bucket.m_strDescription != "Disk page faults")
                continue;
            found = true;
            EXPECT_EQ(bucket.m_strColor, "9,8,7") << release;
            EXPECT_EQ(bucket.m_iPattern, 12) << release;
            // A job-wait graph's series of that bucket is drawn in the saved colour.
            const CString column = CString::Formatted("JBWBSEC%02d", static_cast<int>(n));
            EXPECT_EQ(GetBucketColumnColor(column, release, nullptr), "9,8,7") << column.GetString();
            int number = 0;
            EXPECT_EQ(GetBucketColumnCaption(column, buckets, number), "Disk page faults (seconds)");
            EXPECT_EQ(number, static_cast<int>(n));
        }
        EXPECT_TRUE(found) << release;
    }
    const CWaitBucketList* waits = GetWaitsOfInterest(nullptr);
    ASSERT_NE(waits, nullptr);
    ASSERT_EQ(waits->size(), 3u);
    EXPECT_EQ((*waits)[0].m_strDescription, "C");
    EXPECT_EQ((*waits)[1].m_strDescription, "A");
    EXPECT_EQ((*waits)[2].m_strDescription, "B");

    // The user's file removed, every read is the shipped one's again.
    RemoveUserDatabase();
    FreeWaitBucketCache();
    EXPECT_EQ(GetUserWorkbenchDataSource(), "LOCAL_VANTREL_WB");
    const std::vector<CWaitBucket> shipped = Load();
    ASSERT_EQ(shipped.size(), 3u);
    EXPECT_EQ(shipped[0].m_strColor, "0,0,160");
}

TEST_F(WaitBucketTablesTest, AUserFileThatIsNoDatabaseIsReportedAndLeftAsItIs)
{
    const QByteArray garbage(4096, 'g');
    {
        QFile file(CWaitBucketTables::UserDatabasePath().Q());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(garbage);
    }
    std::vector<CWaitBucket> rows{Row("720", "x", "1,1,1", 1)};
    EXPECT_FALSE(CWaitBucketTables(nullptr).LoadAllBuckets(rows));
    EXPECT_TRUE(rows.empty());
    CString error;
    EXPECT_FALSE(CWaitBucketTables(nullptr).SaveAllBuckets({Row("720", "x", "1,1,1", 1)}, error));
    EXPECT_FALSE(error.IsEmpty());
    EXPECT_FALSE(CWaitBucketTables(nullptr).SaveWaitsOfInterest({"x"}, error));
    QFile file(CWaitBucketTables::UserDatabasePath().Q());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), garbage) << "nothing is overwritten";
}
