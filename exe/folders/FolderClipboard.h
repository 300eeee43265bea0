#pragma once
// The program's folder clipboard: the folders the explorer copied, as records, and how
// they were copied. The library folders paste from it.
#include "CString.h"

#include <vector>

struct FolderCopyRecord
{
    CString system;
    CString library;
    CString name;
    CString type;
    int folderType = -1;
};

struct FolderClipboard
{
    static constexpr int kCopy = 1;
    std::vector<FolderCopyRecord> records;
    int mode = 0;
};

// The one clipboard of the process.
FolderClipboard& GetFolderClipboard();
