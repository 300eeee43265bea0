#include "CollectionLayouts.h"

#include <cstdio>
#include <deque>
#include <initializer_list>
#include <string>
#include <utility>

namespace
{
using Columns = std::vector<LayoutColumn>;

// clang-format off
// The interval key of the system collector's interval files.
const Columns kIntervalKeys = {
    {"INTNUM", "DECIMAL(5,0)", "interval number, from 1"},
    {"DTETIM", "CHAR(12)", "interval end, YYMMDDHHMMSS"},
    {"DTECEN", "CHAR(1)", "century digit of DTETIM"},
    {"INTSEC", "DECIMAL(7,0)", "elapsed seconds of the interval"},
};
// A job as the system collector's job files name it.
const Columns kJobIdentity = {
    {"JBNAME", "CHAR(10)", "job name"},
    {"JBUSER", "CHAR(10)", "job user"},
    {"JBNBR", "CHAR(6)", "job number"},
};
// The run-information key of the job-wait and disk collectors.
const Columns kRunKeys = {
    {"COLNAME", "VARCHAR(10)", "collection name"},
    {"STARTTOD", "TIMESTAMP", "start"},
    {"ENDTOD", "TIMESTAMP", "end"},
};
// The interval times of the job-wait and disk collectors.
const Columns kIntervalTimes = {
    {"INTERVAL", "INTEGER", "interval number"},
    {"INTSTART", "TIMESTAMP", "start"},
    {"INTEND", "TIMESTAMP", "end"},
};
// A task of an interval of the job-wait collector.
const Columns kTaskKeys = {
    {"INTERVAL", "INTEGER", "interval number"},
    {"TASKCOUNT", "BIGINT", "task count"},
};
// A disk unit of an interval of the disk collector.
const Columns kUnitKeys = {
    {"INTERVAL", "INTEGER", "interval number"},
    {"UNIT", "SMALLINT", "disk unit"},
};
// clang-format on

// The 32 wait-bucket columns PREFIX01 … PREFIX32; meaning holds the bucket's %d.
Columns Buckets(const char* prefix, const char* meaning)
{
    static std::deque<std::string> texts; // the names and meanings the columns point at
    Columns columns;
    for (int bucket = 1; bucket <= 32; ++bucket)
    {
        char name[16];
        char described[96];
        std::snprintf(name, sizeof name, "%s%02d", prefix, bucket);
        std::snprintf(described, sizeof described, meaning, bucket);
        texts.emplace_back(name);
        const char* storedName = texts.back().c_str();
        texts.emplace_back(described);
        columns.push_back({storedName, "DECIMAL(15,0)", texts.back().c_str()});
    }
    return columns;
}

// QTIMEnn and QCOUNTnn of the 32 wait buckets, each pair side by side.
Columns Pairs()
{
    static std::deque<std::string> texts;
    Columns columns;
    for (int bucket = 1; bucket <= 32; ++bucket)
        for (const char* prefix : {"QTIME", "QCOUNT"})
        {
            char name[16];
            char described[64];
            std::snprintf(name, sizeof name, "%s%02d", prefix, bucket);
            std::snprintf(described, sizeof described, prefix[1] == 'T' ? "bucket %d wait time, microseconds"
                                                                         : "bucket %d waits", bucket);
            texts.emplace_back(name);
            const char* storedName = texts.back().c_str();
            texts.emplace_back(described);
            columns.push_back({storedName, "BIGINT", texts.back().c_str()});
        }
    return columns;
}

Columns Join(std::initializer_list<Columns> runs)
{
    Columns columns;
    for (const Columns& run : runs)
        columns.insert(columns.end(), run.begin(), run.end());
    return columns;
}

// clang-format off
const std::vector<CollectionFileLayout> kFiles = {
    {"QAPMCONF", "CS", {
        {"GRES", "CHAR(4)", "reserved"},
        {"GKEY", "CHAR(2)", "configuration key"},
        {"GDES", "CHAR(10) FOR BIT DATA", "the key's value in the host's bytes"},
    }},
    {"QAPMSYSTEM", "CS", Join({
        kIntervalKeys,
        Columns{
            {"SYSCTA", "DECIMAL(15,0)", "processor time available, milliseconds (interval x processors)"},
            {"SYSPTU", "DECIMAL(15,0)", "processor time used, milliseconds"},
            {"SYSIFUS", "DECIMAL(15,0)", "interactive processor time used, milliseconds"},
            {"SYSNPRC", "DECIMAL(5,0)", "processors available"},
            {"SYDBR", "DECIMAL(15,0)", "synchronous database reads"},
            {"SYDBW", "DECIMAL(15,0)", "synchronous database writes"},
            {"SYNTR", "DECIMAL(15,0)", "interactive transactions"},
            {"SYEMMAJCDE", "CHAR(1) FOR BIT DATA", "energy management major code"},
            {"SYEMMINCDE", "CHAR(1) FOR BIT DATA", "energy management minor code"},
            {"SYASP", "DECIMAL(15,0)", "system ASP capacity, bytes"},
            {"SYAVL", "DECIMAL(15,0)", "system ASP space available, bytes"},
        }
    })},
    {"QAPMJOBMI", "CS", Join({
        kIntervalKeys,
        kJobIdentity,
        Columns{
            {"JBTYPE", "CHAR(1)", "job type: B batch, I interactive, S system, X start job, V task"},
            {"JBSTYP", "CHAR(1)", "job subtype"},
            {"JBCUSR", "CHAR(10)", "current user profile"},
            {"JBPOOL", "CHAR(2)", "memory pool"},
            {"JBPRTY", "DECIMAL(3,0)", "run priority"},
            {"JBSSYS", "CHAR(10)", "subsystem"},
            {"JBSVRT", "CHAR(20)", "server type"},
            {"JBTDE", "CHAR(8) FOR BIT DATA", "task dispatching element"},
            {"JBPTDE", "CHAR(8) FOR BIT DATA", "initial thread's element"},
            {"JBTHID", "CHAR(8)", "thread identifier, hexadecimal"},
            {"JBTHCT", "DECIMAL(5,0)", "active threads"},
            {"JBCPU", "DECIMAL(15,0)", "processor time, milliseconds"},
            {"JBDBR", "DECIMAL(15,0)", "synchronous database reads"},
            {"JBNDB", "DECIMAL(15,0)", "synchronous non-database reads"},
            {"JBDBW", "DECIMAL(15,0)", "synchronous database writes"},
            {"JBNDW", "DECIMAL(15,0)", "synchronous non-database writes"},
            {"JBADBR", "DECIMAL(15,0)", "asynchronous database reads"},
            {"JBADBW", "DECIMAL(15,0)", "asynchronous database writes"},
            {"JBLWT", "DECIMAL(15,0)", "logical database writes"},
            {"JBLRD", "DECIMAL(15,0)", "logical database reads"},
            {"JBSLTCNT", "DECIMAL(15,0)", "lock wait count"},
            {"JBGRUP", "CHAR(3)", "job group: BCH batch, INT interactive, CA4 client server, SYS system, AUT autostart"},
            {"JBSJNM", "CHAR(10)", "submitter job name, blank when not submitted"},
            {"JBSJUS", "CHAR(10)", "submitter job user"},
            {"JBSJNB", "CHAR(6)", "submitter job number"},
            {"JBCJNAM", "CHAR(10)", "connected client job name, blank when none"},
            {"JBCJUSR", "CHAR(10)", "connected client job user"},
            {"JBCJNBR", "CHAR(6)", "connected client job number"},
            {"JBCTHD", "CHAR(8) FOR BIT DATA", "connected client thread"},
            {"JBPRRSCPTY", "CHAR(1) FOR BIT DATA", "processor resources priority: 00 *SYSCTL, 01 *HIGH, 02 *NORMAL, 03 *LOW"},
            {"JBTHDF", "DECIMAL(1,0)", "secondary thread: 0 the job's initial thread, 1 another"},
            {"JBSTSF", "DECIMAL(1,0)", "status in the interval: 0 active throughout, 1 started, 2 ended"},
            {"JBTTYP", "CHAR(1)", "task type, blank for a job's thread"},
            {"JBTTYE", "CHAR(2)", "task type extender"},
            {"JBTHAC", "DECIMAL(5,0)", "threads active at the interval's end"},
            {"JBSVIF", "CHAR(1)", "server job: 1 serves clients, 0 not"},
            {"JBJVMF", "CHAR(1)", "Java virtual machine started in the job: 1 yes, 0 no"},
            {"JBJVMT", "CHAR(1) FOR BIT DATA", "Java virtual machine type"},
            {"JBPASE", "CHAR(1)", "runs portable application code: 1 yes, 0 no"},
            {"JBJTHDT", "CHAR(1) FOR BIT DATA", "Java thread type"},
            {"JBFLDR2", "DECIMAL(15,0)", "full opens of database files"},
            {"JBFLDR3", "DECIMAL(15,0)", "full closes of database files"},
            {"JBNFHN", "CHAR(1) FOR BIT DATA", "home node of the thread"},
            {"JBNFLVL", "CHAR(1) FOR BIT DATA", "node affinity level"},
            {"JBNFGRP", "CHAR(4) FOR BIT DATA", "node affinity group"},
            {"JBNFHNC", "DECIMAL(15,0)", "dispatches on the home node"},
            {"JBNFFNC", "DECIMAL(15,0)", "dispatches on another node"},
            {"JBNFHNP", "DECIMAL(15,0)", "processor time on the home node, microseconds"},
            {"JBNFFNP", "DECIMAL(15,0)", "processor time on another node, microseconds"},
            {"JBTNAME", "CHAR(16)", "thread name, blank when it has none"},
            {"JBVPDLY", "DECIMAL(15,0)", "virtual processor delay, microseconds"},
            {"JBCURTMP", "DECIMAL(15,0)", "temporary storage at the interval's end, 4 KB pages"},
            {"JBPEAKTMP", "DECIMAL(15,0)", "peak temporary storage of the job, 4 KB pages"},
        }
    })},
    {"QAPMJOBOS", "CS", Join({
        kIntervalKeys,
        kJobIdentity,
        Columns{
            {"JBTYPE", "CHAR(1)", "job type"},
            {"JBTDE", "CHAR(8) FOR BIT DATA", "the job's initial thread's element"},
            {"JBSBS", "CHAR(10)", "subsystem"},
            {"JBNTR", "DECIMAL(11,0)", "interactive transactions"},
            {"JBRSP", "DECIMAL(15,0)", "transaction response time, milliseconds"},
            {"JBPRTO", "DECIMAL(11,0)", "printed lines"},
            {"JBCPU", "DECIMAL(15,0)", "processor time, milliseconds"},
        }
    })},
    {"QAPMJOBWT", "CS", Join({
        kIntervalKeys,
        Columns{
            {"JWTDE", "CHAR(8) FOR BIT DATA", "task dispatching element"},
            {"JWCURB", "DECIMAL(3,0)", "current wait bucket"},
            {"JWCURE", "DECIMAL(5,0)", "current wait enumeration"},
            {"JWCURT", "DECIMAL(15,0)", "current wait time, milliseconds"},
            {"JWDSEQ", "DECIMAL(5,0)", "wait description sequence"},
        },
        Buckets("JWCT", "bucket %d wait count"),
        Buckets("JWTM", "bucket %d wait time, microseconds"),
        Buckets("JWJC", "bucket %d job wait count")
    })},
    {"QAPMJVM", "CS", Join({
        kIntervalKeys,
        Columns{
            {"JVTDE", "CHAR(8) FOR BIT DATA", "task dispatching element of the JVM's job"},
            {"JVTYPE", "CHAR(10)", "JVM type"},
            {"JVPID", "DECIMAL(11,0)", "process identifier"},
            {"JVHEAPC", "DECIMAL(15,0)", "current heap allocated, kilobytes"},
            {"JVHEAPU", "DECIMAL(15,0)", "heap in use, kilobytes"},
            {"JVMLCMEM", "DECIMAL(15,0)", "malloc memory, kilobytes"},
            {"JVINTMEM", "DECIMAL(15,0)", "internal memory, kilobytes"},
            {"JVJITMEM", "DECIMAL(15,0)", "JIT memory, kilobytes"},
            {"JVSCLMEM", "DECIMAL(15,0)", "shared classes, kilobytes"},
            {"JVGCCNBR", "DECIMAL(11,0)", "last garbage collection cycle"},
            {"JVGCCTME", "DECIMAL(15,0)", "last cycle's time, milliseconds"},
            {"JVGCITME", "DECIMAL(15,0)", "garbage collection time in the interval, milliseconds"},
            {"JVGCTTME", "DECIMAL(15,0)", "garbage collection time in all, milliseconds"},
        }
    })},
    {"QAPMJOBWTD", "CS", {
        {"JWSNBR", "DECIMAL(3,0)", "wait bucket"},
        {"JWDSEQ", "DECIMAL(5,0)", "description sequence"},
        {"JWENUM", "DECIMAL(5,0)", "wait enumeration"},
        {"JWDESC", "CHAR(50)", "wait description"},
        {"JWBKTD", "CHAR(50)", "bucket description"},
    }},
    {"QAPMJOBWTG", "CS", Join({
        kIntervalKeys,
        Columns{
            {"JWGRP", "CHAR(10)", "job group"},
            {"JWTHDS", "DECIMAL(7,0)", "threads of the group"},
            {"JWTDE", "CHAR(8) FOR BIT DATA", "task of an idle row, zeros for a group's row"},
            {"JWCURB", "DECIMAL(3,0)", "current wait bucket of the idle task"},
            {"JWCURE", "DECIMAL(5,0)", "current wait enumeration of the idle task"},
            {"JWCURT", "DECIMAL(15,0)", "current wait time of the idle task, milliseconds"},
            {"JWCURINT", "DECIMAL(15,0)", "the idle task's time in the interval, microseconds"},
        },
        Buckets("JWTM", "bucket %d wait time, microseconds")
    })},
    {"QAPMDISK", "CS", Join({
        kIntervalKeys,
        Columns{
            {"DSARM", "CHAR(4)", "disk arm number"},
            {"DSASP", "CHAR(3)", "ASP number"},
            {"DSTYPE", "CHAR(4)", "unit type"},
            {"DSMDLN", "CHAR(4)", "unit model"},
            {"DSCAP", "DECIMAL(15,0)", "capacity, bytes"},
            {"DSAVL", "DECIMAL(15,0)", "space available, bytes"},
            {"DSRDS", "DECIMAL(11,0)", "read operations"},
            {"DSWRTS", "DECIMAL(11,0)", "write operations"},
            {"DSBLKR", "DECIMAL(11,0)", "blocks read"},
            {"DSBLKW", "DECIMAL(11,0)", "blocks written"},
            {"DSSMPL", "DECIMAL(11,0)", "busy samples taken"},
            {"DSNBSY", "DECIMAL(11,0)", "samples not busy"},
            {"DSSRVT", "DECIMAL(15,0)", "service time of the operations, milliseconds"},
            {"DSWT", "DECIMAL(15,0)", "time the operations waited in the queue, milliseconds"},
            {"DSSECT", "DECIMAL(5,0)", "sectors per block"},
            {"DMFLAG", "CHAR(1)", "mirroring flag, blank when not mirrored"},
            {"DSPS", "CHAR(1)", "parity protection: 1 protected"},
            {"DSRDT", "CHAR(1)", "parity type: 0 RAID5, 1 RAID6"},
            {"DSFSMU", "DECIMAL(15,0)", "free-space map: blocks in use"},
            {"DSFSMA", "DECIMAL(15,0)", "free-space map: blocks available"},
        }
    })},
    {"QAPMPOOLB", "CS", Join({
        kIntervalKeys,
        Columns{
            {"POOL", "DECIMAL(3,0)", "system pool"},
            {"PONAME", "CHAR(10)", "pool name"},
            {"POSIZ", "DECIMAL(15,0)", "pool size, kilobytes"},
            {"POACTL", "DECIMAL(7,0)", "activity level"},
            {"PODBF", "DECIMAL(15,0)", "database faults"},
            {"PONDBF", "DECIMAL(15,0)", "non-database faults"},
        }
    })},
    // One row per interval: the jobs' counters and waits summed over the interval.
    {"QAPMISUM", "CS", Join({
        kIntervalKeys,
        Columns{
            {"JBDBR", "DECIMAL(15,0)", "synchronous database reads"},
            {"JBNDB", "DECIMAL(15,0)", "synchronous non-database reads"},
            {"JBDBW", "DECIMAL(15,0)", "synchronous database writes"},
            {"JBNDW", "DECIMAL(15,0)", "synchronous non-database writes"},
            {"JBADBR", "DECIMAL(15,0)", "asynchronous database reads"},
            {"JBANDR", "DECIMAL(15,0)", "asynchronous non-database reads"},
            {"JBADBW", "DECIMAL(15,0)", "asynchronous database writes"},
            {"JBANDW", "DECIMAL(15,0)", "asynchronous non-database writes"},
            {"JBIPF", "DECIMAL(15,0)", "I/O pending page faults"},
            {"JBTFLT", "DECIMAL(15,0)", "page faults"},
            {"JBLWT", "DECIMAL(15,0)", "logical database writes"},
            {"JBLRD", "DECIMAL(15,0)", "logical database reads"},
            {"JBDBU", "DECIMAL(15,0)", "other logical database operations"},
            {"JBBCO", "DECIMAL(15,0)", "commits"},
            {"JBBRO", "DECIMAL(15,0)", "rollbacks"},
            {"JBLBO", "DECIMAL(15,0)", "SQL file full opens"},
            {"JBLBS", "DECIMAL(15,0)", "SQL file pseudo opens"},
        },
        Buckets("JWCT", "bucket %d wait count"),
        Buckets("JWTM", "bucket %d wait time, microseconds"),
        Buckets("JWJC", "bucket %d jobs that waited")
    })},
    {"QAPMHDWR", "CS", {
        {"INTNUM", "DECIMAL(5,0)", "interval number"},
        {"DTETIM", "CHAR(12)", "YYMMDDHHMMSS"},
        {"DTECEN", "CHAR(1)", "century digit"},
        {"HRRSRC", "CHAR(10)", "resource name"},
        {"HRTYPE", "CHAR(4)", "type"},
        {"HRMODL", "CHAR(4)", "model"},
        {"HRSRLN", "CHAR(10)", "serial number"},
    }},
    {"QAPYVKRUNI", "VK", Join({
        kRunKeys,
        Columns{
            {"OSVRM", "CHAR(6)", "release"},
            {"FILELEVEL", "INTEGER", "file level"},
            {"STRCMD", "VARCHAR(5000)", "command that started the collection"},
            {"DFNCMD", "VARCHAR(5000)", "definition command"},
            {"INTERVAL", "INTEGER", "interval, milliseconds"},
            {"COLLDESC", "VARCHAR(50)", "collection description"},
            {"COLLSIZE", "BIGINT", "collection size, kilobytes"},
            {"COLLSTAT", "CHAR(1)", "collector status: E ended, R running"},
            {"CRITSTAT", "CHAR(1)", "data type: C call stack, S job signature, P split"},
            {"ENDRSN", "CHAR(2)", "end reason"},
            {"TDERCDCNT", "INTEGER", "threads and tasks recorded"},
            {"SYSTNAME", "CHAR(8)", "system name"},
            {"SYSTSERIAL", "CHAR(10)", "serial number"},
            {"SYSTTYPE", "CHAR(4)", "machine type"},
            {"SYSTMODEL", "CHAR(4)", "machine model"},
            {"NUMPROC", "INTEGER", "processors"},
            {"CYCUSEC", "BIGINT", "processor cycles per microsecond"},
            {"DBVRM", "CHAR(6)", "database release"},
            {"PTYPE", "CHAR(10)", "processor type"},
            {"CALLJOB", "CHAR(26)", "collector job: name, user and number"},
        }
    })},
    {"QAPYVKINTI", "VK", Join({
        kIntervalTimes,
        Columns{
            {"INTDUR", "BIGINT", "duration, microseconds"},
            {"ISTARTTOD", "TIMESTAMP", "interval start, time of day"},
            {"IENDTOD", "TIMESTAMP", "interval end, time of day"},
        }
    })},
    {"QAPYVKTDE", "VK", {
        {"INTERVAL", "INTEGER", "interval number"},
        {"TASKCOUNT", "BIGINT", "task count of the thread or task"},
        {"ITASKCOUNT", "BIGINT", "task count of the job's initial thread; a task's own"},
        {"TDETYPE", "CHAR(1)", "P job (primary thread), S secondary thread, T system task"},
        {"TDEJOBNAME", "CHAR(32)", "job name in 16, user in 10, number in 6; a task's name"},
        {"THREADID", "CHAR(8) FOR BIT DATA", "thread identifier; zeros for a task"},
        {"POOL", "SMALLINT", "memory pool"},
        {"PRIORITY", "SMALLINT", "current priority"},
        {"ORIGPRI", "SMALLINT", "original priority"},
        {"TDESTATUS", "CHAR(1)", "A active, I ineligible, W waiting, E ended"},
        {"TDEUSECS", "BIGINT", "processor time so far, microseconds"},
        {"DELTACPU", "BIGINT", "processor time of the interval, microseconds"},
        {"CURRSTATE", "CHAR(1)", "R running, D dispatchable, W waiting"},
        {"CURRUP", "CHAR(10)", "current user profile, blank for a task"},
        {"CURWAIT", "SMALLINT", "current wait bucket, 0 when not waiting"},
        {"CURWAITD", "BIGINT", "current wait duration, microseconds"},
        {"WOOBJNAM", "CHAR(30)", "wait object name"},
        {"WOOBJLIB", "CHAR(30)", "wait object library"},
        {"WOOBJTYP", "CHAR(4)", "wait object type, hexadecimal"},
        {"WOSEGTYP", "CHAR(4)", "wait segment type, hexadecimal"},
        {"LICWOHNDL", "CHAR(8) FOR BIT DATA", "wait object handle"},
        {"LICWO", "CHAR(16)", "wait object address"},
        {"BLOCKBCKT", "SMALLINT", "blocking wait bucket"},
        {"BLOCKENUM", "SMALLINT", "blocking enumeration"},
        {"CURRWTDUR", "BIGINT", "current wait duration, microseconds"},
        {"THRDSTATUS", "CHAR(1)", "thread status"},
        {"HTASKCNT", "BIGINT", "task count of the holder of the wait object, 0 when none"},
        {"HTASKNAME", "CHAR(32)", "holder's job key or task name"},
        {"HTHREADID", "CHAR(8) FOR BIT DATA", "holder's thread identifier"},
        {"TMPSTGALC", "BIGINT", "temporary storage allocated in the interval, pages"},
        {"TMPSTGDLC", "BIGINT", "temporary storage released in the interval, pages"},
        {"TMPSTGNET", "BIGINT", "temporary storage held, pages"},
        {"TRESERVE13", "BIGINT", "QRO hash of the running statement's plan, 0 when none"},
        {"ASYDBRD", "BIGINT", "asynchronous database reads of the interval"},
        {"TRESERVE14", "BIGINT", "plan identifier of the running statement"},
        {"THREADPRI", "SMALLINT", "thread priority"},
        {"HTYPE", "CHAR(1)", "holder's kind: P job, S secondary thread, T system task; blank when none"},
        {"WOOBJTYPD", "CHAR(30)", "wait object type, described"},
        {"WOSEGTYPD", "CHAR(30)", "wait segment type, described"},
        {"RECCNFLCT", "BIGINT", "record number in conflict, 0 when none"},
        {"WOBASSEG", "CHAR(8) FOR BIT DATA", "base segment address of the wait object"},
        {"CURTMPSTG", "BIGINT", "temporary storage held at the end of the interval, bytes"},
        {"PEAKTMPSTG", "BIGINT", "peak temporary storage of the thread, bytes"},
        // Disk, logical database and integrated-file-system operations of the interval.
        {"SYNDBRD", "BIGINT", "synchronous database reads"},
        {"SYNNDBRD", "BIGINT", "synchronous non-database reads"},
        {"SYNDBWRT", "BIGINT", "synchronous database writes"},
        {"SYNNDBWRT", "BIGINT", "synchronous non-database writes"},
        {"ASYDBWRT", "BIGINT", "asynchronous database writes"},
        {"LDBREAD", "BIGINT", "logical database reads"},
        {"LDBWRITE", "BIGINT", "logical database writes"},
        {"LDBMISC", "BIGINT", "other logical database operations"},
        {"IFSOPEN", "BIGINT", "integrated-file-system opens"},
        {"IFSCREATE", "BIGINT", "integrated-file-system creates"},
        {"IFSDELETE", "BIGINT", "integrated-file-system deletes"},
        {"IFSLOOKUP", "BIGINT", "integrated-file-system directory look-ups"},
    }},
    {"QAPYVKSTS", "VK", Join({
        kTaskKeys,
        Pairs()
    })},
    {"QAPYVKSTK", "VK", Join({
        kTaskKeys,
        Columns{
            {"STACK", "VARCHAR(4096) FOR BIT DATA", "call levels, 32 bytes each: address, offset, reserved, TBT address at +24"},
            {"REASON", "SMALLINT", "why the stack was taken: 1 at the interval's end, 2 on a long wait"},
            {"STKERROR", "INTEGER", "0, or why the stack is not whole: 1 cut, 2 bad instruction address"},
            {"NUMFRAMES", "INTEGER", "call levels the collector found"},
        }
    })},
    {"QAPYVKIJVS", "VK", Join({
        kTaskKeys,
        Columns{
            {"JSFRAMENBR", "INTEGER", "Java frame number, 1 the innermost"},
            {"JSJVMETHOD", "VARCHAR(512)", "class/name.method(signature) of the frame"},
            {"JSMMIF", "CHAR(1)", "1 a machine-interface frame"},
            {"JSJITF", "CHAR(1)", "1 a compiled frame"},
            {"JSITRF", "CHAR(1)", "1 an interpreted frame"},
            {"JSDIREXF", "CHAR(1)", "1 a direct-execution frame"},
        }
    })},
    {"QAPYVKIJVT", "VK", Join({
        kTaskKeys,
        Columns{
            {"JTNAME", "VARCHAR(128)", "Java thread name"},
            {"JTSTATE", "CHAR(10)", "Java thread state"},
            {"JTFRAMES", "INTEGER", "Java frames collected"},
            {"JTHKTID", "BIGINT", "PASE kernel thread id"},
            {"JTOBJHCNT", "INTEGER", "monitors the Java thread holds"},
            {"JTOBJWT", "VARCHAR(256)", "object the Java thread last waited on"},
            {"JTTHDNAME", "VARCHAR(256)", "Java thread name as the JVM reports it"},
        }
    })},
    {"QAPYVKIJVM", "VK", Join({
        kTaskKeys,
        Columns{
            {"JMPID", "INTEGER", "JVM process id"},
            {"JMVRSN", "VARCHAR(32)", "JVM version"},
            {"JMTYPE", "VARCHAR(32)", "JVM type"},
            {"JMPOLICY", "VARCHAR(32)", "garbage collection policy"},
            {"JMSTRTIM", "TIMESTAMP", "JVM start"},
            {"JMMAXSZ", "BIGINT", "maximum heap KB, 240000000 when there is no maximum"},
            {"JMINITSZ", "BIGINT", "initial heap KB"},
            {"JMHEAPC", "BIGINT", "heap allocated KB"},
            {"JMHEAPU", "BIGINT", "heap in use KB"},
            {"JMMLCMEM", "BIGINT", "malloc memory KB"},
            {"JMINTMEM", "BIGINT", "internal memory KB"},
            {"JMJITMEM", "BIGINT", "JIT memory KB"},
            {"JMSCLMEM", "BIGINT", "shared class KB"},
            {"JMGCLNBR", "INTEGER", "last garbage collection cycle"},
            {"JMGCREASON", "VARCHAR(64)", "reason of the last collection"},
            {"JMGCAREA", "VARCHAR(32)", "area of the last collection"},
            {"JMGCCMPRSN", "VARCHAR(64)", "compaction reason of the last collection"},
            {"JMTGCTTME", "BIGINT", "garbage collection ms since the JVM started"},
            {"JMGCLTME", "BIGINT", "ms of the last cycle"},
        }
    })},
    {"QAPYVKPROC", "VK", {
        {"TBTADDR", "CHAR(8) FOR BIT DATA", "address of the procedure's table entry"},
        {"MODEL", "CHAR(4)", "LIC, PASE, ILE or OPM"},
        {"PGMNAM", "CHAR(30)", "program or service program"},
        {"MODNAME", "CHAR(30)", "module"},
        {"PROCNAME", "VARCHAR(1000)", "procedure"},
        {"PROCSTRADR", "CHAR(8) FOR BIT DATA", "first address of the procedure"},
        {"PROCENDADR", "CHAR(8) FOR BIT DATA", "last address of the procedure"},
    }},
    {"QAPYVKSQL", "VK", Join({
        kTaskKeys,
        Columns{
            {"STMTTEXT", "VARCHAR(1000)", "statement"},
            {"MORE", "INTEGER", "piece of the statement, from 1"},
            {"SQLSTMT", "VARCHAR(1000)", "statement, first part"},
            {"SQLSTMT2", "VARCHAR(1000)", "statement, second part"},
            {"SQLSTMTLEN", "INTEGER", "length of the statement, bytes"},
            {"SQLSTMTLEN2", "INTEGER", "length of the second part, bytes"},
            {"PRCAN", "VARCHAR(255)", "client application name"},
            {"PRCWN", "VARCHAR(255)", "client workstation name"},
            {"PRCUI", "VARCHAR(255)", "client user ID"},
            {"JBSQLSTMT", "BIGINT", "SQL statements executed"},
            {"SQLINTHRD", "INTEGER", "SQL statements in progress at the snapshot"},
            {"JBLRDSQL", "BIGINT", "SQL logical reads"},
            {"SQLOPENS", "BIGINT", "SQL-file full opens"},
            {"SQLPOPENS", "BIGINT", "SQL-file pseudo opens"},
            {"HOSTREAL", "INTEGER", "host variables of the statement"},
            {"PKGLIB", "CHAR(10)", "package library"},
            {"PKGNAME", "CHAR(10)", "package name"},
            {"PRCAS", "VARCHAR(255)", "client accounting string"},
            {"PRCPI", "VARCHAR(255)", "client program ID"},
            {"PRITFN", "VARCHAR(128)", "client interface name"},
            {"PRITFT", "VARCHAR(128)", "client interface type"},
            {"PRITFL", "VARCHAR(128)", "client interface level"},
            {"PRIPSJ", "VARCHAR(45)", "client IP address"},
            {"JBLRDSQLRATE", "DECIMAL(15,1)", "SQL logical reads per second"},
            {"JBLWTSQL", "BIGINT", "SQL logical writes"},
            {"JBLWTSQLRATE", "DECIMAL(15,1)", "SQL logical writes per second"},
            {"JBDBUSQL", "BIGINT", "SQL logical updates and deletes"},
            {"JBDBUSQLRATE", "DECIMAL(15,1)", "SQL logical updates and deletes per second"},
            {"SQLOPENSRATE", "DECIMAL(15,1)", "SQL-file full opens per second"},
            {"SQLPOPENSRATE", "DECIMAL(15,1)", "SQL-file pseudo opens per second"},
            {"NSQLOPENS", "BIGINT", "native database file full opens"},
            {"NSQLOPENSRATE", "DECIMAL(15,1)", "native database file full opens per second"},
            {"OPENCURSOR", "INTEGER", "fully opened SQL cursors"},
            {"PSUCLOCURS", "INTEGER", "pseudo-closed SQL cursors"},
            {"JBPASCMP", "INTEGER", "SQL PAS compressions"},
            {"JBPKGCMP", "INTEGER", "SQL package compressions"},
            {"RDBSNAME", "CHAR(18)", "remote database server"},
            {"SRCLIB", "CHAR(10)", "package source library"},
            {"SRCFILE", "CHAR(10)", "package source file"},
            {"SRCMBR", "CHAR(10)", "package source member"},
            {"SRCDATE", "CHAR(8)", "package source date"},
            {"SQRESERVE1", "INTEGER", "reserved"},
            {"SQRESERVE2", "INTEGER", "reserved"},
            {"SQRESERVE3", "INTEGER", "retrieval error code of the statement"},
        }
    })},
    {"QAPYVKSQLH", "VK", Join({
        kTaskKeys,
        Columns{
            {"HDATANUM", "INTEGER", "host variable, from 1 in the order of the statement's markers"},
            {"HVARTYPE", "INTEGER", "SQL descriptor type code of the variable"},
            {"HDATA", "VARCHAR(256)", "value as the collector recorded it"},
            {"HTYPEDESC", "VARCHAR(32)", "type of the variable"},
        }
    })},
    {"QAPYVKSQLO", "VK", Join({
        kTaskKeys,
        Columns{
            {"OCNAME", "VARCHAR(128)", "cursor name"},
            {"OCSTMTNAME", "VARCHAR(128)", "statement of the cursor"},
            {"OCFILE", "CHAR(10)", "file the cursor reads"},
            {"OCLIB", "CHAR(10)", "library of the file"},
            {"OCSTATE", "CHAR(10)", "OPEN or PSEUDO CLOSED"},
        }
    })},
    {"QAPYVKSQLP", "VK", Join({
        kTaskKeys,
        Columns{
            {"PSANAME", "VARCHAR(128)", "prepared statement name"},
            {"PSASTMT", "VARCHAR(1000)", "prepared statement text"},
            {"PSAEXECS", "BIGINT", "executions of the prepared statement"},
        }
    })},
    {"QAPYVKPRC", "VK", {
        {"INTERVAL", "INTEGER", "interval number"},
        {"TASKCOUNT", "BIGINT", "task count of the job's initial thread"},
        {"JOBSBS", "CHAR(10)", "subsystem"},
        {"JOBFNCTN", "CHAR(10)", "function the job runs"},
        {"JOBSTATUS", "CHAR(4)", "job status"},
        {"CLIENTJOBN", "CHAR(28)", "client job served (number/user/name), blank when none"},
        {"CLIENTTHD", "CHAR(8) FOR BIT DATA", "client thread served"},
        {"CURNUMACTG", "INTEGER", "activation groups"},
        {"CURNUMACT", "INTEGER", "program activations"},
    }},
    {"QAPYVKSYS", "VK", {
        {"INTERVAL", "INTEGER", "interval number"},
        {"INTUSECS", "BIGINT", "interval, microseconds"},
        {"JSTOTAL", "BIGINT", "processor time used, milliseconds"},
        {"JSCFGAV", "BIGINT", "processor time available to the configured capacity, milliseconds"},
        {"JSUNCAV", "BIGINT", "processor time available to the uncapped capacity, milliseconds"},
        {"JSCPC", "DECIMAL(7,2)", "processor capacity, processor units"},
        {"ASELTDECNT", "INTEGER", "active threads and tasks"},
        {"SYSTDECNT", "INTEGER", "threads and tasks of the system"},
    }},
    {"QAPYVKBKT", "VK", {
        {"BUCKETNUM", "SMALLINT", "wait bucket"},
        {"ENUM", "SMALLINT", "wait enumeration of the bucket"},
        {"BUCKETDESC", "VARCHAR(50)", "wait bucket description"},
    }},
    {"QAPYQXRUNI", "QX", Join({
        kRunKeys,
        Columns{
            {"RIOSVRM", "CHAR(6)", "Release"},
            {"RICOLLDESC", "VARCHAR(50)", "description"},
            {"RICOLLTYPE", "CHAR(6)", "collection type: *STATS, *TRACE, *ALL"},
            {"INTERVAL", "INTEGER", "interval, seconds"},
            {"RICOLLSTAT", "CHAR(1)", "collector status: R running, E ended"},
            {"RIENDRSN", "CHAR(1)", "end reason"},
            {"RICALLJOB", "CHAR(26)", "collection job: name, user, number"},
            {"RICURRUSER", "CHAR(10)", "user who started the collection"},
            {"RISTRCMD", "VARCHAR(1024)", "command that started the collection"},
            {"RIDFNCMD", "VARCHAR(1024)", "definition command"},
            {"RIDFNNAME", "CHAR(10)", "definition name"},
            {"RICOLLSIZE", "BIGINT", "collection size, kilobytes"},
            {"RISYSNAME", "CHAR(8)", "System name"},
            {"RIITVLIMIT", "INTEGER", "intervals until the collection ends, 0 none"},
            {"RISTARTTOD", "TIMESTAMP", "collection start"},
            {"RIENDTOD", "TIMESTAMP", "collection end, 2001-01-01-00.00.00.000000 while it runs"},
            {"RISYSSRL", "CHAR(10)", "System serial number"},
            {"RISYSTYPE", "CHAR(4)", "System type"},
            {"RISYSMODEL", "CHAR(4)", "System model"},
            {"RINUMPPROC", "INTEGER", "Physical processors"},
            {"RINUMVPROC", "INTEGER", "Virtual processors"},
        }
    })},
    {"QAPYQXINTI", "QX", Join({
        kIntervalTimes,
        Columns{
            {"IISTARTTOD", "TIMESTAMP", "interval start, time of day"},
        }
    })},
    {"QAPYQXSTAT", "QX", Join({
        kUnitKeys,
        Columns{
            {"READS", "BIGINT", "reads"},
            {"WRITES", "BIGINT", "writes"},
            {"RESPTIME", "BIGINT", "response time, microseconds"},
        }
    })},
    {"QAPYQXTRC", "QX", Join({
        kUnitKeys,
        Columns{
            {"OPTYPE", "CHAR(1)", "R read, W write"},
            {"RESPTIME", "BIGINT", "response time, microseconds"},
            {"TCIOFUNCTN", "CHAR(2)", "I/O function code"},
            {"TCSMIOTYPE", "CHAR(2)", "storage management I/O type code"},
        }
    })},
    {"QAPYQXHDWR", "QX", {
        {"UNIT", "SMALLINT", "disk unit"},
        {"UNITTYPE", "CHAR(4)", "type"},
        {"UNITMODEL", "CHAR(4)", "model"},
    }},
    {"QAPYQXOBJR", "QX", {
        {"OBJNAME", "CHAR(10)", "object"},
        {"OBJLIB", "CHAR(10)", "library"},
        {"IOCOUNT", "BIGINT", "operations"},
    }},
    {"QAPYQXPGMR", "QX", {
        {"PGMNAME", "CHAR(10)", "program"},
        {"PGMLIB", "CHAR(10)", "library"},
        {"IOCOUNT", "BIGINT", "operations"},
    }},
    {"QAPYQXTDER", "QX", {
        {"TASKCOUNT", "BIGINT", "task count"},
        {"TDEJOBNAME", "CHAR(28)", "qualified job"},
        {"IOCOUNT", "BIGINT", "operations"},
    }},
    {"QAYPERUNI", "GV", {
        {"QRNAME", "VARCHAR(10)", "collection name"},
        {"QRSTART", "TIMESTAMP", "start"},
        {"QREND", "TIMESTAMP", "end"},
        {"QRNVRM", "CHAR(6)", "release"},
        // The trace's own run record, as the trace writes it.
        {"QRNDSC", "VARCHAR(50)", "description"},
        {"QRNJOB", "CHAR(28)", "job that ran the trace"},
        {"QRNDFN", "CHAR(10)", "definition"},
        {"QRNFTRN", "CHAR(10)", "filter"},
        {"QRNEVT", "BIGINT", "events recorded"},
        {"QRNEVM", "BIGINT", "events missed"},
        {"QRNFTR2", "BIGINT", "events filtered"},
        {"QRNSYS", "CHAR(8)", "system collected on"},
        {"QRNPGS", "BIGINT", "main storage pages"},
        {"QRNOSV", "CHAR(6)", "operating system release"},
        {"QRNTYP", "CHAR(4)", "machine type"},
        {"QRNMDL", "CHAR(4)", "machine model"},
        {"QRNSER", "CHAR(10)", "serial number"},
        {"QRNJOBS", "INTEGER", "jobs on the system"},
        {"QRNTSK", "INTEGER", "tasks on the system"},
        {"QRNTHD", "INTEGER", "secondary threads on the system"},
        {"QRNDAR", "BIGINT", "data area references"},
        {"QRNTTS", "BIGINT", "total time suspended, microseconds"},
        {"QRNTSS", "TIMESTAMP", "last suspend"},
        {"QRNTRZ", "TIMESTAMP", "last resume"},
        {"QRNWRP", "INTEGER", "buffer wraps"},
        {"QRNPMCO", "INTEGER", "PMCO interval, microseconds"},
        {"QRNDSZ", "BIGINT", "data size, bytes"},
        {"QRNPMULVL", "INTEGER", "processor monitor level"},
        {"QRNTSR", "TIMESTAMP", "trace start"},
        {"QRNTEN", "TIMESTAMP", "trace end"},
        {"QCFTYP", "CHAR(10)", "collection type"},
        {"QCFORG", "CHAR(10)", "data organisation"},
        {"QCFRND", "INTEGER", "sample mode"},
        {"QCFLAJ", "INTEGER", "list all jobs"},
        {"QCFADD", "INTEGER", "add threads and tasks"},
        {"QCFPRF", "CHAR(10)", "profile"},
        // The partition the trace ran on.
        {"QRNLPI", "SMALLINT", "partition ID"},
        {"QRNUSR", "CHAR(10)", "user who started the collection"},
        {"QRNNOP", "SMALLINT", "maximum processors during the collection"},
        {"QRNAPS", "SMALLINT", "active processors at the start"},
        {"QRNAPE", "SMALLINT", "active processors at the end"},
        {"QRNASP", "SMALLINT", "configured ASPs"},
        {"QRNLDS", "INTEGER", "configured logical disk units"},
        {"QRNPRC", "CHAR(1)", "processor mode: 0 dedicated, else shared"},
        {"QRNCR0", "CHAR(8)", "MMCR0 register"},
        {"QRNCR1", "CHAR(8)", "MMCR1 register"},
        {"QRNCRA", "CHAR(8)", "MMCRA register"},
        {"QRNIMR", "CHAR(8)", "IMR or IMC register"},
        {"QRNCAL", "CHAR(1)", "calibration state: 0 none, 1 complete, else error"},
        {"QRNAFNSTT", "CHAR(1)", "affinity balancer state: 1 CHK, 2 VFY, 3 ANZ, 4 CHGTSK"},
        {"QRNEPV", "CHAR(8)", "effective processor version"},
        {"QRNEPC", "CHAR(8)", "effective processor compatibility"},
        {"QRNCURPAR", "SMALLINT", "current partition index"},
        {"QRNACTPAR", "SMALLINT", "partitions active"},
        {"QRNMOB", "CHAR(1)", "mobility action"},
        {"QRNFLD", "CHAR(1)", "processor folding action"},
        {"QRNPSTR", "SMALLINT", "processors at the start"},
        {"QRNPEND", "SMALLINT", "processors at the end"},
        {"QRNPFSTR", "CHAR(1)", "processor folding status at the start: 0 disabled, 1 enabled"},
        {"QRNPFEND", "CHAR(1)", "processor folding status at the end"},
        {"QRNPFSSTR", "CHAR(1)", "processor folding switch at the start: 0 off, 1 on, 2 system controlled"},
        {"QRNPFSEND", "CHAR(1)", "processor folding switch at the end"},
        {"QRNPSVSTR", "CHAR(1)", "power save mode at the start"},
        {"QRNPSVEND", "CHAR(1)", "power save mode at the end"},
        {"QRNPDLSTR", "INTEGER", "power draw limit at the start, watts; -1 no limit"},
        {"QRNPDLEND", "INTEGER", "power draw limit at the end"},
        {"QRNPFC", "CHAR(4)", "processor feature"},
        {"QRNPOF", "CHAR(4)", "processor order feature"},
        {"QRNIOF", "CHAR(4)", "interactive order feature"},
    }},
    {"QAYPETIDX", "GV", {
        {"QRECN", "BIGINT", "record number"},
        {"QTITSP", "TIMESTAMP", "time of the event"},
        {"QTITY", "SMALLINT", "event type"},
        {"QTISTY", "SMALLINT", "event subtype"},
        {"QTIFTC", "CHAR(8) FOR BIT DATA", "task count of the thread or task"},
        {"QTIPRN", "SMALLINT", "processor"},
        {"QTITIMN", "DECIMAL(36, 0)", "event time, nanoseconds since the trace began"},
    }},
    {"QAYPEEVENT", "GV", {
        {"QEVTY", "SMALLINT", "event type"},
        {"QEVSTY", "SMALLINT", "event subtype"},
        {"QEVSN", "CHAR(10)", "event type name"},
        {"QEVSSN", "CHAR(10)", "event subtype name"},
        {"QEVSLN", "VARCHAR(50)", "event long name"},
        {"QEVCNT", "BIGINT", "events of the type in the trace"},
        // The event catalogue of the trace's categories, as its definition names them.
        {"QEVCT", "INTEGER", "event number in the category"},
        {"QEVLN", "VARCHAR(50)", "category long name"},
    }},
    {"QAYPELMET", "GV", {
        {"QMETNM", "CHAR(10)", "metric name"},
        {"QMETDS", "VARCHAR(50)", "metric description"},
        // The events the trace's definition selected.
        {"QLMCTR", "INTEGER", "counter"},
        {"QLMCAT", "CHAR(10)", "event category"},
        {"QLMTYP", "CHAR(20)", "event, *ALL for the whole category"},
        {"QLMFMT", "INTEGER", "trace record format code"},
    }},
    // The configuration a trace ran with: options, jobs, tasks, MI instructions, programs.
    {"QAYPECFGI", "GV", {
        {"QCFUSR", "CHAR(10)", "user who defined the trace"},
        {"QCFSZ", "INTEGER", "trace buffer size, KB"},
        {"QCFWRP", "CHAR(1)", "N stop when full, Y wrap"},
    }},
    {"QAYPELJOB", "GV", Join({
        Columns{
            {"QLJNM", "CHAR(10)", "job name"},
            {"QLJUSR", "CHAR(10)", "job user"},
            {"QLJNB", "CHAR(6)", "job number"},
        },
        Columns{
            {"QLJTHD1", "CHAR(8)", "thread 1"}, {"QLJTHD2", "CHAR(8)", "thread 2"}, {"QLJTHD3", "CHAR(8)", "thread 3"},
            {"QLJTHD4", "CHAR(8)", "thread 4"}, {"QLJTHD5", "CHAR(8)", "thread 5"}, {"QLJTHD6", "CHAR(8)", "thread 6"},
            {"QLJTHD7", "CHAR(8)", "thread 7"}, {"QLJTHD8", "CHAR(8)", "thread 8"}, {"QLJTHD9", "CHAR(8)", "thread 9"},
            {"QLJTHD10", "CHAR(8)", "thread 10"}, {"QLJTHD11", "CHAR(8)", "thread 11"},
            {"QLJTHD12", "CHAR(8)", "thread 12"}, {"QLJTHD13", "CHAR(8)", "thread 13"},
            {"QLJTHD14", "CHAR(8)", "thread 14"}, {"QLJTHD15", "CHAR(8)", "thread 15"},
            {"QLJTHD16", "CHAR(8)", "thread 16"}, {"QLJTHD17", "CHAR(8)", "thread 17"},
            {"QLJTHD18", "CHAR(8)", "thread 18"}, {"QLJTHD19", "CHAR(8)", "thread 19"},
            {"QLJTHD20", "CHAR(8)", "thread 20"},
        }
    })},
    {"QAYPELNAMT", "GV", {
        {"QLTTNM", "CHAR(20)", "task name"},
    }},
    {"QAYPELCPLX", "GV", {
        {"QLXINM", "CHAR(10)", "MI complex instruction"},
    }},
    {"QAYPELMI", "GV", {
        {"QLMNM", "CHAR(10)", "program"},
        {"QLMLIB", "CHAR(10)", "program library"},
        {"QLMTYP", "CHAR(10)", "program type"},
        {"QLMMNM", "CHAR(10)", "module"},
        {"QLMPNM", "VARCHAR(256)", "procedure"},
        {"QLMPSZ", "INTEGER", "pane size"},
    }},
    {"QAYPEIAD", "GV", {
        {"QRECN", "BIGINT", "record number of the event"},
        {"QIAKEY1", "CHAR(8) FOR BIT DATA", "procedure key of call level 1"},
        {"QIAKEY2", "CHAR(8) FOR BIT DATA", "procedure key of call level 2"},
        {"QIAKEY3", "CHAR(8) FOR BIT DATA", "procedure key of call level 3"},
        {"QIAKEY4", "CHAR(8) FOR BIT DATA", "procedure key of call level 4"},
        {"QIAKEY5", "CHAR(8) FOR BIT DATA", "procedure key of call level 5"},
        {"QIAKEY6", "CHAR(8) FOR BIT DATA", "procedure key of call level 6"},
        {"QIAKEY7", "CHAR(8) FOR BIT DATA", "procedure key of call level 7"},
        {"QIAKEY8", "CHAR(8) FOR BIT DATA", "procedure key of call level 8"},
        {"QIAKEY9", "CHAR(8) FOR BIT DATA", "procedure key of call level 9"},
        {"QIAKEY10", "CHAR(8) FOR BIT DATA", "procedure key of call level 10"},
        {"QIAKEY11", "CHAR(8) FOR BIT DATA", "procedure key of call level 11"},
        {"QIAKEY12", "CHAR(8) FOR BIT DATA", "procedure key of call level 12"},
        {"QIAKEY13", "CHAR(8) FOR BIT DATA", "procedure key of call level 13"},
        {"QIAKEY14", "CHAR(8) FOR BIT DATA", "procedure key of call level 14"},
        {"QIAKEY15", "CHAR(8) FOR BIT DATA", "procedure key of call level 15"},
        {"QIAKEY16", "CHAR(8) FOR BIT DATA", "procedure key of call level 16"},
    }},
    {"QAYPEMICPX", "GV", {
        {"QCPSNM", "CHAR(64)", "MI complex instruction short name"},
        {"QCPLNM", "VARCHAR(100)", "MI complex instruction name"},
    }},
    {"QAYPEPROCI", "GV", {
        {"QPRKEY", "CHAR(8) FOR BIT DATA", "procedure key"},
        {"QPRPMD", "SMALLINT", "program model"},
        {"QPRRUN", "VARCHAR(10)", "runtime name"},
        {"QPRPQL", "VARCHAR(10)", "program library"},
        {"QPRPGN", "VARCHAR(10)", "program"},
        {"QPRMNM", "VARCHAR(10)", "module"},
        {"QPRPNM", "VARCHAR(1000)", "procedure name"},
        {"QPRMQL", "VARCHAR(10)", "module library"},
        {"QPRLMD", "VARCHAR(35)", "long module name"},
        {"QPROFS", "CHAR(8)", "offset, hexadecimal"},
        {"QPRIAD", "CHAR(8) FOR BIT DATA", "instruction address"},
        {"QPRSAD", "CHAR(8) FOR BIT DATA", "procedure code start address"},
        {"QPREAD", "CHAR(8) FOR BIT DATA", "procedure code end address"},
        {"QPRTBT", "CHAR(8) FOR BIT DATA", "TBT address"},
    }},
    {"QAYPETASKI", "GV", {
        {"QTSTCT", "CHAR(8) FOR BIT DATA", "task count"},
        {"QTSMI", "CHAR(1)", "job thread"},
        {"QTSJNM", "CHAR(10)", "job name"},
        {"QTSJUS", "CHAR(10)", "job user"},
        {"QTSJNB", "CHAR(6)", "job number"},
        {"QTSTHI", "CHAR(8) FOR BIT DATA", "thread identifier"},
        {"QTSNM", "CHAR(16)", "task name"},
        {"QTSSBS", "CHAR(10)", "subsystem"},
        {"QTSPL", "INTEGER", "pool"},
    }},
    {"QAYPEBASE", "GV", {
        {"QRECN", "BIGINT", "record number of the event"},
        {"QBSTSK", "CHAR(8) FOR BIT DATA", "task count"},
        {"QBSCPU", "BIGINT", "processor time, microseconds"},
    }},
    {"QAYPESTATS", "GV", {
        {"QSTPGM", "CHAR(10)", "program"},
        {"QSTLIB", "CHAR(10)", "program library"},
        {"QSTINV", "BIGINT", "invocations"},
        {"QSTCPU", "BIGINT", "processor time, microseconds"},
    }},
    // The product's session table of a trace library: one row per trace it started.
    {"QAZKMGVCI", "GV", {
        {"PACNAM", "CHAR(10)", "collection (session) name"},
        {"PACSTS", "CHAR(1)", "status code"},
        {"PACJOB", "CHAR(28)", "collection job"},
        {"DFNNAM", "CHAR(10)", "definition"},
        {"PACDESC", "VARCHAR(50)", "description"},
        {"RSRV2", "CHAR(10)", "collect system information"},
        {"FLTNAM", "CHAR(10)", "filter"},
        {"APRBTYPF", "CHAR(20)", "additional event flags"},
        {"EPOUTFMT", "CHAR(1)", "end format"},
        {"EPPTY", "CHAR(2)", "end job priority"},
        {"EPNTHRD", "CHAR(4)", "end job threads"},
        {"PACDUR", "CHAR(10)", "duration, minutes"},
        {"PACSZ", "CHAR(10)", "maximum data, KB"},
        {"PACCPUINT", "CHAR(10)", "processor sampling interval"},
        {"PACSTANDBY", "CHAR(1)", "standby"},
        {"PACBRKMSG", "CHAR(1)", "break message"},
        {"PACOVRW", "CHAR(1)", "overwrite"},
        {"PACSTRT", "CHAR(26)", "recorded start"},
        {"PACRSTRT", "CHAR(26)", "last restart"},
        {"PACRSMT", "CHAR(26)", "last resume"},
        {"PACENDSTRT", "CHAR(26)", "end started"},
        {"PACENDCPLT", "CHAR(26)", "end completed"},
        {"PACSYSNAM", "CHAR(8)", "system collected on"},
        {"PRBTYP", "CHAR(10)", "probe type"},
    }},
    {"QAYPEDASD", "GV", {
        {"QRECN", "BIGINT", "record number of the event"},
        {"QDDASP", "SMALLINT", "auxiliary storage pool"},
        {"QDDUNB", "SMALLINT", "disk unit"},
        {"QDDOPR", "CHAR(1)", "R read, W write"},
        {"QDDSCT", "INTEGER", "sectors"},
        {"QDDRSP", "BIGINT", "response time, microseconds"},
    }},
    // The TCP/IP communications events: one row per socket operation an event recorded.
    {"QAYPECMN", "GV", {
        {"QRECN", "BIGINT", "record number of the event"},
        {"QCMOPR", "CHAR(8)", "operation: CONNECT, SEND, RECEIVE, CLOSE"},
        {"QCMPRT", "CHAR(4)", "protocol: TCP, UDP"},
        {"QCMSKT", "INTEGER", "socket descriptor"},
        {"QCMLAD", "VARCHAR(45)", "local address"},
        {"QCMLPT", "INTEGER", "local port"},
        {"QCMRAD", "VARCHAR(45)", "remote address"},
        {"QCMRPT", "INTEGER", "remote port"},
        {"QCMBYT", "BIGINT", "bytes sent or received"},
    }},
    // The saved collection definitions of the wizards, in QUSRSYS: a member of the
    // file's own name, and a member per trace definition.
    {"QAPYQXDFN", "DF", {
        {"QXDFNNAME", "CHAR(10)", "disk-wait definition name"},
        {"QXDFNDESCR", "VARCHAR(50)", "description"},
        {"QXDFNVERS", "INTEGER", "definition version"},
        {"QXDFNCMD", "VARCHAR(2000)", "definition command"},
    }},
    {"QAPEXDFN", "DF", {
        {"SRCDTA", "CHAR(80) FOR BIT DATA", "a record of the trace definition's stored layout"},
    }},
    // The trace filters: a header row, then one row per criterion.
    // The trace server library's machine-interface instructions (QZKMGV/MICPX).
    {"MICPX", "DF", {
        {"QCPIDX", "INTEGER", "instruction index"},
        {"QCPSNM", "CHAR(10)", "instruction short name"},
        {"QCPLNM", "CHAR(50)", "instruction name"},
    }},
    {"QAPEXFTR", "DF", {
        {"QFTFTRTYP", "CHAR(10)", "row kind: BAS, PTR, PGM, DSK, IFS, MEM, ASP, JVA, IP"},
        {"QFTCMF", "CHAR(3)", "relational operator"},
        {"QFTPLB", "CHAR(10)", "program library"},
        {"QFTPPG", "CHAR(10)", "program"},
        {"QFTPMO", "CHAR(10)", "module"},
        {"QFTCF1", "VARCHAR(1024)", "procedure, path, method or identifier"},
        {"QFTPTY", "CHAR(10)", "program type"},
        {"QFTTRGTYP", "CHAR(10)", "trigger option"},
        {"QFTJVP", "VARCHAR(256)", "Java package"},
        {"QFTJVC", "VARCHAR(256)", "Java class"},
        {"QFTIAF", "VARCHAR(10)", "address family number"},
        {"QFTICT", "VARCHAR(10)", "communication type number"},
        {"QFTILI", "VARCHAR(45)", "local address"},
        {"QFTIRI", "VARCHAR(45)", "remote address"},
        {"QFTILP", "VARCHAR(10)", "local port"},
        {"QFTIRP", "VARCHAR(10)", "remote port"},
    }},
    // The collector's graph-history files: one record per day, a library of their own.
    {"QAPMHMSYS", "CS", {
        {"SMDATE", "TIMESTAMP", "the day the record summarises"},
        {"SMCPUU", "DECIMAL(7,2)", "processor utilisation, percent"},
        {"SMINTS", "DECIMAL(7,0)", "intervals summarised"},
    }},
    {"QAPMHMDSK", "CS", {
        {"SMDATE", "TIMESTAMP", "the day the record summarises"},
        {"SMDBDD", "CHAR(3)", "disk data version of the summary"},
        {"SMDSKU", "DECIMAL(7,2)", "disk utilisation, percent"},
    }},
    {"QAPMHBKTD", "CS", {
        {"HBBKT", "DECIMAL(3,0)", "wait bucket"},
        {"HBDESC", "CHAR(50)", "wait bucket description"},
    }},
    {"QAPMHCONF", "CS", {
        {"GKEY", "CHAR(2)", "configuration key"},
        {"GRES", "CHAR(30)", "configuration value"},
    }},
    {"QAPMHDSYS", "CS", {
        {"SMDATE", "TIMESTAMP", "the interval the record holds"},
        {"SMCPUU", "DECIMAL(7,2)", "processor utilisation, percent"},
    }},
    // The database monitor format of plan-cache snapshots and SQL monitor files: one row per
    // event of a statement execution (QQUCNT, QQJNUM), its kind in QQRID.
    {"DBMONFMT", "PC", {
        {"QQRID", "DECIMAL(15,0)", "record id: 1000 statement, 3010 host variables, 3014 general, 3018 filter"},
        {"QQTIME", "TIMESTAMP", "time of the event"},
        {"QQJFLD", "CHAR(46) FOR BIT DATA", "join field"},
        {"QQRDBN", "CHAR(18)", "relational database name"},
        {"QQSYS", "CHAR(8)", "system name"},
        {"QQJOB", "CHAR(10)", "job name"},
        {"QQUSER", "CHAR(10)", "job user"},
        {"QQJNUM", "CHAR(6)", "job number"},
        {"QQUCNT", "DECIMAL(15,0)", "statement execution counter"},
        {"QQ1000", "VARCHAR(1000)", "host-variable values of a 3010 row"},
        {"QQ1000L", "VARCHAR(32000)", "statement text of a 1000 row, filter text of a 3018 row"},
        {"QQC83", "CHAR(8)", "QRO hash below 7.6"},
        {"QQC301", "CHAR(10)", "QRO hash from 7.6"},
        {"QQC21", "CHAR(2)", "statement operation"},
        {"QVC102", "CHAR(10)", "current user"},
        {"QQC103", "CHAR(10)", "program of the statement"},
        {"QQI4", "INTEGER", "elapsed time, milliseconds"},
        {"QQI5", "INTEGER", "rows returned"},
        {"QQPTLN", "CHAR(10)", "library of the advised table"},
        {"QVPTBL", "VARCHAR(128)", "advised table"},
        {"QQPTMN", "CHAR(10)", "member of the advised table"},
        {"QQIDXA", "CHAR(1)", "Y when an index is advised"},
        {"QQIDXD", "VARCHAR(1000)", "key columns of the advised index"},
    }},
};
// clang-format on
} // namespace

