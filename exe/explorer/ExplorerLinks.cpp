#include "ExplorerLinks.h"

#define EXPLORER_LINK(Name, Type)                                                                                      \
    platform::Hook<Type>& Name()                                                                                       \
    {                                                                                                                  \
        static platform::Hook<Type> hook;                                                                              \
        return hook;                                                                                                   \
    }

EXPLORER_LINK(SaveObjectsDialogLink, SaveDialog)
EXPLORER_LINK(SaveMembersDialogLink, SaveDialog)
EXPLORER_LINK(RestoreLibraryDialogLink, RestoreDialog)
EXPLORER_LINK(RestoreObjectsDialogLink, RestoreDialog)
EXPLORER_LINK(CompileDialogLink, CompileDialog)
EXPLORER_LINK(EditMemberSheetLink, EditMemberSheet)
EXPLORER_LINK(CopyObjectsDialogLink, ObjectTargetDialog)
EXPLORER_LINK(MoveObjectsDialogLink, ObjectTargetDialog)
EXPLORER_LINK(TableCommentDialogLink, TableCommentDialog)
