#include "TableMetricsFields.h"

#include "CachedRowReader.h"

namespace
{
struct Column
{
    const char* column;
    const char* caption;
    bool number;
    bool shown;
    bool tableOnly;
};

const Column kColumns[] = {
    {"SSDPCT", "% assigned to SSDs", true, true, false},
    {"NUMBER_PARTITIONS", "Number of members", true, true, true},
    {"NUMBER_ROWS", "Number of rows", true, true, false},
    {"NUMBER_PAGES", "Number of pages", true, true, false},
    {"OVERFLOW", "Overflow", true, true, false},
    {"RANDOM_READS", "Random reads", true, true, false},
    {"LOGICAL_READS", "Logical reads", true, true, false},
    {"PHYSICAL_READS", "Physical reads", true, true, false},
    {"SEQUENTIAL_READS", "Sequential reads", true, true, false},
    {"DATA_SIZE", "Data size (megabytes)", true, true, false},
    {"OPEN_OPERATIONS", "Opens", true, true, false},
    {"CLOSE_OPERATIONS", "Closes", true, true, false},
    {"INSERT_OPERATIONS", "Inserts", true, true, false},
    {"UPDATE_OPERATIONS", "Updates", true, true, false},
    {"DELETE_OPERATIONS", "Deletes", true, true, false},
    {"CLEAR_OPERATIONS", "Clears", true, true, false},
    {"COPY_OPERATIONS", "Copies", true, true, false},
    {"REORGANIZE_OPERATIONS", "Reorganize", true, true, false},
    {"INDEX_BUILDS", "Index builds", true, true, false},
    {"LAST_CHANGE_TIMESTAMP", "Change time", false, true, false},
    {"LAST_USED_TIMESTAMP", "Last used time", false, true, false},
    {"SYSTEM_TABLE_NAME", "System table name", false, false, true},
    {"NONSSD_SPACEUSED", "Non-SSD space used (bytes)", true, true, false},
    {"SSD_SPACEUSED", "SSD space used (bytes)", true, true, false},
};

std::shared_ptr<FolderFieldList> MakeFields(bool members)
{
    auto list = std::make_shared<FolderFieldList>();
    for (const Column& c : kColumns)
        if (!(members && c.tableOnly))
            list->emplace_back(c.column, c.caption, c.number ? TRUE : FALSE, CString(), c.shown ? TRUE : FALSE);
    return list;
}

std::shared_ptr<FolderFieldIndex> MakeIndex(const FolderFieldList& fields)
{
    auto places = std::make_shared<FolderFieldIndex>();
    for (size_t i = 0; i < fields.size(); ++i)
        (*places)[fields[i].m_strColumn] = static_cast<int>(i) + 1;
    return places;
}
// Where each field's value stands in a row of those columns (-1: not there).
std::vector<int> RowPlaces(const FolderFieldList& fields, const std::vector<const char*>& columns)
{
    std::vector<int> places;
    for (const CFolderField& field : fields)
    {
        int place = -1;
        for (size_t i = 0; i < columns.size() && place < 0; ++i)
            if (field.m_strColumn == columns[i])
                place = static_cast<int>(i);
        places.push_back(field.m_bShown ? place : -1);
    }
    return places;
}

// The folder's column of each field. A parent's field index stays what it is while the
// parent holds it, so the columns found for one child serve its siblings.
const std::vector<int>& FieldColumns(const CFolder& folder, const FolderFieldList& fields)
{
    struct Found
    {
        const FolderFieldList* fields = nullptr;
        std::shared_ptr<FolderFieldIndex> index;
        std::vector<int> columns;
    };
    thread_local Found found;
    const CFolder* parent = folder.GetParent();
    if (parent && parent->m_pFieldIndex && found.index == parent->m_pFieldIndex && found.fields == &fields)
        return found.columns;
    found.columns.clear();
    for (const CFolderField& field : fields)
        found.columns.push_back(folder.GetColumnIndex(field.m_strColumn));
    found.fields = parent && parent->m_pFieldIndex ? &fields : nullptr;
    found.index = parent ? parent->m_pFieldIndex : nullptr;
    return found.columns;
}

void SetValues(CFolder& folder, const FolderFieldList& fields, const std::vector<int>& places,
               const std::vector<CString>& row)
{
    const std::vector<int>& columns = FieldColumns(folder, fields);
    for (size_t i = 0; i < fields.size(); ++i)
        if (columns[i] >= 0 && places[i] >= 0 && static_cast<size_t>(places[i]) < row.size())
            folder.SetValue(columns[i], row[static_cast<size_t>(places[i])]);
}
} // namespace

