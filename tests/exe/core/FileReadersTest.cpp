// The statements through which the workbench reads a host's integrated file system, and
// the reader of local text files with its retries and its error reports.
#include "AppLog.h"
#include "CoreTestSupport.h"
#include "IFSFiles.h"
#include "LocalFileHelpers.h"
#include "MessageCore.h"
#include "RoutingTestSupport.h"
#include "WindowStyles.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <thread>

namespace
{
class FileReadersTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        m_window = std::make_unique<TestAppWnd>();
    }
    void TearDown() override
    {
        m_window.reset();
        CoreTest::TearDown();
    }
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QString Logged()
    {
        CVantrelLog::Close();
        return LogText();
    }

    std::unique_ptr<TestAppWnd> m_window;
    QTemporaryDir m_folder;
};
} // namespace

TEST(IFSStatementsTest, StatementsNameThePathAsOneLiteral)
{
    const CString path = "/QKVD/UserData/it's.txt";
    const CString literal = "'/QKVD/UserData/it''s.txt'";
    const CString join = "TABLE(QSYS2/IFS_OBJECT_STATISTICS(START_PATH_NAME => " + literal +
                         ", SUBTREE_DIRECTORIES => 'NO')) X LEFT OUTER JOIN TABLE(QSYS2/IFS_READ_BINARY(PATH_NAME => " +
                         literal + ")) Y ON 1=1";
    const CString directory = "(SELECT TRIM(CHAR(CAST(PATH_NAME AS CHAR(1024) CCSID 37))) AS PATH2";
    const CString statistics = " FROM TABLE(QSYS2/IFS_OBJECT_STATISTICS(START_PATH_NAME => " + literal +
                               ", SUBTREE_DIRECTORIES => 'NO')) X) Y WHERE PATH2 NOT IN('/')";
    EXPECT_EQ(BuildIFSCopySQL(path), "SELECT MAX(LINE) AS LINE, MAX(DATA_CHANGE_TIMESTAMP) AS DATA_CHANGE_TIMESTAMP, "
                                     "MAX(DATA_SIZE) AS DATA_SIZE FROM " +
                                         join + " WHERE DATA_SIZE < 500000");
    EXPECT_EQ(BuildIFSFileInfoSQL(path), "SELECT MAX(DATA_CHANGE_TIMESTAMP) AS DATA_CHANGE_TIMESTAMP, MAX(DATA_SIZE) AS "
                                         "DATA_SIZE, MAX(LINE) AS LINE FROM " +
                                             join);
    EXPECT_EQ(BuildIFSCountSQL(path), "SELECT COUNT(*) AS TOT FROM " + directory + statistics);
    EXPECT_EQ(BuildIFSListSQL(path),
              "SELECT PATH2, OBJECT_TYPE, DEC(DOUBLE(DATA_SIZE) / 1024, 15, 2) AS DATA_SIZE, OBJECT_OWNER, "
              "TEXT_DESCRIPTION, CREATE_TIMESTAMP, ACCESS_TIMESTAMP, DATA_CHANGE_TIMESTAMP, OBJECT_CHANGE_TIMESTAMP, "
              "LAST_USED_TIMESTAMP, CCSID, SYMBOLIC_LINK FROM " +
                  directory + ", X.*" + statistics);
    EXPECT_EQ(BuildReadHostFileSQL(path), "SELECT QSYS2.GET_CLOB_FROM_FILE(" + literal + ") FROM SYSKVD/SYSDUMMY1");
}

TEST_F(FileReadersTest, ATextIsReadWholeWithItsLineEndsAsLF)
{
    // CR LF across the first chunk boundary, a lone CR kept, UTF-8 text.
    QByteArray bytes(49998, 'a');
    bytes += "\r\n\xC3\xA9t\xC3\xA9 \r end\r\n";
    bytes += QByteArray(120000 - bytes.size(), 'z');
    const QString path = Write("long.txt", bytes);
    QByteArray expected = bytes;
    expected.replace("\r\n", "\n");
    CString text;
    EXPECT_TRUE(ReadLocalTextFile(CString(path), text));
    EXPECT_TRUE(text.ToUtf8() == expected);
    EXPECT_EQ(ReadLocalTextFile(CString(path)).GetLength(), text.GetLength());
    EXPECT_TRUE(ReadLocalTextFile(CString(Write("empty.txt", QByteArray())), text));
    EXPECT_EQ(text, "");
}

TEST_F(FileReadersTest, AMissingFileIsSilent)
{
    CString text = "old";
    EXPECT_FALSE(ReadLocalTextFile(CString(m_folder.filePath("missing.txt")), text));
    EXPECT_EQ(text, "");
    EXPECT_TRUE(m_window->ShownTexts().empty());
    EXPECT_FALSE(Logged().contains("missing.txt"));
}

TEST_F(FileReadersTest, AFileThatCannotBeOpenedIsAFailureShownOnlyOnTheInterfaceThread)
{
    // A folder in the file's place cannot be opened as a file, whoever runs the test.
    const QString path = m_folder.filePath("busy.txt");
    ASSERT_TRUE(QDir().mkdir(path));
    CString text = "old";
    EXPECT_FALSE(ReadLocalTextFile(CString(path), text));
    EXPECT_EQ(text, "");
    const std::vector<TestAppWnd::Shown> shown = m_window->ShownTexts();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].text.Q().startsWith("Unable to open the file " + path + " - ")) << shown[0].text.GetString();
    EXPECT_EQ(shown[0].type, MB_ICONERROR);

    // A worker gets its answer without a message of its own; the log has the failure.
    BOOL read = TRUE;
    std::thread worker([&] { read = ReadLocalTextFile(CString(path), text); });
    worker.join();
    EXPECT_FALSE(read);
    // Anything the worker handed to this thread would show now.
    platform::PumpEvents(nullptr, 100);
    EXPECT_EQ(m_window->ShownTexts().size(), 1u);
    EXPECT_EQ(Logged().count("Unable to open the file " + path), 2);
}

TEST_F(FileReadersTest, AFileThatOpensWithinTheRetriesIsRead)
{
    const QString path = m_folder.filePath("late.txt");
    ASSERT_TRUE(QDir().mkdir(path));
    // The folder gives way to the file while the reader is still trying.
    std::thread writer(
        [&]
        {
            // The whole file appears at once, so the reader never sees it half written.
            const QString staged = path + QStringLiteral(".staged");
            {
                QFile file(staged);
                if (file.open(QIODevice::WriteOnly))
                    file.write("arrived\r\n");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            QDir().rmdir(path);
            QFile::rename(staged, path);
        });
    CString text;
    const BOOL read = ReadLocalTextFile(CString(path), text);
    writer.join();
    EXPECT_TRUE(read);
    EXPECT_EQ(text, "arrived\n");
    EXPECT_TRUE(m_window->ShownTexts().empty());
}
