#include "CollectionsCacheRows.h"

#include "HostCatalog.h"
#include "HostSql.h"

#include <QtCore/QDateTime>

namespace CollectionsCacheRows
{
void Remember(sqlite3* db, const Row& row)
{
    if (!HostCatalog::Find(db, "QUSRSYS", "QAZKMCOLS", "") || !HostCatalog::Find(db, "QUSRSYS", "QAZKMLIBS", ""))
        return;
    HostSql(db, "INSERT OR IGNORE INTO \"QUSRSYS/QAZKMCOLS\"(COLTYPE, LIBNAME, COLNAME, COLDESC, FLAGS, SYSNAME, "
                "SYSOSVRM, STARTTOD, ENDTOD) VALUES(?, ?, ?, ?, ?, ?, ?, NULLIF(?, ''), NULLIF(?, ''))")
        .Bind(1, row.type)
        .Bind(2, row.library)
        .Bind(3, row.collection)
        .Bind(4, row.description)
        .Bind(5, row.flags)
        .Bind(6, row.system)
        .Bind(7, row.release)
        .Bind(8, row.start)
        .Bind(9, row.end)
        .Run();
    RememberLibrary(db, row.type, row.library);
}

void RememberLibrary(sqlite3* db, const std::string& type, const std::string& library)
{
    if (!HostCatalog::Find(db, "QUSRSYS", "QAZKMLIBS", ""))
        return;
    const std::string now =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd-HH.mm.ss.000000")).toStdString();
    HostSql(db, "INSERT OR IGNORE INTO \"QUSRSYS/QAZKMLIBS\"(COLTYPE, LIBNAME, CHANGED) VALUES(?, ?, ?)")
        .Bind(1, type)
        .Bind(2, library)
        .Bind(3, now)
        .Run();
}
} // namespace CollectionsCacheRows
