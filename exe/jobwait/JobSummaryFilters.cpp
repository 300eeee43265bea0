#include "JobSummaryFilters.h"

#include "NumberText.h"
#include "TextHelpers.h"

// A named namespace: the folder's sources are compiled together.
namespace JobSummaryText
{
constexpr const char* kQuote = "''''";
constexpr int kPatternWidth = 15;
constexpr int kNameWidth = 10;
constexpr int kPatternsWidth = 300;
constexpr int kNamesWidth = 100;
constexpr int kTimeWidth = 26;
constexpr int kThresholdWidth = 10;

bool IsSystem(const JobSummaryChoices& choices)
{
    return choices.componentType == JobSummaryChoices::kSystemCollections;
}

// A text inside the condition's quoted literal inside the quoted parameter.
CString Inner(CString text)
{
    text.Replace("'", "''''");
    return text;
}

// One condition per item, joined by " OR "; empty without items.
CString Conditions(const std::vector<CString>& items, const CString& before)
{
    CString clause;
    for (const CString& item : items)
        clause += before + Inner(item) + kQuote + " OR ";
    return clause.IsEmpty() ? clause : clause.Left(clause.GetLength() - 4);
}

std::vector<CString> Upper(std::vector<CString> items)
{
    for (CString& item : items)
        item.MakeUpper();
    return items;
}

CString Fixed(const std::vector<CString>& items, int itemWidth, int width)
{
    CString text;
    for (const CString& item : items)
        text += PadOrTruncate(item, itemWidth);
    return PadOrTruncate(items.empty() ? CString("*ALL") : text, width);
}

CString Quoted(const CString& text)
{
    return "'" + text + "'";
}
} // namespace JobSummaryText

