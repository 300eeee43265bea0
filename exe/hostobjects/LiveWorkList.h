#pragma once
// The build shared by the live work lists that read one SQL service: the checks before the
// run, the paged retrieval of the statement and the timing line.
#include "Folder.h"

// FALSE without a data manager, while it is busy or without the main window, and when the
// run fails ("List %s, failed: %s" in the log). activity names the list in the timing line,
// logged from function.
BOOL RunLiveWorkList(CFolder& folder, const CString& statement, int firstBlock, const char* activity,
                     const char* function);
// The live lists' checks alone: the data manager, idle, and the main window.
bool LiveWorkListCanRun(CFolder& folder);
