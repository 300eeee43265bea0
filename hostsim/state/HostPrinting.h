#pragma once
// Printer files and what the host keeps of each spooled file beyond its list entry: the
// printer file that made it and its record length (-1 for *SCS data without one). A
// spooled file without its own row was made by the printer file of its name in QSYS.
// A new host gets the system's printer files and three spooled files of its
// interactive job.
#include <optional>
#include <string>

class HostStore;
struct HostSpooledFile;
struct sqlite3;

struct HostPrinterFile
{
    std::string library;
    std::string name;
    std::string deviceType = "*SCS";
    int pageLength = 66;
    int pageWidth = 132;
};

struct HostSpooledFileSource
{
    std::string printerFile;
    std::string printerFileLibrary;
    int recordLength = -1;
};

namespace HostPrinting
{
bool Create(sqlite3* db, std::string& error);
bool Seed(sqlite3* db, std::string& error);
// *LIBL finds the file in QSYS, then QGPL.
std::optional<HostPrinterFile> FindPrinterFile(HostStore& store, const std::string& library, const std::string& name);
HostSpooledFileSource SourceOf(HostStore& store, const HostSpooledFile& file);
} // namespace HostPrinting
