#include "FolderSQLib.h"

#include "AppWndLink.h"
#include "CachedRowReader.h"
#include "Clock.h"
#include "FolderSQTable.h"
#include "ODBCDataManager.h"
#include "TableMetricsFields.h"
#include "TableMetricsResourceIds.h"
#include "TableMetricsStatements.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

IMPLEMENT_DYNAMIC(CFolderSQLib, CFolderLib)

namespace
{
constexpr int kBlockRows = 500;
} // namespace

CFolderSQLib::CFolderSQLib(CFolder* parent, const LibraryListEntry& row) : CFolderLib(parent, row)
{
    m_pFieldDefs = TableMetricsFields::TableFields();
    m_pFieldIndex = TableMetricsFields::TableFieldIndex();
}

UINT CFolderSQLib::GetMenuId()
{
    return IDR_SQ_LIBRARY_MENU;
}

FolderFieldList* CFolderSQLib::GetFieldDefinitions()
{
    return TableMetricsFields::TableFields().get();
}

BOOL CFolderSQLib::BuildList()
{
    CFolderLib::BuildList();
    CVantrelQueryDefinition* definition = GetQueryDefinition();
    CODBCDataManager* manager = GetDataManager();
    m_tLoadStart = GetTickCount64();
    if (!definition || !manager || manager->m_bStop || !GetAppWnd() || m_vecValues.empty())
        return FALSE;
    const int limit = TextToInt(CVantrelPreferences::GetString("LimitCollections2", "5000"));
    // Rows come in blocks of a few hundred: a library may hold thousands of tables.
    manager->m_iExplicitRowSetSize = kBlockRows;
    definition->SetSQL(TableMetricsStatements::LibraryTables(m_strLibName));
    definition->SetReportDesc(GetListTitle());
    const BOOL ran = manager->RetrieveAllRecordsIntoCache(FALSE, limit, FALSE, FALSE, FALSE, -1);
    if (!manager->HasConnection())
        return FALSE;
    if (!ran || (manager->m_bStop && manager->GetRecordCount() <= 0))
    {
        LogFolderListEnd(manager, GetValue(0), "failed");
        manager->CloseCursor();
        return FALSE;
    }
    const CCachedRowReader field(manager);
    for (manager->m_lCurrentRow = 0; !manager->IsEOF(); manager->MoveNextRow())
    {
        if (manager->m_bStop)
        {
            LogFolderListEnd(manager, GetValue(0), "canceled");
            break;
        }
        std::vector<CString> row = TableMetricsFields::ReadRow(field, TableMetricsFields::TableRowColumns());
        if (row[0].IsEmpty())
            break;
        auto* table = new CFolderSQTable(this, std::move(row));
        TableMetricsFields::SetTableValues(*table, table->GetRow());
        AddChild(table, -1);
    }
    // Marks the name at the limit and takes a mark of an earlier list off below it.
    ShowLimitInName(limit);
    manager->CloseCursor();
    return TRUE;
}
