// Library commands of the tree: a new library from its dialog, a library prepared for copied
// performance data, the save of the selected library into the save file its dialog prepared,
// its copy and its copy of one collection per library, the rename of the selected folder,
// and clearing the selected library or object through its folder, only after the user's
// explicit Yes.
#include "TreeCommandFamilies.h"

#include "AppLog.h"
#include "BusyGuard.h"
#include "FolderLib.h"
#include "FoldersResourceIds.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "Quoting.h"
#include "RemoteCommand.h"
#include "StoredProcedureMgrLink.h"
#include "TextHelpers.h"
#include "TreeCommandIds.h"
#include "TreeLinks.h"
#include "VantrelInputDlg.h"
#include "VantrelRPCMgr.h"
#include "VantrelTreeView.h"
#include "WindowRouting.h"

namespace
{
// The save itself is queued: it runs in the background once the dialog has closed.
void SaveSelectedLibrary(CVantrelTreeView& tree, UINT)
{
    if (!tree.BeginCommand("CVantrelTreeView::OnSaveLibrary"))
        return;
    CBusyGuard<CVantrelTreeView> guard(&tree, FALSE);
    auto* library = dynamic_cast<CFolderLib*>(tree.GetSelectedFolder());
    if (library && QueueLibrarySave(&tree, tree.m_strSystemName, library->GetLibraryName()))
        TreeCommands::StartRemoteCommands(tree);
}

// A folder operation's return code: 1 done (the folder is read again), 2 statements queued,
// 3 host commands queued, anything else nothing to run.
void FollowResult(CVantrelTreeView& tree, int result)
{
    if (result == 1)
        tree.RefreshSelected();
    else if (result == 2)
        TreeCommands::StartSqlCommands(tree);
    else if (result == 3)
        TreeCommands::StartRemoteCommands(tree);
    else
        tree.RegisterActiveViews();
}

// The library folder asks for the target itself and queues the copy.
void CopySelectedLibrary(CVantrelTreeView& tree, UINT)
{
    if (!tree.BeginCommand("CVantrelTreeView::OnCopyLibrary"))
        return;
    CBusyGuard<CVantrelTreeView> guard(&tree, FALSE);
    if (auto* library = dynamic_cast<CFolderLib*>(tree.GetSelectedFolder()))
        FollowResult(tree, library->CopyLibrary());
}

// The folder asks for its new name itself.
void RenameSelectedFolder(CVantrelTreeView& tree, UINT)
{
    if (!tree.BeginCommand("CVantrelTreeView::OnRename"))
        return;
    CBusyGuard<CVantrelTreeView> guard(&tree, FALSE);
    if (CFolder* folder = tree.GetSelectedFolder())
        FollowResult(tree, folder->Rename(CString()));
}

constexpr int kLibraryInputLength = 10;
constexpr int kSystemCollectionsComponent = 5;
const char* const kPrepareLibraryRoutine = "QZKMCSLIB1";

// The library folder says itself, in the message line, why it copied nothing.
void CopyOneCollectionPerLibrary(CVantrelTreeView& tree, UINT)
{
    if (!tree.BeginCommand("CVantrelTreeView::OnCopy1PerLib"))
        return;
    CBusyGuard<CVantrelTreeView> guard(&tree, FALSE);
    auto* library = dynamic_cast<CFolderLib*>(tree.GetSelectedFolder());
    if (library && library->CopyOnePerLibrary())
        TreeCommands::StartRemoteCommands(tree);
}

const TreeFamilyCommand kLibraryRows[] = {
    {ID_FOLDER_PREPARE_LIBRARY, ID_FOLDER_PREPARE_LIBRARY,
     [](CVantrelTreeView& tree, UINT) { tree.OnPreparePerfLib(); }},
    {ID_FOLDER_COPY_ONE_PER_LIBRARY, ID_FOLDER_COPY_ONE_PER_LIBRARY, CopyOneCollectionPerLibrary},
    {ID_TREE_CLEAR, ID_TREE_CLEAR, [](CVantrelTreeView& tree, UINT) { tree.OnClear(); }},
    {32954, 32954, [](CVantrelTreeView& tree, UINT) { tree.OnNewLibrary(); }},
    {ID_FOLDER_SAVE_LIBRARY, ID_FOLDER_SAVE_LIBRARY, SaveSelectedLibrary},
    {ID_FOLDER_COPY_LIBRARY, ID_FOLDER_COPY_LIBRARY, CopySelectedLibrary},
    {ID_FOLDER_RENAME, ID_FOLDER_RENAME, RenameSelectedFolder},
};
} // namespace

std::span<const TreeFamilyCommand> LibraryCommands()
{
    return kLibraryRows;
}