namespace CollectionLayouts
{
const std::vector<CollectionFileLayout>& Files()
{
    return kFiles;
}

std::string FileText(const std::string& file)
{
    static const std::pair<const char*, const char*> texts[] = {
        {"QAPMCONF", "Collection configuration data"},
        {"QAPMSYSTEM", "System interval data"},
        {"QAPMJOBMI", "Job data - tasks and threads"},
        {"QAPMJOBOS", "Job data - operating system"},
        {"QAPMJOBWT", "Job wait data"},
        {"QAPMJOBWTD", "Job wait bucket descriptions"},
        {"QAPMJOBWTG", "Job wait data by group"},
        {"QAPMJVM", "Java virtual machine interval data"},
        {"QAPMDISK", "Disk unit interval data"},
        {"QAPMPOOLB", "Main storage pool interval data"},
        {"QAPMISUM", "Interactive summary interval data"},
        {"QAPMHDWR", "Hardware configuration data"},
        {"QAPYVKRUNI", "Job-wait collection run information"},
        {"QAPYVKINTI", "Job-wait collection interval information"},
        {"QAPYVKTDE", "Job-wait collection task data"},
        {"QAPYVKSTS", "Job-wait collection task status"},
        {"QAPYVKSTK", "Job-wait collection call stacks"},
        {"QAPYVKPROC", "Job-wait collection procedures of the call stacks"},
        {"QAPYVKSQL", "Job-wait collection SQL statements"},
        {"QAPYVKPRC", "Job-wait collection processor data"},
        {"QAPYVKSYS", "Job-wait collection system data"},
        {"QAPYVKBKT", "Job-wait collection wait bucket information"},
        {"QAPYQXRUNI", "Disk collection run information"},
        {"QAPYQXINTI", "Disk collection interval information"},
        {"QAPYQXSTAT", "Disk collection statistics"},
        {"QAPYQXTRC", "Disk collection trace records"},
        {"QAPYQXHDWR", "Disk collection hardware configuration"},
        {"QAPYQXOBJR", "Disk collection object references"},
        {"QAPYQXPGMR", "Disk collection program references"},
        {"QAPYQXTDER", "Disk collection task references"},
        {"QAYPERUNI", "Trace collection run information"},
        {"QAYPETIDX", "Trace collection event index"},
        {"QAYPEDASD", "Trace collection disk events"},
        {"QAYPECMN", "Trace collection TCP/IP communications events"},
        {"QAYPEEVENT", "Trace collection event types"},
        {"DBMONFMT", "Database monitor data"},
        {"QAYPELMET", "Trace collection metric list"},
        {"QAYPEIAD", "Trace collection call stacks"},
        {"QAYPEMICPX", "Trace collection MI complex instructions"},
        {"QAYPEPROCI", "Trace collection procedure resolution"},
        {"QAYPETASKI", "Trace collection task information"},
        {"QAYPEBASE", "Trace collection base events"},
        {"QAYPESTATS", "Trace collection statistics"},
        {"QAZKMGVCI", "Trace collection sessions"},
        {"QAPYQXDFN", "Disk collection definitions"},
        {"QAPEXDFN", "Trace collection definitions"},
        {"QAPEXFTR", "Trace collection filters"},
        {"MICPX", "Machine interface instructions"},
        {"QAYPECFGI", "Trace collection configuration"},
        {"QAYPELJOB", "Trace collection job list"},
        {"QAYPELNAMT", "Trace collection task list"},
        {"QAYPELCPLX", "Trace collection MI instruction list"},
        {"QAYPELMI", "Trace collection program list"},
        {"QAPMHMSYS", "Graph history system summary"},
        {"QAPMHMDSK", "Graph history disk summary"},
        {"QAPMHBKTD", "Graph history wait bucket descriptions"},
        {"QAPMHCONF", "Graph history configuration"},
        {"QAPMHDSYS", "Graph history system detail"},
    };
    for (const auto& [name, text] : texts)
        if (file == name)
            return text;
    return Find(file) ? "Collection data" : "";
}

const CollectionFileLayout* Find(const std::string& file)
{
    for (const CollectionFileLayout& layout : kFiles)
        if (file == layout.file)
            return &layout;
    return nullptr;
}

std::string ColumnDefinitions(const CollectionFileLayout& layout)
{
    // SQLite takes the words of a type before its length: CHAR FOR BIT DATA(8), as the
    // translator writes it.
    static const std::string bitData = " FOR BIT DATA";
    std::string columns;
    for (const LayoutColumn& column : layout.columns)
    {
        std::string type = column.type;
        const size_t suffix = type.find(bitData);
        const size_t open = type.find('(');
        if (suffix != std::string::npos && open != std::string::npos && open < suffix)
            type = type.substr(0, open) + bitData + type.substr(open, suffix - open);
        // Character columns compare blank-padded in CCSID 37 order, as the host's do.
        const bool text = (type.rfind("CHAR(", 0) == 0 || type.rfind("VARCHAR(", 0) == 0) && suffix == std::string::npos;
        columns += std::string(columns.empty() ? "" : ", ") + column.name + " " + type + (text ? " COLLATE HOSTTEXT" : "");
    }
    return columns;
}
} // namespace CollectionLayouts
