// The host's functions of character data.
#include "HostFunctionSupport.h"

#include "HostCharData.h"

#include <array>
#include <cstring>
#include <algorithm>
#include <limits>

namespace hostfn
{
namespace
{
// CHAR(x [, n]) pads or cuts to n; VARCHAR(x [, n]) only cuts.
void CharText(sqlite3_context* ctx, int argc, sqlite3_value** argv, bool pad)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    QString text;
    switch (sqlite3_value_type(argv[0]))
    {
    case SQLITE_INTEGER:
        text = QString::number(sqlite3_value_int64(argv[0]));
        break;
    case SQLITE_FLOAT:
        text = NumberText(sqlite3_value_double(argv[0]));
        break;
    default:
        text = Text(argv[0]);
        break;
    }
    if (argc > 1 && sqlite3_value_type(argv[1]) == SQLITE_TEXT)
    {
        HostCalendar value;
        if (!HostCalendar::Parse(text, value))
            return FailDate(ctx);
        return ResultText(ctx, DateFormatText(value, Text(argv[1])));
    }
    if (argc > 1 && sqlite3_value_type(argv[1]) != SQLITE_NULL)
    {
        const int length = sqlite3_value_int(argv[1]);
        if (length < 0)
            return Fail(ctx, "SQL0171", "42815", QStringLiteral("Argument 2 of function CHAR not valid."));
        text = text.left(length);
        if (pad)
            text = text.leftJustified(length, QLatin1Char(' '));
    }
    ResultText(ctx, text);
}

const std::array<unsigned char, 256>& Latin1ToEbcdic37()
{
    static const std::array<unsigned char, 256> table = []
    {
        std::array<unsigned char, 256> reverse{};
        std::array<bool, 256> set{};
        for (int e = 0; e < 256; ++e)
        {
            const BYTE source = static_cast<BYTE>(e);
            BYTE latin = 0;
            ConvertHostCharData(&source, 1, &latin, 37, 2);
            if (!set[latin])
            {
                reverse[latin] = static_cast<unsigned char>(e);
                set[latin] = true;
            }
        }
        reverse[0x3F] = 0x6F;
        return reverse;
    }();
    return table;
}
} // namespace

void Char(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    CharText(ctx, argc, argv, true);
}

void VarChar(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    CharText(ctx, argc, argv, false);
}