void CVantrelTreeView::OnClear()
{
    if (!BeginCommand("CVantrelTreeView::OnClear"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    CFolder* folder = GetSelectedFolder();
    if (!folder)
        return;
    const CString kind = dynamic_cast<CFolderLib*>(folder) ? "library" : "object";
    // Clearing deletes every object: an unanswered question clears nothing.
    if (!TreeCommands::Consents(*this, "Are you sure you wish to clear the selected " + kind + "?",
                                "Clear " + kind + "?"))
        return;
    if (!folder->Clear())
        return;
    SelectRoot(FALSE);
    TreeCommands::StartRemoteCommands(*this);
}

CString CVantrelTreeView::BuildCreateLibraryCommand(const NewLibraryValues& values, CString& name, CString& error)
{
    name = values.m_strName;
    name.Trim();
    name.MakeUpper();
    if (!IsHostObjectName(name))
    {
        error = "The value provided '" + name + "' is not a valid library name.";
        return CString();
    }
    // A description of several words is one quoted value; apostrophes never reach the host.
    CString description = RemoveApostrophes(values.m_strDescription);
    description.TrimRight();
    description = description.IsEmpty() ? CString("*BLANK") : ClQuotedValue(description);
    return "QSYS/CRTLIB LIB(" + name + ") TEXT(" + description + ") " + "ASP(" + ClWord(values.m_strAspNumber) +
           ") ASPDEV(" + ClWord(values.m_strAspDevice) + ") " + "  AUT(*EXCLUDE) CRTAUT(*EXCLUDE) ";
}

void CVantrelTreeView::OnNewLibrary()
{
    if (!BeginCommand("CVantrelTreeView::OnNewLibrary"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    GetSelectedFolder();
    const auto dialog = NewLibraryDialogLink().Get();
    if (!dialog)
        return;
    CVantrelLog::AddToLog("Creating modal dialog", LOG_DEBUG, __FILE__, __LINE__, "CVantrelTreeView::OnNewLibrary");
    NewLibraryValues values;
    if (!dialog(this, m_strSystemName, values))
        return;
    CString name;
    CString error;
    const CString command = BuildCreateLibraryCommand(values, name, error);
    if (command.IsEmpty())
    {
        MsgBox(this, error, MB_OK | MB_ICONERROR, "Library invalid");
        return;
    }
    CRemoteCommand::AddCommand(m_strSystemName, command, "Created library '" + name + "'");
    TreeCommands::StartRemoteCommands(*this);
}

CString CVantrelTreeView::CheckPreparedLibraryName(CString& library)
{
    TrimUpper(library);
    if (IsHostObjectName(library) && library != "QSYS" && library != "QUSRSYS")
        return CString();
    return "The value provided '" + library + "' is not a valid library name.";
}

void CVantrelTreeView::OnPreparePerfLib()
{
    if (!BeginCommand("CVantrelTreeView::OnPreparePerfLib"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(m_strSystemName, this, error, 0);
    CFolder* folder = session ? GetSelectedFolder() : nullptr;
    if (!folder)
        return;
    const CString code = folder->GetDocument().m_strComponentCode;
    const CString pattern = TreeCommands::CollectorFilesOf(code);
    if (pattern.IsEmpty())
    {
        MsgBox(this, "This option not yet supported", MB_OK | MB_ICONINFORMATION, "KVD Vantrel for Halvos");
        return;
    }
    CVantrelLog::AddToLog("Creating modal dialog", LOG_DEBUG, __FILE__, __LINE__, "CVantrelTreeView::OnPreparePerfLib");
    CVantrelInputDlg input("Prepare Library", "Library:",
                           "This will run CRTDUPOBJ on all QSYS " + pattern +
                               " files into the desired library.  Note: ANY EXISTING PERFORMANCE DATA IN THIS LIBRARY "
                               "WILL BE DELETED! \r\n\r\nThis will allow you to work with data copied into this "
                               "library using the latest record formats.",
                           CString(), this, 0, TRUE, FALSE, kLibraryInputLength);
    if (input.DoModal() != IDOK)
        return;
    CString library = input.m_strValue;
    if (const CString refusal = CheckPreparedLibraryName(library); !refusal.IsEmpty())
    {
        MsgBox(this, refusal, MB_OK | MB_ICONERROR, "Library invalid");
        return;
    }
    if (!CreateLibrary_CRTLIB(session, library, "1", FALSE, this))
        return;
    if (code != "CS")
    {
        const CString system = folder->GetSystem();
        CRemoteCommand::AddCommand(system, "DLTF FILE(" + library + "/" + pattern + ")", "Existing files removed");
        CRemoteCommand::AddCommand(
            system, "CRTDUPOBJ OBJ(" + pattern + ") FROMLIB(QSYS) OBJTYPE(*FILE) TOLIB(" + library + ") DATA(*NO)",
            "Copied files successfully");
        TreeCommands::StartRemoteCommands(*this);
        return;
    }
    std::unique_ptr<IStoredProcedureMgr> manager = TreeCommands::CreateProcedureMgr(
        *this, m_strSystemName, GetServerVRMBySystem(m_strSystemName), kSystemCollectionsComponent);
    if (manager && manager->CreateRoutine(kPrepareLibraryRoutine))
        manager->CallProcedure(kPrepareLibraryRoutine, "'" + library + "'",
                               "QAPM* files copied to library successfully");
}
