// The host file, spooled-file and PTF helpers against the simulated host: spooled files
// copied into database files by the queued commands (run afterwards as the queue will),
// the PTF and PTF group checks on a current and an older release, the conversion of
// system timestamps, and the helper object's IFS path test, removal and copy dialog.
#include "HostFileHelpers.h"

#include "HostFileLink.h"
#include "HostTestSupport.h"
#include "NumberText.h"
#include "PumpUntil.h"
#include "RecordingCommandQueue.h"
#include "SingleValueQuery.h"
#include "Util.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"
#include "WindowStyles.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTimeZone>

namespace
{
// The interactive job of every simulated host, with its three reports.
constexpr const char* kInteractiveJob = "QPADEV0001QSECOFR   000007";

class HostFilesSuite : public HostSqlSuite
{
protected:
    void SetUp() override
    {
        HostSqlSuite::SetUp();
        FreshQueue();
    }
    void TearDown() override
    {
        CRemoteCommand::SetQueue(nullptr);
        HostSqlSuite::TearDown();
    }

    void FreshQueue()
    {
        auto queue = std::make_unique<CRecordingCommandQueue>();
        CRemoteCommand::SetQueue(queue.get());
        m_queue = std::move(queue);
    }
    std::vector<CommandInfo> Entries() const { return m_queue->GetCommands(); }
    std::vector<CString> Queued() const
    {
        std::vector<CString> commands;
        for (const CommandInfo& entry : Entries())
            commands.push_back(entry.m_strCommand);
        return commands;
    }
    // The queued commands run one after the other on the session, as the queue's worker
    // runs them; the host's answer of each.
    std::vector<int> RunQueued()
    {
        std::vector<int> answers;
        for (const CommandInfo& entry : Entries())
            answers.push_back(m_session->RunCommand(entry.m_strSystem, entry.m_strCommand));
        return answers;
    }
    CString Value(const CString& sql, const CString& column)
    {
        CString value;
        EXPECT_TRUE(RetrieveFirstValue(kSystem, m_window->GetWindowHandle(), sql, 1, column, value)) << sql.GetString();
        return value;
    }
    void SetProductSetting(const CString& name, const CString& value)
    {
        CVantrelPreferences::SetString(name, value, TRUE, HKEY_CURRENT_USER, CVantrelPreferences::ProductKeyPath());
    }

    std::unique_ptr<CRecordingCommandQueue> m_queue;
};

// A host whose clock runs nine hours ahead of universal time, all year.
class HostFileHelpersTest : public HostFilesSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.timeZone = "Asia/Tokyo";
        StartHost(options);
    }
};

// A host before release 7.3, whose PTF groups are read through the server library.
class OlderReleaseHostTest : public HostFilesSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.release = "V7R2M0";
        StartHost(options);
    }
};

// The system timestamp of an instant and the byte after it.
std::vector<BYTE> SystemTimestamp(const QDateTime& instant)
{
    const QDateTime epoch(QDate(1928, 8, 23), QTime(12, 3, 6, 314), QTimeZone::utc());
    const auto microseconds = static_cast<std::uint64_t>(epoch.msecsTo(instant) * 1000 - 752);
    const std::uint64_t value = microseconds << 12;
    std::vector<BYTE> bytes(9, 0);
    for (int i = 0; i < 8; ++i)
        bytes[static_cast<size_t>(i)] = static_cast<BYTE>(value >> (56 - 8 * i));
    return bytes;
}

