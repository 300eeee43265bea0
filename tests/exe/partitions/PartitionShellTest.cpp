// The simulated partition's shell as an SSH server runs it: one command line from
// SSH_ORIGINAL_COMMAND, answered from the system's file tree and state. Text that would
// leave the tree or make more of a line than it says changes nothing.
#include "ConsoleState.h"
#include "PartitionState.h"
#include "PeerCollections.h"
#include "SourcePath.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

namespace
{
struct Answer
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

class PartitionShellTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_state.isValid());
        std::string error;
        ASSERT_TRUE(partsim::Generate(m_state.path().toStdString(), 1, "tester", &error)) << error;
    }
    Answer Run(const char* system, const QString& line, const QByteArray& input = QByteArray()) const
    {
        QProcess shell;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!line.isNull())
            environment.insert("SSH_ORIGINAL_COMMAND", line);
        else
            environment.remove("SSH_ORIGINAL_COMMAND");
        shell.setProcessEnvironment(environment);
        shell.start(QCoreApplication::applicationDirPath() + "/partsim-shell",
                    {"--state", m_state.path(), "--system", system});
        shell.write(input);
        shell.closeWriteChannel();
        shell.waitForFinished(30000);
        return {shell.exitCode(), shell.readAllStandardOutput(), shell.readAllStandardError()};
    }
    QString Local(const char* system, const QString& path) const
    {
        return m_state.path() + "/" + system + "/fs" + path;
    }
    QTemporaryDir m_state;
};
} // namespace

// The console's Halvos partition renamed in every record that names it, whole names only;
// a name that is no partition name is refused and changes nothing.
TEST(ConsoleRenameTest, TheHalvosPartitionIsRenamedWhereverItIsNamed)
{
    std::vector<partsim::ConsoleRecord> records = {
        {"lpar", "SYS1", "name=HALV1,lpar_id=1,lpar_env=Halvos"},
        {"procpool", "SYS1", "name=DefaultPool,\"lpar_names=HALV1,VIOS1\",\"lpar_ids=1,3\""},
        {"lpar", "SYS1", "name=HALV10,lpar_id=9,remote_lpar_name=HALV1"},
        {"lpar", "SYS1", "name=XHALV1,lpar_id=8"}};
    const std::vector<partsim::ConsoleRecord> original = records;
    for (const char* refused : {"", "1DEMO", "DE MO", "DEMO,X", "ELEVENCHARS"})
    {
        EXPECT_FALSE(partsim::RenameHalvosPartition(records, refused)) << refused;
        for (size_t i = 0; i < records.size(); ++i)
            EXPECT_EQ(records[i].line, original[i].line) << refused;
    }
    ASSERT_TRUE(partsim::RenameHalvosPartition(records, "DEMO"));
    EXPECT_EQ(records[0].line, "name=DEMO,lpar_id=1,lpar_env=Halvos");
    EXPECT_EQ(records[1].line, "name=DefaultPool,\"lpar_names=DEMO,VIOS1\",\"lpar_ids=1,3\"");
    EXPECT_EQ(records[2].line, "name=HALV10,lpar_id=9,remote_lpar_name=DEMO");
    EXPECT_EQ(records[3].line, "name=XHALV1,lpar_id=8");
}

TEST_F(PartitionShellTest, CommandsChangeTheTreeAndAnswerFromIt)
{
    Answer answer = Run("LP01", "mkdir -p /tmp/a/b && cd /tmp/a; pwd; echo one 'two  three' \"f\\\"our\" > b/x.txt; "
                                "cat b/x.txt");
    EXPECT_EQ(answer.status, 0) << answer.err.constData();
    EXPECT_EQ(answer.out, "/tmp/a\none two  three f\"our\n");
    EXPECT_EQ(Run("LP01", "cat ~/.profile | cat").out, "PATH=/usr/bin:/etc:/usr/sbin\nexport PATH\n");
    EXPECT_EQ(Run("LP01", "cd; pwd").out, "/home/tester\n");

    answer = Run("LP01", "cp -r /tmp/a /tmp/c && mv -f /tmp/c/b/x.txt /tmp/y.txt && chmod 640 /tmp/y.txt && "
                         "chmod ug+x /tmp/y.txt");
    EXPECT_EQ(answer.status, 0) << answer.err.constData();
    const QFile::Permissions modeBits = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                        QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                                        QFile::ExeOther;
    EXPECT_EQ(QFileInfo(Local("LP01", "/tmp/y.txt")).permissions() & modeBits,
              QFile::ExeOwner | QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ExeGroup);
    EXPECT_FALSE(QFile::exists(Local("LP01", "/tmp/c/b/x.txt")));

    answer = Run("LP01", "rm -r /tmp/a* && rm /tmp/y.txt");
    EXPECT_EQ(answer.status, 0) << answer.err.constData();
    EXPECT_FALSE(QFile::exists(Local("LP01", "/tmp/a")));
    EXPECT_TRUE(QFile::exists(Local("LP01", "/tmp/c")));

    // A tar made and unpacked through standard output and input.
    ASSERT_EQ(Run("LP01", "mkdir /tmp/t; echo data > /tmp/t/f").status, 0);
    const Answer packed = Run("LP01", "cd /tmp; tar cf - t");
    ASSERT_EQ(packed.status, 0) << packed.err.constData();
    const Answer unpacked = Run("LP02", "tar xvf - -C /tmp", packed.out);
    EXPECT_EQ(unpacked.status, 0) << unpacked.err.constData();
    EXPECT_EQ(Run("LP02", "cat /tmp/t/f").out, "data\n");

    // A long listing cut and printed field by field, as the directory views ask for it.
    ASSERT_EQ(Run("LP01", "mkdir -p /tmp/l/d; echo 12345 > /tmp/l/f").status, 0);
    answer = Run("LP01", "ls -ltua /tmp/l | head -3 | awk '{print $1\",\"$5\",\"$9}'");
    EXPECT_EQ(answer.status, 0) << answer.err.constData();
    const QList<QByteArray> rows = answer.out.split('\n');
    ASSERT_GE(rows.size(), 3);
    EXPECT_EQ(rows[0], "total,,") << "ls's first line, then two of the four entries";
    for (int i = 1; i < 3; ++i)
        EXPECT_TRUE(rows[i] == "-rw-r--r--,6,f" || rows[i].startsWith("drwx")) << rows[i].constData();
}

