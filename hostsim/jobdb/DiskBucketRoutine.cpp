// The server library's routine QZKMCDBKT(library): builds the disk response-time bucket
// table QAZKMDBKT in the library afresh, with its default mapping DFT. The table holds a
// mapping's name, five bucket bounds in milliseconds (D1, D3, D5, D7, D9) and its ten
// thresholds in microseconds (G1 to GA).
#include "AsciiText.h"
#include "HostCatalog.h"
#include "HostLog.h"
#include "HostSqlTranslator.h"
#include "JobDatabase.h"
#include "JobDatabaseParts.h"

#include <string>
#include <vector>

namespace
{
const int kBucketThresholds[] = {15, 250, 1000, 4000, 8000, 16000, 64000, 256000, 500000, 1024000};
} // namespace

bool JobDatabase::CreateDiskBucketTable(const NativeRoutine& routine, const HostSqlResult& statement,
                                        const wire::ParameterSet& parameters, JobCursor&, wire::ResultReply& reply,
                                        wire::ErrorReply& error)
{
    std::vector<std::string> values;
    if (!RoutineArguments(routine, statement, parameters, values, error))
        return false;
    const std::string library = AsciiUpper(jobdb::TrimmedBlanks(values[0]));
    if (!FindRoutineLibrary(m_db, library, error))
        return false;
    std::string insert = "INSERT INTO " + library + "/QAZKMDBKT VALUES('DFT'";
    for (int i = 0; i < 10; i += 2)
        insert += ", " + std::to_string(kBucketThresholds[i] / 1000) + "." +
                  std::string(3 - std::to_string(kBucketThresholds[i] % 1000).size(), '0') +
                  std::to_string(kBucketThresholds[i] % 1000);
    for (const int threshold : kBucketThresholds)
        insert += ", " + std::to_string(threshold);
    insert += ")";
    std::vector<std::string> steps;
    if (HostCatalog::Find(m_db, library, "QAZKMDBKT", "").has_value())
        steps.push_back("DROP TABLE " + library + "/QAZKMDBKT");
    steps.push_back("CREATE TABLE " + library +
                    "/QAZKMDBKT (DKEY CHAR(10) NOT NULL, D1 DECIMAL(11, 3), D3 DECIMAL(11, 3), D5 DECIMAL(11, 3), "
                    "D7 DECIMAL(11, 3), D9 DECIMAL(11, 3), G1 INTEGER, G2 INTEGER, G3 INTEGER, G4 INTEGER, "
                    "G5 INTEGER, G6 INTEGER, G7 INTEGER, G8 INTEGER, G9 INTEGER, GA INTEGER)");
    steps.push_back(insert);
    if (!RunRoutineSteps(steps, "JobDatabase::CreateDiskBucketTable", error))
        return false;
    reply.affectedRows = 1;
    return true;
}
