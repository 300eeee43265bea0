#include "ObjectListRows.h"

#include "CachedRow.h"
#include "FolderBaseObject.h"
#include "FolderMessageQueue.h"
#include "FolderObjectJobQueue.h"
#include "HostObjectLists.h"
#include "ODBCDataManager.h"
#include "Quoting.h"
#include "TextHelpers.h"

#include <algorithm>
#include <array>

namespace
{
constexpr const char* kLineEnd = "\r\n";

const char* const kKindOfFile[] = {
    ", PROCS.EXTERNAL_NAME AS SQLPROC ",
    ", FUNCS.EXTERNAL_NAME AS SQLFUNC ",
    ", case WHEN SYSTEM_INDEX_NAME <> '' THEN 'INDEX' ",
    "       when TABLE_TYPE = 'P' Then 'PF' ",
    "       when TABLE_TYPE = 'L' Then 'LF' ",
    "       WHEN TABLE_TYPE = 'A' THEN 'ALIAS' ",
    "       when TABLE_TYPE = 'V' Then 'VIEW' ",
    "       WHEN A.SYSTEM_TABLE_NAME <> '' THEN 'TABLE' ELSE '' END AS TABLE_TYPE ",
};
// A program may be the external program of several procedures and a service program holds
// many functions ("LIB/NAME(ENTRY)"): each routine view is grouped to one row per program, so
// that an object is listed once, and a function's program is matched whole.
const char* const kJoins[] = {
    "LEFT OUTER JOIN QSYS2/SYSINDEXES I ON OBJNAME = SYSTEM_INDEX_NAME AND LIB = INDEX_SCHEMA ",
    "LEFT OUTER JOIN QSYS2/SYSTABLES A on OBJNAME = A.SYSTEM_TABLE_NAME AND LIB = A.SYSTEM_TABLE_SCHEMA ",
    "LEFT OUTER JOIN QSYS2/SYSTABLESTAT B ON A.SYSTEM_TABLE_NAME = B.SYSTEM_TABLE_NAME AND A.TABLE_SCHEMA = "
    "B.TABLE_SCHEMA ",
    "LEFT OUTER JOIN (SELECT EXTERNAL_NAME FROM QSYS2/SYSPROCS GROUP BY EXTERNAL_NAME) PROCS on X.OBJTYPE = '*PGM' "
    "AND TRIM(LIB) CONCAT '/' CONCAT TRIM(OBJNAME) = PROCS.EXTERNAL_NAME ",
    "LEFT OUTER JOIN (SELECT MIN(EXTERNAL_NAME) AS EXTERNAL_NAME, SUBSTR(EXTERNAL_NAME, 1, LOCATE('(', "
    "EXTERNAL_NAME) - 1) AS PROGRAM FROM QSYS2/SYSFUNCS WHERE LOCATE('(', EXTERNAL_NAME) > 1 GROUP BY "
    "SUBSTR(EXTERNAL_NAME, 1, LOCATE('(', EXTERNAL_NAME) - 1)) FUNCS on X.OBJTYPE = '*SRVPGM' AND FUNCS.PROGRAM = "
    "TRIM(LIB) CONCAT '/' CONCAT TRIM(OBJNAME) ",
};

const HostListColumn kObjectListColumns[] = {
    {"LIB", "Library", false, true},
    {"OBJTYPE", "Type", false, true},
    {"OBJATTR", "Attribute", false, true},
    {"OBJOWNER", "Owner", false, true},
    {"NUMBER_PARTITIONS", "Members", true, true},
    {"OBJTEXT", "Description", false, true},
    {"NUMBER_ROWS", "Rows", true, true},
    {"OBJDEFINER", "Creator's user profile", false, true},
    {"OBJCREATED", "Creation time", false, true},
    {"CHANGE_TIMESTAMP", "Change time", false, true},
    {"KBSIZE", "Size (KBs)", true, true},
    {"IASP_NUMBER", "IASP", true, true},
    {"DAYS_USED_COUNT", "Days-used count", true, false},
    {"CREATED_SYSTEM", "System created on", false, false},
    {"CREATED_SYSTEM_VERSION", "System version", false, false},
    {"LICENSED_PROGRAM", "Licensed program", false, false},
    {"LICENSED_PROGRAM_VERSION", "Licensed program version", false, false},
    {"COMPILER", "Compiler", false, false},
    {"COMPILER_VERSION", "Compiler version", false, false},
    {"OBJECT_CONTROL_LEVEL", "Object control level", false, false},
    {"PTF_NUMBER", "PTF", false, false},
    {"APAR_ID", "APAR", false, false},
    {"USER_DEFINED_ATTRIBUTE", "User-defined attribute", false, false},
    {"ALLOW_CHANGE_BY_PROGRAM", "Allow change by program", false, false},
    {"CHANGED_BY_PROGRAM", "Changed by program", false, false},
    {"COMPRESSED", "Compressed", false, false},
    {"PRIMARY_GROUP", "Primary group", false, false},
    {"STORAGE_FREED", "Storage freed", false, false},
    {"OVERFLOW_STORAGE", "Overflow storage", false, false},
    {"OBJECT_DOMAIN", "Object domain", false, false},
    {"OBJECT_AUDIT", "Object audit", false, false},
    {"OBJECT_SIGNED", "Object signed", false, false},
};
} // namespace

