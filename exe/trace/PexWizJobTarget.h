#pragma once
// What an add-jobs dialog adds its entries to: the job selection page that owns it.
#include "CString.h"

class IPexWizJobTarget
{
public:
    virtual ~IPexWizJobTarget() = default;
    // TRUE when a row was added; FALSE, silently, for a job already listed. The collection
    // wizard keeps no thread ids or subsystem.
    virtual BOOL AddJob(CString name, CString user, CString number, CString threadIDs, CString subsystem) = 0;
    virtual BOOL IsAllJobsSelected() const = 0;
    virtual BOOL IsJobListFull() const = 0;
    virtual BOOL IsJobListEmpty() const = 0;
};
