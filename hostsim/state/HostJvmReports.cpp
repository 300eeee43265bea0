#include "HostJvmReports.h"

#include "HostSql.h"
#include "HostStore.h"

namespace
{
constexpr size_t kReportWidth = 80;
constexpr int kLinesPerPage = 60;

const char* const kJvmReportSchema = R"SQL(
CREATE TABLE IF NOT EXISTS jvm_report_items(job_name TEXT NOT NULL, job_user TEXT NOT NULL, job_number TEXT NOT NULL,
    option TEXT NOT NULL, seq INTEGER NOT NULL, text TEXT NOT NULL, PRIMARY KEY(job_name, job_user, job_number, option, seq));
)SQL";

// The demo JVM jobs' report items.
const char* const kJvmReportSeed = R"SQL(
INSERT INTO jvm_report_items(job_name, job_user, job_number, option, seq, text) VALUES
    ('QJVACMDSRV', 'QSECOFR', '000008', '*CRTOPT', 1, '-Xmx512m'),
    ('QJVACMDSRV', 'QSECOFR', '000008', '*CRTOPT', 2, '-Xshareclasses:name=cache'),
    ('QJVACMDSRV', 'QSECOFR', '000008', '*CRTOPT', 3, '-Xint'),
    ('QJVACMDSRV', 'QSECOFR', '000008', '*CRTOPT', 4, '-Dfile.encoding=UTF-8'),
    ('QJVACMDSRV', 'QSECOFR', '000008', '*CRTOPT', 5, '-Dos400.stdio.convert'),
    ('QJVACMDSRV', 'QSECOFR', '000008', '*CRTOPT', 6, '-javaagent:/home/QSECOFR/agent.jar=port:9000'),
    ('QJVACMDSRV', 'QSECOFR', '000008', '*CRTOPT', 7, '-agentlib:jdwp=transport=dt_socket'),
    ('QJVACMDSRV', 'QSECOFR', '000008', '*CRTOPT', 8,
     '-Djava.ext.dirs=/QIBM/ProdData/OS400/jt400/lib:/QIBM/UserData/Vantrel/lib:/QIBM/UserData/Vantrel/extensions'),
    ('QJVACMDSRV', 'QSECOFR', '000008', '*CRTOPT', 9, '-verbose:gc'),
    ('QJVACMDSRV', 'QSECOFR', '000008', '*PASEENVVAR', 1,
     'PATH=/QOpenSys/pkgs/bin:/QOpenSys/usr/bin:/usr/ccs/bin:/QOpenSys/usr/bin/X11:/usr/sbin:/usr/bin:/home/QSECOFR/bin'),
    ('QJVACMDSRV', 'QSECOFR', '000008', '*PASEENVVAR', 2, 'LANG=C'),
    ('QJVACMDSRV', 'QSECOFR', '000008', '*PASEENVVAR', 3, 'LIBPATH=/QOpenSys/usr/lib'),
    ('QJVACMDSRV', 'QSECOFR', '000008', '*INLPROP', 1, 'java.version=17.0.2'),
    ('QJVACMDSRV', 'QSECOFR', '000008', '*INLPROP', 2, 'user.dir=/home/QSECOFR'),
    ('QJVACMDSRV', 'QSECOFR', '000008', '*INLPROP', 3,
     'java.class.path=/QIBM/ProdData/OS400/jt400/lib/jt400Native.jar:/QIBM/UserData/Vantrel/lib/services.jar'),
    ('QJVACMDSRV', 'QSECOFR', '000008', '*INLPROP', 4, 'os.name=OS/400'),
    ('QJVACMDSRV', 'QSECOFR', '000008', '*CURPROP', 1, 'java.version=17.0.2'),
    ('QJVACMDSRV', 'QSECOFR', '000008', '*CURPROP', 2, 'user.dir=/tmp'),
    ('QJVACMDSRV', 'QSECOFR', '000008', '*CURPROP', 3,
     'java.class.path=/QIBM/ProdData/OS400/jt400/lib/jt400Native.jar:/QIBM/UserData/Vantrel/lib/services.jar'),
    ('QJVACMDSRV', 'QSECOFR', '000008', '*CURPROP', 4, 'os.name=OS/400'),
    ('QJVACMDSRV', 'QSECOFR', '000008', '*CURPROP', 5, 'app.mode=server'),
    ('QJVACMDSRV', 'QSECOFR', '000008', '*CURPROP', 6, 'Os.Name=other'),
    ('QJVACMDSRV', 'QSECOFR', '000008', '*LCK', 1, 'Thread 00000017 holds monitor java/lang/Object@0x3A2F'),
    ('QJVACMDSRV', 'QSECOFR', '000008', '*LCK', 2, 'Thread 00000019 waits for monitor java/lang/Object@0x3A2F'),
    ('QJVACMDSRV', 'QSECOFR', '000008', '*GC', 1, 'Garbage collection cycles: 42'),
    ('QJVACMDSRV', 'QSECOFR', '000008', '*GC', 2, 'Time in garbage collection: 1596 ms'),
    ('QJVACMDSRV', 'QSECOFR', '000008', '*THREAD', 1, 'Thread 00000017 main RUNNING'),
    ('QJVACMDSRV', 'QSECOFR', '000008', '*THREAD', 2, 'Thread 00000019 worker-1 WAITING'),
    ('QJVAEXEC', 'QSECOFR', '000009', '*CRTOPT', 1, '-Xmx512m'),
    ('QJVAEXEC', 'QSECOFR', '000009', '*CRTOPT', 2, '-Xgcpolicy:optthruput'),
    ('QJVAEXEC', 'QSECOFR', '000009', '*PASEENVVAR', 1, 'LANG=C'),
    ('QJVAEXEC', 'QSECOFR', '000009', '*INLPROP', 1, 'java.version=11.0.16'),
    ('QJVAEXEC', 'QSECOFR', '000009', '*INLPROP', 2, 'user.dir=/home/ORDERS'),
    ('QJVAEXEC', 'QSECOFR', '000009', '*CURPROP', 1, 'java.version=11.0.16'),
    ('QJVAEXEC', 'QSECOFR', '000009', '*CURPROP', 2, 'user.dir=/home/ORDERS'),
    ('QJVAEXEC', 'QSECOFR', '000009', '*GC', 1, 'Garbage collection cycles: 7'),
    ('QJVAEXEC', 'QSECOFR', '000009', '*GC', 2, 'Time in garbage collection: 212 ms'),
    ('QJVAEXEC', 'QSECOFR', '000009', '*THREAD', 1, 'Thread 00000021 main RUNNING');
)SQL";
} // namespace

