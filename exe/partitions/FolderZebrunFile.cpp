#include "FolderZebrunFile.h"

IMPLEMENT_DYNAMIC(CFolderZebrunFile, CFolderDQFile)
