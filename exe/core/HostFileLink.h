#pragma once
// What the helper object's host file operations ask of higher layers: the copy-spooled-
// file dialog, which the host object actions register.
#include "CString.h"
#include "VantrelWindow.h"
#include "Win32Types.h"

#include <functional>
#include <vector>

class CFolderBaseSpoolFile;

// Shows the dialog modally for the system's spooled files in the start mode (0 to a PC
// file, 1 to a stream file on the host, 2 to a database file, 3 and 4 download to the PC
// with and without opening it) and returns how it ended (IDOK, IDCANCEL).
using CopySpoolFileDialog = std::function<INT_PTR(
    const CString& system, const std::vector<CFolderBaseSpoolFile*>& files, int mode, IVantrelWindow* parent)>;
void SetCopySpoolFileDialog(CopySpoolFileDialog dialog);
CopySpoolFileDialog GetCopySpoolFileDialog();
