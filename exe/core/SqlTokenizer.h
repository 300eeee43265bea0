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

    enum class Comments
    {
        All,
        LineOnly // block comments stay
    };

    // The spans cover the text without gaps, in order.
    static std::vector<Span> Split(const CString& sql);
    // The text with its comments removed; line feeds that end line comments stay, a
    // carriage return before them goes with the comment. Line comments that begin with
    // the kept marker (any case) stay whole.
    static CString RemoveComments(const CString& sql, Comments which = Comments::All,
                                  const CString& keptMarker = CString());
    // The statements of a batch, split at each ";" in code (not in a literal, quoted
    // name or comment), trimmed; empty statements (";;", a trailing ";") are dropped.
    // Comments stay inside the statement they stand in.
    static std::vector<CString> SplitStatements(const CString& sql);
};
