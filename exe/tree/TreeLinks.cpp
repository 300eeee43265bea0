#include "TreeLinks.h"

#include "Folder.h"
#include "FolderKinds.h"
#include "NotAvailable.h"
#include "RemoteCommand.h"
#include "VantrelDlg.h"
#include "WindowRouting.h"

platform::Hook<NewLibraryDialog>& NewLibraryDialogLink()
{
    static platform::Hook<NewLibraryDialog> link;
    return link;
}

platform::Hook<SaveDialog>& SaveLibraryDialogLink()
{
    static platform::Hook<SaveDialog> link;
    return link;
}

bool QueueLibrarySave(CWnd* parent, const CString& system, const CString& library)
{
    const auto dialog = SaveLibraryDialogLink().Get();
    SaveChoice choice;
    if (library.IsEmpty() || !dialog || !dialog(parent, {system, library, CString(), CString(), CString()}, choice))
        return false;
    CRemoteCommand::AddCommand(system, choice.command,
                               "Saved library '" + library + "' to save file " + choice.saveFileLibrary + "/" +
                                   choice.saveFile);
    return true;
}

platform::Hook<CollectorConfigDialog>& CollectorConfigDialogLink()
{
    static platform::Hook<CollectorConfigDialog> link;
    return link;
}

platform::Hook<CollectorConfigDialog>& CollectorSysMonDialogLink()
{
    static platform::Hook<CollectorConfigDialog> link;
    return link;
}

platform::Hook<SelectASPDialog>& SelectASPDialogLink()
{
    static platform::Hook<SelectASPDialog> link;
    return link;
}

platform::Hook<LibraryFilterDialog>& LibraryFilterDialogLink()
{
    static platform::Hook<LibraryFilterDialog> link;
    return link;
}

platform::Hook<LinkVorskerDialog>& LinkVorskerDialogLink()
{
    static platform::Hook<LinkVorskerDialog> link;
    return link;
}

bool LinkSnapshotToJobWait(CWnd* parent, CFolder* folder)
{
    auto* snapshot = dynamic_cast<ISqlSnapshotFolder*>(folder);
    if (!snapshot)
        return false;
    auto* window = dynamic_cast<IVantrelWindow*>(parent);
    if (CString(snapshot->GetCollectedOnSystem()).Trim().IsEmpty())
    {
        MsgBox(window,
               "The data collection's system name is unknown.  Use the 'Fix Summary Record' option before using the "
               "'Link Vorsker' option to determine the system the data was created on first.",
               MB_OK | MB_ICONINFORMATION, "System name collected on is unknown");
        return false;
    }
    const auto dialog = LinkVorskerDialogLink().Get();
    if (!dialog)
    {
        MsgBox(window, NotAvailableText("The job-wait link dialog"), MB_OK | MB_ICONINFORMATION);
        return false;
    }
    return dialog(parent, folder);
}

platform::Hook<EndSubsystemsDialog>& EndSubsystemsDialogLink()
{
    static platform::Hook<EndSubsystemsDialog> link;
    return link;
}

platform::Hook<StartVKCollectionWizard>& StartVKCollectionWizardLink()
{
    static platform::Hook<StartVKCollectionWizard> link;
    return link;
}

platform::Hook<StartCollectionWizard>& StartDiskCollectionWizardLink()
{
    static platform::Hook<StartCollectionWizard> link;
    return link;
}

platform::Hook<StartCollectionWizard>& StartTraceCollectionWizardLink()
{
    static platform::Hook<StartCollectionWizard> link;
    return link;
}

platform::Hook<AddVKDefinitionWizard>& AddVKDefinitionWizardLink()
{
    static platform::Hook<AddVKDefinitionWizard> link;
    return link;
}

platform::Hook<AddTraceDefinitionWizard>& AddTraceDefinitionWizardLink()
{
    static platform::Hook<AddTraceDefinitionWizard> link;
    return link;
}

platform::Hook<FTPDefinitionDialog>& FTPDefinitionDialogLink()
{
    static platform::Hook<FTPDefinitionDialog> link;
    return link;
}

platform::Hook<DefinitionWizard>& DiskDefinitionWizardLink()
{
    static platform::Hook<DefinitionWizard> link;
    return link;
}

platform::Hook<StorageDefinitionWizard>& StorageDefinitionWizardLink()
{
    static platform::Hook<StorageDefinitionWizard> link;
    return link;
}

platform::Hook<DefinitionWizard>& TraceDefinitionWizardLink()
{
    static platform::Hook<DefinitionWizard> link;
    return link;
}

platform::Hook<MonitorWizard>& MonitorWizardLink()
{
    static platform::Hook<MonitorWizard> link;
    return link;
}
