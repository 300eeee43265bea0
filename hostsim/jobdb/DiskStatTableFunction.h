#pragma once
// The table function SYSDISKSTAT() in QSYS2: a row for each disk unit of the host's storage
// with its configuration, its totals since the daemon started and its elapsed figures since
// the reading job's first read or its last RESET_STATISTICS => 'YES' (the one argument it
// takes, by name).

void RegisterDiskStatTableFunction();
