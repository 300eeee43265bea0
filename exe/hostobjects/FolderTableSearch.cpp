#include "FolderTableSearch.h"

#include "AppWndLink.h"
#include "FolderBaseObject.h"
#include "FolderIndexesStatement.h"
#include "HostObjectLists.h"
#include "HostObjectsResourceIds.h"
#include "ODBCDataManager.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPC.h"

IMPLEMENT_DYNAMIC(CFolderTableSearch, CFolder)

namespace
{
constexpr const char* kAnyTable = "*ALL";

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
    Criteria criteria;
    criteria.library = CVantrelPreferences::GetString("CVantrelTABLESPane_m_strLibraryName", "QUSRSYS");
    criteria.file = CVantrelPreferences::GetString("CVantrelTABLESPane_m_strFileName", "QAZKM*");
    criteria.tables = CVantrelPreferences::GetInt("CVantrelOpenFileDlg_m_iTables", 1) != 0;
    criteria.physicalFiles = CVantrelPreferences::GetInt("CVantrelOpenFileDlg_m_iPF", 1) != 0;
    criteria.logicalFiles = CVantrelPreferences::GetInt("CVantrelOpenFileDlg_m_iLF", 1) != 0;
    criteria.aliases = CVantrelPreferences::GetInt("CVantrelOpenFileDlg_m_iAliases", 0) != 0;
    criteria.views = CVantrelPreferences::GetInt("CVantrelOpenFileDlg_m_iViews", 0) != 0;
    return criteria;
}

CString CFolderTableSearch::Statement(const Criteria& criteria, const CString& orderBy)
{
    const CString library = criteria.library == "*LIBL" || criteria.library == kAnyTable ? CString() : criteria.library;
    const CString file = criteria.file == kAnyTable ? CString() : criteria.file;
    CString sql =
        "SELECT A.SYSTEM_TABLE_SCHEMA, A.TABLE_NAME, A.SYSTEM_TABLE_NAME, A.TABLE_TEXT, NUMBER_PARTITIONS, \r\n"
        "LAST_CHANGE_TIMESTAMP, A.LONG_COMMENT, A.TABLE_OWNER, \r\n"
        "NUMBER_ROWS, OVERFLOW, DATA_SIZE/DOUBLE(1048576) AS DATA_SIZE, "
        "VARIABLE_LENGTH_SIZE/DOUBLE(1048576) AS VARIABLE_LENGTH_SIZE, \r\n"
        "COLUMN_STATS_SIZE/DOUBLE(1048576) AS COLUMN_STATS_SIZE, "
        "MAINTAINED_TEMPORARY_INDEX_SIZE/DOUBLE(1048576) AS MAINTAINED_TEMPORARY_INDEX_SIZE, \r\n"
        "case when TABLE_TYPE = 'P' Then 'PF' \r\n"
        "     when TABLE_TYPE = 'L' Then 'LF' \r\n"
        "     WHEN TABLE_TYPE = 'A' THEN 'ALIAS' \r\n"
        "     when TABLE_TYPE = 'V' Then 'VIEW' ELSE 'TABLE' END AS TABLE_TYPE, A.COLUMN_COUNT \r\n"
        "FROM QSYS2/SYSTABLES A LEFT OUTER JOIN \r\n"
        "QSYS2/SYSTABLESTAT B ON A.TABLE_NAME = B.TABLE_NAME AND A.TABLE_SCHEMA = B.TABLE_SCHEMA \r\n"
        " WHERE 1=1 ";
    sql += CatalogueTableConditions(library, file);
    sql += " AND TABLE_TYPE IN('1' ";
    const struct
    {
        bool included;
        const char* code;
    } kinds[] = {{criteria.tables, ", 'T'"},
                 {criteria.physicalFiles, ", 'P'"},
                 {criteria.logicalFiles, ", 'L'"},
                 {criteria.aliases, ", 'A'"},
                 {criteria.views, ", 'V'"}};
    for (const auto& kind : kinds)
        if (kind.included)
            sql += kind.code;
    sql += ") ";
    sql += " order by " + orderBy;
    sql.MakeUpper();
    return sql;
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
            FillValuesFromDataManager(file);
            AddChild(file, row.row);
            return RowStep::Next;
        });
}