namespace TableMetricsFields
{
void SetTableValues(CFolder& table, const std::vector<CString>& row)
{
    static const std::vector<int> places = RowPlaces(*TableFields(), TableRowColumns());
    SetValues(table, *TableFields(), places, row);
}

void SetMemberValues(CFolder& member, const std::vector<CString>& row)
{
    static const std::vector<int> places = RowPlaces(*MemberFields(), MemberRowColumns());
    SetValues(member, *MemberFields(), places, row);
}

const std::shared_ptr<FolderFieldList>& TableFields()
{
    static const std::shared_ptr<FolderFieldList> fields = MakeFields(false);
    return fields;
}

const std::shared_ptr<FolderFieldIndex>& TableFieldIndex()
{
    static const std::shared_ptr<FolderFieldIndex> index = MakeIndex(*TableFields());
    return index;
}

const std::shared_ptr<FolderFieldList>& MemberFields()
{
    static const std::shared_ptr<FolderFieldList> fields = MakeFields(true);
    return fields;
}

const std::shared_ptr<FolderFieldIndex>& MemberFieldIndex()
{
    static const std::shared_ptr<FolderFieldIndex> index = MakeIndex(*MemberFields());
    return index;
}

const std::vector<const char*>& TableRowColumns()
{
    static const std::vector<const char*> columns = {
        "SYSTEM_TABLE_SCHEMA", "TABLE_NAME",        "SYSTEM_TABLE_NAME",    "NUMBER_PARTITIONS",     "NUMBER_ROWS",
        "NUMBER_PAGES",        "OVERFLOW",          "RANDOM_READS",         "LOGICAL_READS",         "PHYSICAL_READS",
        "SEQUENTIAL_READS",    "DATA_SIZE",         "OPEN_OPERATIONS",      "CLOSE_OPERATIONS",      "INSERT_OPERATIONS",
        "UPDATE_OPERATIONS",   "DELETE_OPERATIONS", "CLEAR_OPERATIONS",     "COPY_OPERATIONS",       "REORGANIZE_OPERATIONS",
        "INDEX_BUILDS",        "LAST_CHANGE_TIMESTAMP", "LAST_USED_TIMESTAMP", "SSDPCT",             "SSD_SPACEUSED",
        "NONSSD_SPACEUSED"};
    return columns;
}

const std::vector<const char*>& MemberRowColumns()
{
    static const std::vector<const char*> columns = {
        "SYSTEM_TABLE_SCHEMA", "TABLE_NAME",        "SYSTEM_TABLE_NAME",    "TABLE_PARTITION",       "NUMBER_ROWS",
        "NUMBER_PAGES",        "OVERFLOW",          "LOGICAL_READS",        "PHYSICAL_READS",        "RANDOM_READS",
        "SEQUENTIAL_READS",    "DATA_SIZE",         "OPEN_OPERATIONS",      "CLOSE_OPERATIONS",      "UPDATE_OPERATIONS",
        "DELETE_OPERATIONS",   "INSERT_OPERATIONS", "CLEAR_OPERATIONS",     "COPY_OPERATIONS",       "REORGANIZE_OPERATIONS",
        "INDEX_BUILDS",        "LAST_CHANGE_TIMESTAMP", "LAST_USED_TIMESTAMP", "SSDPCT",             "SSD_SPACEUSED",
        "NONSSD_SPACEUSED"};
    return columns;
}

std::vector<CString> ReadRow(const CCachedRowReader& field, const std::vector<const char*>& columns)
{
    std::vector<CString> row;
    row.reserve(columns.size());
    for (const char* column : columns)
        row.push_back(field(column));
    return row;
}
} // namespace TableMetricsFields
