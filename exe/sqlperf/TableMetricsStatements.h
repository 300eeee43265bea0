#pragma once
// The statements of the table-metrics folders: a library's tables and a table's members
// with the host's counters and their storage on solid-state and other units, and the host
// commands on a table or member.
#include "CString.h"

namespace TableMetricsStatements
{
// Names go in as literals (apostrophes doubled); an empty used space gives an empty SSD share.
CString LibraryTables(const CString& library);
CString TableMembers(const CString& schema, const CString& table);

CString DeleteTable(const CString& schema, const CString& systemTable);
CString RemoveMember(const CString& schema, const CString& systemTable, const CString& member);
// unit: "*SSD" or "*ANY".
CString ChangeTableUnit(const CString& schema, const CString& systemTable, const CString& unit);
CString ChangeMemberUnit(const CString& schema, const CString& systemTable, const CString& member,
                         const CString& unit);
} // namespace TableMetricsStatements
