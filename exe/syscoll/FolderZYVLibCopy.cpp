// The library command that copies every collection of a library into a library of its own.
#include "FolderZYVLib.h"

bool CFolderZYVLib::CopyOnePerLibrary()
{
    return CopyEachCollectionToOwnLibrary();
}
