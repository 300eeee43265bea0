#pragma once
// The texts of the partition-data folders that do not need a window: field splitting of
// command output, marker values, the nmon collection listing and its record in REMARKS,
// the directory-monitor and disk-mapping texts.
#include "CString.h"

#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace PartitionDataText
{
// "nmon", "Pellor snap", "Ovelk", "Pellor Advisor", "Tovk configuration", "lslparutil"; "" otherwise.
CString DataKindName(int kind);
// "nmon", "ovelk", "advisor" for kinds 0, 4 and 5; "" otherwise.
CString ScriptKey(int kind);

// At most maximum fields of the text split at the delimiter, each trimmed; the last holds
// the rest. Runs of a blank delimiter count as one.
std::vector<CString> SplitFields(CString text, int maximum, const CString& delimiter);
// The text between start and the next end after it, trimmed on the left (and without the
// CR of a CR LF line when the end is a line feed); none when either is missing. An empty
// caption is start without its last character.
struct MarkerValue
{
    CString caption;
    CString value;
};
std::optional<MarkerValue> FindMarkerValue(const CString& text, const CString& start, const CString& end,
                                           const CString& caption);

// One column of the nmon collection record kept in an NMDB_ table's REMARKS.
struct RemarksColumn
{
    const char* column;
    int position; // 1-based
    int length;
};
const std::vector<RemarksColumn>& NmonRemarksColumns();
// The trimmed value of the column in a REMARKS text; "" past the text's end.
CString RemarksValue(const CString& remarks, const RemarksColumn& column);
// The listing of a library's nmon collections ordered by the text; "" when the library is no
// object name.
CString NmonCollectionsStatement(const CString& library, const CString& orderBy);

// The rows of a list script's comma-separated output: lines beginning with "[" that hold
// "Done" dropped, then only lines of as many fields as the first; none for a text of two
// characters or less.
std::optional<std::vector<std::vector<CString>>> ParseCommaRows(const CString& text);
// A full path split after its last "/"; both empty without one.
void SplitAtLastSlash(const CString& path, CString& directory, CString& name);
// The list script of the kind on a partition (in the script directory) or on the host.
CString ListScriptPath(const CString& scriptDir, int kind);
CString HostListScriptPath(int kind);

// The report versions an nmon collection's data supports: "1", then ", " and each number
// whose condition its DATAIDs (exact names), its mapping, its Unix level and a host
// analysis database meet, in the table's order.
CString NmonVersionList(const std::vector<CString>& dataIds, bool mapping, const CString& level, bool host);

// A command's output as the rows of a command-output folder: the captions (a table's
// header, the disk-free columns), each row's fields, and for a disk-free row its mount point.
struct CommandOutputRow
{
    std::vector<CString> fields;
    CString directory; // "df" rows of six or more fields
};
struct CommandOutput
{
    std::vector<CString> captions; // empty: the folder keeps its columns
    std::vector<CommandOutputRow> rows;
    bool disks = false; // "df": the rows are directories
    bool cores = false; // key/value output: a "Cores" folder follows the rows
};
// Sub-kind -1: a table (header, then rows; "Permission denied" lines skipped; a second
// disk-free header ends it); 10: key/value lines, the key the first 23 characters; 99: raw
// lines, tabs as eight blanks; any other: nothing.
CommandOutput ParseCommandOutput(const CString& command, int subKind, const CString& output);
// The disk-free header line of "df -kP".
extern const char* const kDiskFreeHeader;

// The running monitor of the QZKMDIRMON value: job name, user and number.
struct MonitorJob
{
    CString name;
    CString user;
    CString number;
};
std::optional<MonitorJob> RunningMonitorJob(const CString& dataAreaValue);
// QZKMGUI/RMVDIRMON of the entry, both values CL literals.
CString RemoveMonitorCommand(const CString& directory, const CString& filePrefix);
// QZKMGUI/ADDDIRMON of a monitored directory; directory, file prefix and mapping as CL
// literals (the mapping holds blanks), the checked names and numbers as they are.
struct MonitoredDirectory
{
    CString directory;
    CString filePrefix;
    CString library;
    CString collectionPrefix;
    CString ifsDays;
    CString dbDays;
    CString mapping;
    CString mode;
};
CString AddMonitorCommand(const MonitoredDirectory& entry);
// The mapping tables of a mapping text, 20 characters an entry (library, file, each 10
// characters and trimmed, upper-cased), up to the first entry without a library.
std::vector<std::pair<CString, CString>> MappingEntries(const CString& mapping);
// The RUNSQL command of the nmon import routine's call: each text value doubled once for
// its SQL literal and once more for the CL literal around the statement.
CString NmonImportCommand(const CString& library, const CString& collection, int mode, const CString& hostPath,
                          const CString& description, const CString& mapping);
// The normal mode's collection index after the index: 1 to 998, then 1 again.
int NextCollectionIndex(int index);
// The prefix and the index as three digits.
CString CollectionNameOf(const CString& prefix, int index);
// A path split at its last "/" (else its last "\"): directory with the separator, name.
std::pair<CString, CString> SplitFilePath(const CString& path);

// The directory, a "/" when missing, the prefix and "*.nmon".
CString MonitorFilesPath(const CString& directory, const CString& filePrefix);

// The building job's status from its user space's phase and counts.
CString MappingProgress(const CString& phase, int total, int done);
// The QZKMDEFMAP value of a default mapping: library in 10, table in 120 characters.
CString DefaultMappingValue(const CString& library, const CString& table);
// The CRTDTAARA (not there yet) or CHGDTAARA of the default mapping's value.
CString DefaultMappingCommand(bool exists, const CString& value);
} // namespace PartitionDataText
