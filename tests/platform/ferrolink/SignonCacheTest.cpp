// The shared sign-on cache and fkllogon, which clears it from another process.
#include "SignonCache.h"
#include "DataProtection.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QProcess>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace
{
int RunLogon(const QStringList& arguments)
{
    QProcess process;
    process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/fkllogon"), arguments);
    if (!process.waitForFinished(30000))
        return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

class SignonCacheTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(fklSignonCacheClear({})); }
};

TEST_F(SignonCacheTest, KeepsOnePasswordPerSystemAndUserIgnoringCase)
{
    ASSERT_TRUE(fklSignonCachePutPassword("SysA", "alice", "first"));
    ASSERT_TRUE(fklSignonCachePutPassword("sysa", "ALICE", "second"));
    ASSERT_TRUE(fklSignonCachePutPassword("sysa", "bob", "bobs"));
    ASSERT_TRUE(fklSignonCachePutPassword("sysb", "alice", "other"));
    std::string password;
    ASSERT_TRUE(fklSignonCacheGetPassword("SYSA", "Alice", password));
    EXPECT_EQ(password, "second");
    ASSERT_TRUE(fklSignonCacheGetPassword("sysb", "alice", password));
    EXPECT_EQ(password, "other");
    EXPECT_FALSE(fklSignonCacheGetPassword("sysc", "alice", password));
    EXPECT_TRUE(password.empty());
    EXPECT_FALSE(fklSignonCachePutPassword("", "alice", "x"));
}

TEST_F(SignonCacheTest, TheFileHoldsNoPasswordInTheClearAndIsTheUsersOwn)
{
    ASSERT_TRUE(fklSignonCachePutPassword("sysa", "alice", "Visible-Secret-42"));
    QFile file(QString::fromStdString(fklSignonCachePath()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("Visible-Secret-42"));
    struct stat info
    {
    };
    ASSERT_EQ(::stat(fklSignonCachePath().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(platform::DataProtectionKeyPath().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(SignonCacheTest, ADamagedCacheIsDiscardedNotBelieved)
{
    ASSERT_TRUE(fklSignonCachePutPassword("sysa", "alice", "secret"));
    QFile file(QString::fromStdString(fklSignonCachePath()));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    bytes[bytes.size() - 1] = static_cast<char>(bytes[bytes.size() - 1] ^ 0x01);
    file.seek(0);
    file.write(bytes);
    file.close();
    std::string password;
    EXPECT_FALSE(fklSignonCacheGetPassword("sysa", "alice", password));
    ASSERT_TRUE(fklSignonCachePutPassword("sysa", "bob", "fresh"));
    ASSERT_TRUE(fklSignonCacheGetPassword("sysa", "bob", password));
    EXPECT_EQ(password, "fresh");
}

TEST_F(SignonCacheTest, FkllogonClearsOneSystemOrAll)
{
    ASSERT_TRUE(fklSignonCachePutPassword("sysa", "alice", "a"));
    ASSERT_TRUE(fklSignonCachePutPassword("sysb", "alice", "b"));
    ASSERT_TRUE(fklSignonCachePutPassword("sysc", "alice", "c"));
    std::string password;
    EXPECT_EQ(RunLogon({QStringLiteral("SYSA"), QStringLiteral("/c")}), 0);
    EXPECT_FALSE(fklSignonCacheGetPassword("sysa", "alice", password));
    EXPECT_TRUE(fklSignonCacheGetPassword("sysb", "alice", password));
    EXPECT_EQ(RunLogon({QStringLiteral("/C")}), 0);
    EXPECT_FALSE(fklSignonCacheGetPassword("sysb", "alice", password));
    EXPECT_FALSE(fklSignonCacheGetPassword("sysc", "alice", password));
}

TEST_F(SignonCacheTest, FkllogonTakesNothingButASystemAndTheClearSwitch)
{
    ASSERT_TRUE(fklSignonCachePutPassword("sysa", "alice", "a"));
    const QStringList refused[] = {
        {},
        {QStringLiteral("sysa")},
        {QStringLiteral("sysa"), QStringLiteral("alice"), QStringLiteral("secret"), QStringLiteral("/c")},
        {QStringLiteral("sysa"), QStringLiteral("/p"), QStringLiteral("secret")},
        {QStringLiteral("/c"), QStringLiteral("sysa")},
    };
    for (const QStringList& arguments : refused)
        EXPECT_EQ(RunLogon(arguments), 2) << arguments.join(' ').toStdString();
    std::string password;
    EXPECT_TRUE(fklSignonCacheGetPassword("sysa", "alice", password));
}

// Several processes write the cache at once; flock and the atomic replace keep every entry.
TEST_F(SignonCacheTest, ConcurrentWritersFromTwoProcessesLoseNothing)
{
    QProcess clearer;
    clearer.start(QCoreApplication::applicationDirPath() + QStringLiteral("/fkllogon"),
                  {QStringLiteral("nosuch"), QStringLiteral("/c")});
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(fklSignonCachePutPassword("sys" + std::to_string(i), "alice", "p" + std::to_string(i)));
    ASSERT_TRUE(clearer.waitForFinished(30000));
    for (int i = 0; i < 20; ++i)
    {
        std::string password;
        ASSERT_TRUE(fklSignonCacheGetPassword("sys" + std::to_string(i), "alice", password)) << i;
        EXPECT_EQ(password, "p" + std::to_string(i));
    }
}
} // namespace