namespace JobSummaryFilters
{
using namespace JobSummaryText;

std::vector<CString> Tokens(const CString& field)
{
    std::vector<CString> tokens;
    for (CString token : SplitDelimitedString(field, ','))
        if (!token.Trim().IsEmpty())
            tokens.push_back(token);
    return tokens;
}

std::vector<CString> JobPatterns(const JobSummaryChoices& choices)
{
    CString field = choices.jobNames;
    std::vector<CString> patterns = Tokens(field.Trim());
    for (CString& pattern : patterns)
    {
        if (!choices.caseSensitive)
            pattern.MakeUpper();
        pattern = choices.matchMode == 0 ? "%" + pattern + "%" : pattern + "%";
    }
    return patterns;
}

CString TimeClause(const JobSummaryChoices& choices)
{
    const CString column = IsSystem(choices) ? "SYS.INTENDSTR" : "ISTARTTOD";
    return " (" + column + " >= " + kQuote + choices.startTime + kQuote + " AND " + column + " <= " + kQuote +
           choices.endTime + kQuote + ") ";
}

CString JobClause(const JobSummaryChoices& choices)
{
    const CString job = IsSystem(choices) ? CString("TL.JBNAME CONCAT ''''/'''' CONCAT TL.JBUSER CONCAT ''''/'''' "
                                                    "CONCAT TL.JBNBR")
                                          : CString("TL.TDEJOBNAME");
    const CString compared = choices.caseSensitive ? job : "UPPER(" + job + ")";
    return Conditions(JobPatterns(choices), " " + compared + " LIKE " + kQuote);
}

CString UserClause(const JobSummaryChoices& choices)
{
    CString field = choices.users;
    return Conditions(Upper(Tokens(field.Trim())),
                      IsSystem(choices) ? CString(" MI.JBCUSR = ''''") : CString(" TDE.CURRUP = ''''"));
}

CString SubsystemClause(const JobSummaryChoices& choices)
{
    CString field = choices.subsystems;
    return Conditions(Upper(Tokens(field.Trim())),
                      IsSystem(choices) ? CString(" JBSSYS = ''''") : CString(" TL.JOBSBS = ''''"));
}

CString HavingClause(const JobSummaryChoices& choices)
{
    CString clause = " HAVING ";
    bool any = false;
    if (choices.minHours != "0")
    {
        clause += (IsSystem(choices) ? CString("SUM(DOUBLE(WT.INTSEC))/3600.0 >= ")
                                     : CString("TIMESTAMPDIFF(4, CAST(max(timestamp(STARTOD)) - "
                                               "(min(timestamp(STARTOD) - (GAP.TDEUSECS * .000001) seconds)) AS "
                                               "CHAR(22)))/DOUBLE(60) >= ")) +
                  choices.minHours + " AND ";
        any = true;
    }
    if (choices.minCPUSeconds != "0")
    {
        clause += (IsSystem(choices) ? "SUM(DOUBLE(JBCPU)) >= DOUBLE(" + choices.minCPUSeconds + ") * 1000"
                                     : "SUM(DOUBLE(DELTACPU)) >= DOUBLE(" + choices.minCPUSeconds + ") * 1000000") +
                  " AND ";
        any = true;
    }
    return any ? clause.Left(clause.GetLength() - 4) : CString();
}

CString Options(const JobSummaryChoices& choices)
{
    return CString::Formatted("1%d1%d%d", choices.option2, choices.option4, choices.genericJobs) +
           PadLeftZeros(choices.genericJobPrecision, 2);
}

CString FilterText(const JobSummaryChoices& choices)
{
    CString users = choices.users;
    CString subsystems = choices.subsystems;
    // The patterns keep their own apostrophes doubled: the text too travels inside a quoted parameter.
    std::vector<CString> patterns = JobPatterns(choices);
    for (CString& pattern : patterns)
        pattern.Replace("'", "''");
    std::vector<CString> userItems = Upper(Tokens(users.Trim()));
    std::vector<CString> subsystemItems = Upper(Tokens(subsystems.Trim()));
    for (auto* items : {&userItems, &subsystemItems})
        for (CString& item : *items)
            item.Replace("'", "''");
    const CString text = Fixed(patterns, kPatternWidth, kPatternsWidth) + Fixed(userItems, kNameWidth, kNamesWidth) +
                         Fixed(subsystemItems, kNameWidth, kNamesWidth) + PadOrTruncate(choices.startTime, kTimeWidth) +
                         PadOrTruncate(choices.endTime, kTimeWidth) + PadOrTruncate(choices.minHours, kThresholdWidth) +
                         PadOrTruncate(choices.minCPUSeconds, kThresholdWidth);
    return PadOrTruncate(text, kFilterLength) + RemoveApostrophes(choices.description);
}
} // namespace JobSummaryFilters

CString BuildJobSummaryParameters(const CString& routine, const CString& release, const CString& outputLibrary,
                                  const std::vector<CString>& collectionKeys, const JobSummaryChoices& choices)
{
    using namespace JobSummaryFilters;
    CString keys;
    for (const CString& key : collectionKeys)
        keys += key;
    CString parameters = JobSummaryText::Quoted(release.GetLength() == 3 ? release.Left(2) : release) + ", " + JobSummaryText::Quoted(outputLibrary) +
                         ", " + JobSummaryText::Quoted(keys) + ", ";
    const CString clauses[] = {TimeClause(choices), JobClause(choices), UserClause(choices), SubsystemClause(choices)};
    if (routine == "QZKMCSCJS1")
        for (const CString& clause : clauses)
            parameters += JobSummaryText::Quoted(clause) + ", ";
    else
    {
        CString combined;
        for (const CString& clause : clauses)
            if (!clause.IsEmpty())
                combined += " AND " + clause;
        parameters += JobSummaryText::Quoted(combined) + ", ";
    }
    return parameters + JobSummaryText::Quoted(HavingClause(choices)) + ", " + JobSummaryText::Quoted(Options(choices)) + ", " +
           JobSummaryText::Quoted(FilterText(choices));
}
