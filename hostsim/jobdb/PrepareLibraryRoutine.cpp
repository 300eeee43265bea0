// The server library's routines that set up what a collector works from: a library for
// copied system collections (the collector's QAPM* files, in their current layouts, without
// members; files of the same names that were there go first, with their data), and the
// job-wait and disk collectors' supplied definitions put back.
#include "AsciiText.h"
#include "CollectionLayouts.h"
#include "CommandInterpreter.h"
#include "DemoData.h"
#include "HostCatalog.h"
#include "HostLog.h"
#include "HostSqlTranslator.h"
#include "JobDatabase.h"
#include "JobDatabaseParts.h"
#include "JobWaitDefinitionFile.h"

#include <iterator>
#include <string>
#include <vector>

bool JobDatabase::PrepareSystemCollectionLibrary(const NativeRoutine& routine, const HostSqlResult& statement,
                                                 const wire::ParameterSet& parameters, JobCursor&,
                                                 wire::ResultReply& reply, wire::ErrorReply& error)
{
    std::vector<std::string> values;
    if (!RoutineArguments(routine, statement, parameters, values, error))
        return false;
    const std::string library = AsciiUpper(jobdb::TrimmedBlanks(values[0]));
    if (!FindRoutineLibrary(m_db, library, error))
        return false;
    if (library == "QSYS" || library == "QUSRSYS")
    {
        error = HostError("38501", -443, "SQL0443", "CPF2182 - Not authorized to library " + library + ".");
        return false;
    }
    int64_t made = 0;
    for (const CollectionFileLayout& layout : CollectionLayouts::Files())
    {
        if (std::string(layout.kind) != "CS")
            continue;
        if (HostCatalog::Find(m_db, library, layout.file, ""))
        {
            HostSqlResult translated;
            JobCursor ignored;
            wire::ResultReply done;
            const std::string drop = "DROP TABLE " + library + "/" + layout.file;
            if (!Translate(drop, translated, error) || !Run(translated, {}, ignored, done, error))
            {
                HOSTSIM_LOG(Error, drop + " failed", "JobDatabase::PrepareSystemCollectionLibrary");
                return false;
            }
        }
        std::string failure;
        if (!DemoData::EnsureCollectionFile(m_db, library, layout.file, failure))
        {
            error = HostError("38501", -443, "SQL0443",
                              "CPF9898 - File " + std::string(layout.file) + " not created in library " + library +
                                  ": " + failure);
            return false;
        }
        ++made;
    }
    reply.affectedRows = made;
    return true;
}

bool JobDatabase::RestoreSuppliedDefinitions(const NativeRoutine& routine, const HostSqlResult& statement,
                                             const wire::ParameterSet& parameters, JobCursor&, wire::ResultReply& reply,
                                             wire::ErrorReply& error)
{
    std::vector<std::string> values;
    if (!RoutineArguments(routine, statement, parameters, values, error))
        return false;
    // The release comes as the caller wrote it, a number without apostrophes read as text.
    const std::string release = jobdb::TrimmedBlanks(values[0]);
    std::string failure;
    bool restored = false;
    if (std::string(routine.name) == "QZKMVKCDFN")
        restored = JobWaitDefinitionFile::RestoreSupplied(m_db, release, failure);
    else if (release.size() != 3 || release.find_first_not_of("0123456789") != std::string::npos)
        failure = "release " + release + " not valid";
    else if (std::string(routine.name) == "QZKMGVCDFN")
    {
        // The trace collector's supplied definitions, through the host's own commands: each
        // one removed when it is there, then added as shipped.
        static const char* const kSuppliedTrace[][2] = {
            {"KVDPGMSTAT", "QSYS/ADDPEXDFN DFN(KVDPGMSTAT) TYPE(*STATS) TEXT('KVD program statistics') "
                           "DTAORG(*FLAT) PGMBKTEVT(*MIENTRYEXIT) JOB(*) TASK() SLTEVT(*YES) "
                           "PGMEVT(*MIENTRY *MIEXIT)"},
            {"KVDTSKSWT", "QSYS/ADDPEXDFN DFN(KVDTSKSWT) TYPE(*TRACE) TEXT('KVD task switch trace') INTERVAL(*NONE) "
                          "MAXSTG(100000) TRCFULL(*WRAP) TRCTYPE(*TASKSWT) JOB((*ALL/*ALL/*ALL *ALL *ALLSBS)) "
                          "TASK(*ALL) SLTEVT(*YES) MCHINST(*NONE) "
                          "BASEVT((*TASKSWTIN *NONE *FORMAT2) (*TASKSWTOUT *NONE *FORMAT2))"},
        };
        restored = release.size() == 3 && release.find_first_not_of("0123456789") == std::string::npos;
        if (!restored)
            failure = "release " + release + " not valid";
        for (size_t i = 0; restored && i < std::size(kSuppliedTrace); ++i)
        {
            m_commands->Run(std::string("QSYS/RMVPEXDFN DFN(") + kSuppliedTrace[i][0] + ")");
            if (const CommandOutcome added = m_commands->Run(kSuppliedTrace[i][1]); !added.ok)
            {
                failure = added.messageId + " " + added.text;
                restored = false;
            }
        }
    }
    else
    {
        // The disk collector's supplied definitions, through its own commands: each one
        // removed when it is there, then added as shipped.
        static const char* const kSupplied[][2] = {
            {"QDSKSTATS", "QSYS/ADDQXDFN DFN(QDSKSTATS) TEXT('Disk statistics every interval') TYPE(*STATS) "
                          "COLITV(*DYN) ASP(*ALL) DSKUNIT(*ALL) POOLID(*ALL) FRCRCD(*ITVEND) TOASPTHLD(*SYSTEM) "
                          "SYSASPTHLD(*SYSTEM) "},
            {"QDSKRESP", "QSYS/ADDQXDFN DFN(QDSKRESP) TEXT('Disk response times over 50 ms') TYPE(*ALL) COLITV(60) "
                         "ASP(*SYS) DSKUNIT(*ALL) POOLID(*ALL) OBJINF(*ALL) COLCOND(*RESPTIME *GT 50) COLRNG(*NONE) "
                         "FRCRCD(*CALC) TOASPTHLD(*SYSTEM) SYSASPTHLD(*SYSTEM) "},
        };
        restored = true;
        for (const auto& definition : kSupplied)
        {
            m_commands->Run(std::string("QSYS/RMVQXDFN DFN(") + definition[0] + ")");
            if (const CommandOutcome added = m_commands->Run(definition[1]); !added.ok)
            {
                failure = added.messageId + " " + added.text;
                restored = false;
                break;
            }
        }
    }
    if (!restored)
    {
        error = HostError("38501", -443, "SQL0443", "CPF9898 - Supplied definitions not restored: " + failure);
        return false;
    }
    reply.affectedRows = 0;
    return true;
}
