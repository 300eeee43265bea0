#include "ExplorerTableRows.h"

#include "FolderCollection.h"
#include "FolderVantrelReport.h"

platform::Hook<bool(CFolder*, ExplorerTableRow&)>& ExplorerTableRowHook()
{
    static platform::Hook<bool(CFolder*, ExplorerTableRow&)> hook;
    return hook;
}

bool ExplorerTableRowOf(CFolder* folder, ExplorerTableRow& row)
{
    if (auto* report = dynamic_cast<CFolderVantrelReport*>(folder))
    {
        row.library = report->m_strEntryLibrary.IsEmpty() ? report->m_entry.m_strFileLibrary
                                                           : report->m_strEntryLibrary;
        if (row.library.IsEmpty() && report->m_pCollection)
            row.library = report->m_pCollection->m_strCollectionLib;
        row.systemTable = report->m_entry.m_strFile;
        row.sqlTable = report->m_entry.m_strObjectName;
        row.system = report->GetSystem();
        row.attribute = "PF";
        return true;
    }
    const auto hook = ExplorerTableRowHook().Get();
    return folder && hook && hook(folder, row);
}
