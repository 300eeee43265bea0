#include "FolderClipboard.h"

FolderClipboard& GetFolderClipboard()
{
    static FolderClipboard clipboard;
    return clipboard;
}
