#include "FolderSQTable.h"

#include "AppLog.h"
#include "CachedRowReader.h"
#include "FolderLinks.h"
#include "FolderSQCol.h"
#include "FolderSQMember.h"
#include "ODBCDataManager.h"
#include "RemoteCommand.h"
#include "TableMetricsFields.h"
#include "TableMetricsIds.h"
#include "TableMetricsResourceIds.h"
#include "TableMetricsStatements.h"
#include "VantrelQueryDefinition.h"

IMPLEMENT_DYNAMIC(CFolderSQTable, CFolder)

CFolderSQTable::CFolderSQTable(CFolder* parent, std::vector<CString> row) : CFolder(parent, CString()), m_row(std::move(row))
{
    m_row.resize(TableMetricsFields::TableRowColumns().size());
    SetFolderType(TableMetricsIds::kTableType);
    m_pFieldDefs = TableMetricsFields::MemberFields();
    m_pFieldIndex = TableMetricsFields::MemberFieldIndex();
    SetValue(0, GetTableName());
}

CFolderSQTable::~CFolderSQTable()
{
    // The members refer to their entries: they go first.
    DeleteChildren();
}

int CFolderSQTable::DisplayProperties(IVantrelWindow* window)
{
    VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CFolderSQTable::DisplayProperties");
    (void)window;
    OpenObjectProperties(GetSchema(), GetSystemTableName(), "*FILE", "PF", GetTableName());
    return 0;
}

int CFolderSQTable::Delete()
{
    CRemoteCommand::AddCommand(m_strSystem, TableMetricsStatements::DeleteTable(GetSchema(), GetSystemTableName()),
                               "Table deleted");
    return TRUE;
}

UINT CFolderSQTable::GetMenuId()
{
    return IDR_SQ_TABLE_MENU;
}

FolderFieldList* CFolderSQTable::GetFieldDefinitions()
{
    return TableMetricsFields::MemberFields().get();
}

BOOL CFolderSQTable::BuildList()
{
    CVantrelQueryDefinition definition(m_strSystem, CString(), CString(), CString());
    CODBCDataManager manager(&definition, GetOwnerWindow(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    definition.SetSQL(TableMetricsStatements::TableMembers(GetSchema(), GetTableName()));
    if (!manager.CreateConnectionHandles(TRUE) ||
        !manager.RetrieveAllRecordsIntoCache(FALSE, TableMetricsIds::kTemporaryListRows, FALSE, FALSE, FALSE, -1))
        return TRUE;
    const CCachedRowReader field(&manager);
    if (!m_reports)
    {
        m_reports = std::make_unique<CFolderSQCol>(this, GetTableName());
        m_reports->m_strCollectionLib = GetSchema();
        m_reports->m_strCollectionName = GetSystemTableName();
    }
    for (manager.m_lCurrentRow = 0; !manager.IsEOF(); manager.MoveNextRow())
    {
        std::vector<CString> row = TableMetricsFields::ReadRow(field, TableMetricsFields::MemberRowColumns());
        if (row[0].IsEmpty())
            break;
        auto entry = std::make_unique<CReportCatalogEntry>();
        entry->m_strReportCategory = "SUM";
        entry->m_strFile = row[1];
        entry->m_strFileLibrary = row[0];
        entry->m_strMember = row[3];
        entry->m_strTitle = row[3];
        CString sql = "SELECT * FROM " + row[0] + "/" + row[1];
        entry->m_strSQL = sql.MakeUpper();
        auto* member = new CFolderSQMember(this, entry.get(), std::move(row));
        member->m_pCollection = m_reports.get();
        TableMetricsFields::SetMemberValues(*member, member->GetRow());
        m_entries.push_back(std::move(entry));
        AddChild(member, -1);
    }
    manager.CloseCursor();
    return TRUE;
}

void CFolderSQTable::SetStoragePreference(const CString& unit)
{
    CRemoteCommand::AddCommand(m_strSystem,
                               TableMetricsStatements::ChangeTableUnit(GetSchema(), GetSystemTableName(), unit),
                               "Storage preference changed");
}
