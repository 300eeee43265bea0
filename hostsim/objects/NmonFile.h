#pragma once
// An nmon file read whole: its header (the AAA lines), the section definitions and the
// snapshots (a ZZZZ line and the data lines of its tag). A file that does not begin with
// an AAA line is foreign; one whose last line is cut off, whose data lines belong to no
// open snapshot or that holds no snapshot is refused as damaged.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct NmonFile
{
    struct Snapshot
    {
        std::string tag;   // T0001
        int64_t end = 0;   // seconds since 1970 of the wall time the snapshot was taken
        size_t firstLine = 0; // the ZZZZ line
        size_t endLine = 0;   // one past its last data line
    };
    std::vector<std::vector<std::string>> lines; // each line's fields, in file order
    std::map<std::string, std::string> header;   // AAA key -> value (the rest of the line)
    std::map<std::string, std::vector<std::string>> sections; // id -> column names
    std::vector<Snapshot> snapshots;

    enum class Fault
    {
        None,
        Foreign,
        Damaged
    };
    // On a fault, problem says what is wrong, in a host message's words.
    static Fault Parse(const std::string& text, NmonFile& file, std::string& problem);

    std::string Header(const std::string& key) const;
    int IntervalSeconds() const;
    // The kind of data the file holds: its collector and the partition's build.
    std::string Kind() const;
    // The columns of a data section (without the id and tag); empty when it is not defined.
    const std::vector<std::string>* Section(const std::string& id) const;
};

namespace NmonRecord
{
// The collection record (the data table's REMARKS): each value at its 1-based position in
// blanks; the caller cuts a value to its field.
std::string Make(const std::vector<std::pair<int, std::string>>& values);
// "yyyy-MM-dd-HH.mm.ss.000000" of seconds since 1970.
std::string Timestamp(int64_t seconds);
} // namespace NmonRecord
