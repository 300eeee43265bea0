#include "FolderLinks.h"

platform::Hook<CopyLibraryDialog>& CopyLibraryDialogLink()
{
    static platform::Hook<CopyLibraryDialog> link;
    return link;
}

platform::Hook<RenameObjectDialog>& RenameObjectDialogLink()
{
    static platform::Hook<RenameObjectDialog> link;
    return link;
}

platform::Hook<FieldSelectionDialogRunner>& FieldSelectionDialogLink()
{
    static platform::Hook<FieldSelectionDialogRunner> link;
    return link;
}
