// The store shared by several processes: a writer killed inside its transaction
// leaves the store whole, and concurrent writers lose nothing.
#include "ChildProcess.h"
#include "Registry.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>

#include <csignal>
#include <cstring>

namespace
{
std::string ReadText(const char* path, const char* name)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return "<no key>";
    char buffer[128] = {};
    DWORD size = sizeof buffer;
    const LSTATUS rc = RegQueryValueExA(key, name, nullptr, nullptr, reinterpret_cast<LPBYTE>(buffer), &size);
    RegCloseKey(key);
    return rc == ERROR_SUCCESS ? std::string(buffer) : "<missing>";
}
} // namespace

TEST(RegistryProcesses, AWriterKilledInsideItsTransactionLeavesNoHalfWriteAndDoesNotBlockOthers)
{
    const QString tool = ProgramPath(QStringLiteral("vantrel_regtool"));
    ASSERT_EQ(RunChild(tool, {"set-string", "Shared", "before", "kept"}).exitCode, 0);

    QProcess writer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VANTREL_REGISTRY_TEST_PAUSE"), QStringLiteral("1"));
    writer.setProcessEnvironment(environment);
    writer.start(tool, {"set-string", "Shared", "killed", "half"});
    ASSERT_TRUE(writer.waitForStarted(10000));
    QElapsedTimer wait;
    wait.start();
    QByteArray output;
    while (!output.contains("paused") && wait.elapsed() < 20000)
    {
        writer.waitForReadyRead(100);
        output += writer.readAllStandardOutput();
    }
    ASSERT_TRUE(output.contains("paused"));
    ::kill(static_cast<pid_t>(writer.processId()), SIGKILL);
    writer.waitForFinished(5000);

    // This process is the other writer: the killed one's lock must be gone at once.
    QElapsedTimer after;
    after.start();
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Shared", 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExA(key, "next", 0, REG_SZ, reinterpret_cast<const BYTE*>("written"), 8), ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_LT(after.elapsed(), 1000);
    EXPECT_EQ(ReadText("Shared", "before"), "kept");
    EXPECT_EQ(ReadText("Shared", "killed"), "<missing>");
    EXPECT_EQ(ReadText("Shared", "next"), "written");
}

TEST(RegistryProcesses, AStoreHeldByAnotherProcessIsNotMovedAside)
{
    const QString tool = ProgramPath(QStringLiteral("vantrel_regtool"));
    ASSERT_EQ(RunChild(tool, {"set-string", "Held", "before", "kept"}).exitCode, 0);
    const std::string path = platform::RegistryFilePath();
    // This process's own connection, left open by an earlier case, would keep the holder
    // below from its exclusive lock: closed here, it opens again on the next use.
    platform::SetRegistryFile("");

    // Another process holds the whole file; the child gives up waiting for it.
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
              SQLITE_OK);
    QProcess writer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VANTREL_REGISTRY_TEST_BUSY_MS"), QStringLiteral("200"));
    writer.setProcessEnvironment(environment);
    writer.start(tool, {"set-string", "Held", "during", "refused"});
    ASSERT_TRUE(writer.waitForFinished(30000));
    EXPECT_NE(writer.exitCode(), 0);
    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(holder);

    const QFileInfo store(QString::fromStdString(path));
    EXPECT_TRUE(store.dir().entryList({store.fileName() + QStringLiteral(".corrupt-*")}).isEmpty());
    EXPECT_EQ(ReadText("Held", "before"), "kept");
    EXPECT_EQ(ReadText("Held", "during"), "<missing>");
}

TEST(RegistryProcesses, TwoProcessesWritingAThousandValuesEachLoseNothing)
{
    const QString tool = ProgramPath(QStringLiteral("vantrel_regtool"));
    QProcess first;
    QProcess second;
    first.start(tool, {"set-many", "Busy", "a", "1000"});
    second.start(tool, {"set-many", "Busy", "b", "1000"});
    ASSERT_TRUE(first.waitForFinished(120000));
    ASSERT_TRUE(second.waitForFinished(120000));
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_EQ(second.exitCode(), 0);

    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Busy", 0, KEY_READ, &key), ERROR_SUCCESS);
    DWORD values = 0;
    RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr, nullptr, nullptr,
                     nullptr);
    RegCloseKey(key);
    EXPECT_EQ(values, 2000u);
    EXPECT_EQ(ReadText("Busy", "a999"), "v999");
    EXPECT_EQ(ReadText("Busy", "b0"), "v0");
}
