#pragma once
// The host save of the items a user chose to pack: the SAVOBJ (or SAV) command that puts
// the collections and monitors of one library into a save file, and the record of that
// save the save-files folder lists.
#include "CString.h"

#include <vector>

// One selected item as the save sees it.
struct CollectionSaveItem
{
    enum class Kind
    {
        Collection,
        Monitor,
        SaveFile, // save files and host objects: nothing to pack
        PartitionPath,
        Other
    };
    Kind kind = Kind::Other;
    CString library;
    CString name;
    // The component's two-letter code.
    CString code;
    bool managementCollection = false;
    // A partition data collection's own list of tables to save.
    CString saveObjectList;
    // A monitor's collections: the members of its run file.
    std::vector<CString> runMembers;
    // A partition file or directory.
    CString path;
};

struct CollectionSaveCommand
{
    // Nothing to pack: the items are save files already.
    bool nothingToPack = false;
    CString command;
    CString savedLibrary;
};

namespace CollectionSave
{
constexpr const char* kMultipleLibraries = "Cannot save data from multiple libraries at once.";
constexpr int kRecordCommandLength = 3000;

// The save command into saveLibrary/saveFile; FALSE with the reason when the items span
// libraries or hold nothing to save.
BOOL Build(const std::vector<CollectionSaveItem>& items, BOOL includeAll, BOOL files, const CString& saveLibrary,
           const CString& saveFile, const CString& release, const CString& compression, CollectionSaveCommand& out,
           CString& error);
// The monitor's collections among its run file's members: the monitor's name and three
// digits of at least 1.
std::vector<CString> MonitorCollections(const CString& monitor, const std::vector<CString>& members);
// The run file of a monitor's component.
CString MonitorRunFile(const CString& code);
// The command as the record keeps it: apostrophes doubled, at most 3000 characters.
CString RecordText(const CString& command);
} // namespace CollectionSave
