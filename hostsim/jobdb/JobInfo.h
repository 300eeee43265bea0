#pragma once
// The table function JOB_INFO() in QSYS2: the host's jobs in every state, with their job
// queue and submission, by status, type, subsystem, user and submitter.

void RegisterJobInfoTableFunction();
