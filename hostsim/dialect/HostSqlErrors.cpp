#include "HostSqlErrors.h"

HostSqlError HostSqlErrors::Syntax(const QString& token, int offset0, const QString& validTokens)
{
    HostSqlError error;
    error.sqlCode = -104;
    error.sqlState = QStringLiteral("42601");
    error.messageId = QStringLiteral("SQL0104");
    error.messageText = QStringLiteral("Token %1 was not valid. Valid tokens: %2.").arg(token, validTokens);
    error.offset = offset0 + 1;
    return error;
}

HostSqlError HostSqlErrors::NotFound(const QString& name, const QString& library, const QString& type)
{
    HostSqlError error;
    error.sqlCode = -204;
    error.sqlState = QStringLiteral("42704");
    error.messageId = QStringLiteral("SQL0204");
    error.messageText = QStringLiteral("%1 in %2 type %3 not found.").arg(name, library, type);
    return error;
}

HostSqlError HostSqlErrors::Make(int code, const char* state, const char* id, const QString& text)
{
    HostSqlError error;
    error.sqlCode = code;
    error.sqlState = QLatin1String(state);
    error.messageId = QLatin1String(id);
    error.messageText = text;
    return error;
}

HostSqlError HostSqlErrors::TooLong(const QString& name, int maximum)
{
    return Make(-107, "42622", "SQL0107",
                QStringLiteral("%1 too long.  Maximum %2 characters.").arg(name).arg(maximum));
}

HostSqlError HostSqlErrors::Undelimited(const QString& start, int offset0)
{
    HostSqlError error;
    error.sqlCode = -10;
    error.sqlState = QStringLiteral("42603");
    error.messageId = QStringLiteral("SQL0010");
    error.messageText = QStringLiteral("String constant beginning %1 not delimited.").arg(start.left(20));
    error.offset = offset0 + 1;
    return error;
}

HostSqlError HostSqlErrors::BadCharacter(QChar character, int offset0)
{
    HostSqlError error;
    error.sqlCode = -7;
    error.sqlState = QStringLiteral("42601");
    error.messageId = QStringLiteral("SQL0007");
    // A control character is shown as its hexadecimal constant.
    const QString shown = character.unicode() < 0x20
                              ? QStringLiteral("X'%1'").arg(character.unicode(), 2, 16, QLatin1Char('0')).toUpper()
                              : QString(character);
    error.messageText = QStringLiteral("Character %1 not valid in SQL statement.").arg(shown);
    error.offset = offset0 + 1;
    return error;
}
