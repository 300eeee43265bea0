#pragma once
// The workstation watcher's snapshot row and the texts made of it: the cache file's header
// block and data lines, and the VALUES rows of the monthly host tables. The row's stored
// order writes the commit percent before the memory load, so the column MEMPCT holds the
// commit percent and COMMITPCT the memory load, in every writer and reader.
#include "CString.h"

#include <vector>

struct HoskelSnapshotRow
{
    CString m_strTimestamp;
    unsigned int m_nSnapshot = 0;
    double m_dCPUPercent = 0;
    double m_dMemoryLoadPercent = 0;
    double m_dCommitPercent = 0;
    double m_dDiskBusyPercent = 0;
    double m_dDiskReadMs = 0;
    double m_dDiskWriteMs = 0;
    double m_dDiskQueueLength = 0;
};

namespace hoskel
{
constexpr int kFormatVersion = 6;
constexpr const char* kComponentName = "Hoskel";
constexpr const char* kCacheDirectory = "C:\\CrashDumps\\Vantrel";
constexpr const char* kSnapshotColumns =
    "SYSTEM, CURTIME, INTERVAL, CPUPCT, MEMPCT, COMMITPCT, DISKPCT, DISKRD, DISKWRT, DISKQLEN";
constexpr const char* kSnapshotTableColumns =
    "SYSTEM CHAR(255), CURTIME TIMESTAMP, INTERVAL INT, CPUPCT DOUBLE, MEMPCT DOUBLE, COMMITPCT DOUBLE, DISKPCT "
    "DOUBLE, DISKRD DOUBLE, DISKWRT DOUBLE, DISKQLEN DOUBLE";
constexpr const char* kSnapshotKeys = "SYSTEM, CURTIME, INTERVAL";
constexpr const char* kDetailColumns =
    "SYSTEM, CURTIME, INTERVAL, PID, THREADS, PPID, SESSIONID, APPNAME, USERNAME, CPUPCT, CPUSEC, READS, READBYTES, "
    "WRITES, WRITEBYTES, OTHERS, OTHERBYTES, WRKSETSZ, PGFILUSE, DELTAWRKSETSZ, DELTAPGFILUSE, FAULTS";
constexpr const char* kDetailTableColumns =
    "SYSTEM CHAR(255), CURTIME TIMESTAMP, INTERVAL INT, PID BIGINT, THREADS BIGINT, PPID BIGINT, SESSIONID BIGINT, "
    "APPNAME CHAR(64), USERNAME CHAR(128), CPUPCT DOUBLE, CPUSEC DOUBLE, READS BIGINT, READBYTES BIGINT, WRITES "
    "BIGINT, WRITEBYTES BIGINT, OTHERS BIGINT, OTHERBYTES BIGINT, WRKSETSZ BIGINT, PGFILUSE BIGINT, DELTAWRKSETSZ "
    "BIGINT, DELTAPGFILUSE BIGINT, FAULTS BIGINT";
constexpr const char* kDetailKeys = "SYSTEM, CURTIME, INTERVAL, PID, APPNAME";

// The seven header lines of a snapshot ("SNAP") or detail ("PID") cache file.
CString FileHeader(bool snapshot, const CString& system, const CString& created);
// "%s,%s,%u,%.2f,..." with the system first.
CString SnapshotDataLine(const CString& system, const HoskelSnapshotRow& row);
// "('%s','%s000',%u,%.2f,...)" with quotes in texts doubled.
CString SnapshotValuesRow(const CString& system, const HoskelSnapshotRow& row);
// The cache file names: "Snapshots6_" or "PIDDetailsCPU6_" and the system, in the cache directory.
CString SnapshotFileName(const CString& system);
CString DetailFileName(const CString& system);
// The PC's name as the SYSTEM value: letters, digits and "_" kept, others "_".
CString MakeIdentifier(const CString& name);
// A text for a quoted SQL literal: each single quote written twice.
CString SqlText(CString text);
// A text value of a cache file's data line: as it is, or between double quotes with inner
// quotes doubled when it holds "," or a double quote.
CString CsvText(const CString& text);
// YYYY_MM of a local timestamp.
CString MonthOf(const CString& timestamp);

// A cache file's header as the program writes it: the column list and keys plain column
// names, each table column a name and a type (a size in parentheses at most), so that
// none of them can carry more SQL into the import's statements.
bool IsPlainColumnHeader(const CString& columns, const std::vector<CString>& definitions, const CString& keys);

// One VALUES row of a cache file's data line for the table columns' definitions
// ("NAME TYPE"); "" when the values do not match the definitions one to one.
CString CsvLineToValues(const CString& line, const std::vector<CString>& definitions);
} // namespace hoskel
