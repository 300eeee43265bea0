// The built workbench parses its real command line: each token's mode shows in its log.
#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
// Starts the workbench without a display (it then ends by itself) and returns its log.
QString StartAndReadLog(const QStringList& arguments)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return QString();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "TMPDIR"})
        environment.insert(QString::fromLatin1(name), folder.path());
    QProcess workbench;
    workbench.setProcessEnvironment(environment);
    workbench.start(QCoreApplication::applicationDirPath() + QStringLiteral("/Vantrel"), arguments);
    if (!workbench.waitForFinished(60000))
    {
        workbench.kill();
        workbench.waitForFinished();
        return QString();
    }
    const QString out = QString::fromUtf8(workbench.readAllStandardOutput());
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("log file (\\S+)")).match(out);
    if (workbench.exitCode() != 0 || !match.hasMatch())
        return QString();
    QFile log(match.captured(1));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

TEST(CmdLineStart, TheCommandLineChoosesOneMode)
{
    struct Case
    {
        QStringList arguments;
        const char* mode; // the mode's log line, or null for a plain start
    } cases[] = {
        {{QStringLiteral("vantrel:///viewinfo1%5Btype=CVantrelAppWnd,id=57600%5D")}, "OpenCmdLineProperties"},
        {{QStringLiteral("import[comp=VK,sys=S1]")}, "StartImport"},
        {{QStringLiteral("reportgen[comp=VK,sys=S1,lib=L,col=<newest>,list=R1]")}, "StartReportGenerator"},
        {{QStringLiteral("-PELLOR"), QStringLiteral("vantrel:///viewinfo1[type=A]")}, "PELLOR mode"},
        {{QStringLiteral("note-import[comp=VK]")}, nullptr},
        {{}, nullptr},
    };
    const QStringList modes = {QStringLiteral("OpenCmdLineProperties"), QStringLiteral("StartImport"),
                               QStringLiteral("StartReportGenerator"), QStringLiteral("PELLOR mode")};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const QString log = StartAndReadLog(c.arguments);
        ASSERT_TRUE(log.contains(QStringLiteral("InitInstance - end")));
        EXPECT_TRUE(log.contains(QStringLiteral("GetCommandLine = ")));
        for (const QString& mode : modes)
            EXPECT_EQ(log.contains(QStringLiteral(" ") + mode + QStringLiteral("\n")) ||
                          log.contains(QStringLiteral(" ") + mode + QStringLiteral("\r")),
                      c.mode && mode == QLatin1String(c.mode))
                << mode.toStdString();
    }
}
} // namespace
