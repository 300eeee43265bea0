#include "FolderIndexes.h"

#include "AppWndLink.h"
#include "FolderIndex.h"
#include "HostObjectLists.h"
#include "HostObjectsResourceIds.h"
#include "ODBCDataManager.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPC.h"

IMPLEMENT_DYNAMIC(CFolderIndexes, CFolder)

namespace
{
constexpr const char* kAll = "*ALL";

std::shared_ptr<FolderFieldList> IndexFields()
{
    static const HostListColumn columns[] = {
        {"INDEX_NAME", "Index (long) name", false},   {"SYSTEM_INDEX_SCHEMA", "Library", false},
        {"TABLE_NAME", "Table name", false},          {"MBRNAME", "Member name", false},
        {"TABLE_TYPE", "Table type", false},          {"INDEX_TYPE", "Index type", false},
        {"INDEX_VALID", "Index valid?", false},       {"INDEX_TEXT", "Description", false},
        {"INDEX_SIZE_MBS", "Size (MBs)", true},       {"COLUMN_NAMES", "Columns", false},
        {"QUERY_USE_COUNT", "Query use count", true}, {"LAST_QUERY_USE", "Last time query used", false},
    };
    static const std::shared_ptr<FolderFieldList> fields = HostListFields(columns);
    return fields;
}
} // namespace

CFolderIndexes::CFolderIndexes(CFolder* parent) : CFolder(parent, CString())
{
    m_iFolderType = kFolderType;
    InitFieldDefinitions();
    SetValue(0, "Indexes");
    SetValue(1, "Work with indexes for the specified table in the Indexes pane");
}

CFolderIndexes::Criteria CFolderIndexes::ReadCriteria()
{
    Criteria criteria;
    criteria.library = CVantrelPreferences::GetString("CVantrelIndexesPane_m_strLibraryName", "QSYS2");
    criteria.file = CVantrelPreferences::GetString("CVantrelIndexesPane_m_strFileName", kAll);
    criteria.kinds.sqlIndexes = CVantrelPreferences::GetInt("CVantrelIndexesPane_m_iSQLIndex", 1) != 0;
    criteria.kinds.physicalFiles = CVantrelPreferences::GetInt("CVantrelIndexesPane_m_iPF", 1) != 0;
    criteria.kinds.logicalFiles = CVantrelPreferences::GetInt("CVantrelIndexesPane_m_iLF", 0) != 0;
    criteria.kinds.others = CVantrelPreferences::GetInt("CVantrelIndexesPane_m_iOthers", 0) != 0;
    return criteria;
}

bool CFolderIndexes::NeedsLibraryCheck(const CString& library)
{
    return ::NeedsLibraryCheck(library);
}

CString CFolderIndexes::Statement(const Criteria& criteria, const CString& orderBy)
{
    const CString library = criteria.library == "*LIBL" || criteria.library == kAll ? CString() : criteria.library;
    const CString file = criteria.file == kAll ? CString() : criteria.file;
    return FolderIndexesStatement(library, file, criteria.kinds, orderBy);
}

UINT CFolderIndexes::GetMenuId()
{
    return IDR_INDEXES_MENU;
}

FolderFieldList* CFolderIndexes::GetFieldDefinitions()
{
    if (!m_pFieldDefs)
    {
        m_pFieldDefs = IndexFields();
        RegisterFieldLists();
    }
    return m_pFieldDefs.get();
}

BOOL CFolderIndexes::BuildList()
{
    GetFieldDefinitions();
    CODBCDataManager* manager = IdleListManager(*this);
    if (!manager || GetValueCount() < 1)
        return FALSE;
    const Criteria criteria = ReadCriteria();
    if (criteria.library.IsEmpty() && criteria.file.IsEmpty())
        return FALSE;
    if (!SearchedLibraryFound(*this, criteria.library))
        return FALSE;
    SetDefaultSort(*this, "QUERY_USE_COUNT", false);
    // The list pages over the host's row count, which the row-limit setting does not cut.
    return RunPagedList(*this, *manager, Statement(criteria, GetOrderBy()), kFirstBlock);
}

int CFolderIndexes::LoadNewRows()
{
    return LoadPagedRows(
        [this](const PagedRow& row)
        {
            const CString library = row.Value("SYSTEM_INDEX_SCHEMA");
            const CString sqlName = row.Value("INDEX_NAME");
            CString name = row.Value("SYSTEM_INDEX_NAME");
            if (name.IsEmpty())
                name = sqlName;
            if (library.IsEmpty() && name.IsEmpty())
                return RowStep::EndOfWindow;
            auto* index = new CFolderIndex(this, library, name, "*FILE", row.Value("TABLE_TYPE"),
                                           row.Value("TABLE_TEXT"), sqlName);
            index->SetValue(0, CapitalizeFirst(name));
            FillValuesFrom(row.manager, index);
            AddChild(index, row);
            return RowStep::Next;
        });
}
