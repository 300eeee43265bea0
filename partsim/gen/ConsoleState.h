#pragma once
// The state of a simulated management console: its managed systems and what it knows of
// each (memory, processors, LPARs, pools, slots, virtual adapters and switches, the
// lslparutil sample rate), and its own texts. Kept in the system's console.txt, one record
// a line: resource, managed system and the record as the console prints it
// (attribute=value fields separated by commas; a field that holds commas in double quotes).
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace partsim
{
struct ConsoleRecord
{
    std::string resource; // "sys", "lpar", "memlpar", "proclpar", "memsys", ... or "lstovk-X"
    std::string system; // the managed system; "" for the console's own records
    std::string line;
};
using ConsoleAttributes = std::vector<std::pair<std::string, std::string>>;

// The console of a seed: seed 1 gives SYS1 (Operating), SYS2 (Standby) and SYS3
// (Power Off) with the LPARs HALV1, ZEB1, VIOS1 on SYS1 and LNX1 on SYS2.
std::vector<ConsoleRecord> ConsoleOfSeed(int seed);
// The console's Halvos partition HALV1 named otherwise in every record (a demo names it
// after its host); false when the name is not a partition name of letters and digits.
bool RenameHalvosPartition(std::vector<ConsoleRecord>& records, const std::string& name);
std::optional<std::vector<ConsoleRecord>> ReadConsole(const std::filesystem::path& state, const std::string& name);
bool WriteConsole(const std::filesystem::path& state, const std::string& name,
                  const std::vector<ConsoleRecord>& records);

// A console line's fields, in order; a quoted field loses its quotes.
ConsoleAttributes ParseConsoleLine(const std::string& line);
// The line of fields; a value holding a comma or a quote is written "name=value".
std::string FormatConsoleLine(const ConsoleAttributes& attributes);
// The value of the attribute; "" when the line has none.
std::string ConsoleValue(const ConsoleAttributes& attributes, const std::string& name);
} // namespace partsim
