#pragma once
// The conditions, option text and filter text of the job summary analyses, built from what
// the analyst chose in the job summary dialog. Every condition travels inside a quoted
// routine parameter, so its apostrophes are written four times.
#include "CString.h"

#include <vector>

struct JobSummaryChoices
{
    static constexpr int kSystemCollections = 5;

    int componentType = 1;
    CString jobNames;
    CString users;
    CString subsystems;
    int caseSensitive = 0;
    int matchMode = 0;
    CString minHours = "0";
    CString minCPUSeconds = "0";
    CString startTime;
    CString endTime;
    CString description;
    int option2 = 1;
    int option4 = 1;
    int genericJobs = 0;
    CString genericJobPrecision = "6";
};

namespace JobSummaryFilters
{
constexpr int kFilterLength = 900;

// The trimmed, non-empty items of a comma-separated field.
std::vector<CString> Tokens(const CString& field);
// The job patterns as the job clause holds them: "%" around or after each, upper case
// unless case-sensitive.
std::vector<CString> JobPatterns(const JobSummaryChoices& choices);
CString TimeClause(const JobSummaryChoices& choices);
CString JobClause(const JobSummaryChoices& choices);
CString UserClause(const JobSummaryChoices& choices);
CString SubsystemClause(const JobSummaryChoices& choices);
CString HavingClause(const JobSummaryChoices& choices);
CString Options(const JobSummaryChoices& choices);
CString FilterText(const JobSummaryChoices& choices);
} // namespace JobSummaryFilters

// The parameter list of a job summary routine (QZKMCSJSUM, QZKMVKJSUM, QZKMCSCJS1 or
// QZKMVKCJS): release, output library, the collections' keys, the conditions, the HAVING
// clause, the options and the filter text, each quoted.
CString BuildJobSummaryParameters(const CString& routine, const CString& release, const CString& outputLibrary,
                                  const std::vector<CString>& collectionKeys, const JobSummaryChoices& choices);
