// Save and restore from the explorer list: libraries, objects and members into save files,
// and the restore of the selected save files after each has been read on the host.
#include "ExplorerListFamilies.h"

#include "AppLog.h"
#include "ExplorerLinks.h"
#include "ExplorerObjectTexts.h"
#include "FolderBaseMember.h"
#include "FolderKinds.h"
#include "FolderLib.h"
#include "FolderSaveFile.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "Quoting.h"
#include "RemoteCommand.h"
#include "TextHelpers.h"
#include "VantrelInputDlg.h"
#include "VantrelListView.h"
#include "VantrelPreferences.h"
#include "VantrelRPCMgr.h"
#include "WindowRouting.h"

namespace
{
constexpr const char* kDefaultSaveLibrary = "DefaultSaveLib";

// The host's session of the list's system; null when none (the manager has told the user).
CVantrelRPC* Session(CVantrelListView& list)
{
    CString error;
    return CVantrelRPCMgr::GetConnection(list.GetListSystemName(), &list, error, 0);
}

void SaveSeveralLibraries(CVantrelListView& list)
{
    CVantrelLog::AddToLog("Creating modal dialog", LOG_DEBUG, __FILE__, __LINE__, "CVantrelListView::OnSaveLibrary");
    CVantrelInputDlg input("Save Library",
                           "This creates a save file for each selected library.  Provide the library name where you "
                           "want the save files to be created.",
                           "Library name:", CVantrelPreferences::GetString(kDefaultSaveLibrary, "QGPL"), &list, 0, TRUE,
                           TRUE, ListCommands::kObjectNameLength);
    if (input.DoModal() != IDOK)
        return;
    CString target = input.m_strValue;
    TrimUpper(target);
    if (!IsHostObjectName(target))
        return;
    CVantrelRPC* session = Session(list);
    std::vector<int> rows;
    list.GetSelectedRows(rows);
    for (const int row : rows)
    {
        auto* library = dynamic_cast<CFolderLib*>(list.GetFolderAt(row));
        if (!library)
            continue;
        const CString name = library->GetLibraryName();
        CVantrelPreferences::SetString(kDefaultSaveLibrary, target, TRUE);
        // SAVLIB needs its save file: one that is not there yet is created first.
        if (session && !FileExists(session, target, name))
            CRemoteCommand::AddCommand(list.GetListSystemName(),
                                       "QSYS/CRTSAVF FILE(" + ClWord(target) + "/" + ClWord(name) + ")",
                                       "Save file " + target + "/" + name + " created");
        CRemoteCommand::AddCommand(list.GetListSystemName(), ExplorerObjectTexts::SaveLibraryCommand(name, target),
                                   "Saved library successfully to " + target + "/" + name);
    }
    ListCommands::StartRemoteCommands(list);
}

void OnSaveLibrary(CVantrelListView& list, UINT)
{
    std::vector<int> rows;
    list.GetSelectedRows(rows);
    if (rows.empty())
    {
        list.SetError("Nothing selected", 0);
        return;
    }
    if (rows.size() > 1)
    {
        SaveSeveralLibraries(list);
        return;
    }
    if (QueueLibrarySave(&list, list.GetListSystemName(), list.GetLibraryName()))
        ListCommands::StartRemoteCommands(list);
}

void OnSaveObjects(CVantrelListView& list, UINT)
{
    auto* first = dynamic_cast<IHostObjectFolder*>(list.GetFolderAt(-1));
    const auto dialog = SaveObjectsDialogLink().Get();
    if (!first || !dialog)
        return;
    SaveRequest request{list.GetFolderAt(-1)->GetSystem(), CString(), CString(), CString(), CString()};
    std::vector<int> rows;
    list.GetSelectedRows(rows);
    for (const int row : rows)
    {
        auto* object = dynamic_cast<IHostObjectFolder*>(list.GetFolderAt(row));
        if (!object)
            continue;
        request.names += CapitalizeFirst(object->GetObjectName()) + " ";
        if (request.types.Find(object->GetObjectType()) < 0)
        {
            request.types += object->GetObjectType() + " ";
            request.library = object->GetObjectLibrary();
        }
    }
    request.names.TrimRight();
    request.types.TrimRight();
    SaveChoice choice;
    if (!dialog(&list, request, choice))
        return;
    CRemoteCommand::AddCommand(list.GetListSystemName(), choice.command,
                               "Saved objects to save file " + choice.saveFileLibrary + "/" + choice.saveFile);
    ListCommands::StartRemoteCommands(list);
}

void OnSaveMember(CVantrelListView& list, UINT)
{
    const auto dialog = SaveMembersDialogLink().Get();
    CFolder* first = list.GetFolderAt(-1);
    if (!first || !dialog)
        return;
    SaveRequest request{first->GetSystem(), CString(), CString(), CString(), CString()};
    std::vector<int> rows;
    list.GetSelectedRows(rows);
    for (const int row : rows)
        if (auto* member = dynamic_cast<CFolderBaseMember*>(list.GetFolderAt(row)))
        {
            request.names += CapitalizeFirst(member->m_strMemberName) + " ";
            request.library = member->m_strLibName;
            request.file = member->m_strFileName;
        }
    request.names.TrimRight();
    SaveChoice choice;
    if (request.names.IsEmpty() || !dialog(&list, request, choice))
        return;
    CRemoteCommand::AddCommand(list.GetListSystemName(), choice.command,
                               "Saved members to save file " + choice.saveFile + " in library " +
                                   choice.saveFileLibrary);
    CRemoteCommand::StartThread();
}

// The save command and saved library of the save file; false when it cannot be listed.
bool ReadSaveFile(CVantrelRPC* session, const CString& library, const CString& name, CString& command,
                  CString& savedLibrary, CString& error)
{
    CString qualified = name;
    while (qualified.GetLength() < ListCommands::kObjectNameLength)
        qualified += " ";
    UserSpaceList listed;
    if (!session || !ListSaveFile_QSRLSAVF(session, listed, "SAVF0100", qualified + library, "*ALL", "*ALL") ||
        listed.m_iCount <= 0)
    {
        if (session && !listed.m_strSpace.IsEmpty())
            DeleteUserSpace_DLTUSRSPC(session, listed.m_strSpace);
        error += "No records in save file " + library + "/" + name + " or save file cannot be accessed.\r\n";
        return false;
    }
    SaveFileEntry entry;
    const BOOL read = GetSaveFileInfo(session, listed.m_strSpace, listed.m_iStart, listed.m_iSize, entry);
    DeleteUserSpace_DLTUSRSPC(session, listed.m_strSpace);
    if (!read)
    {
        error += "RetrieveSaveFileBasicInformation API failure for save file " + library + "/" + name + "\r\n";
        return false;
    }
    command = entry.m_strTexts[1];
    savedLibrary = entry.m_strTexts[0];
    command.Trim();
    command.MakeUpper();
    savedLibrary.Trim();
    return true;
}

void OnRestoreSaveFile(CVantrelListView& list, UINT)
{
    std::vector<int> rows;
    list.GetSelectedRows(rows);
    if (rows.empty())
    {
        list.SetError("Nothing selected", 0);
        return;
    }
    const bool one = rows.size() == 1;
    CString error;
    bool queued = false;
    {
        CWaitCursorOnUIThread wait(&list);
        CVantrelRPC* session = Session(list);
        const CString system = list.GetListSystemName();
        for (const int row : rows)
        {
            CString library;
            CString name;
            if (!SaveFileOfFolder(list.GetFolderAt(row), library, name))
                continue;
            CString command;
            CString saved;
            if (!ReadSaveFile(session, library, name, command, saved, error))
                continue;
            const CString restored = CapitalizeFirst(saved);
            const CString saveFile = library + "/" + name;
            const bool wholeLibrary = command == "SAVLIB";
            if (!wholeLibrary && command != "SAVOBJ")
                continue;
            if (one)
            {
                const auto dialog = (wholeLibrary ? RestoreLibraryDialogLink() : RestoreObjectsDialogLink()).Get();
                RestoreChoice choice;
                if (!dialog || !dialog(&list, system, restored, saveFile, choice))
                    continue;
                CRemoteCommand::AddCommand(system, choice.command,
                                           wholeLibrary ? "Restored library " + restored + " to library " + choice.library
                                                        : "Restored objects to library " + choice.library);
            }
            else if (wholeLibrary)
                CRemoteCommand::AddCommand(system,
                                           "QSYS/RSTLIB SAVLIB(" + restored + ") DEV(*SAVF) SAVF(" + saveFile +
                                               ")  RSTLIB(" + restored + ")",
                                           "Restored library " + restored);
            else
                CRemoteCommand::AddCommand(system,
                                           "QSYS/RSTOBJ OBJ(*ALL) SAVLIB(" + restored + ") DEV(*SAVF) OBJTYPE(*ALL) SAVF(" +
                                               saveFile + ") " + " OPTION(*ALL) MBROPT(*ALL) ALWOBJDIF(*NONE) ",
                                           "Restored objects to library " + restored);
            queued = true;
        }
    }
    if (queued)
        CRemoteCommand::StartThread();
    if (!error.IsEmpty())
        list.SetError(error, 0);
}

const ListFamilyCommand kSaveRows[] = {
    {33035, 33035, "CVantrelListView::OnSaveLibrary", OnSaveLibrary},
    {33036, 33036, "CVantrelListView::OnSaveObjects", OnSaveObjects},
    {33043, 33043, "CVantrelListView::OnSaveMember", OnSaveMember},
    {33044, 33044, "CVantrelListView::OnRestoreSaveFile", OnRestoreSaveFile},
};
} // namespace

std::span<const ListFamilyCommand> SaveRestoreCommands()
{
    return kSaveRows;
}
