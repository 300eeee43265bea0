#pragma once
// A file listed on a Zebrun or Linux partition: a file node of its own class, so that the
// views tell partition files from others.
#include "FolderDQFile.h"

class CFolderZebrunFile : public CFolderDQFile
{
    DECLARE_DYNAMIC(CFolderZebrunFile)
public:
    using CFolderDQFile::CFolderDQFile;
};
