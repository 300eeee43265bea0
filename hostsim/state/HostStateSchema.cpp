#include "HostStateSchema.h"

#include "HostScheduleEntries.h"
#include "PexManagementCollections.h"
#include "StorageCatalog.h"
#include "HostSql.h"

namespace
{
const char* const kStateSchemaText = R"SQL(
CREATE TABLE IF NOT EXISTS jobs(name TEXT NOT NULL, user TEXT NOT NULL, number TEXT NOT NULL, type TEXT NOT NULL,
    subtype TEXT NOT NULL DEFAULT ' ', subsystem TEXT NOT NULL DEFAULT '', status TEXT NOT NULL,
    function_type TEXT NOT NULL DEFAULT ' ', function_name TEXT NOT NULL DEFAULT '',
    current_user TEXT NOT NULL DEFAULT '', entered TEXT NOT NULL DEFAULT '', ended TEXT NOT NULL DEFAULT '',
    end_code INTEGER NOT NULL DEFAULT 0, ccsid INTEGER NOT NULL DEFAULT 37, PRIMARY KEY(name, user, number));
-- The wait state of an active job that is not running (MSGW, DLYW ...); none: RUN.
CREATE TABLE IF NOT EXISTS job_wait_states(name TEXT NOT NULL, user TEXT NOT NULL, number TEXT NOT NULL,
    state TEXT NOT NULL, PRIMARY KEY(name, user, number));
CREATE TABLE IF NOT EXISTS spooled_files(job_name TEXT NOT NULL, job_user TEXT NOT NULL, job_number TEXT NOT NULL,
    file TEXT NOT NULL, number INTEGER NOT NULL, output_queue TEXT NOT NULL, output_queue_library TEXT NOT NULL,
    user_data TEXT NOT NULL DEFAULT '', form_type TEXT NOT NULL DEFAULT '*STD', status INTEGER NOT NULL DEFAULT 1,
    created TEXT NOT NULL, pages INTEGER NOT NULL DEFAULT 1, data TEXT NOT NULL DEFAULT '',
    owner TEXT NOT NULL DEFAULT '', PRIMARY KEY(job_name, job_user, job_number, file, number));
CREATE TABLE IF NOT EXISTS data_areas(library TEXT NOT NULL, name TEXT NOT NULL, type TEXT NOT NULL,
    length INTEGER NOT NULL, decimals INTEGER NOT NULL DEFAULT 0, value TEXT NOT NULL DEFAULT '',
    text TEXT NOT NULL DEFAULT '', PRIMARY KEY(library, name));
CREATE TABLE IF NOT EXISTS subsystems(library TEXT NOT NULL, name TEXT NOT NULL, active INTEGER NOT NULL,
    text TEXT NOT NULL DEFAULT '', PRIMARY KEY(library, name));
CREATE TABLE IF NOT EXISTS job_descriptions(library TEXT NOT NULL, name TEXT NOT NULL, user TEXT NOT NULL,
    job_queue_library TEXT NOT NULL, job_queue TEXT NOT NULL, job_priority TEXT NOT NULL DEFAULT '5',
    output_queue_library TEXT NOT NULL DEFAULT '', output_queue TEXT NOT NULL DEFAULT '*USRPRF',
    log_level INTEGER NOT NULL DEFAULT 4, log_severity INTEGER NOT NULL DEFAULT 0,
    log_text TEXT NOT NULL DEFAULT '*SECLVL', log_cl TEXT NOT NULL DEFAULT '*NO',
    inquiry_reply TEXT NOT NULL DEFAULT '*RQD', routing_data TEXT NOT NULL DEFAULT 'QCMDB',
    library_list TEXT NOT NULL DEFAULT '', text TEXT NOT NULL DEFAULT '', PRIMARY KEY(library, name));
CREATE TABLE IF NOT EXISTS job_queues(library TEXT NOT NULL, name TEXT NOT NULL, subsystem_library TEXT NOT NULL,
    subsystem TEXT NOT NULL, held INTEGER NOT NULL DEFAULT 0, max_active INTEGER NOT NULL DEFAULT 0,
    sequence INTEGER NOT NULL DEFAULT 10, text TEXT NOT NULL DEFAULT '', PRIMARY KEY(library, name));
CREATE TABLE IF NOT EXISTS program_copies(library TEXT NOT NULL, name TEXT NOT NULL, type TEXT NOT NULL,
    from_library TEXT NOT NULL, from_name TEXT NOT NULL, created INTEGER NOT NULL DEFAULT 0,
    source_library TEXT NOT NULL DEFAULT '', source_file TEXT NOT NULL DEFAULT '',
    source_member TEXT NOT NULL DEFAULT '', PRIMARY KEY(library, name, type));
CREATE TABLE IF NOT EXISTS output_queues(library TEXT NOT NULL, name TEXT NOT NULL, text TEXT NOT NULL DEFAULT '',
    PRIMARY KEY(library, name));
-- The users' message queues deleted since their profiles were made.
CREATE TABLE IF NOT EXISTS deleted_message_queues(library TEXT NOT NULL, name TEXT NOT NULL,
    PRIMARY KEY(library, name));
-- The messages on the host's message queues: key is the 4-byte message key, sent the host's
-- milliseconds since 1970; the sending job as number/user/name.
CREATE TABLE IF NOT EXISTS queued_messages(message_key INTEGER PRIMARY KEY, queue_library TEXT NOT NULL,
    queue_name TEXT NOT NULL, message_id TEXT NOT NULL DEFAULT '', type TEXT NOT NULL, subtype TEXT NOT NULL DEFAULT '',
    severity INTEGER NOT NULL DEFAULT 0, text TEXT NOT NULL, help TEXT NOT NULL DEFAULT '', sent INTEGER NOT NULL,
    associated_key INTEGER, from_job TEXT NOT NULL DEFAULT '', from_user TEXT NOT NULL DEFAULT '',
    from_program TEXT NOT NULL DEFAULT '', message_file TEXT NOT NULL DEFAULT '',
    message_file_library TEXT NOT NULL DEFAULT '', tokens BLOB);
-- The history log QHST: position is the order of writing, sent the host's milliseconds since 1970.
CREATE TABLE IF NOT EXISTS history_log(position INTEGER PRIMARY KEY, message_id TEXT NOT NULL, type TEXT NOT NULL,
    subtype TEXT NOT NULL DEFAULT '', severity INTEGER NOT NULL DEFAULT 0, text TEXT NOT NULL,
    help TEXT NOT NULL DEFAULT '', sent INTEGER NOT NULL, from_job TEXT NOT NULL DEFAULT '',
    from_user TEXT NOT NULL DEFAULT '', from_program TEXT NOT NULL DEFAULT '', tokens BLOB);
CREATE INDEX IF NOT EXISTS history_log_sent ON history_log(sent);
CREATE TABLE IF NOT EXISTS batch_jobs(name TEXT NOT NULL, user TEXT NOT NULL, number TEXT NOT NULL,
    command TEXT NOT NULL, job_queue_library TEXT NOT NULL, job_queue TEXT NOT NULL, scheduled INTEGER NOT NULL,
    library_list TEXT NOT NULL, current_library TEXT NOT NULL DEFAULT '', log_level INTEGER NOT NULL DEFAULT 4,
    log_severity INTEGER NOT NULL DEFAULT 0, log_text TEXT NOT NULL DEFAULT '*SECLVL',
    log_cl TEXT NOT NULL DEFAULT '*NO', inquiry_reply TEXT NOT NULL DEFAULT '*RQD', run_priority INTEGER,
    job_priority TEXT NOT NULL DEFAULT '5', output_queue_library TEXT NOT NULL DEFAULT 'QGPL',
    output_queue TEXT NOT NULL DEFAULT 'QPRINT', routing_data TEXT NOT NULL DEFAULT 'QCMDB',
    submitter TEXT NOT NULL DEFAULT '', ending INTEGER NOT NULL DEFAULT 0, spool_action TEXT NOT NULL DEFAULT '*KEEP',
    asp_group TEXT NOT NULL DEFAULT '', PRIMARY KEY(name, user, number));
CREATE TABLE IF NOT EXISTS object_attributes(library TEXT NOT NULL, name TEXT NOT NULL, type TEXT NOT NULL,
    owner TEXT NOT NULL, text TEXT NOT NULL DEFAULT '', created TEXT NOT NULL DEFAULT '',
    changed TEXT NOT NULL DEFAULT '',
    PRIMARY KEY(library, name, type));
INSERT OR IGNORE INTO output_queues(library, name, text) VALUES
    ('QGPL', 'QPRINT', 'Default printer output queue'), ('QUSRSYS', 'QEZJOBLOG', 'Job logs'),
    ('QUSRSYS', 'QEZDEBUG', 'Problem determination output');
-- Function usage by profile; the row of user '*DEFAULT' registers the function and holds
-- the usage of profiles without a row of their own.
CREATE TABLE IF NOT EXISTS function_usage(function TEXT NOT NULL, user TEXT NOT NULL, usage TEXT NOT NULL,
    PRIMARY KEY(function, user));
INSERT OR IGNORE INTO function_usage(function, user, usage) VALUES
    ('QKVD_SERVICE_VORSKER', '*DEFAULT', '*DENIED'), ('QKVD_SERVICE_TRACE', '*DEFAULT', '*DENIED'),
    ('QKVD_SERVICE_QUEXIL', '*DEFAULT', '*DENIED'), ('QIBM_SERVICE_TRACE', '*DEFAULT', '*DENIED'),
    ('QIBM_ACCESS_ALLOBJ_JOBLOG', '*DEFAULT', '*DENIED');
CREATE TABLE IF NOT EXISTS object_authorities(library TEXT NOT NULL, name TEXT NOT NULL, type TEXT NOT NULL,
    user TEXT NOT NULL, authority TEXT NOT NULL, PRIMARY KEY(library, name, type, user));
CREATE TABLE IF NOT EXISTS collector(name TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS collector_categories(position INTEGER PRIMARY KEY, name TEXT NOT NULL,
    interval INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS management_collections(library TEXT NOT NULL, name TEXT NOT NULL, started TEXT NOT NULL,
    ended TEXT NOT NULL DEFAULT '', interval INTEGER NOT NULL, retention INTEGER NOT NULL, size_kb INTEGER NOT NULL,
    active INTEGER NOT NULL DEFAULT 0, PRIMARY KEY(library, name));
CREATE TABLE IF NOT EXISTS management_repositories(library TEXT NOT NULL, name TEXT NOT NULL, position INTEGER NOT NULL,
    repository TEXT NOT NULL, category TEXT NOT NULL, PRIMARY KEY(library, name, position));
CREATE TABLE IF NOT EXISTS management_intervals(library TEXT NOT NULL, name TEXT NOT NULL, repository INTEGER NOT NULL,
    position INTEGER NOT NULL, started TEXT NOT NULL, ended TEXT NOT NULL, records INTEGER NOT NULL,
    PRIMARY KEY(library, name, repository, position));
CREATE TABLE IF NOT EXISTS asps(number INTEGER PRIMARY KEY, resource TEXT NOT NULL, device TEXT NOT NULL,
    version INTEGER NOT NULL, usage INTEGER NOT NULL, status INTEGER NOT NULL, database TEXT NOT NULL,
    primary_asp TEXT NOT NULL DEFAULT '');
-- A pool's storage threshold percentage where it is not the system's 90.
CREATE TABLE IF NOT EXISTS asp_thresholds(number INTEGER PRIMARY KEY, threshold INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS tcp_servers(name TEXT PRIMARY KEY, active INTEGER NOT NULL);
-- The open TCP connections of the host's jobs, until ENDTCPCNN ends one.
CREATE TABLE IF NOT EXISTS tcp_connections(job_name TEXT NOT NULL, job_user TEXT NOT NULL, job_number TEXT NOT NULL,
    local_address TEXT NOT NULL, local_port INTEGER NOT NULL, remote_address TEXT NOT NULL,
    remote_port INTEGER NOT NULL, PRIMARY KEY(local_address, local_port, remote_address, remote_port));
-- The Java virtual machines of the host's jobs; JVM_INFO lists those whose job is active.
CREATE TABLE IF NOT EXISTS jvms(name TEXT NOT NULL, user TEXT NOT NULL, number TEXT NOT NULL, started TEXT NOT NULL,
    gc_policy TEXT NOT NULL DEFAULT 'gencon', java_home TEXT NOT NULL DEFAULT '', user_dir TEXT NOT NULL DEFAULT '',
    process_id INTEGER NOT NULL DEFAULT 0, bit_mode INTEGER NOT NULL DEFAULT 64,
    java_threads INTEGER NOT NULL DEFAULT 0, properties INTEGER NOT NULL DEFAULT 0,
    initial_heap_kb INTEGER NOT NULL DEFAULT 0, current_heap_kb INTEGER NOT NULL DEFAULT 0,
    in_use_heap_kb INTEGER NOT NULL DEFAULT 0, max_heap_kb INTEGER NOT NULL DEFAULT 0,
    malloc_kb INTEGER NOT NULL DEFAULT 0, jit_kb INTEGER NOT NULL DEFAULT 0, shared_class_kb INTEGER NOT NULL DEFAULT 0,
    gc_cycles INTEGER NOT NULL DEFAULT 0, gc_time_ms INTEGER NOT NULL DEFAULT 0, PRIMARY KEY(name, user, number));
CREATE TABLE IF NOT EXISTS hardware_resources(name TEXT PRIMARY KEY, category INTEGER NOT NULL, family INTEGER NOT NULL,
    line_type INTEGER NOT NULL, type_number TEXT NOT NULL, model TEXT NOT NULL, status TEXT NOT NULL,
    serial TEXT NOT NULL, description TEXT NOT NULL, kind TEXT NOT NULL);
-- The PEX sessions of the host: while in progress (status 1) the events count on from
-- events at rate a second of the host clock since started (seconds since 1970).
-- User spaces outside QTEMP that are no session's (CRTPEXDTA leaves one in QUSRSYS).
CREATE TABLE IF NOT EXISTS user_spaces(library TEXT NOT NULL, name TEXT NOT NULL, text TEXT NOT NULL DEFAULT '',
    PRIMARY KEY(library, name));
CREATE TABLE IF NOT EXISTS pex_sessions(name TEXT PRIMARY KEY, type INTEGER NOT NULL, status INTEGER NOT NULL,
    reason INTEGER NOT NULL DEFAULT 0, events INTEGER NOT NULL DEFAULT 0, rate INTEGER NOT NULL DEFAULT 0,
    started INTEGER NOT NULL, job_name TEXT NOT NULL DEFAULT '', job_user TEXT NOT NULL DEFAULT '',
    job_number TEXT NOT NULL DEFAULT '', definition TEXT NOT NULL DEFAULT '', second_name TEXT NOT NULL DEFAULT '',
    pmco INTEGER NOT NULL DEFAULT 0, storage INTEGER NOT NULL DEFAULT 0, object_text TEXT NOT NULL DEFAULT '',
    has_space INTEGER NOT NULL DEFAULT 1);
-- Owners of IFS objects made by a host command, by the object's identity (device, inode
-- and birth time), so that a renamed object keeps its owner and a new one at a freed
-- inode does not inherit it; an object without a row is QSYS's.
CREATE TABLE IF NOT EXISTS ifs_owners(device INTEGER NOT NULL, inode INTEGER NOT NULL, born INTEGER NOT NULL,
    owner TEXT NOT NULL, PRIMARY KEY(device, inode, born));
-- Job classes: the run priority and time slice their jobs start with.
CREATE TABLE IF NOT EXISTS job_classes(library TEXT NOT NULL, name TEXT NOT NULL, run_priority INTEGER NOT NULL,
    time_slice INTEGER NOT NULL DEFAULT 2000, text TEXT NOT NULL DEFAULT '', PRIMARY KEY(library, name));
-- The fix levels of the QSYS programs the collectors run on.
CREATE TABLE IF NOT EXISTS engine_program_levels(name TEXT NOT NULL, type TEXT NOT NULL, ptf TEXT NOT NULL DEFAULT '',
    apar TEXT NOT NULL DEFAULT '', PRIMARY KEY(name, type));
-- What a job is doing beyond its own program, by job number: the files and IFS objects it has
-- open ("files": "mixed") and its call stack ("stack": "mixed", or "deep" of that many levels).
CREATE TABLE IF NOT EXISTS job_activity(job_number TEXT NOT NULL, activity TEXT NOT NULL, kind TEXT NOT NULL,
    levels INTEGER NOT NULL DEFAULT 0, PRIMARY KEY(job_number, activity));
-- Command objects of libraries other than QSYS, each naming the host program it runs.
CREATE TABLE IF NOT EXISTS command_objects(library TEXT NOT NULL, name TEXT NOT NULL, program_library TEXT NOT NULL,
    program TEXT NOT NULL, text TEXT NOT NULL DEFAULT '', PRIMARY KEY(library, name));
-- Subsystem descriptions' storage pools and routing entries.
CREATE TABLE IF NOT EXISTS subsystem_pools(library TEXT NOT NULL, name TEXT NOT NULL, pool_id INTEGER NOT NULL,
    size TEXT NOT NULL, PRIMARY KEY(library, name, pool_id));
CREATE TABLE IF NOT EXISTS routing_entries(library TEXT NOT NULL, name TEXT NOT NULL, sequence INTEGER NOT NULL,
    compare_value TEXT NOT NULL, program TEXT NOT NULL, class TEXT NOT NULL, pool_id INTEGER NOT NULL,
    PRIMARY KEY(library, name, sequence));
)SQL";

// Job numbers from 1 are the system's own; server jobs count on from the highest.
const char* const kStateSeed = R"SQL(
INSERT INTO jobs(name, user, number, type, subtype, subsystem, status, function_type, function_name, current_user, entered)
VALUES
    ('QSYSARB', 'QSYS', '000001', 'S', ' ', '', '*ACTIVE', ' ', '', 'QSYS', '1260101000000'),
    ('QSPL', 'QSYS', '000002', 'M', ' ', 'QSPL      QSYS', '*ACTIVE', ' ', '', 'QSYS', '1260101000000'),
    ('QSYSWRK', 'QSYS', '000003', 'M', ' ', 'QSYSWRK   QSYS', '*ACTIVE', ' ', '', 'QSYS', '1260101000000'),
    ('QUSRWRK', 'QSYS', '000004', 'M', ' ', 'QUSRWRK   QSYS', '*ACTIVE', ' ', '', 'QSYS', '1260101000000'),
    ('QPFRADJ', 'QSYS', '000005', 'S', ' ', '', '*ACTIVE', 'P', 'QWCPFRADJ', 'QSYS', '1260101000000'),
    ('QYPSPFRCOL', 'QSYS', '000006', 'B', ' ', 'QSYSWRK   QSYS', '*ACTIVE', 'P', 'QYPSCOLL', 'QSYS', '1260101000000'),
    ('QPADEV0001', 'QSECOFR', '000007', 'I', ' ', 'QINTER    QSYS', '*ACTIVE', 'C', 'WRKACTJOB', 'QSECOFR',
     '1260101000000'),
    ('QJVACMDSRV', 'QSECOFR', '000008', 'B', 'D', 'QUSRWRK   QSYS', '*ACTIVE', 'P', 'QJVACMDSRV', 'QSECOFR',
     '1260101000100'),
    ('QJVAEXEC', 'QSECOFR', '000009', 'B', ' ', 'QUSRWRK   QSYS', '*ACTIVE', 'P', 'QJVAEXEC', 'QSECOFR',
     '1260101000200');
-- The operator's queue of a new host: the collector job's start and an inquiry of the console's job.
INSERT INTO queued_messages(message_key, queue_library, queue_name, message_id, type, severity, text, sent, from_job,
    from_user, from_program, message_file, message_file_library)
VALUES
    (160, 'QSYS', 'QSYSOPR', 'CPF1124', 'INFORMATIONAL', 0,
     'Job 000006/QSYS/QYPSPFRCOL started on 01/01/26 at 00:00:00 in subsystem QSYSWRK.',
     CAST(strftime('%s', 'now') AS INTEGER) * 1000 - 7200000, '000001/QSYS/QSYSARB', 'QSYS', 'QWTPIIPP', 'QCPFMSG',
     'QSYS'),
    (186, 'QSYS', 'QSYSOPR', 'CPA4072', 'INQUIRY', 99, 'Load next volume on TAP01 (C G).',
     CAST(strftime('%s', 'now') AS INTEGER) * 1000 - 3600000, '000007/QSECOFR/QPADEV0001', 'QSECOFR', 'QSYSCMD',
     'QCPFMSG', 'QSYS');
-- The console's job works on the collections file it locks.
INSERT INTO job_activity(job_number, activity, kind) VALUES ('000007', 'files', 'mixed');
-- The Java job calls through programs, PASE and Java levels.
INSERT INTO job_activity(job_number, activity, kind) VALUES ('000008', 'stack', 'mixed');
-- The demo's Java application runs in a batch immediate job.
INSERT INTO jvms(name, user, number, started, gc_policy, java_home, user_dir, process_id, bit_mode, java_threads,
    properties, initial_heap_kb, current_heap_kb, in_use_heap_kb, max_heap_kb, malloc_kb, jit_kb, shared_class_kb,
    gc_cycles, gc_time_ms) VALUES
    ('QJVACMDSRV', 'QSECOFR', '000008', '2026-01-01-00.01.05.000000', 'gencon', '/QOpenSys/QIBM/ProdData/JavaVM/jdk17/64bit',
     '/home/QSECOFR', 4711, 64, 23, 58, 16384, 131072, 88064, 2097152, 20480, 9216, 32768, 42, 1596),
    ('QJVAEXEC', 'QSECOFR', '000009', '2026-01-01-00.02.00.000000', 'optthruput',
     '/QOpenSys/QIBM/ProdData/JavaVM/jdk11/64bit', '/home/ORDERS', 4788, 64, 11, 41, 8192, 65536, 30720, 524288, 10240,
     4096, 16384, 7, 212);
INSERT INTO subsystems(library, name, active, text) VALUES
    ('QSYS', 'QCTL', 1, 'Controlling subsystem'), ('QSYS', 'QBATCH', 1, 'Batch subsystem'),
    ('QSYS', 'QINTER', 1, 'Interactive subsystem'), ('QSYS', 'QSPL', 1, 'Spooling subsystem'),
    ('QSYS', 'QSYSWRK', 1, 'System subsystem'), ('QSYS', 'QUSRWRK', 1, 'User subsystem'),
    ('QSYS', 'QSERVER', 1, 'File server subsystem'), ('QZKMGUI', 'QZKMSBS', 0, 'Vantrel server subsystem'),
    ('QSYS', 'QZKMVK', 1, 'Vantrel batch subsystem');
INSERT INTO job_queues(library, name, subsystem_library, subsystem, text) VALUES
    ('QGPL', 'QBATCH', 'QSYS', 'QBATCH', 'Batch job queue'),
    ('QGPL', 'QZKMVK', 'QSYS', 'QZKMVK', 'Vantrel batch job queue'),
    ('QGPL', 'QZKMNIGHT', 'QZKMGUI', 'QZKMSBS', 'Vantrel night work');
INSERT INTO job_descriptions(library, name, user, job_queue_library, job_queue, text) VALUES
    ('QGPL', 'QDFTJOBD', '*RQD', 'QGPL', 'QBATCH', 'Default job description'),
    ('QZKMGUI', 'RUZEDUD', '*RQD', 'QGPL', 'QZKMVK', 'Vantrel batch work'),
    ('QZKMGUI', 'QZKMLOWBCH', '*RQD', 'QGPL', 'QZKMVK', 'Vantrel batch work at low priority');
INSERT INTO job_descriptions(library, name, user, job_queue_library, job_queue, library_list, text) VALUES
    ('QGPL', 'ORDENTRY', '*RQD', 'QGPL', 'QBATCH', 'USERLIB QGPL QTEMP', 'Order entry batch work');
INSERT INTO data_areas(library, name, type, length, decimals, value, text) VALUES
    ('QZKMGUI', 'QPTFOVR', '*CHAR', 1, 0, '0', 'Missing fixes accepted'),
    ('ROVADEZ', 'QMONASPLMT', '*CHAR', 2, 0, '90', 'Monitor ASP limit'),
    ('QZKMGUI', 'QZKMBLDLVL', '*DEC', 9, 0, '20220715', 'Server build level'),
    ('QZKMGUI', 'QZKMJOBQ', '*CHAR', 100, 0, 'QSYS       QZKMVK     QGPL       QZKMVK',
     'Subsystem and job queue of batch work');
INSERT INTO collector(name, value) VALUES
    ('ACTIVE', '1'), ('STARTED', '20260101000000'), ('PROFILE', '*STANDARDP'), ('OBJECT', 'Q026010000'),
    ('LIBRARY', 'QPFRDATA'), ('INTERVAL', '900'), ('CYCLETIME', '0'), ('RETENTION', '24'), ('CYCLEINTERVAL', '24'),
    ('CREATEFILES', '1'), ('NEXTLIBRARY', 'QPFRDATA'), ('DEFAULTPROFILE', '*STANDARDP'), ('MOREOFTEN', '0'),
    ('GRAPHHISTORY', '1'), ('FILERETENTION', '10'), ('FILEINTERVAL', '900'), ('CREATESUMMARY', '1'),
    ('LIMIT1', '0'), ('LIMIT2', '0'), ('LIMIT3', '0'), ('LIMIT4', '0'), ('SYSMONRETENTION', '7');
INSERT INTO collector_categories(position, name, interval) VALUES
    (1, '*SYSLVL', 60), (2, '*POOL', 60), (3, '*DISK', 60), (4, '*JOBMI', 60), (5, '*JOBOS', 60),
    (6, '*CMNBASE', 60), (7, 'QHTTP', 60);
INSERT INTO management_collections(library, name, started, ended, interval, retention, size_kb, active) VALUES
    ('QPFRDATA', 'Q026010000', '20260101000000', '', 900, 24, 18432, 1),
    ('QPFRDATA', 'Q025365000', '20251231000000', '20260101000000', 900, 24, 65536, 0);
INSERT INTO management_repositories(library, name, position, repository, category) VALUES
    ('QPFRDATA', 'Q026010000', 0, '*SYSLVL', '*PFR'), ('QPFRDATA', 'Q026010000', 1, '*JOBMI', '*PFR'),
    ('QPFRDATA', 'Q025365000', 0, '*SYSLVL', '*PFR');
INSERT INTO management_intervals(library, name, repository, position, started, ended, records) VALUES
    ('QPFRDATA', 'Q026010000', 0, 0, '20260101000000', '20260101001500', 1),
    ('QPFRDATA', 'Q026010000', 0, 1, '20260101001500', '20260101003000', 1),
    ('QPFRDATA', 'Q026010000', 1, 0, '20260101000000', '20260101001500', 42),
    ('QPFRDATA', 'Q025365000', 0, 0, '20251231000000', '20251231001500', 1);
INSERT INTO tcp_connections(job_name, job_user, job_number, local_address, local_port, remote_address,
    remote_port) VALUES
    ('QPADEV0001', 'QSECOFR', '000007', '10.1.1.10', 23, '10.1.1.77', 50123),
    ('QYPSPFRCOL', 'QSYS', '000006', '10.1.1.10', 8810, '10.1.1.20', 41002);
INSERT INTO asps(number, resource, device, version, usage, status, database, primary_asp) VALUES
    (1, 'DD001', '*SYSBAS', 0, 1, 3, '*SYSBAS', '');
INSERT INTO hardware_resources(name, category, family, line_type, type_number, model, status, serial, description,
    kind) VALUES
    ('PN01', 4, 0, 0, '2C4B', '001', '1', '78ABC12', 'Processor', 'Processor'),
    ('PN02', 4, 0, 0, '2C4B', '001', '1', '78ABC13', 'Processor', 'Processor'),
    ('DC01', 5, 1, 0, '57B4', '001', '1', 'YL1234567', 'Storage IOA', 'Storage controller'),
    ('DD001', 5, 2, 0, '59E0', '050', '1', 'ZZ0001', 'Disk unit', 'Disk unit'),
    ('LIN01', 2, 1, 0, '2CF3', '001', '1', 'YL7654321', 'Communications IOA', 'Ethernet adapter');
INSERT INTO hardware_resources(name, category, family, line_type, type_number, model, status, serial, description,
    kind) VALUES ('CEC01', 4, 0, 0, '9105', '22A', '1', '78XYZ01', 'System card enclosure', 'Main card enclosure');
INSERT INTO job_classes(library, name, run_priority, text) VALUES
    ('QGPL', 'QBATCH', 50, 'Batch class'), ('QZKMGUI', 'RUZEDUD', 1, 'Vantrel collection jobs'),
    ('QZKMGUI', 'QZKMLOWBCH', 50, 'Vantrel analysis jobs');
INSERT INTO engine_program_levels(name, type, ptf, apar) VALUES
    ('QPYVORSKR', '*SRVPGM', 'SI81234', 'SE80001'), ('QPYVKCOLL', '*SRVPGM', 'SI81234', ''),
    ('QPYSTRVK', '*PGM', 'SI79001', 'SE78002'), ('QYPESVGN', '*SRVPGM', 'SI80555', 'SE79999');
)SQL";
// Columns that tables of older state files lack: table, column, declaration.
const char* const kAddedColumns[][3] = {
    {"batch_jobs", "spool_action", "TEXT NOT NULL DEFAULT '*KEEP'"},
    {"batch_jobs", "asp_group", "TEXT NOT NULL DEFAULT ''"},
    // Empty: the profile's default, "/home/" and its name.
    {"user_profiles", "home_directory", "TEXT NOT NULL DEFAULT ''"},
    // Blank-separated special authorities ("*SECADM *IOSYSCFG").
    {"user_profiles", "special_authorities", "TEXT NOT NULL DEFAULT ''"},
    // Empty: the spooled file belongs to its job's user.
    {"spooled_files", "owner", "TEXT NOT NULL DEFAULT ''"},
    // An output queue's status (RELEASED or HELD), its printer, its writer job (qualified,
    // empty: none) and file order.
    {"output_queues", "status", "TEXT NOT NULL DEFAULT 'RELEASED'"},
    {"output_queues", "printer_device", "TEXT NOT NULL DEFAULT ''"},
    {"output_queues", "writer_job", "TEXT NOT NULL DEFAULT ''"},
    {"output_queues", "file_order", "TEXT NOT NULL DEFAULT '*FIFO'"},
    // A profile's description, status (*ENABLED, *DISABLED), class, group and owner.
    {"user_profiles", "text", "TEXT NOT NULL DEFAULT ''"},
    {"user_profiles", "user_class", "TEXT NOT NULL DEFAULT '*USER'"},
    {"user_profiles", "group_profile", "TEXT NOT NULL DEFAULT '*NONE'"},
    {"user_profiles", "owner", "TEXT NOT NULL DEFAULT '*USRPRF'"},
    // Sign-on times on the host's clock (seconds since 1970, 0: never) and the invalid
    // attempts since the last good one, as the sign-on service records them.
    {"user_profiles", "last_signon", "INTEGER NOT NULL DEFAULT 0"},
    {"user_profiles", "previous_signon", "INTEGER NOT NULL DEFAULT 0"},
    {"user_profiles", "invalid_signons", "INTEGER NOT NULL DEFAULT 0"},
    // When the password was last set (0: at installation) and its expiration interval in
    // days (0: the system value, -1: *NOMAX).
    {"user_profiles", "password_changed", "INTEGER NOT NULL DEFAULT 0"},
    {"user_profiles", "password_interval", "INTEGER NOT NULL DEFAULT 0"},
    {"management_collections", "text", "TEXT NOT NULL DEFAULT ''"},
    // The text of the session's user space QUSRSYS/<session>.
    {"pex_sessions", "object_text", "TEXT NOT NULL DEFAULT ''"},
    // 0 once DLTUSRSPC has deleted the session's user space.
    {"pex_sessions", "has_space", "INTEGER NOT NULL DEFAULT 1"},
};

bool StateHasColumn(sqlite3* db, const std::string& table, const std::string& column)
{
    HostSql columns(db, ("SELECT 1 FROM pragma_table_info('" + table + "') WHERE name = ?").c_str());
    columns.Bind(1, column);
    return columns.Step();
}
} // namespace

