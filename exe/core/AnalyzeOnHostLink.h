#pragma once
// The import of remote performance-data files into host collections that a file-transfer
// session offers the window owning it: the dialogs' subsystem registers it at start.
#include "CString.h"

#include <functional>
#include <vector>

class CWnd;

// Shows the import dialog modally over the owner for the session's system, the remote files and
// the kind of system they lie on ("Halvos" or a partition's), and refreshes the owner after OK.
using AnalyzeOnHostDialog = std::function<void(CWnd* owner, const CString& system, const std::vector<CString>& files,
                                               const CString& systemType)>;

// Null forgets the registered dialog. Any thread.
void SetAnalyzeOnHostDialog(AnalyzeOnHostDialog dialog);
// The registered dialog, empty when none is.
AnalyzeOnHostDialog GetAnalyzeOnHostDialog();
