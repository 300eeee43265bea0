#pragma once
// What the tree's commands open of higher subsystems: their dialogs, set by the subsystem
// that owns each when it installs. Unset, the command opens nothing or says it is not there yet.
#include "CString.h"
#include "Hook.h"
#include "Win32Types.h"

#include <functional>
#include <memory>
#include <vector>

class CFolder;
class CImageList;
class CVantrelDlg;
class CVantrelTreeView;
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

// A save dialog's request (system, library, names and types or members) and, on OK, the
// complete command and its save file.
struct SaveRequest
{
    CString system;
    CString library;
    CString file;
    // Blank-separated names, first letter upper case; the object types likewise.
    CString names;
    CString types;
};
struct SaveChoice
{
    CString command;
    CString saveFileLibrary;
    CString saveFile;
};
using SaveDialog = bool(CWnd* parent, const SaveRequest& request, SaveChoice& choice);
// The save-library dialog, opened by the tree's and the explorer list's commands.
platform::Hook<SaveDialog>& SaveLibraryDialogLink();
// The library's save through that dialog over the parent: on OK its SAVLIB is queued on the
// remote command queue for the system. True when it was; the caller starts the worker.
bool QueueLibrarySave(CWnd* parent, const CString& system, const CString& library);

// The host collector's configuration dialog for the system, modal over the parent; its
// system-monitoring settings, modal over the configuration dialog.
using CollectorConfigDialog = void(CWnd* parent, const CString& system);
platform::Hook<CollectorConfigDialog>& CollectorConfigDialogLink();
platform::Hook<CollectorConfigDialog>& CollectorSysMonDialogLink();

// The host's list of storage pools over the parent: true on OK with the chosen pool, its
// number or an independent pool's device name. Unset, the transfer dialog's Select ASP
// opens nothing.
using SelectASPDialog = bool(CWnd* parent, const CString& system, CString& asp);
platform::Hook<SelectASPDialog>& SelectASPDialogLink();

// The library filter dialog of a component's lists: a modeless dialog over the owner, made
// and shown, or null when it could not be made. Unset, the plan-cache import's filter button
// says the filter cannot be edited.
using LibraryFilterDialog = std::unique_ptr<CVantrelDlg>(CWnd* owner, const CString& system, int componentType);
platform::Hook<LibraryFilterDialog>& LibraryFilterDialogLink();

// The end-subsystem dialog over the chosen subsystem rows, in list order: true on OK with its
// ENDSBS command, the subsystem written "<<NAME>>" wherever it goes.
using EndSubsystemsDialog = bool(CWnd* parent, const CString& system, const std::vector<CFolder*>& subsystems,
                                 CString& command);
platform::Hook<EndSubsystemsDialog>& EndSubsystemsDialogLink();

// The link of a plan-cache snapshot's or SQL monitor's folder to a job-wait collection by
// the link dialog over the parent: true after OK, when the link is on the host.
using LinkVorskerDialog = bool(CWnd* parent, CFolder* folder);
platform::Hook<LinkVorskerDialog>& LinkVorskerDialogLink();
// The tree's and the explorer list's link command on a snapshot or monitor folder: one whose
// collected-on system is unknown is told so and opens nothing; else the link dialog, or the
// text that this build has none. True after OK.
bool LinkSnapshotToJobWait(CWnd* parent, CFolder* folder);

// The job-wait collector's start wizard for the system, library and definition, opened in
// the main window: true when it opened.
using StartVKCollectionWizard = bool(CWnd* view, const CString& system, const CString& library,
                                     const CString& definition);
platform::Hook<StartVKCollectionWizard>& StartVKCollectionWizardLink();
// The disk and trace collectors' start wizards for the system, library and definition,
// opened in the main window; the trace wizard also gets the jobs text ("job, job, ", or
// empty). True when the wizard opened.
using StartCollectionWizard = bool(CWnd* view, const CString& system, const CString& library, const CString& definition,
                                   const CString& jobs);
