#pragma once
// What the folder model calls of higher subsystems, registered by them at start. An
// unregistered link does nothing: the caller's command ends as if it was cancelled.
#include "CString.h"
#include "Hook.h"

// ---- Library copy and rename dialogs of the host object actions ----
// The copy-library dialog for the system's library: true on OK with the target library.
using CopyLibraryDialog = bool(const CString& system, const CString& library, CString& target);
// The rename dialog for an object of the type ("*LIB", "*COL"): true on OK with the new name.
using RenameObjectDialog = bool(const CString& system, const CString& name, const CString& objectType,
                                CString& newName);
platform::Hook<CopyLibraryDialog>& CopyLibraryDialogLink();
platform::Hook<RenameObjectDialog>& RenameObjectDialogLink();
