// The built workbench starts for real without a display: the mode its command line
// chooses, the end of an unattended run and the build check show in its log, its output
// and the registry it leaves.
#include "VantrelApp.h"
#include "VantrelCmdLineInfo.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace
{
constexpr const char* kCmdLineProductKey = "KVD.Halvos.Network\\3RD PARTY EXTENSIONS\\KVD.PEX";

struct StartResult
{
    int exitCode = -1;
    QString out;
    QString err;
    QString log;
};

class CmdLineStart : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_environment = QProcessEnvironment::systemEnvironment();
        m_environment.remove(QStringLiteral("DISPLAY"));
        m_environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "TMPDIR"})
            m_environment.insert(QString::fromLatin1(name), m_folder.path());
    }

    static QString Bin() { return QCoreApplication::applicationDirPath(); }

    // The client-access product installed, with one system, in the test's registry.
    void RegisterClientAccess()
    {
        ASSERT_EQ(Run(Bin() + QStringLiteral("/vantrel_regtool"),
                      {QStringLiteral("add-system"), QStringLiteral("S1"), QStringLiteral("1"), QStringLiteral("U1"),
                       Bin() + QStringLiteral("/")})
                      .exitCode,
                  0);
    }

    // The product key's text value, or "" when it is absent.
    QString ProductValue(const char* name)
    {
        const StartResult result =
            Run(Bin() + QStringLiteral("/vantrel_regtool"),
                {QStringLiteral("get-string"), QString::fromLatin1(kCmdLineProductKey), QString::fromLatin1(name)});
        return result.exitCode == 0 ? result.out.trimmed() : QString();
    }

    StartResult Run(const QString& program, const QStringList& arguments)
    {
        StartResult result;
        QProcess process;
        process.setProcessEnvironment(m_environment);
        process.start(program, arguments);
        if (!process.waitForFinished(60000))
        {
            process.kill();
            process.waitForFinished();
            return result;
        }
        result.exitCode = process.exitCode();
        result.out = QString::fromUtf8(process.readAllStandardOutput());
        result.err = QString::fromUtf8(process.readAllStandardError());
        const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("log file (\\S+)")).match(result.out);
        QFile log(match.captured(1));
        if (match.hasMatch() && log.open(QIODevice::ReadOnly))
            result.log = QString::fromUtf8(log.readAll());
        return result;
    }

    StartResult StartWorkbench(const QStringList& arguments, const QString& folder = Bin())
    {
        return Run(folder + QStringLiteral("/Vantrel"), arguments);
    }

    QTemporaryDir m_folder;
    QProcessEnvironment m_environment;
};

bool HasLine(const QString& log, const QString& level, const QString& text)
{
    return QRegularExpression(QStringLiteral(" ") + QRegularExpression::escape(level) + QStringLiteral(" +") +
                              QRegularExpression::escape(text) + QStringLiteral("\r?\n"))
        .match(log)
        .hasMatch();
}

TEST_F(CmdLineStart, TheCommandLineChoosesOneMode)
{
    RegisterClientAccess();
    struct Case
    {
        QStringList arguments;
        const char* mode; // the mode's log line, or null for a plain start
    } cases[] = {
        {{QStringLiteral("vantrel:///viewinfo1%5Btype=CVantrelAppWnd,id=57600%5D")}, "OpenCmdLineProperties"},
        {{QStringLiteral("-PELLOR"), QStringLiteral("vantrel:///viewinfo1[type=A]")}, "PELLOR mode"},
        {{QStringLiteral("note-import[comp=VK]")}, nullptr},
        {{}, nullptr},
    };
    const QStringList modes = {QStringLiteral("OpenCmdLineProperties"), QStringLiteral("StartImport"),
                               QStringLiteral("StartReportGenerator"), QStringLiteral("PELLOR mode")};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const StartResult result = StartWorkbench(c.arguments);
        EXPECT_EQ(result.exitCode, 0) << result.out.toStdString();
        ASSERT_TRUE(result.log.contains(QStringLiteral("InitInstance - end"))) << result.log.toStdString();
        EXPECT_TRUE(result.log.contains(QStringLiteral("GetCommandLine = ")));
        for (const QString& mode : modes)
            EXPECT_EQ(HasLine(result.log, QStringLiteral("DEBUG"), mode), c.mode && mode == QLatin1String(c.mode))
                << mode.toStdString();
    }
}

