// host_zone_time on a connection to the host's libraries: instants as host timestamps in
// the host's zone, the same texts as the zone's own calendar gives them, across the
// zone's changes of offset.
#include "HostStore.h"

#include <QtCore/QDateTime>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimeZone>

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace
{
std::string ZoneTimeText(sqlite3* db, const char* argument)
{
    sqlite3_stmt* statement = nullptr;
    const std::string sql = std::string("SELECT host_zone_time(") + argument + ")";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        return "prepare failed: " + std::string(sqlite3_errmsg(db));
    std::string text = "no row";
    if (sqlite3_step(statement) == SQLITE_ROW)
        text = sqlite3_column_type(statement, 0) == SQLITE_NULL
                   ? "NULL"
                   : reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    return text;
}

std::string CalendarText(long long seconds, const QTimeZone& zone)
{
    return QDateTime::fromSecsSinceEpoch(seconds, zone)
        .toString(QStringLiteral("yyyy-MM-dd-HH.mm.ss.000000"))
        .toStdString();
}
} // namespace

TEST(HostClockTest, ZoneTimesAreTheZonesOwnCalendarTexts)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string directory = folder.path().toStdString() + "/host";
    std::string error;
    HostCreateOptions create{directory, "CLOCKSYS", "TUSER", "tpassword"};
    create.lightHashing = true;
    create.timeZone = "Europe/Berlin";
    ASSERT_TRUE(HostStore::Create(create, error)) << error;
    HostStore store;
    ASSERT_TRUE(store.Open(directory, error)) << error;
    sqlite3* db = store.OpenLibraries(error);
    ASSERT_NE(db, nullptr) << error;

    const struct
    {
        const char* argument;
        const char* text;
    } cases[] = {
        {"0", "1970-01-01-01.00.00.000000"},
        // The last second before summer time, and the first of it.
        {"1711846799", "2024-03-31-01.59.59.000000"},
        {"1711846800", "2024-03-31-03.00.00.000000"},
        // Back to winter time: 02:00 to 02:59 come twice.
        {"1729987200", "2024-10-27-02.00.00.000000"},
        {"1729990800", "2024-10-27-02.00.00.000000"},
        {"1767225599", "2026-01-01-00.59.59.000000"},
        // Before the epoch, and far on: the year keeps four digits.
        {"-2208988800", "1900-01-01-01.00.00.000000"},
        {"253402297199", "9999-12-31-23.59.59.000000"},
        {"NULL", "NULL"},
    };
    const QTimeZone berlin("Europe/Berlin");
    ASSERT_TRUE(berlin.isValid());
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.argument);
        EXPECT_EQ(ZoneTimeText(db, c.argument), c.text);
        if (std::string(c.argument) != "NULL")
        {
            EXPECT_EQ(ZoneTimeText(db, c.argument), CalendarText(std::stoll(c.argument), berlin));
        }
    }
    // Past the four digits the zone's calendar writes the year its own way.
    EXPECT_EQ(ZoneTimeText(db, "253402300800"), CalendarText(253402300800LL, berlin));
    sqlite3_close(db);
}