CString ObjectListStatement(const ObjectListQuery& query)
{
    // The library's list keeps its first two pieces on one line.
    CString sql = "SELECT X.* ";
    if (query.fileCountsOneMember)
        sql += kLineEnd;
    sql += query.fileCountsOneMember ? ", case when NUMBER_PARTITIONS IS NOT NULL THEN NUMBER_PARTITIONS WHEN OBJTYPE "
                                       "= '*FILE' THEN 1 ELSE NULL END AS NUMBER_PARTITIONS \r\n, NUMBER_ROWS "
                                     : ", NUMBER_PARTITIONS, NUMBER_ROWS ";
    sql += kLineEnd;
    for (const char* line : kKindOfFile)
        sql += CString(line) + kLineEnd;
    sql += "FROM TABLE(VAVEROVEVI(" + SqlLiteral(query.name) + ", " + SqlLiteral(query.type) + ", " +
           SqlLiteral(query.library) + ", " + SqlLiteral(query.extraCondition) + ")) X " + kLineEnd;
    for (const char* line : kJoins)
        sql += CString(line) + kLineEnd;
    return sql + "ORDER BY " + query.orderBy;
}

CString ObjectListLibraryArgument(const CString& library)
{
    if (library.IsEmpty() || library == "*ALL")
        return "*ALL";
    const int wildcard = library.Find('*');
    return wildcard >= 0 ? library.Left(wildcard + 1) : library;
}

std::shared_ptr<FolderFieldList> ObjectListFields()
{
    static const std::shared_ptr<FolderFieldList> fields = HostListFields(kObjectListColumns);
    return fields;
}

CString ObjectRowAttribute(const CString& type, const CString& attribute, const CString& tableType,
                           const CString& procedure, const CString& function)
{
    if (type == "*PGM" && !procedure.IsEmpty())
        return "SQLPROC";
    if (type == "*SRVPGM" && !function.IsEmpty())
        return "SQLFUNC";
    return tableType.IsEmpty() ? attribute : tableType;
}

