#include "LibraryFilterDialogLink.h"

#include "VantrelDlg.h"

platform::Hook<LibraryFilterDialog>& LibraryFilterDialogLink()
{
    static platform::Hook<LibraryFilterDialog> link;
    return link;
}
