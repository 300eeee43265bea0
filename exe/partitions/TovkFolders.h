#pragma once
// What every console folder carries beyond its base: the analysis schema, the data set's
// table suffix and the live flag; and the runner of their list statements.
#include "CString.h"

#include <functional>

class CFolder;
class CODBCDataManager;

struct TovkDataSet
{
    CString schema;
    CString suffix;
    bool live = false;
};

class ITovkFolder
{
public:
    virtual ~ITovkFolder() = default;
    virtual const TovkDataSet& GetDataSet() const = 0;
};

namespace TovkFolders
{
// The data set of the nearest console folder at or above the folder; empty without one.
TovkDataSet DataSetOf(CFolder* folder);
// Runs the statement on the folder's analysis system with its kind and the schema, at most
// 10,000 rows, and hands each row to the callback; false when the statement failed.
bool RunList(CFolder& folder, const CString& sql, const CString& schema,
             const std::function<void(CODBCDataManager& rows)>& each);
// The row's value of the column, empty when the result lacks it.
CString Field(CODBCDataManager& rows, const CString& column);
// The column's heading: its description, else its name.
CString ColumnHeading(const CString& column);

// Runs one console command over the system's SSH session as the console folders' commands
// do: the file (in the temporary folder) is the run's input and output, the run waits and
// its result goes to the status list. False when the console cannot be reached.
bool RunConsoleCommand(const CString& system, int componentType, const CString& command, const CString& fileName);
// The name as part of a file name: path separators and what a Windows file name cannot
// hold become "_".
CString FileNamePart(const CString& name);
// "chlparutil -r config [-m SYSTEM] -s RATE"; no managed system: the console-wide form.
CString SampleRateCommand(int rate, const CString& managedSystem);
} // namespace TovkFolders