namespace HostJvmReports
{
bool Create(sqlite3* db, std::string& error)
{
    return HostSqlExec(db, kJvmReportSchema, error);
}

bool Seed(sqlite3* db, std::string& error)
{
    return HostSqlExec(db, kJvmReportSeed, error);
}

std::vector<std::string> Items(HostStore& store, const std::string& name, const std::string& user,
                               const std::string& number, const std::string& option)
{
    std::vector<std::string> items;
    store.WithState(false,
                    [&](sqlite3* db)
                    {
                        HostSql rows(db, "SELECT text FROM jvm_report_items WHERE job_name = ? AND job_user = ? AND "
                                         "job_number = ? AND option = ? ORDER BY seq");
                        rows.Bind(1, name).Bind(2, user).Bind(3, number).Bind(4, option);
                        while (rows.Step())
                            items.push_back(rows.Text(0));
                        return true;
                    });
    return items;
}

bool IsEntryOption(const std::string& option)
{
    return option == "*PASEENVVAR" || option == "*INLPROP" || option == "*CURPROP";
}

std::string Report(const std::string& name, const std::string& user, const std::string& number,
                   const std::string& option, const std::vector<std::string>& items)
{
    std::vector<std::string> body;
    const bool entries = IsEntryOption(option);
    for (const std::string& item : items)
    {
        // An item starts after one blank; its wrapped rest goes on indented.
        for (size_t at = 0; at < item.size(); at += kReportWidth)
            body.push_back((at == 0 ? " " : "   ") + item.substr(at, kReportWidth));
        if (entries)
            body.push_back(" -");
    }
    std::string report;
    int page = 0;
    for (size_t line = 0; line == 0 || line < body.size(); ++line)
    {
        if (line % kLinesPerPage == 0 && ++page > 0)
            report += "5770JV1 V7R5M0 4120KX2                 Print JVM Job                        Page  " +
                      std::to_string(page) + "\nJob  . . . . . . :   " + name + "\nUser . . . . . . :   " + user +
                      "\nNumber . . . . . :   " + number + "\n" + (page == 1 ? " Report of " + option + "\n" : "");
        if (line < body.size())
            report += body[line] + "\n";
    }
    return report;
}
} // namespace HostJvmReports
