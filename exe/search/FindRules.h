#pragma once
// The find pane's rules apart from its window: which values match the find text, how the
// current hit steps and what the status line says.
#include "CString.h"

#include <QtCore/QStringView>

#include <vector>

namespace FindRules
{
struct Options
{
    bool bMatchCase = false;
    // The whole value must equal the text; Starts with is ignored then.
    bool bMatchCell = false;
    bool bStartsWith = false;
};
bool Matches(const CString& value, const CString& findText, const Options& options);
// The same rule for one find text, prepared once for many values.
class Matcher
{
public:
    Matcher(const CString& findText, const Options& options);
    bool operator()(QStringView value) const;

private:
    QString m_strText;
    Qt::CaseSensitivity m_case;
    Options m_options;
};
// The hit after the current one (-1: none yet) in the direction, wrapping at either end.
int StepHit(int current, int count, bool forward);
// "No hits", else the current hit from 1, "/" and the count.
CString HitStatus(int current, int count);
// The caption of the "Column N only" option for the column (from 0) and its heading: the
// heading's line breaks become blanks; the SQL name between its last "(" and last ")"
// goes to sqlName ("" without one).
CString SelectedColumnCaption(int column, const CString& heading, CString& sqlName);
// The name of a target kind (0 to 22); any other kind is a "List".
CString KindName(int kind);

// Which option boxes a target shows and what the match box reads.
// Load more and its row count show for a list with a data manager, the count only while
// Load more is ticked.
struct OptionFacts
{
    int iKind = 0;
    bool bHeaderChecked = false;
    bool bMatchCellChecked = false;
    bool bHasDataManager = false;
    bool bLoadChecked = false;
    // The target is a report's table that can be duplicated.
    bool bHasDataView = false;
    bool bAllDataChecked = false;
};
struct OptionShow
{
    bool bHeader = false;
    bool bSelectedColumnOnly = false;
    bool bStartsWith = false;
    bool bMatchCell = false;
    bool bLoadMore = false;
    bool bRowCount = false;
    bool bDuplicate = false;
    const char* pszMatchCellCaption = "Match cell";
    // All data shows where Duplicate does; ticked, it hides Load more and its row count.
    bool bAllData = false;
};
OptionShow ShownOptions(const OptionFacts& facts);

// What a list search without hits says in the message line.
struct NoHitsFacts
{
    bool bHasDataManager = false;
    long lCachedRows = 0;
    long lRecordCount = 0;
    // The selected column's name with Column N only, else empty.
    CString strColumnName;
    bool bLoadMore = false;
    Options options;
    // The process's resident memory; below 0 when it could not be read.
    long long llMemoryBytes = -1;
    // The All data option is offered for the target, and ticked.
    bool bAllDataOffered = false;
    bool bAllData = false;
};
CString NoHitsMessage(const NoHitsFacts& facts);
// Load more's line while it fetches the rows from..to of the total.
CString FetchingMessage(long from, long to, long total);

// The history as stored: every entry without its commas, each followed by ",".
CString HistoryText(const std::vector<CString>& entries);
// The first entries of a stored history, empty ones dropped.
std::vector<CString> LoadedHistory(const CString& stored, size_t most);

// The SQL hit search ("All data"). A report statement that begins with a WITH clause
// cannot be wrapped.
bool BeginsWithWithClause(const CString& sql);
// One result column of the report: whether the search looks at it.
struct HitSearchColumn
{
    CString strName;
    bool bTakesPart = true;
};
// The statement over the report's statement whose rows are the matching rows, ordered by
// their RELRECNBR, with FIELDLIST "1" or "0" per column; with a column name only that
// column is searched and there is no FIELDLIST. The find text is a literal, its quotes
// doubled (and LIKE's wildcards escaped). "" when no column takes part.
CString HitSearchStatement(const CString& reportSQL, const std::vector<HitSearchColumn>& columns, const CString& column,
                           const CString& findText, const Options& options);
// The report column of a FIELDLIST: its first "1", else -1.
int FirstMatchingColumn(const CString& fieldList);

// The positions of the find text in an editor's text: every occurrence in the text without
// its outer blanks, overlapping ones too ("aa" twice in "aaa"), counted in the text as given;
// with wholeWord only those that no letter, digit or "_" touches.
std::vector<int> TextHits(const CString& text, const CString& findText, bool matchCase, bool wholeWord);
} // namespace FindRules
