// The server library's reference tables that reports join to: code descriptions the
// collectors' files carry as numbers or hexadecimal codes.
#include "ServerReferenceTables.h"

#include "HostCatalog.h"
#include "HostMembers.h"
#include "HostSql.h"

#include <sqlite3.h>

namespace
{
struct ReferenceTable
{
    const char* name;
    const char* text;
    const char* columns;
    const char* rows; // the VALUES list
};

const ReferenceTable kReferenceTables[] = {
    // The processor reference: per type-model, processor feature and energy mode the
    // marketing model, frequencies and CPW of each core count.
    {"QAZKMPCRM", "Processor reference models",
     "MODEL2 CHAR(10), PROCFEAT CHAR(4), ENERGY CHAR(10), PTYPE CHAR(10), MODEL1 CHAR(20), NOMGHZ CHAR(8), "
     "MINGHZ CHAR(8), MAXGHZ CHAR(8), CPUS CHAR(6), CPW CHAR(10)",
     "('41G-9009', 'EP5M', 'nominal', 'P9', 'Frestel S924', '3.900', '3.500', '4.000', '2', '64000'), "
     "('41G-9009', 'EP5M', 'nominal', 'P9', 'Frestel S924', '3.900', '3.500', '4.000', '4', '128000'), "
     "('41G-9009', 'EP5M', 'maximum', 'P9', 'Frestel S924', '3.900', '3.800', '4.100', '4', '131000'), "
     "('42A-9009', 'EP5M', 'nominal', 'P9', 'Frestel S922', '3.400', '2.900', '3.800', '4', '102000')"},
    {"QAZKMVKENM", "Job-wait enumeration names", "ENUM INTEGER, ENUMDESC VARCHAR(100)",
     "(1, 'Dispatched to a processor'), (2, 'Waiting for a processor'), (10, 'Page fault read'), "
     "(20, 'Synchronous read'), (25, 'Synchronous write'), (30, 'Journal bundle write'), (40, 'Semaphore wait'), "
     "(41, 'Mutex wait'), (50, 'Seize conflict'), (55, 'Database record lock'), (56, 'Object lock'), "
     "(60, 'Ineligible wait'), (61, 'Main storage pool wait'), (70, 'Socket send'), (71, 'Socket receive'), "
     "(90, 'Data queue receive'), (96, 'Time wait'), (97, 'Event wait'), (110, 'Abnormal contention'), "
     "(121, 'Java wait'), (301, 'Dispatched CPU'), (302, 'CPU queuing'), (304, 'Other waits'), "
     "(305, 'Disk page faults'), (306, 'Disk non fault reads')"},
    {"QAZKMOT", "Object type descriptions", "HEXSOBJYP CHAR(4), OBJDESC VARCHAR(100)",
     "('0201', 'Program (*PGM)'), ('0401', 'Library (*LIB)'), ('0801', 'User profile (*USRPRF)'), "
     "('0901', 'Journal'), ('0A01', 'Data queue (*DTAQ)'), ('0D50', 'Database file member data space'), "
     "('1901', 'Physical file (*FILE)'), ('1934', 'User space (*USRSPC)')"},
    {"QAZKMST", "Segment type descriptions", "HEXSEGTYP CHAR(4), SEGDESC VARCHAR(100)",
     "('0001', 'Base segment'), ('0002', 'Associated space'), ('0004', 'Data space'), ('0005', 'Index')"},
    {"QAPGMDESCS", "Program descriptions", "PGMNAM CHAR(10), PGMDSC VARCHAR(100)",
     "('QCMD', 'Command entry and command processor'), ('QZDASOINIT', 'Database server job'), "
     "('QZRCSRVS', 'Remote command and program call server job'), ('QSQSRVR', 'SQL server mode job')"},
};
} // namespace

namespace ServerReferenceTables
{
bool Create(sqlite3* db, std::string& error)
{
    for (const ReferenceTable& table : kReferenceTables)
    {
        // A host made before keeps its tables and whatever they hold now.
        if (HostCatalog::FindFile(db, "QZKMGUI", table.name))
            continue;
        const std::string name = HostCatalog::TableNameFor("QZKMGUI", table.name);
        const std::string reference = "main." + HostCatalog::QuoteIdentifier(name);
        const std::string create = "CREATE TABLE IF NOT EXISTS " + reference + "(" + table.columns + ")";
        if (!HostSqlExec(db, create.c_str(), error) ||
            !HostCatalog::AddObject(db, {"QZKMGUI", table.name, "", "TABLE", reference, name}, error))
            return false;
        HostCatalog::SetText(db, "QZKMGUI", table.name, "", table.text);
        const auto member = HostMembers::Find(db, "QZKMGUI", table.name, "*FIRST");
        const std::string insert =
            "INSERT INTO " + (member ? member->SqliteName() : reference) + " VALUES " + table.rows;
        if (!HostSqlExec(db, insert.c_str(), error))
            return false;
    }
    return true;
}
} // namespace ServerReferenceTables
