#pragma once
// The library filter dialog of a component's lists, which a higher subsystem provides: a
// modeless dialog over the owner, made and shown, or null when it could not be made.
// Unset, the import dialog's filter button says the filter cannot be edited.
#include "CString.h"
#include "Hook.h"

#include <memory>

class CVantrelDlg;
class CWnd;

using LibraryFilterDialog = std::unique_ptr<CVantrelDlg>(CWnd* owner, const CString& system, int componentType);
platform::Hook<LibraryFilterDialog>& LibraryFilterDialogLink();
