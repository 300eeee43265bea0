#include "FolderSQSection.h"

#include "FolderCollection.h"
#include "TableMetricsIds.h"

IMPLEMENT_DYNAMIC(CFolderSQSection, CFolderSection)

CFolderSQSection::CFolderSQSection(CFolder* parent, int folderType, int kind)
    : CFolderSection(parent, folderType, 0), m_iKind(kind)
{
    InitFieldDefinitions();
}

CString CFolderSQSection::TablesCondition(int kind, const CString& collection)
{
    const CString prefix = TableMetricsIds::SnapshotPrefix(kind);
    if (prefix.IsEmpty())
        return CString();
    CString name = collection;
    name.Replace("'", "''");
    return "table_name IN('" + prefix + "_" + name + "', '" + prefix + "SNAP_" + name + "') ";
}

BOOL CFolderSQSection::GetTableFilter()
{
    const CString condition = TablesCondition(m_iKind, m_pCollection ? m_pCollection->m_strCollectionName : CString());
    if (condition.IsEmpty())
        return FALSE;
    return BuildOutputFilesListHelper("DTL", CString(), condition);
}
