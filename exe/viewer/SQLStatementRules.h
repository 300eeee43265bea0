#pragma once
// Which statements of the SQL editor's text run: the one around the selection, and the
// statements of a batch.
#include "CString.h"

#include <vector>

// The statement around the selection (start and end index the same text): from just
// after the last ";" before start to the next ";" at or after end (the text's ends when
// there is none); a selection that starts at 0 is taken as it is.
void SelectedStatementRange(const CString& text, int start, int end, int& from, int& to);
// The statements of a batch: the text split at ";", each trimmed, empty ones dropped; a
// piece in double quotes runs to its closing quote and loses the quotes.
std::vector<CString> BatchStatements(const CString& text);