TEST_F(HostFileHelpersTest, SpooledFilesBecomeDatabaseFilesOfTheirRecordLength)
{
    struct Case
    {
        const char* spooledFile;
        const char* target;
        const char* recordLength;
        int lines;
    };
    // QPRINT knows its record length; QSYSPRT's *SCS data takes its printer file's width.
    const Case cases[] = {{"QPRINT", "COPYA", "198", 3}, {"QSYSPRT", "COPYB", "132", 4}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.spooledFile);
        FreshQueue();
        ASSERT_TRUE(
            CopySpooledFileToDatabaseFile(m_session, kInteractiveJob, c.spooledFile, "1", "QGPL", c.target, FALSE));
        const std::vector<CString> expected = {CString("QSYS/CRTPF QGPL/") + c.target + " RCDLEN(" + c.recordLength +
                                                   ") MAXMBRS(*NOMAX) SIZE(*NOMAX) LVLCHK(*NO)",
                                               CString("QSYS/CPYSPLF FILE(") + c.spooledFile + ") TOFILE(QGPL/" +
                                                   c.target + ") JOB(000007/QSECOFR/QPADEV0001) SPLNBR(1)"};
        EXPECT_EQ(Queued(), expected);
        const std::vector<CommandInfo> entries = Entries();
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[0].m_strExpectedResult, "File created successfully");
        EXPECT_EQ(entries[1].m_strExpectedResult, "File copied successfully");
        EXPECT_EQ(RunQueued(), (std::vector<int>{0, 0})) << m_session->GetHostMessages().GetString();
        EXPECT_EQ(Value(CString("SELECT COUNT(*) AS N FROM QGPL/") + c.target, "N"), IntToString(c.lines));
        EXPECT_EQ(Value(CString("SELECT MAX(LENGTH(") + c.target + ")) AS L FROM QGPL/" + c.target, "L"),
                  c.recordLength);
    }

    // Copying again replaces the file: the delete goes first.
    FreshQueue();
    ASSERT_TRUE(CopySpooledFileToDatabaseFile(m_session, kInteractiveJob, "QPRINT", "1", "QGPL", "COPYB", TRUE));
    const std::vector<CommandInfo> entries = Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].m_strCommand, "QSYS/DLTF QGPL/COPYB");
    EXPECT_EQ(entries[0].m_strExpectedResult, "File deleted successfully");
    EXPECT_EQ(RunQueued(), (std::vector<int>{0, 0, 0})) << m_session->GetHostMessages().GetString();
    EXPECT_EQ(Value("SELECT COUNT(*) AS N FROM QGPL/COPYB", "N"), "3");
}

TEST_F(HostFileHelpersTest, NothingIsQueuedWithoutARecordLength)
{
    // MYREPORT's printer file was deleted since; NOSUCH is no spooled file of the job.
    EXPECT_FALSE(CopySpooledFileToDatabaseFile(m_session, kInteractiveJob, "MYREPORT", "1", "QGPL", "COPYC", TRUE));
    EXPECT_FALSE(CopySpooledFileToDatabaseFile(m_session, kInteractiveJob, "NOSUCH", "1", "QGPL", "COPYC", TRUE));
    EXPECT_TRUE(Entries().empty());
    EXPECT_TRUE(PumpUntil([&] { return m_window->WasShown("Retrieve printer file attributes (QDFRPRTA) failed."); }));

    // A job text of another length stops after the delete.
    EXPECT_FALSE(CopySpooledFileToDatabaseFile(m_session, CString(kInteractiveJob).Left(25) + "7 ", "QPRINT", "1",
                                               "QGPL", "COPYC", TRUE));
    EXPECT_EQ(Queued(), (std::vector<CString>{"QSYS/DLTF QGPL/COPYC"}));

    CVantrelRPC destroyed;
    destroyed.m_dwSignature = CVantrelRPC::kDestroyedSignature;
    EXPECT_FALSE(CopySpooledFileToDatabaseFile(&destroyed, kInteractiveJob, "QPRINT", "1", "QGPL", "COPYC", TRUE));
    EXPECT_EQ(Entries().size(), 1u);
}

TEST_F(HostFileHelpersTest, UserEnteredNamesReachTheCommandsQuoted)
{
    ASSERT_TRUE(CopySpooledFileToDatabaseFile(m_session, kInteractiveJob, "QPRINT", "1", "QGPL", "O'NEIL", FALSE));
    const std::vector<CString> commands = Queued();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0], "QSYS/CRTPF QGPL/'O''NEIL' RCDLEN(198) MAXMBRS(*NOMAX) SIZE(*NOMAX) LVLCHK(*NO)");
    EXPECT_EQ(commands[1], "QSYS/CPYSPLF FILE(QPRINT) TOFILE(QGPL/'O''NEIL') JOB(000007/QSECOFR/QPADEV0001) "
                           "SPLNBR(1)");
    // The host reads one well-formed command and refuses the name, not the command.
    EXPECT_NE(m_session->RunCommand(kSystem, commands[0]), 0);
    EXPECT_GE(m_session->GetHostMessages().Find("CPD0071"), 0) << m_session->GetHostMessages().GetString();

    // A value that would close the parameter stays inside it.
    FreshQueue();
    ASSERT_TRUE(
        CopySpooledFileToDatabaseFile(m_session, kInteractiveJob, "QPRINT", "1", "QGPL) MBR(X", "COPYD", FALSE));
    EXPECT_EQ(Queued()[0], "QSYS/CRTPF 'QGPL) MBR(X'/COPYD RCDLEN(198) MAXMBRS(*NOMAX) SIZE(*NOMAX) LVLCHK(*NO)");
}

