#pragma once
// Cuts a host SQL statement into tokens. Literals, quoted names and comments come from
// the project's SQL tokenizer, so a "--" inside a literal stays in the literal.
#include "HostSqlTranslator.h"

#include <QtCore/QString>

#include <vector>

struct HostSqlToken
{
    enum class Type
    {
        Word,       // a name or keyword; `upper` holds it in upper case
        QuotedName, // "…" as written
        String,     // '…' as written, X'…' included
        Number,
        Marker, // ?
        Symbol, // ( ) , . / * + - = < > <= >= <> || => ; and the like
        End
    };
    Type type = Type::End;
    QString text;
    QString upper;
    int pos = 0; // 0-based character offset in the statement
    int length = 0;

    bool Is(const char* word) const { return type == Type::Word && upper == QLatin1String(word); }
    bool IsSymbol(const char* symbol) const { return type == Type::Symbol && text == QLatin1String(symbol); }
};

class HostSqlLexer
{
public:
    // The tokens end with one End token at the statement's length. False with the
    // host's error for an unterminated literal or a character the host does not read.
    static bool Lex(const QString& statement, std::vector<HostSqlToken>& tokens, HostSqlError& error);
};
