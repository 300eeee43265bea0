// The host information queries against the simulated host: locks of an object and of a
// member, product loads, the processor group kept in the connection settings, the
// start of a schedule on a host whose clock keeps another zone than the workstation,
// and the release a trace collection ran on.
#include "HostInfoQueries.h"

#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "HostTestSupport.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "OdbcTestHelpers.h"
#include "PumpUntil.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPC.h"

#include <gtest/gtest.h>

#include <QtCore/QTimeZone>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sqlite3.h>

namespace
{
class HostInfoQueriesTest : public HostSqlSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.timeZone = "Asia/Tokyo";
        StartHost(options);
    }
    // A change to the host's licensed programs, made beside the daemon.
    static void ChangeSoftware(const char* sql)
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((s_host->HostDirectory() + QStringLiteral("/libraries.db")).toUtf8().constData(), &db),
                  SQLITE_OK);
        sqlite3_busy_timeout(db, 10000);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
};

// The workstation's zone for one test.
class ScopedTimeZone
{
public:
    explicit ScopedTimeZone(const char* zone)
    {
        if (const char* old = std::getenv("TZ"))
            m_old = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTimeZone()
    {
        if (m_old.empty())
            unsetenv("TZ");
        else
            setenv("TZ", m_old.c_str(), 1);
        tzset();
    }

private:
    std::string m_old;
};

// The block that names an object (and member) for QWCRLCKI, in PC text.
std::vector<BYTE> ObjectIdentification(bool extended, const CString& name, const CString& library, const CString& type,
                                       const CString& member)
{
    const int size = extended ? 68 : 64;
    std::vector<BYTE> block(static_cast<size_t>(size), 0);
    WriteBinary4(block.data(), size);
    const CString text = PadOrTruncate(PadOrTruncate(name, 10) + PadOrTruncate(library, 10) + PadOrTruncate(type, 10) +
                                           PadOrTruncate(member, 10),
                                       extended ? 64 : 52);
    std::memcpy(block.data() + 4, text.GetString(), static_cast<size_t>(text.GetLength()));
    return block;
}

struct LockEntry
{
    CString state;
    int status;
    CString member;
    CString job;
    bool operator==(const LockEntry&) const = default;
};

std::vector<LockEntry> Locks(const BYTE* text, const BYTE* raw)
{
    std::vector<LockEntry> locks;
    const int offset = ReadBinary4(raw, 104);
    const int length = ReadBinary4(raw, 112);
    for (int i = 0; i < ReadBinary4(raw, 108); ++i)
    {
        const int entry = offset + i * length;
        locks.push_back({ReadFixedText(text, entry, 10), ReadBinary4(raw, entry + 12),
                         ReadFixedText(text, entry + 20, 10), ReadFixedText(text, entry + 144, 10)});
    }
    return locks;
}

// A local time value read back as its calendar fields, as a schedule dialog shows it.
QDateTime WallClock(std::int64_t value)
{
    const auto time = static_cast<std::time_t>(value);
    std::tm fields{};
    localtime_r(&time, &fields);
    return QDateTime(QDate(fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday),
                     QTime(fields.tm_hour, fields.tm_min, fields.tm_sec), QTimeZone::utc());
}

TEST_F(HostInfoQueriesTest, LocksOfAnObjectAndOfOneMember)
{
    BYTE* text = nullptr;
    BYTE* raw = nullptr;
    std::vector<BYTE> file = ObjectIdentification(false, "QAZKMCOLS", "QUSRSYS", "*FILE", "");
    ASSERT_TRUE(RetrieveLockInformation_QWCRLCKI(m_session, "LOBJ0100", file.data(), &text, &raw));
    EXPECT_EQ(Locks(text, raw), (std::vector<LockEntry>{{"*SHRRD", 1, "", "QPADEV0001"},
                                                        {"*SHRUPD", 1, "QAZKMCOLS", "QPADEV0001"},
                                                        {"*EXCL", 2, "QAZKMCOLS", "QPFRADJ"}}));

    std::vector<BYTE> member = ObjectIdentification(true, "QAZKMCOLS", "*LIBL", "*FILE", "QAZKMCOLS");
    ASSERT_TRUE(RetrieveLockInformation_QWCRLCKI(m_session, "LOBJ0200", member.data(), &text, &raw));
    EXPECT_EQ(Locks(text, raw), (std::vector<LockEntry>{{"*SHRUPD", 1, "QAZKMCOLS", "QPADEV0001"},
                                                        {"*EXCL", 2, "QAZKMCOLS", "QPFRADJ"}}));

    std::vector<BYTE> missing = ObjectIdentification(false, "NOFILE", "QGPL", "*FILE", "");
    EXPECT_FALSE(RetrieveLockInformation_QWCRLCKI(m_session, "LOBJ0100", missing.data(), &text, &raw));
    EXPECT_TRUE(PumpUntil([&] { return m_window->WasShown("Retrieve Lock Information (QWCRLCKI) API failed."); }));
    EXPECT_FALSE(RetrieveLockInformation_QWCRLCKI(nullptr, "LOBJ0100", file.data(), &text, &raw));
}

TEST_F(HostInfoQueriesTest, ProductLoadsAndTheirErrorsOnlyWhenAsked)
{
    BYTE* text = nullptr;
    BYTE* raw = nullptr;
    ASSERT_TRUE(
        RetrieveProductInformation_QSZRTVPR(m_session, "prdr0100", "4120PT1V7R5M00001*CODE", &text, &raw, TRUE));
    EXPECT_EQ(ReadFixedText(text, 12, 7), "4120PT1");
    EXPECT_EQ(ReadFixedText(text, 43, 10), "*INSTALLED");
    EXPECT_EQ(ReadFixedText(text, 63, 2), "90");
    ASSERT_TRUE(
        RetrieveProductInformation_QSZRTVPR(m_session, "PRDR0100", "4120PT1*ONLY 0003*CODE", &text, &raw, TRUE));
    EXPECT_EQ(ReadFixedText(text, 43, 10), "*LOADED");

    m_window->ClearShown();
    EXPECT_FALSE(
        RetrieveProductInformation_QSZRTVPR(m_session, "PRDR0100", "4120ST1*ONLY 0000*CODE", &text, &raw, FALSE));
    EXPECT_FALSE(
        RetrieveProductInformation_QSZRTVPR(m_session, "PRDR0100", "4120ST1*ONLY 0000*CODE", &text, &raw, TRUE));
    ASSERT_TRUE(PumpUntil([&] { return m_window->WasShown("Retrieve product information (QSZRTVPR) failed."); }));
    // Texts arrive in order: the quiet call's would have come first.
    EXPECT_EQ(m_window->Shown().size(), 1u);
}

TEST_F(HostInfoQueriesTest, ProcessorGroupIsKeptInTheConnectionSettings)
{
    CVantrelPreferences::SetConnectionString(kSystem, "PGroup", "P05", FALSE);
    EXPECT_EQ(GetProcessorGroup(m_session), "P20");
    EXPECT_EQ(CVantrelPreferences::GetConnectionString(kSystem, "PGroup", FALSE), "P20");

    // Without the licence feature the call fails and the kept value is emptied.
    ChangeSoftware("DELETE FROM hostsim_licenses WHERE product = '4120QH7'");
    EXPECT_EQ(GetProcessorGroup(m_session), "");
    EXPECT_EQ(CVantrelPreferences::GetConnectionString(kSystem, "PGroup", FALSE), "");
    ChangeSoftware("INSERT INTO hostsim_licenses(product, term, feature, processor_group) "
                   "VALUES('4120QH7', 'V7', '5050', 'P20')");
    EXPECT_EQ(GetProcessorGroup(nullptr), "");
}

TEST_F(HostInfoQueriesTest, ScheduleTimesStartFromTheHostsWallClock)
{
    const std::int64_t before = std::time(nullptr);
    EXPECT_GE(GetHostScheduleTime(nullptr, TRUE, 0), before);
    EXPECT_LE(GetHostScheduleTime(nullptr, FALSE, 90), std::time(nullptr));

    // The workstation keeps another zone than the host: the host's date and time come
    // back as they are, not moved by either zone.
    ScopedTimeZone workstation("Europe/Berlin");
    const QDateTime host = QDateTime::currentDateTimeUtc().toTimeZone(QTimeZone("Asia/Tokyo"));
    const QDateTime hostWallClock(host.date(), host.time(), QTimeZone::utc());
    auto near = [](const QDateTime& expected, std::int64_t value)
    { return std::llabs(expected.secsTo(WallClock(value))) <= 5; };
    EXPECT_TRUE(near(hostWallClock.addDays(5), GetHostScheduleTime(m_session, TRUE, 0)));
    EXPECT_TRUE(near(hostWallClock.addSecs(90 * 60), GetHostScheduleTime(m_session, FALSE, 90)));
    CVantrelPreferences::SetString("SchedDays", "2", TRUE);
    CVantrelPreferences::SetString("SchedHours", "3", TRUE);
    EXPECT_TRUE(near(hostWallClock.addDays(2).addSecs(3 * 3600), GetHostScheduleTime(m_session, TRUE, 0)));
}

TEST_F(HostInfoQueriesTest, ServerTimeConversionIsInTheHostsZone)
{
    // 1700000000 is 2023-11-14 22:13:20 UTC: 07:13:20 the next morning in the host's Tokyo,
    // whatever zone the daemon and the workstation keep.
    ScopedTimeZone workstation("Europe/Berlin");
    const CString text = ConvertHostTime_QZKMCTIMES(m_session, "QZKMCTIMESQZKMGUI", 1700000000);
    ASSERT_FALSE(text.IsEmpty());
    EXPECT_EQ(text.Left(19), "2023-11-15-07.13.20") << text.ToStdString();
}

TEST_F(HostInfoQueriesTest, CatalogueTimesAreInTheHostsZone)
{
    // The daemon runs in the workstation's zone; the statistics views and CURRENT TIMESTAMP
    // give Tokyo's time.
    OdbcConnection sql;
    ASSERT_TRUE(SQL_SUCCEEDED(sql.Connect(s_host->DefaultConnectionString()))) << sql.Diag().text;
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-120);
    for (const char* statement : {"CREATE TABLE QGPL/ZONED (A INTEGER)", "INSERT INTO QGPL/ZONED VALUES(1)"})
    {
        OdbcStatement run(sql.dbc);
        ASSERT_TRUE(SQL_SUCCEEDED(run.Exec(statement))) << run.Diag().text;
    }
    const QDateTime after = QDateTime::currentDateTimeUtc().addSecs(120);
    // Tokyo's wall clock at an instant, as the host writes it (no zone).
    auto wallClock = [](const QDateTime& instant)
    {
        const QDateTime tokyo = instant.toTimeZone(QTimeZone("Asia/Tokyo"));
        return QDateTime(tokyo.date(), tokyo.time());
    };
    for (const char* query :
         {"SELECT CREATE_TIMESTAMP FROM QSYS2/SYSPARTITIONSTAT WHERE TABLE_SCHEMA = 'QGPL' AND TABLE_NAME = 'ZONED'",
          "SELECT LAST_CHANGE_TIMESTAMP FROM QSYS2/SYSTABLESTAT WHERE TABLE_SCHEMA = 'QGPL' AND TABLE_NAME = 'ZONED'",
          "SELECT OBJCREATED FROM TABLE(QSYS2.OBJECT_STATISTICS('QGPL', '*FILE', 'ZONED')) AS X",
          "SELECT CURRENT TIMESTAMP FROM SYSKVD/SYSDUMMY1"})
    {
        OdbcStatement read(sql.dbc);
        ASSERT_TRUE(SQL_SUCCEEDED(read.Exec(query)) && SQL_SUCCEEDED(SQLFetch(read.stmt))) << read.Diag().text;
        char text[40] = {};
        SQLLEN length = 0;
        SQLGetData(read.stmt, 1, SQL_C_CHAR, text, sizeof text, &length);
        const QDateTime when =
            QDateTime::fromString(QString::fromLatin1(text).left(19), QStringLiteral("yyyy-MM-dd-HH.mm.ss"));
        ASSERT_TRUE(when.isValid()) << query << ": " << text;
        EXPECT_GE(when, wallClock(before)) << query << ": " << text;
        EXPECT_LE(when, wallClock(after)) << query << ": " << text;
    }
}

