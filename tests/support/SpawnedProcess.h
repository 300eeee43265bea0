#pragma once
// A child started with posix_spawn instead of fork, so that the sanitizers' fork handling
// in a process full of threads never meets it; the daemons of the host tests start this way.
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <string>
#include <sys/types.h>

class SpawnedProcess
{
public:
    struct Launch
    {
        bool readOutput = false;    // standard output comes to ReadLine; else /dev/null
        QString errorFile;          // standard error goes there; empty: the test's own
        bool endWithParent = false; // the child gets SIGTERM when the starting thread ends
        QStringList environment;    // NAME=value entries over the test's own environment
    };

    SpawnedProcess() = default;
    ~SpawnedProcess();
    SpawnedProcess(const SpawnedProcess&) = delete;
    SpawnedProcess& operator=(const SpawnedProcess&) = delete;

    bool Start(const QString& program, const QStringList& arguments, const Launch& launch, QString* error);
    // The next line of the child's output without its newline; false at its end or after timeoutMs.
    bool ReadLine(std::string& line, int timeoutMs);
    bool IsRunning();
    // The exit code once the child ends within timeoutMs; -1 when it was killed or still runs.
    int Wait(int timeoutMs);
    // Asks the child to stop and kills it when it does not within ten seconds.
    void End();
    pid_t Pid() const { return m_pid; }

private:
    bool Reap(int timeoutMs);

    pid_t m_pid = -1;
    int m_output = -1;
    int m_status = 0;
    bool m_reaped = false;
    std::string m_buffer;
};
