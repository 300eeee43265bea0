#pragma once
// The table function ACTIVE_JOB_INFO() in QSYS2: the host's active jobs as its job table holds
// them, one row per job, in the database server's table of table functions.

void RegisterActiveJobInfoTableFunction();