platform::Hook<StartCollectionWizard>& StartDiskCollectionWizardLink();
platform::Hook<StartCollectionWizard>& StartTraceCollectionWizardLink();
// The job-wait collector's add-definition wizard for the system, opened in the main window
// over the named definition (empty: a new one) with the jobs text ("job, job, ", or empty)
// as its job selection: true when it opened.
using AddVKDefinitionWizard = bool(CWnd* view, const CString& system, const CString& definition,
                                   const CString& jobs);
platform::Hook<AddVKDefinitionWizard>& AddVKDefinitionWizardLink();
// The trace collector's wizard for a new definition of the system with the jobs text ("job,
// job, ", or empty) as its job selection, opened in the main window once its authority check
// passes (the check explains a refusal): true when it opened.
using AddTraceDefinitionWizard = bool(CWnd* view, const CString& system, const CString& jobs);
platform::Hook<AddTraceDefinitionWizard>& AddTraceDefinitionWizardLink();
// The FTP transfer definition dialog for the system, modal over the parent: an empty name
// adds one; true when a definition was stored (or shown, view-only).
using FTPDefinitionDialog = bool(CWnd* parent, const CString& system, const CString& name, BOOL viewOnly);
platform::Hook<FTPDefinitionDialog>& FTPDefinitionDialogLink();

// The disk and trace collectors' definition wizards for the system, opened in the main
// window over the named definition: true when it opened.
using DefinitionWizard = bool(CWnd* view, const CString& system, const CString& definition);
platform::Hook<DefinitionWizard>& DiskDefinitionWizardLink();
platform::Hook<DefinitionWizard>& TraceDefinitionWizardLink();
// The disk collector's wizard for a new definition over storage units of the system: the
// names ("1, 2, ") are pool numbers or disk units. True when it opened.
using StorageDefinitionWizard = bool(CWnd* view, const CString& system, const CString& names, bool pools);
platform::Hook<StorageDefinitionWizard>& StorageDefinitionWizardLink();

// The monitor wizard's values from its opener: a new monitor from a definition (its name in the
// slot of its collector) or a monitor started again from its record.
struct MonitorWizardArgs
{
    CString system;
    CString monitor;
    CString library;
    CString vkDefinition;
    CString qxDefinition;
    CString gvDefinition;
    int componentType = 1;
    CString dataOption;
    CString partitionCount;
    CString buildStamp;
    CString ftpDefinition;
};
// Opens the monitor wizard in the main window when its checks pass: true when it opened.
using MonitorWizard = bool(CWnd* view, const MonitorWizardArgs& args);
platform::Hook<MonitorWizard>& MonitorWizardLink();

// The copy or move of a collection to a library and the save-file transfer of collections.
struct CopyCollectionRequest
{
    CString name;
    std::vector<CFolder*> folders;
    CImageList* images = nullptr;
    CVantrelTreeView* tree = nullptr;
    CString value;
    BOOL move = FALSE;
    // The dialog's owner when there is no tree (the explorer list).
    CWnd* parent = nullptr;
};
// What the copy dialog chose on OK.
struct CopyCollectionChoice
{
    CString library;
    CString collection;
    int option = 0;
    // 1: refresh the host's catalogue of collections after the copies.
    int refresh = 0;
};
// Modal; IDOK with the choice filled, else IDCANCEL. Unset, the copy collection dialog runs.
using CopyCollectionDialog = std::function<INT_PTR(const CopyCollectionRequest& request, CopyCollectionChoice& choice)>;
void SetCopyCollectionDialog(CopyCollectionDialog dialog);
CopyCollectionDialog GetCopyCollectionDialog();
// Queues the rebuild of the host's catalogue of the folder's kind of collections.
void RefreshCollectionCatalogOf(CFolder& folder);

// Modal over the system's collection folders in the mode (0 save file, 1 transfer) and
// kind (-1: the last one chosen); IDOK when it queued its commands on the remote command
// queue. Unset, the transfer dialog itself runs.
using TransferCollectionDialog =
    std::function<INT_PTR(const CString& system, const std::vector<CFolder*>& folders, CImageList* images,
                          CWnd* parent, int componentType, int mode, int kind)>;
void SetTransferCollectionDialog(TransferCollectionDialog dialog);
TransferCollectionDialog GetTransferCollectionDialog();
