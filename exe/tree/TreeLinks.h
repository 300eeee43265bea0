#pragma once
// What the tree's commands open of higher subsystems: their dialogs, set by the subsystem
// that owns each when it installs. Unset, the command opens nothing.
#include "CString.h"
#include "Hook.h"

class CWnd;

// The new-library dialog's four values, as it starts and as the user leaves them.
struct NewLibraryValues
{
    CString m_strName = "MYLIB";
    CString m_strDescription;
    CString m_strAspNumber = "1";
    CString m_strAspDevice = "*ASP";
};
// True on OK with the values the user entered.
using NewLibraryDialog = bool(CWnd* parent, const CString& system, NewLibraryValues& values);
platform::Hook<NewLibraryDialog>& NewLibraryDialogLink();

// The end-subsystem dialog for the subsystem: true on OK with its ENDSBS command, the
// subsystem written "<<NAME>>" wherever it goes.
using EndSubsystemDialog = bool(CWnd* parent, const CString& system, const CString& subsystem, CString& command);
platform::Hook<EndSubsystemDialog>& EndSubsystemDialogLink();

// The job-wait collector's start wizard for the system, library and definition, opened in
// the main window: true when it opened.
using StartVKCollectionWizard = bool(CWnd* view, const CString& system, const CString& library,
                                     const CString& definition);
platform::Hook<StartVKCollectionWizard>& StartVKCollectionWizardLink();
