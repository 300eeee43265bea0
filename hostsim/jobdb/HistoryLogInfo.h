#pragma once
// The table function HISTORY_LOG_INFO(START_TIME, END_TIME, GENERATE_SYSLOG) in QSYS2: the
// history log's messages sent from the start (the beginning of the host's day when it is not
// given) to the end (no end), oldest first, with the syslog columns filled when
// GENERATE_SYSLOG names RFC3164 or RFC5424.

void RegisterHistoryLogInfoTableFunction();