namespace HostStateSchema
{
bool Create(sqlite3* db, std::string& error)
{
    if (!HostSqlExec(db, kStateSchemaText, error))
        return false;
    for (const auto& added : kAddedColumns)
        if (!StateHasColumn(db, added[0], added[1]) &&
            !HostSqlExec(db,
                         (std::string("ALTER TABLE ") + added[0] + " ADD COLUMN " + added[1] + " " + added[2]).c_str(),
                         error))
            return false;
    // The printer queue and its writer, and a held queue.
    if (!HostSqlExec(db,
                     "INSERT OR IGNORE INTO output_queues(library, name, text, status, printer_device, writer_job) "
                     "VALUES('QUSRSYS', 'PRT01', 'Printer PRT01', 'RELEASED', 'PRT01', '000020/QSPLJOB/PRT01'), "
                     "('QGPL', 'HELDQ', 'Held output', 'HELD', '', '')",
                     error))
        return false;
    // The disk units and main storage pools the storage views read.
    if (!StorageCatalog::CreateState(db, error))
        return false;
    return HostScheduleEntries::Create(db, error) && PexManagementCollections::Create(db, error);
}

bool Seed(sqlite3* db, std::string& error)
{
    return HostSqlExec(db, kStateSeed, error);
}

bool SeedServerRelease(sqlite3* db, const std::string& release, std::string& error)
{
    return SeedServerRelease(db, "QZKMGUI", release, error);
}

bool SeedServerRelease(sqlite3* db, const std::string& library, const std::string& release, std::string& error)
{
    const std::string value = ServerReleaseValue(release);
    const bool stored = HostSql(db, "INSERT INTO data_areas(library, name, type, length, decimals, value, text) "
                                    "VALUES(?, 'QZKMVRM', '*CHAR', 100, 0, ?, 'Server code release')")
                            .Bind(1, library)
                            .Bind(2, value)
                            .Run();
    if (!stored)
        error = "cannot write the server release";
    return stored;
}

std::string ServerReleaseValue(const std::string& release)
{
    // The code's release (0-5), the host release it was built for (9-14), the build
    // (17-21) and the build's timestamp (23-41).
    return release + "   " + release + "  " + kServerCodeBuild + " " + kServerCodeBuilt;
}
} // namespace HostStateSchema