// lsfs -c: the root and each standard top-level directory of the tree, sized in 512-byte
// blocks by what it holds beyond the room every file system has.
TEST_F(PartitionShellTest, FileSystemsAreTheTreesMountPointsSizedByWhatTheyHold)
{
    QDir(Local("LP01", "/opt")).removeRecursively();
    QFile big(Local("LP01", "/tmp/big.bin"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write(QByteArray(512 * 40, 'x'));
    big.close();
    const Answer all = Run("LP01", "lsfs -c");
    ASSERT_EQ(all.status, 0) << all.err.toStdString();
    const QStringList lines = QString::fromUtf8(all.out).split('\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines[0], "#MountPoint:Device:Vfs:Nodename:Type:Size:Options:AutoMount:Acct");
    QStringList points;
    for (const QString& line : lines.mid(1))
        points << line.section(':', 0, 0);
    EXPECT_FALSE(points.contains("/opt")) << "a directory the tree lacks is no file system";
    EXPECT_EQ(points.first(), "/");
    const Answer tmp = Run("LP01", "lsfs -c /tmp");
    ASSERT_EQ(tmp.status, 0);
    const QStringList row = QString::fromUtf8(tmp.out).split('\n', Qt::SkipEmptyParts).value(1).split(':');
    ASSERT_EQ(row.size(), 9) << tmp.out.toStdString();
    EXPECT_EQ(row[1], "/dev/hd3");
    EXPECT_GE(row[5].toLongLong(), 262144 + 40);
}

TEST_F(PartitionShellTest, FailuresPrintTheToolsTextAndChangeNothing)
{
    struct Case
    {
        const char* line;
        int status;
        const char* error;
    };
    const Case cases[] = {
        {"cat /nope", 1, "cat: /nope: No such file or directory\n"},
        {"vmstat", 127, "sh: vmstat: not found\n"},
        {"ls /nope", 2, "ls: /nope: No such file or directory\n"},
        {"cat ../../../../etc/passwd", 1, "cat: ../../../../etc/passwd: Permission denied\n"},
        {"mkdir /tmp", 1, "mkdir: cannot create directory '/tmp': File exists\n"},
        {"rm /tmp", 1, "rm: cannot remove '/tmp': Is a directory\n"},
        {"cp /nope /tmp", 1, "cp: cannot stat '/nope': No such file or directory\n"},
        {"echo $(id)", 2, "sh: syntax error: `$' unexpected\n"},
        {"echo `id`", 2, "sh: syntax error: ``' unexpected\n"},
        {"echo a || rm -r /tmp", 2, "sh: syntax error: `||' unexpected\n"},
        {"rm -r /t?p", 1, "rm: /t?p: No such file or directory\n"},
        {"cat /tmp/*x", 1, "cat: /tmp/*x: No such file or directory\n"},
        {"ioscli ioslevel", 127, "sh: ioscli: not found\n"},
        {"lsfs -x", 1, "Usage: lsfs [-q] [-c | -l] [-a | -v VfsType | -u MountGroup | FileSystem...]\n"},
        {"lsfs -c /nope", 1, "lsfs: No record matching '/nope' was found in /etc/filesystems.\n"},
    };
    for (const Case& c : cases)
    {
        const Answer answer = Run("LP01", c.line);
        EXPECT_EQ(answer.status, c.status) << c.line;
        EXPECT_EQ(answer.err, QByteArray(c.error)) << c.line;
        EXPECT_TRUE(answer.out.isEmpty()) << c.line;
    }
    EXPECT_TRUE(QFileInfo(Local("LP01", "/tmp")).isDir()) << "nothing was removed";

    // A link that leads out of the tree is refused, for reading and for removing.
    ASSERT_TRUE(QFile::link("/etc", Local("LP01", "/tmp/out")));
    EXPECT_EQ(Run("LP01", "cat /tmp/out/hostname").err, "cat: /tmp/out/hostname: Permission denied\n");
    EXPECT_EQ(Run("LP01", "rm -r /tmp/out/hostname").status, 1);
    EXPECT_TRUE(QFile::exists("/etc/hostname") || !QFile::exists("/etc"));
    // A tar member that climbs out is refused before anything is unpacked.
    QTemporaryDir outside;
    ASSERT_TRUE(QDir(outside.path()).mkpath("src"));
    QFile member(outside.filePath("src/escape.txt"));
    ASSERT_TRUE(member.open(QIODevice::WriteOnly));
    member.close();
    ASSERT_EQ(QProcess::execute("tar", {"cf", outside.filePath("bad.tar"), "-C", outside.filePath("src"),
                                        "--transform=s,^,../,", "escape.txt"}),
              0);
    QFile bad(outside.filePath("bad.tar"));
    ASSERT_TRUE(bad.open(QIODevice::ReadOnly));
    const Answer refused = Run("LP01", "tar xf - -C /tmp", bad.readAll());
    EXPECT_NE(refused.status, 0);
    EXPECT_TRUE(refused.err.contains("Member name contains '..'")) << refused.err.constData();
    EXPECT_FALSE(QFile::exists(Local("LP01", "/escape.txt")));
    EXPECT_FALSE(QFile::exists(m_state.path() + "/LP01/escape.txt"));
}

TEST_F(PartitionShellTest, APellorAdministratorHasTheRestrictedShell)
{
    EXPECT_EQ(Run("VIOS1", "ioscli ioslevel").out, "3.1.4.10\n");
    const Answer refused = Run("VIOS1", "ls");
    EXPECT_EQ(refused.status, 127);
    EXPECT_EQ(refused.err, "rksh: ls:  not found.\n");
    EXPECT_EQ(Run("VIOS1", "cat /PROBLEM.INFO").err, "rksh: cat:  not found.\n");
    EXPECT_EQ(Run("VIOS1", "print \"cat /PROBLEM.INFO\" | oem_setup_env").out.left(13), "System: VIOS1");
    // Escaped inside the print quotes, the name reaches the root shell as one word.
    const Answer made = Run("VIOS1", "print \"mkdir 'it'\\\\''s \\$(x) a;b'\" | oem_setup_env");
    EXPECT_EQ(made.status, 0) << made.err.constData();
    EXPECT_TRUE(QFileInfo(Local("VIOS1", "/home/tester/it's $(x) a;b")).isDir());

    // A console session: lines from standard input, errors beside the output.
    const Answer session = Run("VIOS1", QString(), "echo start\nls\nioscli ioslevel\n");
    EXPECT_EQ(session.out, "start\nrksh: ls:  not found.\n3.1.4.10\n");
}

TEST_F(PartitionShellTest, TheOvelkScriptAnswersWhileItIsInstalled)
{
    EXPECT_EQ(Run("LP02", "/tmp/vantrel/getovelkver.sh").status, 127) << "not installed yet";
    ASSERT_TRUE(QDir().mkpath(Local("LP02", "/tmp/vantrel")));
    QFile script(Local("LP02", "/tmp/vantrel/getovelkver.sh"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.close();
    EXPECT_EQ(Run("LP02", "'/tmp/vantrel/getovelkver.sh'").out, "Ovelk 5.2.1\n");
    EXPECT_EQ(Run("LP02", "sh /tmp/vantrel/getovelkver.sh").out, "Ovelk 5.2.1\n");
    ASSERT_TRUE(QDir().mkpath(Local("LP01", "/tmp/vantrel")));
    QFile::copy(Local("LP02", "/tmp/vantrel/getovelkver.sh"), Local("LP01", "/tmp/vantrel/getovelkver.sh"));
    EXPECT_EQ(Run("LP01", "/tmp/vantrel/getovelkver.sh").out, "Not installed\n");
}

namespace
{
// The Pellor's root shell, as the workbench reaches it from the administrator's shell.
QString AsRoot(const QString& line)
{
    return "print \"" + line + "\" | oem_setup_env";
}

int Snapshots(const QByteArray& nmon)
{
    return static_cast<int>(nmon.count("\nZZZZ,"));
}
} // namespace

TEST_F(PartitionShellTest, NmonFilesGrowOneSnapshotPerIntervalOfThePeersClock)
{
    const std::string state = m_state.path().toStdString();
    ASSERT_TRUE(QDir().mkpath(Local("VIOS1", "/tmp/vantrel")));
    ASSERT_TRUE(QDir().mkpath(Local("VIOS1", "/tmp/data/nmon")));
    EXPECT_EQ(Run("VIOS1", "nmon -f -s 60 -c 3").status, 127) << "the administrator's shell has no nmon";
    EXPECT_EQ(Run("VIOS1", AsRoot("/tmp/vantrel/startnmon.sh 60 3 'cd /tmp/data/nmon/'")).status, 127)
        << "the start script is not installed yet";
    QFile script(Local("VIOS1", "/tmp/vantrel/startnmon.sh"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.close();

    const std::string expected = partsim::NmonFileName("VIOS1", partsim::PeerNow(state));
    Answer answer = Run("VIOS1", AsRoot("/tmp/vantrel/startnmon.sh 60 3 'cd /tmp/data/nmon/'"));
    ASSERT_EQ(answer.status, 0) << answer.err.constData();
    const QStringList files = QDir(Local("VIOS1", "/tmp/data/nmon")).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    // A minute may turn between the two looks at the clock.
    EXPECT_EQ(files[0].left(12), QString::fromStdString(expected).left(12));
    EXPECT_TRUE(files[0].endsWith(".nmon"));
    const QString file = Local("VIOS1", "/tmp/data/nmon/" + files[0]);
    const auto content = [&]
    {
        QFile nmon(file);
        return nmon.open(QIODevice::ReadOnly) ? nmon.readAll() : QByteArray();
    };
    EXPECT_TRUE(content().startsWith("AAA,progname,nmon\nAAA,command,nmon -f -s 60 -c 3 -t\n")) << content().constData();
    EXPECT_NE(content().indexOf("AAA,host,VIOS1\n"), -1);
    EXPECT_EQ(Snapshots(content()), 0) << "the header at once, no snapshot yet";

    ASSERT_TRUE(partsim::AdvanceClock(state, 125));
    EXPECT_EQ(Run("VIOS1", "echo look").status, 0);
    EXPECT_EQ(Snapshots(content()), 2);
    EXPECT_NE(content().indexOf("\nZZZZ,T0002,"), -1);
    // The same file is taken while its run goes on.
    answer = Run("VIOS1", AsRoot("nmon -F /tmp/data/nmon/" + files[0] + " -s 5 -c 2"));
    EXPECT_EQ(answer.status, 1);
    EXPECT_NE(answer.err.indexOf("is being written by another nmon"), -1) << answer.err.constData();
    EXPECT_EQ(Snapshots(content()), 2) << "the refused run wrote nothing";

    ASSERT_TRUE(partsim::AdvanceClock(state, 3600));
    EXPECT_EQ(Run("VIOS1", "echo look").status, 0);
    EXPECT_EQ(Snapshots(content()), 3) << "no more than its count";
    answer = Run("VIOS1", AsRoot("cd /tmp/data/nmon; nmon -F " + files[0] + " -s 5 -c 2 -t -I '0.1' -d -^ -O"));
    EXPECT_EQ(answer.status, 0) << "a finished run leaves the file free: " << answer.err.constData();
    EXPECT_EQ(Snapshots(content()), 0) << "a new run starts the file afresh";

    // The find script lists it, once, from two directories that both hold it.
    QFile find(Local("VIOS1", "/tmp/vantrel/findnmon.sh"));
    ASSERT_TRUE(find.open(QIODevice::WriteOnly));
    find.close();
    answer = Run("VIOS1", AsRoot("/tmp/vantrel/findnmon.sh '/tmp /tmp/data /nowhere'"));
    EXPECT_EQ(answer.status, 0) << answer.err.constData();
    EXPECT_EQ(answer.out, "/tmp/data/nmon/" + files[0].toUtf8() + "\n");

    struct Refused
    {
        const char* line;
        const char* error;
    };
    for (const Refused& refused : {Refused{"nmon -s 60 -c 3", "interactive mode"},
                                   Refused{"nmon -f -s 0 -c 3", "a number of 1 or more"},
                                   Refused{"nmon -f -s 60 -c x", "a number of 1 or more"},
                                   Refused{"nmon -f -Z", "invalid option"},
                                   Refused{"nmon -F /tmp/none/x.nmon", "No such file or directory"}})
    {
        answer = Run("VIOS1", AsRoot(refused.line));
        EXPECT_EQ(answer.status, 1) << refused.line;
        EXPECT_NE(answer.err.indexOf(refused.error), -1) << refused.line << ": " << answer.err.constData();
    }
}

TEST_F(PartitionShellTest, TheAdvisorWritesItsReportWhenItsMinutesHavePassed)
{
    const std::string state = m_state.path().toStdString();
    ASSERT_TRUE(QDir().mkpath(Local("VIOS1", "/tmp/vantrel")));
    ASSERT_TRUE(QDir().mkpath(Local("VIOS1", "/tmp/data/advisor")));
    QFile script(Local("VIOS1", "/tmp/vantrel/startadvisor.sh"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.close();
    Answer answer = Run("VIOS1", AsRoot("/tmp/vantrel/startadvisor.sh 10 1 'cd /tmp/data/advisor/'"));
    ASSERT_EQ(answer.status, 0) << answer.err.constData();
    EXPECT_EQ(Run("VIOS1", AsRoot("pwd")).out, "/home/tester\n") << "the script's cd stays in the script";
    const QDir folder(Local("VIOS1", "/tmp/data/advisor"));
    ASSERT_TRUE(partsim::AdvanceClock(state, 590));
    Run("VIOS1", "echo look");
    EXPECT_TRUE(folder.entryList(QDir::Files).isEmpty()) << "not before its minutes";
    ASSERT_TRUE(partsim::AdvanceClock(state, 15));
    Run("VIOS1", "echo look");
    const QStringList reports = folder.entryList(QDir::Files);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].startsWith("VIOS1_") && reports[0].endsWith(".xml")) << reports[0].toStdString();
    QFile report(folder.filePath(reports[0]));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    EXPECT_NE(report.readAll().indexOf("minutes=\"10\""), -1);

    for (const char* line : {"/tmp/vantrel/startadvisor.sh 5 1 'cd /tmp/data/advisor/'",
                             "/tmp/vantrel/startadvisor.sh 10 3 'cd /tmp/data/advisor/'",
                             "/tmp/vantrel/startadvisor.sh 10 1 'cd /tmp/none/'"})
        EXPECT_NE(Run("VIOS1", AsRoot(line)).status, 0) << line;
}

TEST_F(PartitionShellTest, AConsoleAnswersItsListingsFromItsStateAndItsChangesStay)
{
    struct Case
    {
        const char* line;
        int status;
        const char* out; // how the output starts
        const char* err; // a part of the errors
    };
    const Case listings[] = {
        {"lssyscfg -r sys -F name,state", 0, "SYS1,Operating", ""},
        {"lshwres -r mem -m SYS1 --level sys", 0, "installed_sys_mem=65536,cfg_sys_mem=65536", ""},
        {"lshwres -r procpool -m SYS1", 0, "name=DefaultPool,shared_proc_pool_id=0,\"lpar_names=HALV1,VIOS1\"", ""},
        {"lshwres -r mempool -m SYS1", 0, "No results were found.", ""},
        {"lshwres -r virtualio --rsubtype fc -m SYS1 --level lpar", 0, "lpar_name=HALV1,lpar_id=1,slot_num=5", ""},
        {"lstovk  -V", 0, "Version: 10", ""},
        {"lstovk -r", 0, "ssh=enabled,sshprotocol=2", ""},
        {"lssyscfg -r lpar -m SYS3", 1, "", "SYS3 is in the Power Off state"},
        {"lssyscfg -r lpar -m \"SYS 9\"", 1, "", "managed system SYS 9 was not found"},
        {"lshwres -r mem -m SYS1", 1, "", "An invalid parameter was entered"},
        {"chlparutil -r config -s 61", 1, "", "The sample rate 61 is not valid"},
        {"chsyscfg -m SYS1 -r lpar -i \"lpar_id=9,allow_perf_collection=0\"", 1, "", "partition with ID 9 was not"},
        {"chsyscfg -m SYS1 -r lpar -i \"lpar_id=1,name=X,curr_mem=1\"", 1, "", "curr_mem cannot be changed"},
        // The console's shell is restricted: no files, no pipes.
        {"cat /etc/passwd", 127, "", "rksh: cat:  not found."},
        {"lssyscfg -r sys | head -1", 127, "", "rksh: head:  not found."},
    };
    for (const Case& c : listings)
    {
        const Answer answer = Run("TOVK1", c.line);
        EXPECT_EQ(answer.status, c.status) << c.line;
        EXPECT_TRUE(answer.out.startsWith(c.out)) << c.line << ": " << answer.out.constData();
        EXPECT_TRUE(answer.err.contains(c.err)) << c.line << ": " << answer.err.constData();
    }

    // A rate for one system, then for all; a partition's collection disallowed.
    EXPECT_EQ(Run("TOVK1", "chlparutil -r config -m SYS1 -s 60").status, 0);
    EXPECT_EQ(Run("TOVK1", "lslparutil -r config -F name,sample_rate").out, "SYS1,60\nSYS2,300\nSYS3,0\n");
    EXPECT_EQ(Run("TOVK1", "chlparutil -r config -s 3600").status, 0);
    EXPECT_EQ(Run("TOVK1", "lslparutil -r config -F name,sample_rate").out, "SYS1,3600\nSYS2,3600\nSYS3,3600\n");
    EXPECT_EQ(Run("TOVK1", "chsyscfg -m SYS1 -r lpar -i \"lpar_id=1,allow_perf_collection=0\"").status, 0);
    EXPECT_EQ(Run("TOVK1", "lssyscfg -r lpar -m SYS1 -F name,allow_perf_collection").out, "HALV1,0\nZEB1,0\nVIOS1,1\n");
    // A session's lines see the change of the line before.
    const Answer session =
        Run("TOVK1", QString(), "chsyscfg -m SYS1 -r lpar -i \"lpar_id=2,allow_perf_collection=1\"\n"
                                "lssyscfg -r lpar -m SYS1 -F allow_perf_collection\n");
    EXPECT_EQ(session.out, "0\n1\n1\n");
}

TEST_F(PartitionShellTest, AConsoleKeepsItsAuthorizedKeysAndRunsAPellorsAdministratorCommands)
{
    const QString keys = m_state.path() + "/TOVK1/authorized_keys";
    const auto keyLines = [&]
    {
        QFile file(keys);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString("<missing>");
    };
    const QString key = "ssh-rsa AAAAB3NzaC1yc2EAAAADAQABAAABAQC7 QSECOFR@HALV1";
    EXPECT_EQ(Run("TOVK1", "mkauthkeys -a \"" + key + "\"").status, 0);
    // The same key again, with another comment, is not added twice.
    EXPECT_EQ(Run("TOVK1", "mkauthkeys -a \"ssh-rsa AAAAB3NzaC1yc2EAAAADAQABAAABAQC7 other\"").status, 0);
    EXPECT_EQ(keyLines().count("AAAAB3NzaC1yc2EAAAADAQABAAABAQC7"), 1) << keyLines().toStdString();
    EXPECT_TRUE(keyLines().contains(key));
    EXPECT_EQ(Run("TOVK1", "mkauthkeys -r \"" + key + "\"").status, 0);
    EXPECT_FALSE(keyLines().contains("AAAAB3NzaC1yc2EAAAADAQABAAABAQC7"));

    struct Case
    {
        const char* line;
        int status;
        const char* out;
        const char* err;
    };
    const Case cases[] = {
        {"mkauthkeys -a \"ssh-dss AAAAB3NzaC1kc3MAAACBAP comment\"", 1, "", "not a valid SSH public key"},
        {"mkauthkeys -a \"ssh-rsa short\"", 1, "", "not a valid SSH public key"},
        {"mkauthkeys -a \"ssh-rsa AAAAB3NzaC1yc2E;AAAADAQAB\"", 1, "", "not a valid SSH public key"},
        {"mkauthkeys", 1, "", "An invalid parameter was entered"},
        {"viosvrcmd -m SYS1 -p VIOS1 -c \"ioslevel\"", 0, "3.1.4.10", ""},
        {"viosvrcmd -m SYS1 -p VIOS1 -c \"lsfoo\"", 1, "", "lsfoo is not a valid command"},
        {"viosvrcmd -m SYS1 -p HALV1 -c \"ioslevel\"", 1, "", "not a Pellor server partition"},
        {"viosvrcmd -m SYS1 -p VIOS9 -c \"ioslevel\"", 1, "", "partition VIOS9 was not found"},
        {"viosvrcmd -m SYS3 -p VIOS1 -c \"ioslevel\"", 1, "", "Power Off state"},
        {"viosvrcmd -m SYS1 -p VIOS1", 1, "", "An invalid parameter was entered"},
        {"viosvrcmd -m SYS1 -p VIOS1 -c \"lsmap -all\"", 0, "SVSA ", ""},
        {"viosvrcmd -m SYS1 -p VIOS1 -c \"lsmap -vadapter vhost9\"", 1, "", "is not a Server Virtual SCSI Adapter"},
        {"viosvrcmd -m SYS1 -p VIOS1 -c \"lsmap\"", 1, "", "Usage: lsmap"},
        {"viosvrcmd -m SYS1 -p VIOS1 -c \"lspv -x\"", 1, "", "Usage: lspv"},
    };
    for (const Case& c : cases)
    {
        const Answer answer = Run("TOVK1", c.line);
        EXPECT_EQ(answer.status, c.status) << c.line;
        EXPECT_TRUE(answer.out.startsWith(c.out)) << c.line << ": " << answer.out.constData();
        EXPECT_TRUE(answer.err.contains(c.err)) << c.line << ": " << answer.err.constData();
    }
    // A refused key leaves the file as it was.
    EXPECT_FALSE(keyLines().contains("ssh-dss"));
    // The Pellor's mappings name their client and backing disk; its volumes carry their serials.
    const QByteArray adapter = Run("TOVK1", "viosvrcmd -m SYS1 -p VIOS1 -c \"lsmap -vadapter vhost1\"").out;
    EXPECT_TRUE(adapter.contains("0x00000002")) << adapter.constData();
    EXPECT_TRUE(adapter.contains("Backing device        hdisk6\n"));
    EXPECT_FALSE(adapter.contains("hdisk2"));
    const QByteArray volumes = Run("TOVK1", "viosvrcmd -m SYS1 -p VIOS1 -c \"lspv -u\"").out;
    EXPECT_TRUE(volumes.contains("YL30A41C2F")) << volumes.constData();
    EXPECT_FALSE(Run("TOVK1", "viosvrcmd -m SYS1 -p VIOS1 -c \"lspv\"").out.contains("YL30A41C2F"));
}

TEST_F(PartitionShellTest, DevicesAnswerFromOneTableThroughThePellorsRootShell)
{
    // The Pellor's user shell has no lsdev; its root shell answers every device command.
    EXPECT_NE(Run("VIOS1", "lsdev -c disk -F name").status, 0);
    Answer answer = Run("VIOS1", "print \"lsdev -c disk -F 'name;status;location;physloc;description'\" | "
                                 "oem_setup_env");
    EXPECT_EQ(answer.status, 0) << answer.err.constData();
    const QList<QByteArray> disks = answer.out.split('\n');
    ASSERT_EQ(disks.size(), 9);
    EXPECT_EQ(disks[0], "hdisk0;Available;00-08-00;U78D3.001.WZS04FK-P1-C14-T1-L8-L0;SAS RAID 0 Disk Array");
    EXPECT_TRUE(disks[2].endsWith(";MPIO FC 2145; multipath"));
    EXPECT_TRUE(disks[7].startsWith("hdisk7;Defined;"));

    // The size table lists the physical volumes only: the defined disk is missing.
    answer = Run("VIOS1", "print \"/usr/ios/cli/ioscli lspv -size\" | oem_setup_env");
    EXPECT_EQ(answer.status, 0) << answer.err.constData();
    EXPECT_TRUE(answer.out.startsWith("NAME "));
    EXPECT_TRUE(answer.out.contains("SIZE(megabytes)\nhdisk0 "));
    EXPECT_TRUE(answer.out.contains("00f9c1a86b4c2e01"));
    EXPECT_TRUE(answer.out.contains(" 140013\n"));
    EXPECT_FALSE(answer.out.contains("hdisk7"));
    EXPECT_EQ(Run("VIOS1", "ioscli lspv -size").out, answer.out);

    struct Case
    {
        const char* system;
        const char* line;
        int status;
        const char* contains;
    };
    const Case cases[] = {
        {"VIOS1", "lspv hdisk0", 0, "PV IDENTIFIER:      00f9c1a86b4c2e01\n"},
        {"VIOS1", "lspv -l hdisk2", 1, "is not assigned to"},
        {"VIOS1", "lspv -M hdisk1", 0, "hdisk1:1        datalv:1\n"},
        {"VIOS1", "lspv hdisk7", 1, "was not found"},
        // The disks that back virtual ones are the same table's.
        {"VIOS1", "lsattr -E -l hdisk6", 0, "size_in_mb   102400"},
        {"VIOS1", "/usr/ios/cli/ioscli lspath -dev hdisk6", 0, "Enabled hdisk6 fscsi1 "},
        {"VIOS1", "lsattr -E -l hdisk0", 0, "size_in_mb   140013"},
        {"VIOS1", "lscfg -v -l hdisk2", 0, "MPIO FC 2145; multipath"},
        {"VIOS1", "/usr/ios/cli/ioscli lspath -dev hdisk2", 0, "Enabled hdisk2 fscsi1 "},
        {"VIOS1", "/usr/ios/cli/ioscli lspath -dev hdisk9", 1, "is not valid"},
        {"VIOS1", "/usr/sbin/lsdev -t sea -F name,status,location,description", 0,
         "ent6,Available,,Shared Ethernet Adapter\nent7,"},
        {"VIOS1", "lsattr -l ent6 -F attribute,value,description", 0,
         "real_adapter,ent0,Physical adapter associated with the SEA\n"},
        {"VIOS1", "lsattr -l ent9 -F attribute,value,description", 1, "name = 'ent9'"},
        {"VIOS1", "/usr/ios/cli/ioscli lsmap -vadapter vfchost1 -npiv", 0, " 4      LP02 "},
        {"VIOS1", "/usr/ios/cli/ioscli lsmap -vadapter vfchost9 -npiv", 1, "not a Virtual Server Adapter"},
        {"LP01", "lsdev -c disk -F 'name;status;location;physloc;description'", 0, "hdisk1;Available;;"},
        {"LP01", "lspv -p hdisk0", 0, "hd5 "},
        {"LP01", "/usr/sbin/lsdev -t sea -F name,status,location,description", 0, ""},
    };
    for (const Case& c : cases)
    {
        const QString line = QString::fromLatin1(c.line);
        answer = c.system == QStringLiteral("VIOS1") ? Run("VIOS1", "print \"" + line + "\" | oem_setup_env")
                                                     : Run(c.system, line);
        EXPECT_EQ(answer.status, c.status) << c.line << answer.err.constData();
        EXPECT_TRUE((answer.out + answer.err).contains(c.contains)) << c.line << "\n" << answer.out.constData()
                                                                    << answer.err.constData();
    }
    EXPECT_EQ(Run("LP01", "/usr/sbin/lsdev -t sea -F name").out, "");
    EXPECT_NE(Run("LP02", "lsdev -c disk -F name").status, 0);
}

TEST_F(PartitionShellTest, TheScriptsThatOnlyReadAnswerAsTheirTwinsDo)
{
    // A generated script directory with its repository, and data below another folder.
    const QString tree = Local("LP01", "");
    const QDir scripts(QString::fromStdString(SourcePath("serverupdates/Zebrun")));
    for (const char* folder : {"/tmp/vantrel/repository/nmon", "/tmp/vantrel/repository/advisor",
                               "/tmp/vantrel/repository/ovelk/run1", "/tmp/vantrel/repository/ovelk/run2",
                               "/tmp/data/a/b", "/tmp/data/a/lp02_270101_0000.ovelk/inner.ovelk", "/tmp/data/c.ovelk",
                               "/tmp/vantrel/repository/ovelk/run3.ovelk"})
        ASSERT_TRUE(QDir().mkpath(Local("LP01", folder)));
    for (const char* file : {"/tmp/vantrel/repository/nmon/lp01_270101_0000.nmon",
                             "/tmp/vantrel/repository/nmon/lp01_270102_0000.nmon", "/tmp/vantrel/repository/nmon/a.txt",
                             "/tmp/vantrel/repository/advisor/vios1_270101_0000.xml", "/tmp/data/a/x.nmon",
                             "/tmp/data/a/b/y.nmon", "/tmp/data/a/b/r.xml", "/tmp/data/a/lp02_270101_0000.ovelk/cpu.dat",
                             "/tmp/data/a/b/not.ovelk"})
    {
        QFile data(Local("LP01", file));
        ASSERT_TRUE(data.open(QIODevice::WriteOnly));
        data.write(QByteArray(QFileInfo(file).fileName().size() * 10, 'x'));
    }
    for (const QString& name : scripts.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(scripts.filePath(name), Local("LP01", "/tmp/vantrel/" + name)));
    struct Case
    {
        const char* script;
        const char* directories; // the find scripts' argument
    };
    for (const Case& c : {Case{"getnmonlist.sh", nullptr}, Case{"getadvisorlist.sh", nullptr},
                          Case{"getovelklist.sh", nullptr}, Case{"getovelkver.sh", nullptr},
                          Case{"findnmon.sh", "/tmp/data /tmp/vantrel/repository"},
                          Case{"findadvisor.sh", "/tmp/data /nowhere"}, Case{"findovelk.sh", "/tmp/data /tmp/vantrel/repository"}})
    {
        SCOPED_TRACE(c.script);
        QString line = QString("/tmp/vantrel/") + c.script;
        QStringList arguments{Local("LP01", line)};
        if (c.directories)
        {
            line += QString(" '") + c.directories + "'";
            QStringList local;
            for (const QString& directory : QString(c.directories).split(' '))
                local << tree + directory;
            arguments << local.join(' ');
        }
        // The links a find script leaves in its repository: name and the file it reaches.
        const QString key = QString(c.script).mid(4, QString(c.script).size() - 7);
        const QString repository = Local("LP01", "/tmp/vantrel/repository/" + key);
        const auto takeLinks = [&]
        {
            QStringList links;
            for (const QFileInfo& entry :
                 QDir(repository).entryInfoList(QDir::Files | QDir::Dirs | QDir::System | QDir::NoDotAndDotDot))
                if (entry.isSymLink())
                {
                    links << entry.fileName() + " -> " + entry.canonicalFilePath();
                    QFile::remove(entry.filePath());
                }
            links.sort();
            return links;
        };
        QProcess shell;
        shell.start("/bin/sh", arguments);
        ASSERT_TRUE(shell.waitForFinished(30000));
        EXPECT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().constData();
        const QStringList realLinks = c.directories ? takeLinks() : QStringList();
        const Answer twin = Run("LP01", line);
        EXPECT_EQ(twin.status, 0) << twin.err.constData();
        if (c.directories)
        {
            EXPECT_EQ(takeLinks(), realLinks);
            EXPECT_FALSE(realLinks.isEmpty());
        }
        QStringList real = QString::fromUtf8(shell.readAllStandardOutput()).replace(tree, "").split('\n');
        QStringList answered = QString::fromUtf8(twin.out).split('\n');
        // find lists in the directory's order, its twin sorted.
        if (c.directories)
        {
            real.sort();
            answered.sort();
        }
        EXPECT_EQ(answered, real);
        // LP01 has no Ovelk, nor has this machine at the script's places.
        EXPECT_TRUE(answered.join("\n").contains(QString(c.script) == "getovelkver.sh" ? "Not installed" : "/tmp/"))
            << "the generated folder lists something";
    }
    // Installed, the level check prints the first line of the tool's VERSION file, the
    // product's place first. The script runs with its two places moved into the generated tree.
    QFile original(scripts.filePath("getovelkver.sh"));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(original.readAll());
    for (const char* place : {"/usr/lpp/ovelk/VERSION", "/opt/ovelk/VERSION"})
    {
        ASSERT_TRUE(text.contains(place)) << place;
        text.replace(place, tree + place);
    }
    QFile relocated(Local("LP01", "/tmp/getovelkver_moved.sh"));
    ASSERT_TRUE(relocated.open(QIODevice::WriteOnly));
    relocated.write(text.toUtf8());
    relocated.close();
    const struct
    {
        const char* file;
        const char* lines;
        const char* shown;
    } installs[] = {{"/opt/ovelk/VERSION", "6.1.0\nbuild 7\n", "Ovelk 6.1.0\n"},
                    {"/usr/lpp/ovelk/VERSION", "5.9\n", "Ovelk 5.9\n"}};
    for (const auto& install : installs)
    {
        SCOPED_TRACE(install.file);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(Local("LP01", install.file)).path()));
        QFile version(Local("LP01", install.file));
        ASSERT_TRUE(version.open(QIODevice::WriteOnly));
        version.write(install.lines);
        version.close();
        QProcess shell;
        shell.start("/bin/sh", {relocated.fileName()});
        ASSERT_TRUE(shell.waitForFinished(30000));
        EXPECT_EQ(shell.readAllStandardOutput(), QByteArray(install.shown));
        EXPECT_EQ(Run("LP01", "/tmp/vantrel/getovelkver.sh").out, QByteArray(install.shown));
    }
    for (const auto& install : installs)
        QFile::remove(Local("LP01", install.file));
}

// A console lists its directories through ls, head and sed, the listing's two sed forms
// only; other programs and other sed scripts stay refused, and nothing else pipes.
TEST_F(PartitionShellTest, AConsoleListsADirectoryThroughSedOnly)
{
    ASSERT_TRUE(QDir().mkpath(Local("TOVK1", "/home/tester/logs")));
    QFile file(Local("TOVK1", "/home/tester/a  b.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("twelve bytes");
    file.close();
    const Answer listed =
        Run("TOVK1", "ls -ltu '/home/tester/' | head -5000 | sed -n 's/  */,/gp' | sed 's/$/,,,,,,,,,,/'");
    ASSERT_EQ(listed.status, 0) << listed.err.constData();
    const QList<QByteArray> lines = listed.out.split('\n');
    ASSERT_GE(lines.size(), 3);
    // "total", then one line per entry: the fields comma-separated, blanks squeezed, ten
    // commas after the name.
    EXPECT_TRUE(lines[0].startsWith("total,")) << listed.out.constData();
    QStringList names;
    for (const QByteArray& line : lines.mid(1))
        if (!line.isEmpty())
        {
            EXPECT_TRUE(line.endsWith(",,,,,,,,,,")) << line.constData();
            EXPECT_FALSE(line.contains(' ')) << line.constData();
            names << QString::fromUtf8(line.split(',').value(8));
        }
    names.sort();
    EXPECT_EQ(names, (QStringList{"a", "logs"})) << names.join("|").toStdString();
    struct Refused
    {
        const char* line;
        const char* error;
    };
    for (const Refused& c : {Refused{"ls | sed 's/a/b/'", "sed: -e expression #1, char 1: unknown command\n"},
                             Refused{"ls | awk '{print $1}'", "rksh: awk:  not found.\n"},
                             Refused{"cat /PROBLEM.INFO", "rksh: cat:  not found.\n"}})
    {
        SCOPED_TRACE(c.line);
        const Answer answer = Run("TOVK1", c.line);
        EXPECT_NE(answer.status, 0);
        EXPECT_EQ(answer.err, c.error);
    }
}
