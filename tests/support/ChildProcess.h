#pragma once
// Starting the test helper programs that sit beside the test executables.
#include <QtCore/QProcess>
#include <QtCore/QString>
#include <QtCore/QStringList>

struct ChildResult
{
    int exitCode = -1;
    QString out;
    QString err;
};

// The folder of the project's programs ($VANTREL_BIN_DIR, else the test's own folder).
QString ProgramPath(const QString& name);
// Runs a program to its end (at most timeoutMs) and returns its exit code and output.
ChildResult RunChild(const QString& program, const QStringList& arguments, int timeoutMs = 60000,
                     const QStringList& extraEnvironment = {});
// Ends a child that may still run: asks it to stop, and kills it when it does not.
void EndChild(QProcess& process);
// What vantrel_proctool recorded into the file, one list per run: its folder, then its
// arguments.
QList<QStringList> ProcToolRuns(const QString& recordFile);
