#pragma once
// A job-wait definition with every option away from its default, and the add command the
// collector is given for it.
#include "VKWizV6Data.h"

#include <utility>

// Every option of a definition set away from its default.
inline void SetEveryOption(CVKWizV6Data& data)
{
    data.m_strName = "ALLOPT";
    data.m_strDescription = "Every option's";
    data.m_strInterval = "2.5";
    data.m_iCallStack = 2;
    data.m_strCallStackEveryN = "3";
    data.m_iSQLLevel = 3;
    data.m_bSQLEveryN = TRUE;
    data.m_strSQLEveryN = "4";
    data.m_iActGrpLevel = 2;
    data.m_bActGrpEveryN = TRUE;
    data.m_strActGrpEveryN = "6";
    data.m_iSockets = 2;
    data.m_strSocketsEveryN = "7";
    data.m_iJavaLevel = 2;
    data.m_bJavaEveryN = TRUE;
    data.m_strJavaEveryN = "8";
    data.m_strConflictMicroseconds = "25";
    data.m_strBadWaitMicroseconds = "50";
    data.m_iJobOption = 3;
    const std::pair<int, const char*> entries[] = {{0, "QZDASOINIT / QUSER / 123456"},
                                                   {0, "PAYROLL"},
                                                   {1, "SMPOL*"},
                                                   {3, "42"},
                                                   {2, "JSMITH"},
                                                   {4, "QINTER"},
                                                   {5, "2"}};
    for (const auto& [type, value] : entries)
        data.m_arrJobSelections.push_back({type, CVKWizData::SelectionTypeText(type), value, CString()});
    data.m_iForceRecords = 0;
    data.m_bIdleJobs = TRUE;
    data.m_bCollectionASPThreshold = TRUE;
    data.m_strCollectionASPThreshold = "80";
    data.m_bSystemASPThreshold = TRUE;
    data.m_strSystemASPThreshold = "90";
    data.m_bUseConditions = TRUE;
    data.m_strConditionsLibrary = "RULELIB";
    data.m_strConditionsMember = "RULES1";
    data.m_iConditionType = 1;
    data.m_iTimeoutKind = 1;
    data.m_strTimeout = "30";
    data.m_strOccurrences = "2";
    data.m_strHistorySize = "5";
    data.m_bExitProgram = TRUE;
    data.m_strExitProgram = "EXITLIB/EXITPGM";
    data.m_strExitProgramData = "RUN";
}

inline const char* const kEveryOptionCommand =
    "QSYS/ADDVKDFN DFN(ALLOPT) TEXT('Every option''s') COLITV(2.5) "
    "ADDDTACGY((*CALLSTACK 3) (*SQLDETAIL 4) (*ACTGRPDTL 6) (*SOCKETTCP 7) (*SOCKETJOBS 7) (*JAVA 8) (*JAVASTACK 8) ) "
    "WAITSTK((*CONFLICT 25) (*ABNWAIT 50) ) "
    "JOB(123456/QUSER/QZDASOINIT PAYROLL ) TASKNAME('SMPOL*' ) TDENBR(42 ) CURUSRPRF(JSMITH ) SBS(QINTER ) "
    "CURPOOL(2 ) FRCRCD(*CALC) INCALLFST(*YES) TOASPTHLD(80) SYSASPTHLD(90)  CONDCTLF(RULELIB/QAZKMVKRD) "
    "CONDCTLMBR(RULES1)  CONDTYPE(*TRIGGER) TIMEOUT(*NBRSEC 30) OCCURS(2) HSTSIZE(5) EXITPGM(EXITLIB/EXITPGM) "
    "EXITPGMDTA('RUN') ";
