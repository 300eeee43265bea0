#pragma once
// The host's wording of the SQL errors the translator and the executor give.
#include "HostSqlTranslator.h"

class HostSqlErrors
{
public:
    // SQL0104: "Token <token> was not valid. Valid tokens: <valid>."; offset 0-based in, 1-based out.
    static HostSqlError Syntax(const QString& token, int offset0, const QString& validTokens);
    // SQL0204: "<name> in <library> type <type> not found."
    static HostSqlError NotFound(const QString& name, const QString& library, const QString& type);
    // SQL0010: "String constant beginning <text> not delimited."
    static HostSqlError Undelimited(const QString& start, int offset0);
    // SQL0007: "Character <c> not valid in SQL statement."
    static HostSqlError BadCharacter(QChar character, int offset0);
    // SQL0107: "<name> too long.  Maximum <n> characters."
    static HostSqlError TooLong(const QString& name, int maximum);
    static HostSqlError Make(int code, const char* state, const char* id, const QString& text);
    // SQL0101: the statement is longer or nested deeper than the host runs.
    static HostSqlError TooComplex();
    // SQL0901: an internal failure; its cause goes to the daemon's log, not to the client.
    static HostSqlError SystemError();
};
