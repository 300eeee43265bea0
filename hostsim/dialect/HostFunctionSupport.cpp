// The value reads, results and errors that the host function families share.
#include "HostFunctionSupport.h"

#include <cmath>

namespace hostfn
{
QString Text(sqlite3_value* value)
{
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return QString::fromUtf8(bytes, sqlite3_value_bytes(value));
}

void ResultText(sqlite3_context* ctx, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    sqlite3_result_text(ctx, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
}

void Fail(sqlite3_context* ctx, const char* id, const char* state, const QString& text)
{
    const QByteArray message = QStringLiteral("%1 %2 %3").arg(QLatin1String(id), QLatin1String(state), text).toUtf8();
    sqlite3_result_error(ctx, message.constData(), static_cast<int>(message.size()));
}

void FailCast(sqlite3_context* ctx)
{
    Fail(ctx, "SQL0420", "22018", QStringLiteral("Character in CAST argument not valid."));
}

void FailDate(sqlite3_context* ctx)
{
    Fail(ctx, "SQL0181", "22007", QStringLiteral("Value in date, time, or timestamp string not valid."));
}

bool AnyNull(int argc, sqlite3_value** argv)
{
    for (int i = 0; i < argc; ++i)
    {
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL)
            return true;
    }
    return false;
}

// A number from a value: numbers as they are, text trimmed and read.
bool Number(sqlite3_value* value, double& number, bool& isInteger, sqlite3_int64& integer)
{
    switch (sqlite3_value_type(value))
    {
    case SQLITE_INTEGER:
        integer = sqlite3_value_int64(value);
        number = static_cast<double>(integer);
        isInteger = true;
        return true;
    case SQLITE_FLOAT:
        number = sqlite3_value_double(value);
        isInteger = false;
        return std::isfinite(number);
    default:
        break;
    }
    const QString text = Text(value).trimmed();
    bool ok = false;
    integer = text.toLongLong(&ok);
    if (ok)
    {
        number = static_cast<double>(integer);
        isInteger = true;
        return true;
    }
    number = text.toDouble(&ok);
    isInteger = false;
    return ok && std::isfinite(number);
}

bool Calendar(sqlite3_value* value, HostCalendar& calendar)
{
    return sqlite3_value_type(value) != SQLITE_NULL && HostCalendar::Parse(Text(value), calendar);
}

QString NumberText(double number)
{
    QString text = QString::number(number, 'f', 15);
    if (text.contains(QLatin1Char('.')))
    {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}
} // namespace hostfn
