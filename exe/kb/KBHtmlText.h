#pragma once
// Stored HTML description text as plain text for the knowledge-base and request lists.
#include "CString.h"

#include <QStringView>

// In place: character references, line breaks, table end tags and upper-case SPAN tags,
// case-sensitive and in a fixed order ("&amp;" first, so "a&amp;lt;b" ends as "a<b").
void DecodeHTMLText(CString& text);
// The same decoding of a text read in place.
CString DecodedHTMLText(QStringView text);
