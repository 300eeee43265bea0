#include "FolderTableSearch.h"

#include "AppWndLink.h"
#include "FolderBaseObject.h"
#include "HostObjectLists.h"
#include "HostObjectsResourceIds.h"
#include "ODBCDataManager.h"
#include "TextHelpers.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPC.h"

IMPLEMENT_DYNAMIC(CFolderTableSearch, CFolder)

namespace
{
std::shared_ptr<FolderFieldList> TableFields()
{
    static const HostListColumn columns[] = {
        {"TABLE_NAME", "Table name", false},
        {"SYSTEM_TABLE_SCHEMA", "Library", false},
        {"TABLE_TYPE", "Type", false},
        {"NUMBER_PARTITIONS", "Members", true},
        {"TABLE_TEXT", "Description", false},
        {"NUMBER_ROWS", "Rows", true},
        {"COLUMN_COUNT", "Columns", true, false},
        {"LAST_CHANGE_TIMESTAMP", "Changed date/time", false},
        {"TABLE_OWNER", "Owner", false},
        {"LONG_COMMENT", "Comments", false},
        {"OVERFLOW", "Rows overflowed", true, false},
        {"VARIABLE_LENGTH_SIZE", "Variable length size (MBs)", true, false},
        {"DATA_SIZE", "Data size (MBs)", true, false},
        {"COLUMN_STATS_SIZE", "Column stats size (MBs)", true, false},
        {"MAINTAINED_TEMPORARY_INDEX_SIZE", "MTI size (MBs)", true, false},
    };
    static const std::shared_ptr<FolderFieldList> fields = HostListFields(columns);
    return fields;
}
} // namespace

CFolderTableSearch::CFolderTableSearch(CFolder* parent) : CFolder(parent, CString())
{
    m_iFolderType = kFolderType;
    InitFieldDefinitions();
    SetValue(0, "Tables");
    SetValue(1, "Work with SQL tables, physical files, logical files, aliases or views");
}

CFolderTableSearch::Criteria CFolderTableSearch::ReadCriteria()
{
    return ReadTableSearch();
}

CString CFolderTableSearch::Statement(const Criteria& criteria, const CString& orderBy)
{
    return TableSearchStatement(criteria, orderBy);
}

UINT CFolderTableSearch::GetMenuId()
{
    return IDR_INDEXES_MENU;
}

FolderFieldList* CFolderTableSearch::GetFieldDefinitions()
{
    if (!m_pFieldDefs)
    {
        m_pFieldDefs = TableFields();
        RegisterFieldLists();
    }
    return m_pFieldDefs.get();
}

BOOL CFolderTableSearch::BuildList()
{
    GetFieldDefinitions();
    CODBCDataManager* manager = IdleListManager(*this);
    if (!manager || m_strSystem.IsEmpty())
        return FALSE;
    const Criteria criteria = ReadCriteria();
    if (criteria.library.IsEmpty() && criteria.file.IsEmpty())
        return FALSE;
    if (!SearchedLibraryFound(*this, criteria.library))
        return FALSE;
    // The list pages over the host's row count, which the row-limit setting does not cut.
    return RunPagedList(*this, *manager, Statement(criteria, GetOrderBy()), kFirstBlock);
}

int CFolderTableSearch::LoadNewRows()
{
    return LoadPagedRows(
        [this](const PagedRow& row)
        {
            const CString library = row.Value("SYSTEM_TABLE_SCHEMA");
            const CString name = row.Value("SYSTEM_TABLE_NAME");
            if (library.IsEmpty() || row.Value("TABLE_NAME").IsEmpty())
                return RowStep::EndOfWindow;
            auto* file = new CFolderBaseObject(this, library, name, "*FILE", row.Value("TABLE_TYPE"),
                                               row.Value("TABLE_TEXT"), row.Value("TABLE_NAME"),
                                               row.Value("NUMBER_PARTITIONS"), row.Value("NUMBER_ROWS"));
            file->SetValue(0, CapitalizeFirst(name));
            FillValuesFrom(row.manager, file);
            AddChild(file, row);
            return RowStep::Next;
        });
}
