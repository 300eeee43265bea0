#pragma once
// The columns of the table-metrics lists: a library's tables and a table's members (the
// same without NUMBER_PARTITIONS and SYSTEM_TABLE_NAME), and the rows' texts in the order
// the statements give them.
#include "Folder.h"

#include <memory>
#include <vector>

class CCachedRowReader;

namespace TableMetricsFields
{
const std::shared_ptr<FolderFieldList>& TableFields();
const std::shared_ptr<FolderFieldIndex>& TableFieldIndex();
const std::shared_ptr<FolderFieldList>& MemberFields();
const std::shared_ptr<FolderFieldIndex>& MemberFieldIndex();

// The 26 column names of a table row and of a member row.
const std::vector<const char*>& TableRowColumns();
const std::vector<const char*>& MemberRowColumns();
// The row's values of the list's shown fields into the folder (a table's or a member's row).
void SetTableValues(CFolder& table, const std::vector<CString>& row);
void SetMemberValues(CFolder& member, const std::vector<CString>& row);
// The reader's current row by those names.
std::vector<CString> ReadRow(const CCachedRowReader& field, const std::vector<const char*>& columns);
} // namespace TableMetricsFields
