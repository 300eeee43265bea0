#include "TreeLinks.h"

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

platform::Hook<EndSubsystemDialog>& EndSubsystemDialogLink()
{
    static platform::Hook<EndSubsystemDialog> link;
    return link;
}

platform::Hook<StartVKCollectionWizard>& StartVKCollectionWizardLink()
{
    static platform::Hook<StartVKCollectionWizard> link;
    return link;
}