TEST_F(HostFileHelpersTest, PtfsAreThereWhenAppliedOrSuperseded)
{
    const std::pair<const char*, BOOL> cases[] = {
        {"SI75101", TRUE}, {"SI75102", TRUE}, {"SI75104", TRUE}, {"SI75103", FALSE}, {"SI75999", FALSE}};
    for (const auto& [ptf, there] : cases)
        EXPECT_EQ(IsPTFInstalled(m_session, "4120QH7", ptf, ""), there) << ptf;
    EXPECT_TRUE(IsPTFInstalled(m_session, "4120PT1", "SI75201", "720"));
    // The override asks for another release, where this PTF is not.
    EXPECT_FALSE(IsPTFInstalled(m_session, "4120QH7", "SI75101", "740"));
    EXPECT_FALSE(IsPTFInstalled(nullptr, "4120QH7", "SI75101", ""));
}

TEST_F(HostFileHelpersTest, SystemTimestampsAreConvertedToTheHostsLocalTime)
{
    const QDateTime instant(QDate(2024, 3, 10), QTime(1, 2, 3), QTimeZone::utc());
    const std::vector<BYTE> value = SystemTimestamp(instant);
    EXPECT_EQ(ConvertDTSToTimestamp(m_session, value.data()), "2024-03-10-10.02.03.000000");

    const int calls = ProgramCalls(*s_host, "QWCCVTDT");
    std::vector<BYTE> empty = value;
    empty[0] = 0;
    EXPECT_EQ(ConvertDTSToTimestamp(m_session, empty.data()), "");
    EXPECT_EQ(ConvertDTSToTimestamp(nullptr, value.data()), "");
    EXPECT_EQ(ProgramCalls(*s_host, "QWCCVTDT"), calls);
}

TEST_F(HostFileHelpersTest, PtfGroupLevelThroughTheCatalogueView)
{
    CString message;
    EXPECT_FALSE(CheckPTFGroupLevel(m_session, message, "Perf", "Performance Tools"));
    EXPECT_EQ(message, " Performance Tools Group PTF group level  detected.  The recommended level could not be "
                       "determined.");

    SetProductSetting("Perf750Group", "SF99757");
    SetProductSetting("Perf750GroupLevel", "12");
    EXPECT_TRUE(CheckPTFGroupLevel(m_session, message, "Perf", "Performance Tools"));
    EXPECT_EQ(message, "SF99757 Performance Tools Group PTF group level 12 detected. ");
    SetProductSetting("Perf750GroupLevel", "13");
    EXPECT_FALSE(CheckPTFGroupLevel(m_session, message, "Perf", "Performance Tools"));
    EXPECT_EQ(message, "SF99757 Performance Tools Group PTF group level 12 detected.  The recommended level is 13 "
                       "or higher.");
    EXPECT_EQ(ProgramCalls(*s_host, "RTVGRPINFO"), 0);

    // A group name from the settings is a literal, never statement text.
    SetProductSetting("Perf750Group", "SF99757' OR 'A' = 'A");
    SetProductSetting("Perf750GroupLevel", "1");
    EXPECT_FALSE(CheckPTFGroupLevel(m_session, message, "Perf", "Performance Tools"));
    EXPECT_GE(message.Find("Group PTF group level  detected."), 0) << message.GetString();
    EXPECT_FALSE(m_window->WasShown("SQL"));
}

TEST_F(OlderReleaseHostTest, PtfGroupLevelThroughTheServerLibrary)
{
    SetProductSetting("Perf720Group", "SF99727");
    SetProductSetting("Perf720GroupLevel", "12");
    CString message;
    EXPECT_TRUE(CheckPTFGroupLevel(m_session, message, "Perf", "Performance Tools"));
    EXPECT_EQ(message, "SF99727 Performance Tools Group PTF group level 12 detected. ");
    EXPECT_EQ(ProgramCalls(*s_host, "RTVGRPINFO"), 1);
    // The space of the last answer is removed before the next call.
    EXPECT_EQ(GetPTFGroupLevelByProgram(m_session, "SF99720"), "24");
    EXPECT_EQ(GetPTFGroupLevelByProgram(m_session, "SF99999"), "");
    EXPECT_EQ(GetPTFGroupLevelByProgram(nullptr, "SF99720"), "");
}

