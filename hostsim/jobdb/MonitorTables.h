#pragma once
// The server library's tables of collection monitors, scheduled commands and save files:
// every monitor of the four collectors (QUSRSYS/QAZKMMON), the commands behind the wrapper
// schedule entries (QGPL/QAZKMJBSCD, keyed by entry number) and the save files the
// workbench made (QUSRSYS/QAZKMSF1), and the transfer definitions that copy a monitor's
// collections to another system (QUSRSYS/QAZKMXDFN).
//
// QUSRSYS/QAZKMMON, one row per monitor, keyed by COLTYPE and MONITOR:
//   MONITOR    monitor name, the stem of its collections' names (name + "001" ...)
//   COLTYPE    collector: "CS" system, "VK" job-wait, "QX" disk, "GV" trace
//   LIB        library its collections go to
//   DFNNAME    collector definition; COLNS collections kept; MAXSIZE MB (0: no limit);
//   STRGAP     minutes per collection
//   STATUS     "A" active, "Q" active on its last collection, "H" held, "E" failed, "C" ended
//   STARTTIME  when it started; COLLJOB its job, qualified (name 10, user 10, number 6)
//   ACTIVEIDX  suffix of the collection it writes now (for CS the collection's whole name)
//   DESC       text ("*SAME": none); SYSTEMCOUNT partitions it collects for
//   DTAOPT     trace end option ("*MGTCOL": management collection objects, "*SUSPEND")
//   RES2       transfer definition (QAZKMXDFN's DFN), "*NONE" or empty
//   STROVRLAP  seconds a collection runs on while the next starts; RES1 unused
// Each collector's monitors are also its own file QUSRSYS/QAZKM<code>M2 (VK, QX, GV) of the
// columns MONITOR, LIB, DFNNAME, COLNS, STRGAP, STATUS, STARTTIME, COLLJOB, DESC, ACTIVEIDX,
// STROVRLAP, MAXSIZE, RES1, RES2: what is inserted, changed or deleted there is the store's.
// The list routine QZKMVKGMN3 adds V_JOB_STATUS and V_ACTIVE_JOB_STATUS from the job table.
#include <string>

class HostStore;
struct sqlite3;

namespace MonitorTables
{
// The tables, empty, with their catalogue entries.
bool Create(sqlite3* db, std::string& error);
// The collectors' monitor files over the store, when missing.
bool CreateCollectorFiles(sqlite3* db, std::string& error);
// Ends a collector's monitor: it shows as ended, and with immediate its job ends now
// (delayed lets the job finish its collection). False with the host's message text for
// an unknown or already ended monitor.
bool EndMonitor(sqlite3* db, HostStore& store, const std::string& collector, const std::string& name, bool immediate,
                std::string& message);
// The table functions QZKMVKTF, QZKMQXTF2 and QZKMGVTF2 of QZKMGUI (library, member): the
// member a monitor of that collector and library writes now (MONITOR + ACTIVEIDX, monitor
// not ended), with its job's status in JOBSTATUS; no row otherwise.
void RegisterActiveCollectionFunctions();
} // namespace MonitorTables