TEST_F(HostInfoQueriesTest, CollectionReleaseFromItsRunInformation)
{
    ASSERT_EQ(m_session->RunCommand(kSystem, "QSYS/CRTLIB LIB(TRCLIB)"), 0);
    CVantrelQueryDefinition setup(kSystem, "", "", "");
    CODBCDataManager creator(&setup, m_window.get(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    for (const char* statement : {"CREATE TABLE TRCLIB/QAYPERUNI (QRNAME VARCHAR(10), QRNVRM CHAR(6))",
                                  "INSERT INTO TRCLIB/QAYPERUNI VALUES('TRACE1', 'V7R4M0')"})
        ASSERT_TRUE(creator.ExecuteSQLStatement(statement, FALSE)) << statement;
    EXPECT_EQ(GetCollectionVRM(m_session, "TRCLIB", m_window.get()), "740");
    // A failing statement gives the host's own release.
    EXPECT_EQ(GetCollectionVRM(m_session, "NOLIB", m_window.get()), "750");
    // A library that is no name never reaches the statement.
    ASSERT_EQ(s_host->Control("counter reset"), "ok");
    EXPECT_EQ(GetCollectionVRM(m_session, "TRCLIB/QAYPERUNI UNION SELECT 1", m_window.get()), "750");
    EXPECT_EQ(s_host->Control("counter").substr(0, 12), "statements 0");
    EXPECT_EQ(GetCollectionVRM(nullptr, "TRCLIB", m_window.get()), "");
}
} // namespace
