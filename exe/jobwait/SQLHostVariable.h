#pragma once
// One host variable of a thread's SQL statement as the job-wait collector recorded it, and
// the statement with the recorded values in place of its parameter markers.
#include "CString.h"

#include <vector>

struct SQLHostVariable
{
    double m_dNumber = 0;
    // The SQL descriptor type code (384 date, 452 character, 496 integer ...).
    double m_dType = 0;
    CString m_strValue;
};

// The part with each value, in order, in place of the next "?" or ": H" marker (after the
// WHERE of a SELECT INTO first). Dates of the reference year ("24") read as ISO dates, numbers
// keep no quotes; other values are quoted with their apostrophes doubled.
CString RenderStatementPart(CString part, const std::vector<SQLHostVariable>& values, const CString& referenceYear);
// The value as it stands in the statement.
CString RenderHostValue(const SQLHostVariable& value, const CString& referenceYear);
