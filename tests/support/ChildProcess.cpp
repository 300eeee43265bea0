#include "ChildProcess.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QProcessEnvironment>

QString ProgramPath(const QString& name)
{
    const QString dir = qEnvironmentVariable("VANTREL_BIN_DIR", QCoreApplication::applicationDirPath());
    return dir + QLatin1Char('/') + name;
}

ChildResult RunChild(const QString& program, const QStringList& arguments, int timeoutMs,
                     const QStringList& extraEnvironment)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& entry : extraEnvironment)
    {
        const int eq = static_cast<int>(entry.indexOf(QLatin1Char('=')));
        environment.insert(entry.left(eq), entry.mid(eq + 1));
    }
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ChildResult result;
    if (!process.waitForStarted(10000))
    {
        result.err = process.errorString();
        return result;
    }
    if (!process.waitForFinished(timeoutMs))
    {
        process.kill();
        process.waitForFinished(5000);
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

QList<QStringList> ProcToolRuns(const QString& recordFile)
{
    QFile file(recordFile);
    QList<QStringList> runs;
    if (!file.open(QIODevice::ReadOnly))
        return runs;
    for (const QString& block : QString::fromUtf8(file.readAll()).split(QStringLiteral("<end>\n"), Qt::SkipEmptyParts))
        runs.append(block.chopped(1).split(QLatin1Char('\n')));
    return runs;
}

void EndChild(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(10000))
    {
        process.kill();
        process.waitForFinished(5000);
    }
}
