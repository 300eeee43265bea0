#pragma once
// What the owner-data list asks of the explorer list that derives from its view, without
// knowing the folders: the sort over the shown folder's own children and the end of a
// run, which the explorer list finishes itself.
#include "CString.h"

class IExplorerListHooks
{
public:
    enum class SortRoute
    {
        // The shown folder sorts its children as an owner-data list: the result column
        // came back in the name.
        FolderSort,
        // An entry, its parent or that capability is missing: sort the rows in memory.
        LocalSort,
        // The list holds no folder rows.
        NoFolders
    };
    virtual ~IExplorerListHooks() = default;
    // For a click on the column: drops the shown folder's children and records the
    // sort on it when the folder sorts them as an owner-data list.
    virtual SortRoute SortShownFolder(int column, bool ascending, CString& resultColumn) = 0;
    // The explorer list takes the row count, the columns and the fetch of a finished run
    // on itself.
    virtual bool SkipsRunFinishedSteps() const { return true; }
};