namespace
{
// The columns every row reads before its fields, in this order.
enum Named
{
    kObjName,
    kLib,
    kObjType,
    kObjText,
    kObjAttr,
    kTableType,
    kSqlProc,
    kSqlFunc,
    kPartitions,
    kRows,
    kNamedCount
};
constexpr const char* kNamed[kNamedCount] = {"OBJNAME",    "LIB",     "OBJTYPE", "OBJTEXT",           "OBJATTR",
                                             "TABLE_TYPE", "SQLPROC", "SQLFUNC", "NUMBER_PARTITIONS", "NUMBER_ROWS"};

// value(slot, field): a named column's slot is its Named (field null), the column of field i's
// is kNamedCount + i.
template <typename Read>
CFolderBaseObject* MakeRow(CFolder* parent, Read&& value, bool withCounts, bool shownOnly, std::vector<int>* columns)
{
    const CString object = value(kObjName, nullptr);
    if (object.IsEmpty())
        return nullptr;
    const CString library = value(kLib, nullptr);
    const CString type = value(kObjType, nullptr);
    const CString text = value(kObjText, nullptr);
    const CString attribute = ObjectRowAttribute(type, value(kObjAttr, nullptr), value(kTableType, nullptr),
                                                 value(kSqlProc, nullptr), value(kSqlFunc, nullptr));
    const CString members = withCounts ? value(kPartitions, nullptr) : CString();
    const CString rows = withCounts ? value(kRows, nullptr) : CString();
    // A job queue opens to its waiting jobs, a message queue to its messages.
    CFolderBaseObject* child = nullptr;
    if (type == "*JOBQ")
        child = new CFolderObjectJobQueue(parent, library, object, type, attribute, text, object, members, rows);
    else if (type == "*MSGQ")
        child = new CFolderMessageQueue(parent, object, library, text);
    else
        child = new CFolderBaseObject(parent, library, object, type, attribute, text, object, members, rows);
    const FolderFieldList* fields = parent->GetFieldDefinitions();
    if (!fields)
    {
        child->SetValue(0, CapitalizeFirst(object));
        return child;
    }
    // The columns read above go to their fields as read: each column is read once a row.
    enum Source
    {
        kRead,
        kAttribute,
        kNone,
        kKept
    };
    const std::pair<const char*, const CString*> kept[] = {{"LIB", &library},
                                                           {"OBJTYPE", &type},
                                                           {"OBJTEXT", &text},
                                                           {"NUMBER_PARTITIONS", withCounts ? &members : nullptr},
                                                           {"NUMBER_ROWS", withCounts ? &rows : nullptr}};
    // A row's place and source for a column depend on its parent alone: the first half of
    // columns holds the places, the second the sources, and its last entry the highest place.
    std::vector<int> own;
    if (!columns)
        columns = &own;
    const size_t count = fields->size();
    if (columns->size() != 2 * count + 1)
    {
        columns->assign(2 * count + 1, -1);
        for (size_t i = 0; i < count; ++i)
        {
            const CFolderField& field = (*fields)[i];
            (*columns)[i] = child->GetColumnIndex(field.m_strColumn);
            int source = kRead;
            if (field.m_strColumn == "OBJATTR")
                source = kAttribute;
            else if (field.m_strColumn.IsEmpty() || (shownOnly && !field.m_bShown))
                source = kNone;
            else
                for (size_t k = 0; k < std::size(kept); ++k)
                    if (kept[k].second && field.m_strColumn == kept[k].first)
                        source = kKept + static_cast<int>(k);
            (*columns)[count + i] = source;
            if (source != kNone)
                (*columns)[2 * count] = std::max((*columns)[2 * count], (*columns)[i]);
        }
    }
    // The row's values go in at once: the name, then each field at its place.
    std::vector<CString> values(static_cast<size_t>(std::max((*columns)[2 * count], 0)) + 1);
    values[0] = CapitalizeFirst(object);
    for (size_t i = 0; i < count; ++i)
    {
        const int index = (*columns)[i];
        const int source = (*columns)[count + i];
        if (index < 0 || source == kNone)
            continue;
        CString& place = values[static_cast<size_t>(index)];
        if (source == kAttribute)
            place = attribute;
        else if (source >= kKept)
            place = *kept[source - kKept].second;
        else
            place = value(kNamedCount + static_cast<int>(i), &(*fields)[i].m_strColumn);
    }
    child->SetValues(std::move(values));
    return child;
}
} // namespace

CFolderBaseObject* MakeObjectRow(CFolder* parent, const std::function<CString(const char*)>& value, bool withCounts,
                                 bool shownOnly, std::vector<int>* columns)
{
    return MakeRow(
        parent, [&value](int slot, const CString* field) { return value(field ? field->GetString() : kNamed[slot]); },
        withCounts, shownOnly, columns);
}

CFolderBaseObject* MakeCachedObjectRow(CFolder* parent, CODBCDataManager* manager, long row, bool withCounts,
                                       bool shownOnly, ObjectRowPlan& plan)
{
    // A column's place in the result is found when its slot is first read; every slot has its
    // room before the first read, so that a value read stays where it is for the row.
    constexpr int kUnknown = -2;
    const FolderFieldList* fields = parent->GetFieldDefinitions();
    const size_t slotCount = kNamedCount + (fields ? fields->size() : 0);
    if (plan.cells.size() != slotCount)
    {
        plan.cells.assign(slotCount, kUnknown);
        plan.last.assign(slotCount, CString());
    }
    const CCachedRow* cached = manager->CachedRowAt(row);
    static const CString empty;
    const auto value = [&](int slot, const CString* field) -> const CString&
    {
        const size_t at = static_cast<size_t>(slot);
        if (at >= slotCount)
            return empty;
        int& cell = plan.cells[at];
        if (cell == kUnknown)
            cell = manager->FindColumnName(field ? *field : CString(kNamed[slot]));
        if (!cached || cell < 0 || static_cast<size_t>(cell) >= cached->size())
            return empty;
        // The rows mostly repeat a column's value (library, type, owner): equal ones share it.
        const QStringView text = cached->TrimmedView(static_cast<size_t>(cell));
        CString& last = plan.last[at];
        KeepText(last, text);
        return last;
    };
    return MakeRow(parent, value, withCounts, shownOnly, &plan.places);
}
