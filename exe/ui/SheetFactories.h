#pragma once
// Sheets and modal dialogs that the main window opens but whose classes live in the
// subsystems above it: each subsystem registers a factory under the class name at start.
// User-interface thread only.
#include "CString.h"

#include <functional>

class CAppPropertySheet;
class CWnd;

// A new sheet for the owner; the argument is the sheet's own (a file path, a page).
using SheetFactory = std::function<CAppPropertySheet*(CWnd* owner, const CString& argument)>;
// Runs the dialog modally for the owner and returns its result.
using DialogFactory = std::function<int(CWnd* owner)>;

void RegisterSheetFactory(const CString& className, SheetFactory factory);
// An empty function while none is registered.
SheetFactory GetSheetFactory(const CString& className);
void RegisterDialogFactory(const CString& className, DialogFactory factory);
DialogFactory GetDialogFactory(const CString& className);
