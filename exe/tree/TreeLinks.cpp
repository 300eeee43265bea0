#include "TreeLinks.h"

platform::Hook<NewLibraryDialog>& NewLibraryDialogLink()
{
    static platform::Hook<NewLibraryDialog> link;
    return link;
}