TEST_F(CmdLineStart, AStartWithAWindowSetFileOpensIt)
{
    RegisterClientAccess();
    const QString path = m_folder.filePath(QStringLiteral("jobs.zkm"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<<CVantrelDataViewerFrm_Start>>\r\n<m_strSystemName=S1>*;\r\n<<ENDOFVIEW>>\r\n"
               "<<CVantrelDataViewerFrm_End>>\r\n");
    file.close();
    const StartResult result = StartWorkbench({QStringLiteral("-s"), path});
    EXPECT_EQ(result.exitCode, 0) << result.out.toStdString();
    EXPECT_TRUE(HasLine(result.log, QStringLiteral("DEBUG"), QStringLiteral("OpenShortcutFile ") + path))
        << result.log.toStdString();
    // A window without its statement cannot be rebuilt, and the start says so.
    EXPECT_TRUE(result.log.contains(QStringLiteral("window 1 cannot be rebuilt"))) << result.log.toStdString();
}

TEST_F(CmdLineStart, AnUnattendedRunEndsWithItsFatalCompletedLine)
{
    RegisterClientAccess();
    struct Case
    {
        const char* argument;
        const char* mode;
        const char* completed;
        int exitCode;
    } cases[] = {
        {"import[comp=VK,sys=S1]", "StartImport", "m_cmdLine.DoImport() completed - shutting down", 0},
        // The run looks for the collection on its host: a system outside the environment fails at once
        // (one of the environment would wait for its sign-on, which nobody answers here), and the
        // failed generation is the program's exit code.
        {"reportgen[comp=VK,sys=NOSYS,lib=L,col=<newest>,list=R1]", "StartReportGenerator",
         "m_cmdLine.DoReportGen() completed - shutting down", 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.argument);
        const StartResult result = StartWorkbench({QString::fromLatin1(c.argument)});
        EXPECT_EQ(result.exitCode, c.exitCode) << result.out.toStdString();
        EXPECT_EQ(result.out.contains(QStringLiteral("Report generation: FAILED")), c.exitCode == 1)
            << result.out.toStdString();
        EXPECT_TRUE(HasLine(result.log, QStringLiteral("DEBUG"), QString::fromLatin1(c.mode)));
        EXPECT_TRUE(HasLine(result.log, QStringLiteral("FATAL"), QString::fromLatin1(c.completed)))
            << result.log.toStdString();
        // The run ends before the start-up completes, and the log closes after it.
        EXPECT_FALSE(result.log.contains(QStringLiteral("InitInstance - end")));
        EXPECT_LT(result.log.indexOf(QString::fromLatin1(c.completed)),
                  result.log.indexOf(QStringLiteral("Closing log file")));
    }
}

TEST_F(CmdLineStart, AStartWritesTheProgramsFactsAndTitle)
{
    RegisterClientAccess();
    const StartResult result = StartWorkbench({});
    ASSERT_EQ(result.exitCode, 0) << result.out.toStdString();
    const QString exePath = Bin() + QStringLiteral("/Vantrel");
    EXPECT_EQ(ProductValue("ExePath"), exePath);
    EXPECT_FALSE(ProductValue("ExeDate").isEmpty());
    EXPECT_FALSE(ProductValue("FRKInfo").isEmpty());
}

// A helper left running by an earlier run (its starter gone) ends when the workbench starts.
TEST_F(CmdLineStart, AStartEndsAHelperLeftOverFromAnEarlierRun)
{
    RegisterClientAccess();
    const QString helper = m_folder.filePath(QStringLiteral("VANTREX.EXE"));
    ASSERT_TRUE(QFile::copy(Bin() + QStringLiteral("/vantrel_proctool"), helper));
    QProcess starter;
    starter.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"),
                                              QStringLiteral("\"$0\" sleep 30000 >/dev/null 2>&1 & echo $!"), helper});
    ASSERT_TRUE(starter.waitForFinished(10000));
    const qint64 pid = QString::fromLatin1(starter.readAllStandardOutput()).trimmed().toLongLong();
    ASSERT_GT(pid, 1);
    const auto running = [pid]
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return false;
        const QByteArray text = stat.readAll();
        const qsizetype close = text.lastIndexOf(')');
        return close > 0 && close + 2 < text.size() && text[close + 2] != 'Z';
    };
    ASSERT_TRUE(running());

    const StartResult result = StartWorkbench({});
    EXPECT_EQ(result.exitCode, 0) << result.out.toStdString();
    EXPECT_FALSE(running()) << "the leftover helper still runs";
    ::kill(static_cast<pid_t>(pid), SIGKILL);
}

