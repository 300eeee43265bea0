#pragma once
// The table function JOB_LOCK_INFO(JOB_NAME) in QSYS2: the locks the job ("number/user/name")
// holds or waits for, from the host's object locks; a job without locks gives no rows.

void RegisterJobLockInfoTableFunction();
