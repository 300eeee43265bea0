#pragma once
// What the graph views and the interval detail sheet need of a system collection's report
// definition, which the system-collection subsystem implements: the TDE and job identity
// of one thread or task, and the graph-history mark.
#include "CString.h"

class CVantrelQueryDefinition;

class ISystemCollectionDefinition
{
public:
    virtual ~ISystemCollectionDefinition() = default;
    virtual CString GetTDE() const = 0;
    virtual void SetTDE(const CString& value) = 0;
    // The job's display text (name / user / number:thread); the definition derives its keys.
    virtual CString GetJobDesc() = 0;
    virtual void SetJobDesc(CString description) = 0;
    virtual CString GetJobInfo() const = 0;
    virtual void SetJobInfo(const CString& jobKey, const CString& threadID) = 0;
    // A copy of the definition the caller owns.
    virtual CVantrelQueryDefinition* CloneDefinition() = 0;
    // The definition is of the graph-history kind (its collection's reports of category "CPS").
    virtual BOOL IsGraphHistory() const = 0;
    virtual void SetGraphHistory(BOOL history) = 0;
};
