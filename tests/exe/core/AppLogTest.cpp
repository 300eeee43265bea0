#include "AppLog.h"
#include "CoreTestSupport.h"
#include "Globals.h"
#include "TextVariables.h"
#include "VantrelPaths.h"

#include "PlatformLog.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>

#include <atomic>
#include <thread>

namespace
{
class AppLogTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        CVantrelLog::SetMessageBarSink([this](HWND target, const CString& text, int kind) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_shown.push_back({target, text, kind});
        });
    }
    struct Shown
    {
        HWND target;
        CString text;
        int kind;
    };
    std::vector<Shown> Shown_() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_shown;
    }
    mutable std::mutex m_mutex;
    std::vector<Shown> m_shown;
};

const QRegularExpression kLine(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d-\\d\\d\\.\\d\\d\\.\\d\\d\\.\\d{3} (.{5}) (.*)$"));
} // namespace

TEST_F(AppLogTest, FileNameIsBuildPlusStartStamp)
{
    EXPECT_EQ(CVantrelLog::MakeLogFilePath("/data", "C01380", "2025-01-31-14.05.59.123"),
              "/data/Zkmdebug_C013802025-01-31-14.05.59.123.log");
}

TEST_F(AppLogTest, EachLevelIsWrittenFlushedAndShownAsTheSwitchSays)
{
    for (const bool debugLog : {false, true})
    {
        for (int level = 0; level <= 14; ++level)
        {
            CVantrelLog::Close();
            QFile::remove(m_logPath.Q());
            m_shown.clear();
            CVantrelLog::SetDebugLog(debugLog);
            const CString text = CString::Formatted("level %d", level);
            CVantrelLog::AddToLog(text, level, __FILE__, __LINE__, "AppLogTest::Levels");

            const bool always = level != 0 && level != 5 && level != 8 && level != 11;
            const bool written = always || debugLog;
            const bool shown = level == 3 || level == 7 || level == 10 || level == 13;
            const QString onDisk = LogText();
            // Always-written levels are on disk at once; the others only after the flush timer.
            EXPECT_EQ(onDisk.contains(text.Q()), always) << "level " << level << " switch " << debugLog;
            CVantrelLog::LogFlushTimer();
            const QStringList lines = LogLines();
            ASSERT_EQ(lines.size(), written ? 1 : 0) << "level " << level << " switch " << debugLog;
            if (written)
            {
                const auto match = kLine.match(lines[0]);
                ASSERT_TRUE(match.hasMatch()) << lines[0].toStdString();
                EXPECT_EQ(match.captured(1), CVantrelLog::LevelTag(level).Q());
                EXPECT_EQ(match.captured(2), text.Q());
            }
            EXPECT_EQ(Shown_().size(), shown ? 1u : 0u) << "level " << level;
        }
    }
    const char* const tags[] = {"INFO ", "WARN ", "DEBUG", "ERROR", "FATAL", "SQLIF", "SQLDG",
                                "SQLER", "RPCIF", "RPCDG", "RPCER", "FTPIF", "FTPDG", "FTPER", "INFO "};
    for (int level = 0; level <= 14; ++level)
        EXPECT_EQ(CVantrelLog::LevelTag(level), tags[level]);
}

// The file stays open between lines: each line must still be on disk at once, and a new log
// path must get the lines from then on, the old file none of them.
TEST_F(AppLogTest, EachLineIsOnDiskAtOnceAndANewPathTakesTheLinesThatFollow)
{
    CVantrelLog::SetDebugLog(false);
    CVantrelLog::AddToLog("first", LOG_WARN, __FILE__, __LINE__, "AppLogTest::Path");
    CVantrelLog::AddToLog("second", LOG_WARN, __FILE__, __LINE__, "AppLogTest::Path");
    EXPECT_EQ(LogLines().size(), 2);
    EXPECT_TRUE(LogText().contains(QStringLiteral("second")));

    const CString first = m_logPath;
    m_logPath = CString(QString(first.Q()) + QStringLiteral(".next"));
    QFile::remove(m_logPath.Q());
    g_strLogFilePath = m_logPath;
    CVantrelLog::AddToLog("third", LOG_WARN, __FILE__, __LINE__, "AppLogTest::Path");
    const QStringList next = LogLines();
    ASSERT_EQ(next.size(), 1);
    EXPECT_TRUE(next[0].endsWith(QStringLiteral("third")));

    CVantrelLog::Close();
    QFile old(first.Q());
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_FALSE(old.readAll().contains("third"));
    QFile::remove(m_logPath.Q());
    m_logPath = first;
    g_strLogFilePath = first;
}

TEST_F(AppLogTest, LineEndsBecomeBlanksOrDisappearAndPasswordsAreMasked)
{
    CVantrelLog::AddToLog("one\r\ntwo\nthree\rfour", LOG_WARN, __FILE__, __LINE__, "AppLogTest::Text");
    CVantrelLog::AddToLog("DSN=X;UID=QUSER;PWD={s3cr;et};SIGNON=1", LOG_WARN, __FILE__, __LINE__, "AppLogTest::Text");
    CVantrelLog::AddToLog("CHGUSRPRF USRPRF(A) PASSWORD(hunter2) PWD('x''y')", LOG_ERROR, __FILE__, __LINE__,
                          "AppLogTest::Text");
    const QStringList lines = LogLines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("WARN  one twothreefour")));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("UID=QUSER;PWD=<password>;SIGNON=1"))) << lines[1].toStdString();
    EXPECT_FALSE(LogText().contains(QStringLiteral("s3cr")));
    EXPECT_FALSE(LogText().contains(QStringLiteral("hunter2")));
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral("PASSWORD(<password>) PWD(<password>)"))) << lines[2].toStdString();
    ASSERT_EQ(Shown_().size(), 1u);
    EXPECT_FALSE(Shown_()[0].text.Q().contains(QStringLiteral("hunter2")));
}

