#pragma once
// Where the SQL editor marks a statement the host refused: the token the host's message
// quotes, and the word around an error position.
#include "CString.h"

// The word after the message's id, " - " and the fixed text, upper-cased; "" when the
// message lacks the key or the text after it starts with a blank.
CString ExtractMessageToken(const CString& message, const CString& id, const CString& prefix);
// The token of the first message id of the table that gives one, else "".
CString GetErrorToken(const CString& message);

// The word around the position of the text (letters, digits and "_$#@"): start and end;
// when no word touches the position, the one character there (or before it at the end).
// FALSE for an empty text.
BOOL ErrorWordAt(const CString& text, int position, int& start, int& end);
