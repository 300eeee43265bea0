// The demo host's content follows its seed.
#include "HostStore.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace
{
// The collections cache without its times, which follow the moment of creation.
std::vector<std::string> Collections(const std::string& directory)
{
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(HostStore::LibrariesPath(directory).c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
    {
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT COLTYPE || '|' || LIBNAME || '|' || COLDESC || '|' || FLAGS || '|' || SYSOSVRM || '|' "
                       "|| (ENDTOD IS NULL) FROM \"QUSRSYS/QAZKMCOLS\" ORDER BY COLTYPE, LIBNAME, STARTTOD",
                       -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW)
        rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

std::vector<std::string> Create(const QTemporaryDir& folder, const char* name, std::optional<uint32_t> seed)
{
    HostCreateOptions options{folder.path().toStdString() + "/" + name, "DEMO", "DUSER", "dpassword"};
    options.lightHashing = true;
    options.demoSeed = seed;
    std::string error;
    EXPECT_TRUE(HostStore::Create(options, error)) << error;
    return Collections(options.directory);
}

TEST(DemoData, TheSeedDecidesTheCollections)
{
    QTemporaryDir folder;
    const std::vector<std::string> first = Create(folder, "first", 7);
    EXPECT_GE(first.size(), 7u); // at least one collection of each cached library and kind
    EXPECT_EQ(Create(folder, "again", 7), first);
    EXPECT_NE(Create(folder, "other", 8), first);
    EXPECT_TRUE(Create(folder, "plain", std::nullopt).empty());
}
} // namespace
