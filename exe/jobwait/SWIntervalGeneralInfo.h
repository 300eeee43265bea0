#pragma once
// The general information of one thread or task in every interval of a collection: the
// statement that returns one row per interval, and the display form of a job and thread.
#include "CString.h"

struct CIntervalStatementOptions
{
    // Job-wait collection files; false for a system collection's.
    bool m_bJobWait = true;
    bool m_bSummarized = false;
    // The report's release as a number (730 for V7R3).
    int m_iRelease = 0;
    // Task count (system collections: the TDE in hexadecimal, quoted or not).
    CString m_strTaskCount;
    // Relative record number of a call-stack row that names the thread instead.
    CString m_strStackRRN;
};

// One statement, pieces separated by "\r\n"; "--ENDWITH" ends its common table expression.
CString BuildIntervalGeneralInfoStatement(const CIntervalStatementOptions& options);

// "NAME / USER / NUMBER: THREAD" of a job text of 32 (name 16, user 10, number 6), 26
// (10, 10, 6) or 6 characters, or number/user/name; a task name with its task count.
CString FormatJobThreadText(const CString& job, const CString& threadID, const CString& taskCount);

// True for a thread id whose hexadecimal digits are all 0 (empty counts as zero).
bool IsZeroThreadID(const CString& threadID);

// The statement that finds the task count and job key of an SQL client job from its job text
// and thread id; empty when the thread id is not hexadecimal digits. A job text whose first
// "/" stands after six characters (number/user/name) is searched for by its job number.
CString BuildClientTaskCountStatement(const CString& clientJob, const CString& clientThread, const CString& member,
                                      bool summarized);