void VarBinary(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (AnyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const auto* data = static_cast<const char*>(sqlite3_value_type(argv[0]) == SQLITE_BLOB
                                                    ? sqlite3_value_blob(argv[0])
                                                    : static_cast<const void*>(sqlite3_value_text(argv[0])));
    int size = sqlite3_value_bytes(argv[0]);
    if (argc == 2)
        size = std::min(size, std::max(0, sqlite3_value_int(argv[1])));
    sqlite3_result_blob(ctx, data ? data : "", size, SQLITE_TRANSIENT);
}

// HEX of host data: text in CCSID 37, binary as it is, numbers in their binary form.
void Hex(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (AnyNull(argc, argv))
        return sqlite3_result_null(ctx);
    QByteArray bytes;
    switch (sqlite3_value_type(argv[0]))
    {
    case SQLITE_BLOB:
        bytes = QByteArray(static_cast<const char*>(sqlite3_value_blob(argv[0])), sqlite3_value_bytes(argv[0]));
        break;
    case SQLITE_INTEGER:
    {
        const sqlite3_int64 v = sqlite3_value_int64(argv[0]);
        const int size = v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max() ? 4 : 8;
        for (int i = size - 1; i >= 0; --i)
            bytes.append(static_cast<char>((static_cast<quint64>(v) >> (8 * i)) & 0xFF));
        break;
    }
    case SQLITE_FLOAT:
    {
        const double d = sqlite3_value_double(argv[0]);
        quint64 bits;
        std::memcpy(&bits, &d, sizeof bits);
        for (int i = 7; i >= 0; --i)
            bytes.append(static_cast<char>((bits >> (8 * i)) & 0xFF));
        break;
    }
    default:
        for (const QChar c : Text(argv[0]))
            bytes.append(static_cast<char>(Latin1ToEbcdic37()[c.unicode() < 256 ? c.unicode() : 0x3F]));
        break;
    }
    ResultText(ctx, QString::fromLatin1(bytes.toHex().toUpper()));
}

void LeftRight(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (AnyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const QString text = Text(argv[0]);
    const int n = sqlite3_value_int(argv[1]);
    if (n < 0)
        return Fail(ctx, "SQL0138", "22011", QStringLiteral("Argument 2 of function LEFT not valid."));
    const bool right = sqlite3_user_data(ctx) != nullptr;
    ResultText(ctx, right ? text.right(n) : text.left(n));
}

// STRIP(x [, B|L|T [, c]])
void Strip(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (AnyNull(argc, argv))
        return sqlite3_result_null(ctx);
    QString text = Text(argv[0]);
    const QString how = argc > 1 ? Text(argv[1]).trimmed().toUpper() : QStringLiteral("B");
    const QString strip = argc > 2 ? Text(argv[2]) : QStringLiteral(" ");
    if (strip.size() != 1)
        return Fail(ctx, "SQL0171", "42815", QStringLiteral("Argument 3 of function STRIP not valid."));
    const QChar c = strip.at(0);
    const bool leading = how == QLatin1String("B") || how == QLatin1String("BOTH") || how == QLatin1String("L") ||
                         how == QLatin1String("LEADING");
    const bool trailing = how == QLatin1String("B") || how == QLatin1String("BOTH") || how == QLatin1String("T") ||
                          how == QLatin1String("TRAILING");
    if (!leading && !trailing)
        return Fail(ctx, "SQL0171", "42815", QStringLiteral("Argument 2 of function STRIP not valid."));
    int start = 0;
    int end = static_cast<int>(text.size());
    while (leading && start < end && text.at(start) == c)
        ++start;
    while (trailing && end > start && text.at(end - 1) == c)
        --end;
    ResultText(ctx, text.mid(start, end - start));
}

// LOCATE(search, source [, start]) and POSSTR(source, search): 1-based, 0 when absent.
void Locate(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (AnyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const bool posstr = sqlite3_user_data(ctx) != nullptr;
    const QString search = Text(argv[posstr ? 1 : 0]);
    const QString source = Text(argv[posstr ? 0 : 1]);
    const int start = argc > 2 ? sqlite3_value_int(argv[2]) : 1;
    if (start < 1)
        return Fail(ctx, "SQL0138", "22011", QStringLiteral("Argument 3 of function LOCATE not valid."));
    const qsizetype at = source.indexOf(search, start - 1);
    sqlite3_result_int64(ctx, at < 0 ? 0 : at + 1);
}

// INSTR(source, search [, start [, occurrence]]): the 1-based position of the occurrence,
// 0 when absent; a negative start counts from the end and searches backwards.
void Instr(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (AnyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const QString source = Text(argv[0]);
    const QString search = Text(argv[1]);
    const int start = argc > 2 ? sqlite3_value_int(argv[2]) : 1;
    const int occurrence = argc > 3 ? sqlite3_value_int(argv[3]) : 1;
    if (start == 0 || occurrence < 1)
        return Fail(ctx, "SQL0138", "22011", QStringLiteral("Argument 3 of function INSTR not valid."));
    qsizetype at = -1;
    if (start > 0)
    {
        at = start - 1;
        for (int n = 0; n < occurrence && at >= 0; ++n)
        {
            at = source.indexOf(search, at);
            if (at >= 0 && n + 1 < occurrence)
                ++at;
        }
    }
    else
    {
        // From start characters before the end, looking towards the beginning.
        at = source.size() + start;
        for (int n = 0; n < occurrence && at >= 0; ++n)
        {
            at = source.lastIndexOf(search, at);
            if (at >= 0 && n + 1 < occurrence)
                --at;
        }
    }
    sqlite3_result_int64(ctx, at < 0 ? 0 : at + 1);
}

void Repeat(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (AnyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const bool space = sqlite3_user_data(ctx) != nullptr;
    const QString text = space ? QStringLiteral(" ") : Text(argv[0]);
    const sqlite3_int64 n = sqlite3_value_int64(argv[space ? 0 : 1]);
    if (n < 0 || n > 32740 || n * text.size() > 32740)
        return Fail(ctx, "SQL0138", "22011", QStringLiteral("Argument 2 of function REPEAT not valid."));
    ResultText(ctx, text.repeated(n));
}

void Pad(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (AnyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const bool right = sqlite3_user_data(ctx) != nullptr;
    const QString text = Text(argv[0]);
    const int n = sqlite3_value_int(argv[1]);
    const QString pad = argc > 2 ? Text(argv[2]) : QStringLiteral(" ");
    if (n < 0 || n > 32740 || pad.isEmpty())
        return Fail(ctx, "SQL0138", "22011", QStringLiteral("Argument 2 of function LPAD not valid."));
    if (text.size() >= n)
        return ResultText(ctx, text.left(n));
    QString fill;
    while (fill.size() < n - text.size())
        fill += pad;
    fill = fill.left(n - text.size());
    ResultText(ctx, right ? text + fill : fill + text);
}

// host_store_text(value, n, fixed, 'COLUMN'): a value as a CHAR(n) (fixed) or VARCHAR(n)
// column stores it: CHAR padded with blanks to n; longer than n only by blanks, which go.
// The column is CCSID 37, which holds Latin-1 and nothing past it.
void StoreText(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) != SQLITE_TEXT)
        return sqlite3_result_value(ctx, argv[0]);
    const QString text = Text(argv[0]);
    for (const QChar c : text)
        if (c.unicode() > 0xFF)
            return Fail(ctx, "SQL0330", "22021", QStringLiteral("Character conversion cannot be performed."));
    const int length = sqlite3_value_int(argv[1]);
    if (text.size() > length)
    {
        for (qsizetype i = length; i < text.size(); ++i)
            if (text[i] != QLatin1Char(' '))
                return Fail(ctx, "SQL0404", "22001",
                            QStringLiteral("Value for column or variable %1 too long.").arg(Text(argv[3])));
        return ResultText(ctx, text.left(length));
    }
    if (sqlite3_value_int(argv[2]) != 0 && text.size() < length)
        return ResultText(ctx, text + QString(length - text.size(), QLatin1Char(' ')));
    sqlite3_result_value(ctx, argv[0]);
}
} // namespace hostfn
