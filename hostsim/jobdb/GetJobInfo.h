#pragma once
// The table function GET_JOB_INFO(job) in QSYS2: one row of a job's status and SQL activity,
// none when the host has no such job. The job is number/user/name.

void RegisterGetJobInfoTableFunction();
