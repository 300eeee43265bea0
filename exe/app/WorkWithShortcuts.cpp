#include "WorkWithShortcuts.h"

#include "SystemPaneCommandIds.h"

const std::vector<WorkWithShortcut>& GetWorkWithShortcuts()
{
    using O = WorkWithOpener;
    static const std::vector<WorkWithShortcut> shortcuts = {
        {ID_WRKOBJ_QGPL, O::Objects, "QGPL", "*ALL", "*ALL"},
        {ID_WRKOBJ_QZKMGUI, O::Objects, "QZKMGUI", "*ALL", "*ALL"},
        {ID_WRKOBJ_QZKMGUI_PROGRAMS, O::Objects, "QZKMGUI", "*ALL", "*PGM", true, "AND OBJOWNER <> 'QSECOFR' "},
        {ID_WRKOBJ_INSTALL_LIBRARIES, O::Objects, "QSYS", "QZKMINST*", "*LIB", true},
        {ID_WRKOBJ_QZKMGV, O::Objects, "QZKMGV", "*ALL", "*ALL"},
        {ID_WRKOBJ_QZKMTMP, O::Objects, "QZKMTMP", "*ALL", "*ALL"},
        {ID_WRKOBJ_ROVADEZ, O::Objects, "ROVADEZ", "*ALL", "*ALL"},
        {ID_WRKOBJ_QZGTOOLS, O::Objects, "QZGTOOLS", "*ALL", "*ALL"},
        {ID_WRKOBJ_QUSRSYS, O::Objects, "QUSRSYS", "*ALL", "*ALL"},
        {ID_WRKOBJLCK_QZKMGUI, O::LibraryLocks, "QSYS", "QZKMGUI", "*LIB"},
        {ID_WRKOBJLCK_QZKMGV, O::LibraryLocks, "QSYS", "QZKMGV", "*LIB"},
        {ID_WRKOBJLCK_ROVADEZ, O::LibraryLocks, "QSYS", "ROVADEZ", "*LIB"},
        {ID_WRKOBJLCK_QZGTOOLS, O::LibraryLocks, "QSYS", "QZGTOOLS", "*LIB"},
        {ID_WRKOBJLCK_QAZKMCOLS, O::ObjectLocks, "QUSRSYS", "QAZKMCOLS", "*FILE", false, "", "", true},
        {ID_TABLES_QAPM, O::Tables, "QSYS", "QAPM*"},
        {ID_TABLES_QAPYQX, O::Tables, "QSYS", "QAPYQX*"},
        {ID_TABLES_QAPYVK, O::Tables, "QSYS", "QAPYVK*"},
        {ID_TABLES_QAYPE, O::Tables, "QSYS", "QAYPE*"},
        {ID_TABLES_QZKMGUI, O::Tables, "QZKMGUI", ""},
        {ID_TABLES_QZKMGV, O::Tables, "QZKMGV", ""},
        {ID_TABLES_ROVADEZ, O::Tables, "ROVADEZ", ""},
        {ID_TABLES_QZGTOOLS, O::Tables, "QZGTOOLS", ""},
        {ID_WRKACTJOB_QZKMVKSUM, O::Jobs, "", "QZKMVKSUM", "", false, "", "*ALL"},
        {ID_WRKACTJOB_QZKMVKSUM_ACTIVE, O::Jobs, "", "QZKMVKSUM", "", false, "", "*ACTIVE"},
    };
    return shortcuts;
}

const WorkWithShortcut* FindWorkWithShortcut(unsigned int command)
{
    for (const WorkWithShortcut& shortcut : GetWorkWithShortcuts())
        if (shortcut.m_nCommand == command)
            return &shortcut;
    return nullptr;
}
