// The program-wide caches as the clear-caches command sees them: each is filled through
// its owner's own operation, and after one clear-all each next read goes back to where
// the cache's values come from (the host, the catalogue, the registry, the files).
#include "AppLog.h"
#include "Bookmarks.h"
#include "CodeLookups.h"
#include "FieldDefinitions.h"
#include "Globals.h"
#include "HostApi.h"
#include "HostTestSupport.h"
#include "ODBCDataManager.h"
#include "ProgramCaches.h"
#include "SystemCache.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPC.h"
#include "VantrelReg.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>

#include <algorithm>

namespace
{
class ProgramCachesHostTest : public HostSuite
{
protected:
    void SetUp() override
    {
        HostSuite::SetUp();
        CVantrelLog::Close();
        m_logPath = qEnvironmentVariable("VANTREL_TEST_ROOT") + QStringLiteral("/caches.log");
        QFile::remove(m_logPath);
        g_strLogFilePath = CString(m_logPath);
        CVantrelLog::SetDebugLog(true);
        CVantrelPreferences::SetInt("FKLLOGON", 0, TRUE);
        LoadClientJobOptions();
        m_bookmarks = qEnvironmentVariable("VANTREL_TEST_ROOT") + QStringLiteral("/bookmarks");
        QDir().mkpath(m_bookmarks);
        CVantrelPreferences::SetString("BookmarkAppData", CString(m_bookmarks), TRUE);
        SetLookupQueryRunner(
            [this](const CString& source, const CString& sql, const std::vector<CString>& parameters, int limit,
                   IVantrelWindow* owner, LookupRows& result)
            {
                ++m_catalogueQueries;
                return RunLookupQueryOnDataManager(source, sql, parameters, limit, owner, result);
            });
        m_session = Session(0);
        ASSERT_NE(m_session, nullptr);
    }
    void TearDown() override
    {
        SetLookupQueryRunner(nullptr);
        g_vecBookmarks.clear();
        PurgeFieldDefinitionCaches(CString());
        CVantrelDBConnectionMap::DisconnectAll(kSystem);
        CVantrelDBConnectionMap::DisconnectAll(CString());
        HostSuite::TearDown();
        CVantrelLog::SetDebugLog(false);
        CVantrelLog::Close();
        g_strLogFilePath.Empty();
    }
    int LogCount(const char* text) const
    {
        CVantrelLog::LogFlushTimer();
        QFile file(m_logPath);
        return file.open(QIODevice::ReadOnly) ? static_cast<int>(file.readAll().count(text)) : 0;
    }
    void WriteBookmark(const QString& name, qint64 secondsSinceEpoch)
    {
        QFile file(m_bookmarks + QStringLiteral("/Bookmark_") + name + QStringLiteral(".txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("vantrel:///viewinfo1[type=Folder,sys=SIMHOST]\n");
        ASSERT_TRUE(file.flush());
        ASSERT_TRUE(
            file.setFileTime(QDateTime::fromSecsSinceEpoch(secondsSinceEpoch), QFileDevice::FileModificationTime));
    }
    // The field definitions of a report over a copy of a collection file in QTEMP.
    bool DescribeCollectionCopy(int copy)
    {
        const CString file = CString::Formatted("QAPMJOBMI_CACHELIB_%d", copy);
        CVantrelQueryDefinition definition(kSystem, "QTEMP", file, "");
        definition.SetSQL("SELECT * FROM QTEMP/" + file + " A");
        CTableRef reference;
        reference.m_strTableLibrary = "QTEMP";
        reference.m_strTable = file;
        reference.m_strCorrelation = "A";
        definition.AddTableRef(reference);
        CODBCDataManager manager(&definition, m_window.get(), TRUE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
        return manager.InitializeFieldDefinitions() && definition.GetFieldDefCount() == 2;
    }

    QString m_logPath;
    QString m_bookmarks;
    int m_catalogueQueries = 0;
    CVantrelRPC* m_session = nullptr;
};

TEST_F(ProgramCachesHostTest, AfterClearAllEachCacheGoesBackToItsSource)
{
    ASSERT_EQ(m_session->RunCommand(kSystem, "CRTLIB LIB(CACHELIB)"), 0);
    CVantrelQueryDefinition setup(kSystem, "", "", "");
    CODBCDataManager creator(&setup, m_window.get(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    ASSERT_TRUE(creator.HasConnection()) << creator.GetMessageLog().ToStdString();
    ASSERT_TRUE(
        creator.ExecuteSQLStatement("CREATE TABLE CACHELIB/QAPMJOBMI (JBNAME CHAR(10), INTNUM INTEGER)", FALSE));
    CODBCConnection* connection = CVantrelDBConnectionMap::GetConnection(kSystem, creator.m_iConnectionIndex);
    ASSERT_NE(connection, nullptr);

    // Each cache filled through its owner's operation; a second read is answered from memory.
    LONG status = 0;
    const CString settings = CVantrelPreferences::GeneralSettingsPath();
    ASSERT_TRUE(CVantrelReg::WriteString(HKEY_CURRENT_USER, settings, "CacheProbe", "first", status));
    EXPECT_EQ(CVantrelPreferences::GetString("CacheProbe", "default"), "first");
    ASSERT_TRUE(CVantrelReg::WriteString(HKEY_CURRENT_USER, settings, "CacheProbe", "second", status));
    EXPECT_EQ(CVantrelPreferences::GetString("CacheProbe", "default"), "first");

    CSystemCache::Cleanup();
    const int releaseReads = ProgramCalls(*s_host, "QUSROBJD");
    EXPECT_EQ(CSystemCache::GetOSVRM(m_session), "750");
    EXPECT_EQ(CSystemCache::GetOSVRM(m_session), "750");
    EXPECT_EQ(ProgramCalls(*s_host, "QUSROBJD"), releaseReads + 1);

    const int fieldLists = ProgramCalls(*s_host, "QUSLFLD");
    ASSERT_TRUE(DescribeCollectionCopy(1));
    ASSERT_TRUE(DescribeCollectionCopy(2));
    EXPECT_EQ(ProgramCalls(*s_host, "QUSLFLD"), fieldLists + 1);

    ClearLookupCaches();
    EXPECT_EQ(LookupJobStatusText("MSGW", nullptr), "Waiting for a message reply");
    EXPECT_EQ(LookupJobStatusText("MSGW", nullptr), "Waiting for a message reply");
    EXPECT_EQ(m_catalogueQueries, 1);

    const int checks = CommandCalls(*s_host);
    EXPECT_TRUE(CheckObject_CHKOBJ(m_session, "QSYS", "QUSRSYS", "*LIB", "", FALSE));
    EXPECT_TRUE(CheckObject_CHKOBJ(m_session, "QSYS", "QUSRSYS", "*LIB", "", FALSE));
    EXPECT_EQ(CommandCalls(*s_host), checks + 1);

    connection->RememberAlias("QTEMP/QAPMJOBMI_CACHELIB_Q000");
    EXPECT_TRUE(connection->HasAlias("QTEMP/QAPMJOBMI_CACHELIB_Q000"));

    WriteBookmark(QStringLiteral("First"), 1700000000);
    ASSERT_NE(LoadBookmarks(FALSE), nullptr);
    WriteBookmark(QStringLiteral("Second"), 1700000100);
    EXPECT_EQ(LoadBookmarks(FALSE)->size(), 1u);

    const std::vector<CString> names = CProgramCaches::GetNames();
    for (const char* name : {"Preferences", "System cache", "Field definitions", "Look-ups", "Object checks",
                             "Connection aliases", "Bookmarks"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;

    const int cleared = LogCount("GUI cache cleared");
    CProgramCaches::ClearAll();
    EXPECT_EQ(LogCount("GUI cache cleared"), cleared + 1);

    // Every next read goes back to the source once, and is then cached again.
    EXPECT_EQ(CVantrelPreferences::GetString("CacheProbe", "default"), "second");
    EXPECT_EQ(CSystemCache::GetOSVRM(m_session), "750");
    EXPECT_EQ(CSystemCache::GetOSVRM(m_session), "750");
    EXPECT_EQ(ProgramCalls(*s_host, "QUSROBJD"), releaseReads + 2);
    ASSERT_TRUE(DescribeCollectionCopy(3));
    ASSERT_TRUE(DescribeCollectionCopy(4));
    EXPECT_EQ(ProgramCalls(*s_host, "QUSLFLD"), fieldLists + 2);
    EXPECT_EQ(LookupJobStatusText("MSGW", nullptr), "Waiting for a message reply");
    EXPECT_EQ(m_catalogueQueries, 2);
    const int checksAgain = CommandCalls(*s_host);
    EXPECT_TRUE(CheckObject_CHKOBJ(m_session, "QSYS", "QUSRSYS", "*LIB", "", FALSE));
    EXPECT_EQ(CommandCalls(*s_host), checksAgain + 1);
    // A report makes the alias again before it uses it.
    EXPECT_FALSE(connection->HasAlias("QTEMP/QAPMJOBMI_CACHELIB_Q000"));
    EXPECT_EQ(LoadBookmarks(FALSE)->size(), 2u);
}
} // namespace
