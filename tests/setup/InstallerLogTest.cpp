// The installer's debug log: which levels reach the file, how texts become one line, the
// source location in internal mode and many writers at once.
#include "VantrelSetupApp.h"

#include "PlatformLog.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

namespace
{
class InstallerLogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("install.log"));
        g_strLogFilePath.Set(CString(m_path));
    }
    void TearDown() override
    {
        g_strLogFilePath.Set(CString());
        g_strInternalMode.Set(CString());
    }
    QByteArray Contents() const
    {
        QFile file(m_path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The lines of the file, each without its CR LF; a line that does not end so is kept
    // with what it has.
    QList<QByteArray> Lines() const
    {
        QList<QByteArray> lines = Contents().split('\n');
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    QTemporaryDir m_dir;
    QString m_path;
};

TEST_F(InstallerLogTest, WritesTheLevelsWithTagsAndDropsTheInformationLevels)
{
    struct Case
    {
        int level;
        const char* tag; // null: not written
    };
    const Case cases[] = {{0, nullptr},  {1, "WARN "},  {2, "DEBUG"},  {3, "ERROR"}, {4, "FATAL"},  {5, nullptr},
                          {6, "SQLDG"},  {7, "SQLER"},  {8, nullptr},  {9, "RPCDG"}, {10, "RPCER"}, {11, nullptr},
                          {12, "FTPDG"}, {13, "FTPER"}, {14, "INFO "}, {-3, "INFO "}};
    for (const Case& c : cases)
        CVantrelSetupApp::AddToLog(CString(QStringLiteral("level %1").arg(c.level)), c.level, __FILE__, __LINE__,
                                   "InstallerLogTest");
    const QByteArray text = Contents();
    const QRegularExpression line(
        QStringLiteral("^\\d{4}-\\d\\d-\\d\\d-\\d\\d\\.\\d\\d\\.\\d\\d\\.\\d{3} (.{5}) level (-?\\d+)\r$"));
    QList<QByteArray> lines = Lines();
    std::vector<std::pair<QString, int>> written;
    for (const QByteArray& l : lines)
    {
        const QRegularExpressionMatch match = line.match(QString::fromUtf8(l));
        ASSERT_TRUE(match.hasMatch()) << l.toStdString();
        written.emplace_back(match.captured(1), match.captured(2).toInt());
    }
    std::vector<std::pair<QString, int>> expected;
    for (const Case& c : cases)
        if (c.tag)
            expected.emplace_back(QString::fromLatin1(c.tag), c.level);
    EXPECT_EQ(written, expected);
}

TEST_F(InstallerLogTest, TurnsEveryTextIntoOneWholeLine)
{
    const QString large(100 * 1024, QLatin1Char('x'));
    QString withNul = QStringLiteral("before");
    withNul += QChar(0);
    withNul += QStringLiteral("after");
    struct Case
    {
        QString text;
        QByteArray logged;
    };
    const Case cases[] = {
        {QStringLiteral("a\r\nb\nc"), "a bc"},
        {QStringLiteral("lone\rcarriage"), "lonecarriage"},
        {QStringLiteral("\r\n\r\n"), "  "},
        {withNul, QByteArray("before\0after", 12)},
        {large, large.toLatin1()},
    };
    for (const Case& c : cases)
        CVantrelSetupApp::AddToLog(CString(c.text), LOG_DEBUG, __FILE__, __LINE__, "InstallerLogTest");
    const QList<QByteArray> lines = Lines();
    ASSERT_EQ(lines.size(), static_cast<qsizetype>(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        // Time stamp, blank, tag, blank: 30 characters before the text.
        const QByteArray& l = lines[static_cast<qsizetype>(i)];
        ASSERT_TRUE(l.endsWith('\r'));
        EXPECT_EQ(l.mid(30, l.size() - 31), cases[i].logged) << "case " << i;
    }
}

TEST_F(InstallerLogTest, InternalModeAppendsTheShortenedSourceLocation)
{
    g_strInternalMode.Set("1");
    CVantrelSetupApp::AddToLog("first", LOG_ERROR, "src/setup/VantrelRPC.cpp", 12, "CVantrelRPC::Connect");
    CVantrelSetupApp::AddToLog("second", LOG_ERROR, "src/setup/Util.cpp", 34, "CUtil::RunProcess");
    g_strInternalMode.Set("0");
    CVantrelSetupApp::AddToLog("third", LOG_ERROR, "src/setup/Util.cpp", 56, "CUtil::RunProcess");
    const QList<QByteArray> lines = Lines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].endsWith(" first    [[VantrelRPC.cpp:12 CVantrelRPC::Connect]]\r")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith(" second    [[Util.cpp:34 CUtil::RunProcess]]\r")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].endsWith(" third\r")) << lines[2].toStdString();
}

TEST_F(InstallerLogTest, ManyWritersGiveWholeLinesAndAMissedLineGoesToTheDebugOutput)
{
    std::mutex sinkMutex;
    std::vector<std::string> missed;
    platform::SetDebugOutputSink(
        [&](const std::string& text)
        {
            std::lock_guard lock(sinkMutex);
            missed.push_back(text);
        });
    constexpr int kThreads = 32;
    constexpr int kLines = 500;
    std::vector<std::thread> writers;
    for (int t = 0; t < kThreads; ++t)
        writers.emplace_back(
            [t]
            {
                for (int i = 0; i < kLines; ++i)
                    CVantrelSetupApp::AddToLog(CString(QStringLiteral("writer %1 line %2").arg(t).arg(i)), LOG_WARN,
                                               __FILE__, __LINE__, "InstallerLogTest");
            });
    for (std::thread& writer : writers)
        writer.join();
    platform::SetDebugOutputSink(nullptr);

    const QRegularExpression whole(QStringLiteral("^\\S+ WARN  writer \\d+ line \\d+\r$"));
    const QList<QByteArray> lines = Lines();
    for (const QByteArray& l : lines)
        ASSERT_TRUE(whole.match(QString::fromUtf8(l)).hasMatch()) << l.toStdString();
    for (const std::string& m : missed)
        ASSERT_EQ(m.rfind("CVantrelSetupApp::AddToLog() failed - writer ", 0), 0u) << m;
    EXPECT_EQ(lines.size() + static_cast<qsizetype>(missed.size()), kThreads * kLines);
}
} // namespace