TEST_F(OlderReleaseHostTest, ReleaseOverrideReplacesTheHostsRelease)
{
    EXPECT_TRUE(IsPTFInstalled(m_session, "4120QH7", "SI72101", ""));
    EXPECT_FALSE(IsPTFInstalled(m_session, "4120QH7", "SI72101", "750"));
}

TEST_F(HostFileHelpersTest, IfsPathsAreTestedAndRemovedWithEveryCharacterKept)
{
    const QString folder = s_host->IfsDirectory() + QStringLiteral("/QKVD/KB");
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/it's pictures")));
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/other")));
    QFile document(folder + QStringLiteral("/it's pictures/a $x.png"));
    ASSERT_TRUE(document.open(QIODevice::WriteOnly));
    document.close();

    CUtil util(kSystem, 1);
    EXPECT_TRUE(util.IFSPathExists(kSystem, "/QKVD/KB/it's pictures/a $x.png"));
    EXPECT_FALSE(util.IFSPathExists(kSystem, "/QKVD/KB/missing.html"));
    EXPECT_FALSE(util.IFSPathExists(kSystem, "/QKVD/KB') OBJTYPE(*ALL"));
    EXPECT_FALSE(util.IFSPathExists("nosuchsystem", "/QKVD/KB"));

    EXPECT_TRUE(util.RemoveIFSPath("/QKVD/KB/it's pictures"));
    ASSERT_EQ(Entries().size(), 1u);
    const CommandInfo entry = Entries()[0];
    EXPECT_EQ(entry.m_strCommand, "QSYS/QSH CMD('rm -rf -- ''/QKVD/KB/it''\\''''s pictures''')");
    EXPECT_EQ(entry.m_strExpectedResult, "Files removed from IFS");
    EXPECT_EQ(entry.m_strSystem.CompareNoCase(kSystem), 0);
    EXPECT_EQ(RunQueued(), (std::vector<int>{0})) << m_session->GetHostMessages().GetString();
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/it's pictures")));
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/other")));

    CUtil noSystem;
    EXPECT_FALSE(noSystem.RemoveIFSPath("/QKVD/KB/other"));
    EXPECT_EQ(Entries().size(), 1u);

    // Paths that would remove the whole file system, or whatever the job's folder is.
    for (const char* everything : {"/", "//", "/a/..", "", "a", "/./..", "../QKVD"})
    {
        EXPECT_FALSE(util.RemoveIFSPath(everything)) << everything;
        EXPECT_EQ(Entries().size(), 1u) << everything;
    }
}

TEST_F(HostFileHelpersTest, CopyDialogOpensOverTheHelpersWindow)
{
    CUtil util(kSystem, 11);
    EXPECT_FALSE(util.CopySpoolFile({}, 2)) << "no dialog registered";
    struct Opened
    {
        CString system;
        size_t files;
        int mode;
        IVantrelWindow* parent;
    };
    std::vector<Opened> opened;
    INT_PTR answer = IDOK;
    SetCopySpoolFileDialog(
        [&](const CString& system, const std::vector<CFolderBaseSpoolFile*>& files, int mode, IVantrelWindow* parent)
        {
            opened.push_back({system, files.size(), mode, parent});
            return answer;
        });
    const std::vector<CFolderBaseSpoolFile*> files(2, nullptr);
    EXPECT_TRUE(util.CopySpoolFile(files, 3));
    answer = IDCANCEL;
    EXPECT_FALSE(util.CopySpoolFile(files, 0));
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].system, kSystem);
    EXPECT_EQ(opened[0].files, 2u);
    EXPECT_EQ(opened[0].mode, 3);
    EXPECT_EQ(opened[0].parent, m_window.get());

    util.m_dwSignature = CUtil::kDestroyedSignature;
    EXPECT_FALSE(util.CopySpoolFile(files, 2));
    util.m_dwSignature = CUtil::kSignature;
    EXPECT_EQ(opened.size(), 2u);
    SetCopySpoolFileDialog(nullptr);
}
} // namespace
