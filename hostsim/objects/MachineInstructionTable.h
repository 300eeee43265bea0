#pragma once
// The trace server library's table of machine-interface instructions, QZKMGV/MICPX: one
// row per instruction with its index, short and long name, in the order the library ships
// them; short names carry the "*" a definition names them by. Two rows of index 0 and three
// reserved slots are among them.
#include <string>

struct sqlite3;

namespace MachineInstructionTable
{
constexpr char kLibrary[] = "QZKMGV";
constexpr char kFile[] = "MICPX";
// Every row of the table.
constexpr int kRows = 120;
// The rows a trace may name: index above 0, no reserved slot.
constexpr int kTraceable = 115;
bool Create(sqlite3* libraries, std::string& error);
} // namespace MachineInstructionTable
