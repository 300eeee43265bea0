#pragma once
// The table functions SYSTEM_STATUS() and SYSTEM_ACTIVITY_INFO() in QSYS2: one row of the
// host's high-level facts from its state (the job table and the jobs' work, the memory pools,
// the disk units, the processors among its hardware resources and its system values), the
// elapsed processor use since the reading job's first read or its last RESET_STATISTICS =>
// 'YES'. DETAILED_INFO => 'ALL' adds the machine's facts and processor times; a host before
// release 730 has neither that argument nor SYSTEM_ACTIVITY_INFO.

void RegisterSystemStatusTableFunctions();
