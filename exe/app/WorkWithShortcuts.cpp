#include "WorkWithShortcuts.h"

const std::vector<WorkWithShortcut>& GetWorkWithShortcuts()
{
    using O = WorkWithOpener;
    static const std::vector<WorkWithShortcut> shortcuts = {
        {37903, O::Objects, "QGPL", "*ALL", "*ALL"},
        {37076, O::Objects, "QZKMGUI", "*ALL", "*ALL"},
        {37438, O::Objects, "QZKMGUI", "*ALL", "*PGM", true, "AND OBJOWNER <> 'QSECOFR' "},
        {37439, O::Objects, "QSYS", "QZKMINST*", "*LIB", true},
        {37078, O::Objects, "QZKMGV", "*ALL", "*ALL"},
        {37596, O::Objects, "QZKMTMP", "*ALL", "*ALL"},
        {37079, O::Objects, "ROVADEZ", "*ALL", "*ALL"},
        {37077, O::Objects, "QZGTOOLS", "*ALL", "*ALL"},
        {37902, O::Objects, "QUSRSYS", "*ALL", "*ALL"},
        {37070, O::LibraryLocks, "QSYS", "QZKMGUI", "*LIB"},
        {37072, O::LibraryLocks, "QSYS", "QZKMGV", "*LIB"},
        {37071, O::LibraryLocks, "QSYS", "ROVADEZ", "*LIB"},
        {37073, O::LibraryLocks, "QSYS", "QZGTOOLS", "*LIB"},
        {37140, O::ObjectLocks, "QUSRSYS", "QAZKMCOLS", "*FILE", false, "", "", true},
        {37150, O::Tables, "QSYS", "QAPM*"},
        {37151, O::Tables, "QSYS", "QAPYQX*"},
        {37148, O::Tables, "QSYS", "QAPYVK*"},
        {37149, O::Tables, "QSYS", "QAYPE*"},
        {37143, O::Tables, "QZKMGUI", ""},
        {37144, O::Tables, "QZKMGV", ""},
        {37146, O::Tables, "ROVADEZ", ""},
        {37145, O::Tables, "QZGTOOLS", ""},
        {37157, O::Jobs, "", "QZKMVKSUM", "", false, "", "*ALL"},
        {37158, O::Jobs, "", "QZKMVKSUM", "", false, "", "*ACTIVE"},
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
