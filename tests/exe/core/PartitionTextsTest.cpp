#include "CoreTestSupport.h"
#include "HelperProcesses.h"
#include "KernelObjects.h"
#include "PartitionTexts.h"
#include "Processes.h"
#include "PuttyLocation.h"
#include "VantrelPreferences.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <csignal>
#include <thread>

namespace
{
class PartitionTextsTest : public CoreTest
{
protected:
    QByteArray Bytes(const QString& name) const
    {
        QFile file(m_dir.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    void Put(const QString& name, const QByteArray& bytes) const
    {
        QFile file(m_dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    CString Path(const char* name) const { return CString(m_dir.filePath(name)); }
    QTemporaryDir m_dir;
};

std::vector<CString> Split(const char* text, const char* separator, bool unique = false)
{
    std::vector<CString> list;
    SplitDelimitedString(text, &list, false, separator, unique, true);
    return list;
}
} // namespace

TEST_F(PartitionTextsTest, SplittingKeepsQuotedSeparatorsAndDropsEmptyTokens)
{
    struct Case
    {
        const char* text;
        const char* separator;
        bool unique;
        std::vector<CString> tokens;
    };
    const Case cases[] = {
        {"x;y", ";", false, {"x", "y"}},
        {"x,y,x", ",", true, {"x", "y"}},
        {"x,y,x", ",", false, {"x", "y", "x"}},
        {"a,\"b,c\",d", ",", false, {"a", "b,c", "d"}},
        {"name=a,\"io=1,2\",state=b", ",", false, {"name=a", "io=1,2", "state=b"}},
        {"a,,b", ",", false, {"a", "b"}},
        {"", ",", false, {}},
        {" SYS1, SYS2,SYS1", ",", false, {"SYS1", "SYS2", "SYS1"}},
        // An unclosed quote is a lone quote, dropped; the scan goes on after it.
        {"\"abc", ",", false, {"bc"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Split(c.text, c.separator, c.unique), c.tokens) << c.text;

    std::vector<CString> list = {"kept"};
    SplitDelimitedString("p,q", &list, true, ",", false, true);
    EXPECT_EQ(list, (std::vector<CString>{"kept", "p", "q"}));
    SplitDelimitedString("", &list, true, ",", false, true);
    EXPECT_EQ(list.size(), 3u);
    SplitDelimitedString("a", nullptr, false, ",", false, true);
}

TEST_F(PartitionTextsTest, FilesAreWrittenWithCrLfAndReadBackByMode)
{
    ASSERT_TRUE(WriteStringToFile(Path("out.txt"), "one\ntwo\n", false));
    EXPECT_EQ(Bytes("out.txt"), QByteArray("one\r\ntwo\r\n"));
    ASSERT_TRUE(WriteStringToFile(Path("out.txt"), "three\n", true));
    EXPECT_EQ(Bytes("out.txt"), QByteArray("one\r\ntwo\r\nthree\r\n"));
    EXPECT_EQ(ReadFileIntoString(Path("out.txt"), true), CString("one\ntwo\nthree\n"));
    EXPECT_EQ(ReadFileIntoString(Path("out.txt"), false), CString("one\r\ntwo\r\nthree\r\n"));

    // The file name is cleaned, the folders not.
    ASSERT_TRUE(WriteStringToFile(Path("what?.txt"), "q", false));
    EXPECT_EQ(Bytes("what_.txt"), QByteArray("q"));
    EXPECT_FALSE(WriteStringToFile(Path("no/such/folder.txt"), "q", false));
    EXPECT_EQ(ReadFileIntoString(Path("missing.txt"), true), CString());

    struct Case
    {
        QByteArray bytes;
        bool textMode;
        int limit;
        CString text;
    };
    const Case cases[] = {
        {"\nabc", true, -1, "abc"},
        {"\r\n\r\nabc", false, -1, "\r\nabc"},
        {"\nx", true, -1, "\nx"},
        {QByteArray("a\0b\0c", 5), false, -1, "a b c"},
        {QByteArray(100, 'z'), true, 10, CString(QString(10, 'z'))},
        {QByteArray(120000, 'y'), true, -1, CString(QString(120000, 'y'))},
    };
    for (const Case& c : cases)
    {
        Put("in.bin", c.bytes);
        EXPECT_EQ(ReadFileIntoString(Path("in.bin"), c.textMode, c.limit), c.text) << c.bytes.left(20).toHex().data();
    }
}

TEST_F(PartitionTextsTest, KeyValueLinesGiveOneRecordPerLine)
{
    std::vector<KeyValueRecord> records;
    ParseKeyValueLines("a=1,b=2\n\nc=3,skip\n", &records, nullptr, 0, ",");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0], (KeyValueRecord{{"A", "1"}, {"B", "2"}}));
    EXPECT_TRUE(records[1].empty());
    EXPECT_EQ(records[2], (KeyValueRecord{{"C", "3"}}));

    const std::vector<CString> headers = {"name", "state"};
    ParseKeyValueLines("p1,Running,extra\r\n", &records, &headers, 0, ",");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0], (KeyValueRecord{{"NAME", "p1"}, {"STATE", "Running"}}));
    ParseKeyValueLines("p1,Running", &records, &headers, 1, ",");
    EXPECT_EQ(records[0], (KeyValueRecord{{"STATE", "p1"}}));

    Put("lpars.txt", "name=lp1,lpar_id=3\n");
    ParseKeyValueFile(Path("lpars.txt"), &records, nullptr, 0);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["LPAR_ID"], CString("3"));
}

TEST_F(PartitionTextsTest, IsUIThreadOnlyOnTheMainThread)
{
    EXPECT_TRUE(IsUIThread());
    bool onWorker = true;
    std::thread([&] { onWorker = IsUIThread(); }).join();
    EXPECT_FALSE(onWorker);
}

TEST_F(PartitionTextsTest, PuttyIsFoundInTheSettingThenInTheFixedFoldersAndKept)
{
    ResetPuttyDirCache();
    ASSERT_TRUE(QDir(m_dir.path()).mkpath("putty"));
    const QString plink = m_dir.filePath("putty/plink");
    Put("putty/plink", "#!/bin/sh\n");
    QFile::setPermissions(plink, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    CVantrelPreferences::SetString("DQPuttyDir", CString(m_dir.filePath("putty")), TRUE);
    const CString expected(m_dir.filePath("putty") + "/");
    EXPECT_EQ(GetPuttyDir(), expected);
    EXPECT_EQ(CVantrelPreferences::GetString("DQPuttyDir", CString()), expected);

    // Kept for the run, even when PuTTY goes.
    ASSERT_TRUE(QFile::remove(plink));
    EXPECT_EQ(GetPuttyDir(), expected);

    // A setting without plink falls back to the package's folder.
    ResetPuttyDirCache();
    const CString fixed = QFile::exists("/usr/bin/plink") ? "/usr/bin/" : "/usr/local/bin/";
    EXPECT_EQ(GetPuttyDir(), fixed);
    EXPECT_EQ(CVantrelPreferences::GetString("DQPuttyDir", CString()), fixed);
    ResetPuttyDirCache();
}

TEST_F(PartitionTextsTest, KeptHelperProcessesEndOneByOneOrAllAtOnce)
{
    PROCESS_INFORMATION first;
    PROCESS_INFORMATION second;
    ASSERT_TRUE(CreateProcess("/bin/sleep", {"60"}, 0, nullptr, nullptr, &first));
    ASSERT_TRUE(CreateProcess("/bin/sleep", {"60"}, 0, nullptr, nullptr, &second));
    const DWORD firstPid = first.dwProcessId;
    KeepHelperProcess("Sys1_0", first.hProcess);
    KeepHelperProcess("sys2_1", second.hProcess);
    EXPECT_TRUE(IsHelperProcessRunning(" SYS1_0 "));

    EndHelperProcess(" sys1_0");
    EXPECT_FALSE(IsHelperProcessRunning("SYS1_0"));
    EXPECT_NE(kill(static_cast<pid_t>(firstPid), 0), 0) << "the process ended and was reaped";
    EXPECT_TRUE(IsHelperProcessRunning("SYS2_1"));
    EndHelperProcess("nothing_0");

    const DWORD secondPid = second.dwProcessId;
    EndAllHelperProcesses();
    EXPECT_FALSE(IsHelperProcessRunning("SYS2_1"));
    EXPECT_NE(kill(static_cast<pid_t>(secondPid), 0), 0) << "the process ended and was reaped";
    EndAllHelperProcesses();
}
