#pragma once
// The statements of an nmon collection's General page: its attribute record (the table text
// of its NMDB_ table on a host, the comment of the table's CREATE statement in the local
// database), the CPU summary per interval end and the disk totals.
#include "CString.h"

namespace NmonStatements
{
// The attribute row of the collection; local: the local SQLite database.
CString Attributes(const CString& library, const CString& collection, bool local);
// Avg, Max and Max:Avg of the user, system, wait and idle CPU percentages.
CString CpuSummary(const CString& library, const CString& collection, bool local);
// Average and maximum transfers, megabytes read and written and their ratio.
CString DiskTotals(const CString& library, const CString& collection, bool local);
} // namespace NmonStatements
