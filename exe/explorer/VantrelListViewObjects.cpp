// Host object actions of the explorer list: the delete of the objects compiled from the
// selected source members, the collections cache's files, clear, rename, a library's copy
// and a new library. Each builds host commands for the remote-command queue and starts its
// worker.
#include "ExplorerListFamilies.h"

#include "AppLog.h"
#include "CodeLookups.h"
#include "ExplorerLinks.h"
#include "FolderKinds.h"
#include "ExplorerObjectTexts.h"
#include "FolderBaseMember.h"
#include "FolderLib.h"
#include "HostNames.h"
#include "RemoteCommand.h"
#include "TextHelpers.h"
#include "TreeLinks.h"
#include "VantrelListView.h"
#include "VantrelTreeView.h"
#include "WindowRouting.h"

namespace
{
constexpr int kAllRows = 100000;

// Deletes the objects of the type that bear the names of the selected source members, in
// every library but the system's, after one question that lists them.
void DeleteCompiledObjects(CVantrelListView& list, const CString& type)
{
    std::vector<CFolderBaseMember*> members;
    std::vector<int> rows;
    list.GetSelectedRows(rows);
    // The selected members count, whatever kind of row was selected last.
    for (const int row : rows)
        if (auto* member = dynamic_cast<CFolderBaseMember*>(list.GetFolderAt(row)))
            members.push_back(member);
    std::vector<CString> commands;
    std::vector<CString> lines;
    for (CFolderBaseMember* member : members)
    {
        LookupRows found;
        // A failed query (server library missing, link lost) counts as no objects.
        if (!RunLookupQueryOnDataManager(list.GetListSystemName(),
                                         ExplorerObjectTexts::CompiledObjectQuery(member->m_strMemberName, type),
                                         {}, kAllRows, &list, found))
            continue;
        for (size_t row = 0; row < found.rows.size(); ++row)
        {
            CString library = found.Value(row, "LIB");
            CString objectType = found.Value(row, "OBJTYPE");
            library.Trim();
            objectType.Trim();
            if (ExplorerObjectTexts::IsSystemLibrary(library))
                continue;
            const CString command =
                ExplorerObjectTexts::DeleteCompiledObjectCommand(objectType, library, member->m_strMemberName);
            if (command.IsEmpty())
                continue;
            commands.push_back(command);
            lines.push_back(library + "/" + member->m_strMemberName + " " + objectType);
        }
    }
    if (commands.empty())
    {
        ListCommands::Inform(list, "No objects of type " + type + " found");
        return;
    }
    // Every library is searched: the user sees what goes before anything is queued.
    if (!ListCommands::Consents(list, ExplorerObjectTexts::DeleteObjectsQuestion(lines), "Delete objects"))
        return;
    for (const CString& command : commands)
        CRemoteCommand::AddCommand(list.GetListSystemName(), command, "Deleted");
    CRemoteCommand::StartThread();
}

void OnDeleteCollections(CVantrelListView& list, UINT)
{
    for (const char* file : {"QAZKMLIBS", "QAZKMCOLS"})
        CRemoteCommand::AddCommand(list.GetListSystemName(), CString("DLTF FILE(QUSRSYS/") + file + ")",
                                   "File deleted");
    ListCommands::StartRemoteCommands(list);
}

struct DeleteTypeRow
{
    UINT id;
    const char* type;
};
const DeleteTypeRow kDeleteTypes[] = {
    {37693, "*PGM"}, {37695, "*SRVPGM"}, {37704, "*MODULE"}, {37705, "*PNLGRP"}, {37703, "*CMD"}, {37698, "*ALL"},
};

void OnDeleteObjects(CVantrelListView& list, UINT id)
{
    for (const DeleteTypeRow& row : kDeleteTypes)
        if (row.id == id)
            DeleteCompiledObjects(list, row.type);
}

void OnClear(CVantrelListView& list, UINT)
{
    const int selected = static_cast<int>(list.GetListCtrl().GetSelectedCount());
    std::vector<int> rows;
    list.GetSelectedRows(rows);
    for (size_t i = 0; i < rows.size(); ++i)
    {
        CFolder* folder = list.GetFolderAt(rows[i]);
        if (!folder)
            return;
        if (i == 0)
        {
            const CString noun = ExplorerObjectTexts::ClearNoun(dynamic_cast<CFolderLib*>(folder) != nullptr, selected);
            if (!ListCommands::Consents(list, "Are you sure you wish to clear the selected " + noun + "?",
                                        "Clear " + noun + "?"))
                return;
        }
        folder->Clear();
    }
    if (!rows.empty())
        ListCommands::StartRemoteCommands(list);
}

// The folder's rename asks for the new name itself.
void OnRename(CVantrelListView& list, UINT)
{
    CFolder* folder = list.GetFolderAt(-1);
    if (!folder)
        return;
    if (const int result = folder->Rename(CString()))
        ListCommands::FollowResult(list, result);
}

// The library folder asks for the target itself and queues the copy.
void OnCopyLibrary(CVantrelListView& list, UINT)
{
    auto* library = dynamic_cast<CFolderLib*>(list.GetFolderAt(-1));
    if (!library)
        return;
    if (const int result = library->CopyLibrary())
        ListCommands::FollowResult(list, result);
}

void OnNewLibrary(CVantrelListView& list, UINT)
{
    list.GetFolderAt(-1);
    const auto dialog = NewLibraryDialogLink().Get();
    if (!dialog)
        return;
    CVantrelLog::AddToLog("Creating modal dialog", LOG_DEBUG, __FILE__, __LINE__, "CVantrelListView::OnNewLibrary");
    NewLibraryValues values;
    if (!dialog(&list, list.GetListSystemName(), values))
        return;
    CString name;
    CString error;
    const CString command = CVantrelTreeView::BuildCreateLibraryCommand(values, name, error);
    if (command.IsEmpty())
    {
        MsgBox(&list, error, MB_OK | MB_ICONERROR, "Library invalid");
        return;
    }
    CRemoteCommand::AddCommand(list.GetListSystemName(), command, "Created library '" + name + "'");
    ListCommands::StartRemoteCommands(list);
}

// Copies (32961) or moves (38218) the selected objects into the library the dialog names.
void OnCopyMoveObjects(CVantrelListView& list, UINT id)
{
    constexpr UINT kMoveObjects = 38218;
    const bool move = id == kMoveObjects;
    std::vector<CFolder*> objects;
    std::vector<int> rows;
    list.GetSelectedRows(rows);
    for (const int row : rows)
        if (CFolder* folder = list.GetFolderAt(row); dynamic_cast<IHostObjectFolder*>(folder))
            objects.push_back(folder);
    if (objects.empty())
    {
        list.SetError("Nothing selected", 0);
        return;
    }
    const auto dialog = (move ? MoveObjectsDialogLink() : CopyObjectsDialogLink()).Get();
    ObjectTarget target;
    if (!dialog || !dialog(&list, objects.front()->GetSystem(), objects, target))
        return;
    TrimUpper(target.library);
    TrimUpper(target.newName);
    if (!IsHostObjectName(target.library))
    {
        list.SetError("The value provided '" + target.library + "' is not a valid library name.", 0);
        return;
    }
    if (!target.newName.IsEmpty() && !IsHostObjectName(target.newName))
    {
        list.SetError("The value provided '" + target.newName + "' is not a valid object name.", 0);
        return;
    }
    for (const int row : rows)
    {
        CFolder* folder = list.GetFolderAt(row);
        if (!folder)
            return;
        if (auto* object = dynamic_cast<IHostObjectFolder*>(folder))
            move ? object->MoveObject(target.library) : object->CopyObject(target.library, target.newName);
    }
    ListCommands::StartBothQueues(list);
}

const ListFamilyCommand kObjectRows[] = {
    {32961, 32961, "CVantrelListView::OnCopyObjects", OnCopyMoveObjects},
    {38218, 38218, "CVantrelListView::OnMoveObjects", OnCopyMoveObjects},
    {33557, 33557, "CVantrelListView::OnDeleteCollections", OnDeleteCollections},
    {37693, 37693, "CVantrelListView::DeleteObjectHelper", OnDeleteObjects},
    {37695, 37695, "CVantrelListView::DeleteObjectHelper", OnDeleteObjects},
    {37698, 37698, "CVantrelListView::DeleteObjectHelper", OnDeleteObjects},
    {37703, 37705, "CVantrelListView::DeleteObjectHelper", OnDeleteObjects},
    {33037, 33037, "CVantrelListView::OnClear", OnClear},
    {32953, 32953, "CVantrelListView::OnRename", OnRename},
    {33038, 33038, "CVantrelListView::OnCopyLibrary", OnCopyLibrary},
    {32954, 32954, "CVantrelListView::OnNewLibrary", OnNewLibrary},
};
} // namespace

std::span<const ListFamilyCommand> ObjectActionCommands()
{
    return kObjectRows;
}
