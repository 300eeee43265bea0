#pragma once
// The wait-object reports of a job-wait collection: what a command of the wait-object menus
// asks, and the statement over the collection's thread file that answers it.
#include "CString.h"

// Command ids of the wait-object menus; the last digit is the sub-choice.
constexpr int kWaitObjectTotalInterval = 29000;
constexpr int kWaitObjectTotalAll = 29050;
constexpr int kWaitObjectJobsInterval = 29200;
constexpr int kWaitObjectJobsAll = 29250;
constexpr int kWaitObjectByIntervalAll = 29400;
constexpr int kWaitObjectByIntervalJob = 29450;
constexpr int kFirstWaitObjectCommand = 29000;
constexpr int kLastWaitObjectCommand = 29499;

// Sub-choices: the object's name, type or handle alone, or the analyst's criteria.
enum WaitObjectSubChoice : int
{
    kByObjectName = 1,
    kByObjectType = 2,
    kByObjectHandle = 3,
    kByUserCriteria = 4,
};

// Report kinds: total occurrences, jobs having the occurrence, occurrences by interval.
enum WaitObjectReportKind : int
{
    kTotalOccurrences = 0,
    kJobsWithOccurrence = 1,
    kOccurrencesByInterval = 2,
};

struct CWaitObjectQuery
{
    int iKind = kTotalOccurrences;
    bool bThisJob = false;
    CString strFromInterval;
    CString strToInterval;
    CString strName;
    CString strType;
    CString strHandle;
    CString strEnum;
    CString strBucket;
};

// Kind, interval range and this-job flag of a command (the selected interval for the
// "for interval" commands) and its sub-choice, which keeps only its own key. FALSE for an
// id outside the menus' ranges or a sub-choice they do not have.
BOOL DecodeWaitObjectCommand(int id, const CString& selectedInterval, CWaitObjectQuery& query, int& subChoice);

// The statement and title of the query over the table for a collection of the release (three
// digits) and the definition's task count. Numbers and handles enter it only as digits; FALSE,
// with why, when one is not.
BOOL BuildWaitObjectStatement(const CWaitObjectQuery& query, const CString& table, int release,
                              const CString& taskCount, CString& sql, CString& title, CString& refused);