TEST_F(AppLogTest, InternalModeAppendsTheSourceLocation)
{
    g_strInternalMode = "1";
    CVantrelLog::AddToLog("located", LOG_DEBUG, "/src/exe/core/Sample.cpp", 123, "CSample::Method");
    g_strInternalMode.Empty();
    const QString text = LogText();
    EXPECT_TRUE(text.endsWith(QStringLiteral("DEBUG located    [[Sample.cpp:123 CSample::Method]]\r\n")))
        << text.toStdString();
}

TEST_F(AppLogTest, MessageBarGetsTheTextTargetAndKindAfterTheLockIsReleased)
{
    bool lockFree = false;
    CVantrelLog::SetMessageBarSink([&](HWND target, const CString& text, int kind) {
        std::thread([&] {
            lockFree = g_csLog.TryLock();
            if (lockFree)
                g_csLog.Unlock();
        }).join();
        EXPECT_EQ(target, reinterpret_cast<HWND>(std::uintptr_t{0x42}));
        EXPECT_EQ(text, "query failed");
        EXPECT_EQ(kind, 0);
    });
    CVantrelLog::AddToLog("query failed", LOG_SQLER, __FILE__, __LINE__, "AppLogTest::Bar",
                          reinterpret_cast<HWND>(std::uintptr_t{0x42}), 0);
    EXPECT_TRUE(lockFree);
}

TEST_F(AppLogTest, LinesThatMissTheLockAreHeldBackInOrderAndWrittenBeforeTheNextLine)
{
    SectionHolder holder(g_csLog);
    std::thread([] {
        for (int i = 1; i <= 3; ++i)
            CVantrelLog::AddToLog(CString::Formatted("held %d", i), LOG_ERROR, __FILE__, __LINE__, "AppLogTest::Held");
    }).join();
    EXPECT_EQ(Shown_().size(), 0u); // held-back lines are never shown
    holder.Release();
    CVantrelLog::AddToLog("after", LOG_WARN, __FILE__, __LINE__, "AppLogTest::Held");
    const QStringList lines = LogLines();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("held 1")));
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral("held 3")));
    EXPECT_TRUE(lines[3].endsWith(QStringLiteral("after")));
}

TEST_F(AppLogTest, LinesFormattedWithoutTheLockShareTheSourceFolder)
{
    // Both workers miss the lock, so nothing but the formatting orders their first lines
    // (the thread sanitizer build watches the folder both of them learn).
    g_strInternalMode = "1";
    SectionHolder holder(g_csLog);
    auto worker = [](const char* text) { CVantrelLog::AddToLog(text, LOG_WARN, __FILE__, 7, "AppLogTest::Folder"); };
    std::thread a(worker, "first");
    std::thread b(worker, "second");
    a.join();
    b.join();
    holder.Release();
    CVantrelLog::AddToLog("after", LOG_WARN, __FILE__, 9, "AppLogTest::Folder");
    g_strInternalMode.Empty();

    EXPECT_EQ(g_strSourceFolder, CVantrelPaths::FolderPart(__FILE__));
    const QStringList lines = LogLines();
    ASSERT_EQ(lines.size(), 3);
    for (const QString& line : lines)
        EXPECT_TRUE(line.contains(QStringLiteral("    [[AppLogTest.cpp:"))) << line.toStdString();
}

TEST_F(AppLogTest, TwoThreadsLoggingAtOnceNeverInterleaveALine)
{
    const QString filler(200, QLatin1Char('x'));
    auto writer = [&](const char* who) {
        for (int i = 0; i < 300; ++i)
            CVantrelLog::AddToLog(CString::Formatted("%s %d ", who, i) + CString(filler) + "|end", LOG_WARN, __FILE__,
                                  __LINE__, "AppLogTest::Threads");
    };
    std::thread a(writer, "A");
    std::thread b(writer, "B");
    a.join();
    b.join();
    CVantrelLog::AddToLog("last", LOG_WARN, __FILE__, __LINE__, "AppLogTest::Threads");
    const QStringList lines = LogLines();
    ASSERT_EQ(lines.size(), 601);
    const QRegularExpression whole(QStringLiteral("^\\S+ WARN  [AB] \\d+ x{200}\\|end$"));
    for (int i = 0; i < 600; ++i)
        ASSERT_TRUE(whole.match(lines[i]).hasMatch()) << lines[i].toStdString();
}

TEST_F(AppLogTest, KeepNewestFilesKeepsTheNewestByDayThenName)
{
    const QString folder = QString::fromUtf8(std::getenv("VANTREL_TEST_ROOT")) + QStringLiteral("/logs");
    QDir().mkpath(folder);
    for (const char* name : {"ZkmDebug_a.log", "zkmdebug_B.log", "ZkmDebug_c.log", "ZkmDebug_d.log", "other.log"})
    {
        QFile file(folder + QLatin1Char('/') + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    CString newest;
    CVantrelLog::KeepNewestFiles(CString(folder) + "/ZkmDebug*.log", 2, &newest);
    EXPECT_EQ(newest, "ZkmDebug_d.log");
    QStringList left = QDir(folder).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(left, (QStringList{"ZkmDebug_c.log", "ZkmDebug_d.log", "other.log"}));
    CString kept = "given";
    CVantrelLog::KeepNewestFiles(CString(folder) + "/ZkmDebug*.log", 0, &kept);
    EXPECT_EQ(kept, "given");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"other.log"});
}
