#pragma once
// A table row's texts as the table report tests give them.
#include "ExplorerTableStatements.h"

inline ExplorerTableRow Row(const char* library, const char* systemTable, const char* sqlTable, const char* attribute,
                            const char* indexType = "")
{
    ExplorerTableRow row;
    row.library = library;
    row.systemTable = systemTable;
    row.sqlTable = sqlTable;
    row.system = "SIMHOST";
    row.attribute = attribute;
    row.indexType = indexType;
    return row;
}
