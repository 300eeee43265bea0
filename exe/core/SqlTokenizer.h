#pragma once
// Splits SQL text into code, string literals, quoted identifiers and comments, so
// that callers change or search only the code between them. A "--" or "/*" inside a
// literal is part of the literal; a quote inside a comment is part of the comment.
#include "CString.h"

#include <vector>

class CSqlTokenizer
{
public:
    enum class Kind
    {
        Code,
        StringLiteral,    // '...' with '' for an apostrophe, quotes included
        QuotedIdentifier, // "..." with "" for a double quote, quotes included
        LineComment,      // from "--" up to, not including, the line feed
        BlockComment      // from "/*" through "*/"
    };

    struct Span
    {
        Kind kind;
        int start;
        int length;
        bool terminated; // false for a literal or block comment that runs to the end
    };

    // The spans cover the text without gaps, in order.
    static std::vector<Span> Split(const CString& sql);
    // The text with every comment removed; line feeds that end line comments stay.
    static CString RemoveComments(const CString& sql);
};
