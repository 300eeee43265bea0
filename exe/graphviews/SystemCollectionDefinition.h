#pragma once
// What a system-collection graph view hands to its report definition before a record's
// sheet opens: the job of the clicked bar and its task (TDE) value.
#include "CString.h"

class ISystemCollectionDefinition
{
public:
    virtual ~ISystemCollectionDefinition() = default;
    // The job's display text (name / user / number:thread); the definition derives its keys.
    virtual void SetJobDesc(CString description) = 0;
    virtual void SetTDE(const CString& value) = 0;
};
