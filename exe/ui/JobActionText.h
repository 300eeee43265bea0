#pragma once
// The texts the job actions of the lists build from a row's job: its qualified name,
// the active-job text, the key that finds a job twice and the end-job command.
#include "CString.h"

// number/user/name
CString QualifiedJobName(const CString& name, const CString& user, const CString& number);
// name/user/number
CString ActiveJobText(const CString& name, const CString& user, const CString& number);
// name, user and number with nothing between them
CString JobKey(const CString& name, const CString& user, const CString& number);
// "QSYS/ENDJOB JOB(n/u/j) " and "OPTION(*IMMED) " for an immediate end; "" unless the
// name and the user are host object names and the number has six digits, so that a
// row's text can never add to the command.
CString EndJobCommand(const CString& name, const CString& user, const CString& number, bool immediate);
