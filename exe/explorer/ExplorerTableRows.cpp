#include "ExplorerTableRows.h"

#include "FolderBaseObject.h"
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
    if (auto* object = dynamic_cast<CFolderBaseObject*>(folder))
    {
        row.library = object->m_strLibrary;
        row.systemTable = object->m_strObjectName;
        row.sqlTable = object->m_strSQLName;
        row.system = object->GetSystem();
        row.attribute = object->m_strAttribute;
        row.indexType = object->GetValueByName("INDEX_TYPE");
        row.procedure = object->m_bSQLProcedure != FALSE;
        row.function = object->m_bSQLFunction != FALSE;
        return true;
    }
    const auto hook = ExplorerTableRowHook().Get();
    return folder && hook && hook(folder, row);
}
