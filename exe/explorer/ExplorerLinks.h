#pragma once
// What the explorer list's host commands open of higher subsystems: the save, restore and
// compile dialogs, each set by the subsystem that owns it when it installs. Unset, the
// command opens nothing and queues nothing.
#include "CString.h"
#include "Hook.h"
#include "TreeLinks.h"

#include <vector>

class CFolder;
class CWnd;

// The save dialogs of objects and members. The library's, which the tree opens too, and
// the request and choice of all three are the tree's (TreeLinks.h).
platform::Hook<SaveDialog>& SaveObjectsDialogLink();
platform::Hook<SaveDialog>& SaveMembersDialogLink();

// A restore dialog for the saved library and the save file (library/name): on OK its
// restore command and the library restored into.
struct RestoreChoice
{
    CString command;
    CString library;
};
using RestoreDialog = bool(CWnd* parent, const CString& system, const CString& savedLibrary,
                           const CString& saveFile, RestoreChoice& choice);
platform::Hook<RestoreDialog>& RestoreLibraryDialogLink();
platform::Hook<RestoreDialog>& RestoreObjectsDialogLink();

// The compile dialog over source members: it queues its commands; true on OK.
struct CompileRequest
{
    CString system;
    CString sourceFile;
    CString library;
    // One member, or names joined by ", "; the source types likewise.
    CString members;
    CString types;
    // 1 for the one member of an auto compile, 0 for a compile of the selection.
    int single = 0;
};
using CompileDialog = bool(CWnd* parent, const CompileRequest& request);
platform::Hook<CompileDialog>& CompileDialogLink();
// The member's source sheet, modal; true when the user finished with it.
using EditMemberSheet = bool(CWnd* parent, CFolder* member);
platform::Hook<EditMemberSheet>& EditMemberSheetLink();

// The copy or move dialog over the selected objects of the system: on OK the target
// library and, for a copy, the new name (empty keeps each object's own).
struct ObjectTarget
{
    CString library;
    CString newName;
};
using ObjectTargetDialog = bool(CWnd* parent, const CString& system, const std::vector<CFolder*>& objects,
                                ObjectTarget& target);
platform::Hook<ObjectTargetDialog>& CopyObjectsDialogLink();
platform::Hook<ObjectTargetDialog>& MoveObjectsDialogLink();

// The comment dialog of an SQL table, opened with the current comment: true on OK with the
// new one.
using TableCommentDialog = bool(CWnd* parent, CString& comment);
platform::Hook<TableCommentDialog>& TableCommentDialogLink();

// The disk and trace collectors' start wizards are TreeLinks.h's.

// The end-subsystem dialog over the chosen rows is TreeLinks.h's.