TEST_F(CmdLineStart, AResourceLibraryOfAnotherVersionShowsTheMismatchAndWritesNothing)
{
    RegisterClientAccess();
    // The program and a resource library whose version block names another build.
    QTemporaryDir install;
    ASSERT_TRUE(install.isValid());
    ASSERT_TRUE(QFile::copy(Bin() + QStringLiteral("/Vantrel"), install.path() + QStringLiteral("/Vantrel")));
    QFile::setPermissions(install.path() + QStringLiteral("/Vantrel"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile source(Bin() + QStringLiteral("/libVantrelMRI.so"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QByteArray library = source.readAll();
    const QRegularExpressionMatch block =
        QRegularExpression(QStringLiteral("FileVersion=(\\d+\\.\\d+\\.\\d+\\.)(\\d+)"))
            .match(QString::fromLatin1(library));
    ASSERT_TRUE(block.hasMatch());
    const QByteArray build = block.captured(2).toLatin1();
    QByteArray other = build;
    other[other.size() - 1] = build.back() == '9' ? '8' : static_cast<char>(build.back() + 1);
    library.replace("." + build + ";", "." + other + ";");
    QFile patched(install.path() + QStringLiteral("/libVantrelMRI.so"));
    ASSERT_TRUE(patched.open(QIODevice::WriteOnly));
    patched.write(library);
    patched.close();

    const StartResult result = StartWorkbench({}, install.path());
    EXPECT_EQ(result.exitCode, 0) << result.out.toStdString();
    EXPECT_TRUE(result.out.contains(QStringLiteral(
        "Unable to start Vantrel: The Vantrel.exe file version does not match the VantrelMRI.dll version.")))
        << result.out.toStdString();
    EXPECT_TRUE(HasLine(result.log, QStringLiteral("FATAL"), QStringLiteral("Mismatched.exe and .dll")));
    EXPECT_FALSE(result.log.contains(QStringLiteral("InitInstance - end")));
    for (const char* name : {"ExeDate", "FRKInfo", "ExePath"})
        EXPECT_TRUE(ProductValue(name).isEmpty()) << name;
}

TEST_F(CmdLineStart, WithoutTheClientAccessProductTheStartEndsAfterItsCheck)
{
    const StartResult result = StartWorkbench({});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.out.contains(QStringLiteral("FRK Windows application package not installed")));
    EXPECT_TRUE(HasLine(result.log, QStringLiteral("FATAL"), QStringLiteral("FRK NOT installed")));
    EXPECT_TRUE(ProductValue("ExePath").isEmpty());
}

TEST(StartupSplash, OnlyAPlainStartWantsTheSplash)
{
    struct Case
    {
        const char* argument;
        bool splash;
    } cases[] = {
        {"", true},
        {"vantrel:///viewinfo1[type=CVantrelConnectionListView]", false},
        {"import[comp=VK,sys=S1]", false},
        {"reportgen[comp=VK,sys=S1,lib=L,col=<newest>,list=R1]", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.argument);
        CVantrelCmdLineInfo info;
        if (*c.argument)
            info.ParseParam(c.argument, FALSE, TRUE);
        EXPECT_EQ(CVantrelApp::WantsSplash(info, 1, 0), c.splash);
        EXPECT_FALSE(CVantrelApp::WantsSplash(info, 0, 0));
        EXPECT_FALSE(CVantrelApp::WantsSplash(info, 1, 1));
    }
}
} // namespace

TEST_F(CmdLineStart, AConnectionListLinkSendsItsCommandForExactlyTheNamedRows)
{
    RegisterClientAccess();
    ASSERT_EQ(Run(Bin() + QStringLiteral("/vantrel_regtool"),
                  {QStringLiteral("add-system"), QStringLiteral("Sysb"), QStringLiteral("1"), QStringLiteral("U2"),
                   Bin() + QStringLiteral("/")})
                  .exitCode,
              0);
    const QString environment =
        QStringLiteral("Software\\KVD\\Ferrolink Express\\CurrentVersion\\Environments\\Halvos Connections");
    const auto defaultSystem = [&]
    {
        const StartResult result = Run(Bin() + QStringLiteral("/vantrel_regtool"),
                                       {QStringLiteral("get-string"), environment, QStringLiteral("DefaultSystem")});
        return result.exitCode == 0 ? result.out.trimmed() : QString();
    };
    const auto link = [](const QString& systems, const QString& id)
    {
        return QStringLiteral("vantrel:///viewinfo1%5Btype=CVantrelConnectionListView,sys=") + systems +
               QStringLiteral(",id=") + id + QStringLiteral("%5D");
    };
    // 200 names from outside that only look like the row: quoted, other case, patterns.
    const QStringList lookalikes = {QStringLiteral("'Sysb'"), QStringLiteral("\"Sysb\""),       QStringLiteral("sysb"),
                                    QStringLiteral("Sysb*"),  QStringLiteral("Sys_b"),          QStringLiteral("Sysb'"),
                                    QStringLiteral("%Sysb%"), QStringLiteral("Sysb' OR '1'='1")};
    QStringList names;
    for (int i = 0; names.size() < 200; ++i)
        names << (i < lookalikes.size() ? lookalikes[i] : QStringLiteral("Other%1").arg(i));
    struct Case
    {
        QString argument;
        QString expected;
    } cases[] = {
        {link(names.join(';'), QStringLiteral("37268")), QString()},
        {link(QStringLiteral("Sysb"), QStringLiteral("-37268")), QString()},
        {link(QStringLiteral("Sysb"), QStringLiteral("102804")), QString()}, // 37268 + 65536
        {link(QStringLiteral("S1;Sysb"), QStringLiteral("0")), QString()},
        {link(QStringLiteral("Sysb"), QStringLiteral("37268")), QStringLiteral("SYSB")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.argument.left(120).toStdString());
        const StartResult result = StartWorkbench({c.argument});
        EXPECT_EQ(result.exitCode, 0) << result.out.toStdString();
        EXPECT_TRUE(HasLine(result.log, QStringLiteral("DEBUG"), QStringLiteral("OpenCmdLineProperties")));
        EXPECT_EQ(defaultSystem(), c.expected) << result.log.right(3000).toStdString();
    }
}
