// The host's scalar functions as SQLite functions named "host_<name>", the names the
// translator writes; the families live in their own files.
#include "AppLog.h"
#include "HostDurations.h"
#include "HostFunctionSupport.h"
#include "HostIfsFunctions.h"
#include "HostSqlTranslator.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <sqlite3.h>

#include <cstdint>
#include <cstring>

namespace hostfn
{
namespace
{
// GET_CLOB_FROM_FILE(path [, option]): a text file of the integrated file system.
void GetClobFromFile(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (AnyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const auto* environment = static_cast<const HostFunctionEnvironment*>(sqlite3_user_data(ctx));
    const QString path = Text(argv[0]);
    auto notFound = [&]
    { Fail(ctx, "SQL0443", "38501", QStringLiteral("Trigger program or external routine detected an error.")); };
    QString file;
    if (!IfsLocalPath(environment->ifsRoot, path, file) || !QFileInfo(file).isFile())
        return notFound();
    QFile in(file);
    // A CLOB holds at most 2 GB - 1; the read is sized by the file, never by that limit.
    if (!in.open(QIODevice::ReadOnly) || in.size() > 2LL * 1024 * 1024 * 1024 - 1)
        return notFound();
    const QByteArray bytes = in.readAll();
    sqlite3_result_text64(ctx, bytes.constData(), static_cast<sqlite3_uint64>(bytes.size()), SQLITE_TRANSIENT,
                          SQLITE_UTF8);
}

using Function = void (*)(sqlite3_context*, int, sqlite3_value**);

struct Registration
{
    const char* name;
    int minArgs;
    int maxArgs;
    Function function;
    std::intptr_t userData;
    bool deterministic;
};

const Registration kFunctions[] = {
    {"host_current_timestamp", 0, 0, CurrentTimestamp, 0, false},
    {"host_current_date", 0, 0, CurrentDate, 0, false},
    {"host_current_time", 0, 0, CurrentTime, 0, false},
    {"host_add_duration", 3, 3, AddDuration, 0, true},
    {"host_divisor", 1, 1, Divisor, 0, true},
    {"host_compare_number", 1, 1, CompareNumber, 0, true},
    {"host_bigint", 1, 1, BigInt, 0, true},
    {"host_integer", 1, 1, BigInt, 2147483647, true},
    {"host_int", 1, 1, BigInt, 2147483647, true},
    {"host_smallint", 1, 1, BigInt, 32767, true},
    {"host_double", 1, 1, Double, 0, true},
    {"host_double_precision", 1, 1, Double, 0, true},
    {"host_float", 1, 1, Double, 0, true},
    {"host_real", 1, 1, Double, 0, true},
    // DECFLOAT(x, 16 or 34): a double holds either precision here.
    {"host_decfloat", 1, 2, Double, 0, true},
    {"host_dec", 1, 3, Decimal, 0, true},
    {"host_decimal", 1, 3, Decimal, 0, true},
    {"host_numeric", 1, 3, Decimal, 0, true},
    {"host_digits", 1, 2, Digits, 0, true},
    {"host_char", 1, 2, Char, 0, true},
    {"host_varchar", 1, 2, VarChar, 0, true},
    {"host_hex", 1, 1, Hex, 0, true},
    {"host_varbinary", 1, 2, VarBinary, 0, true},
    {"host_timestamp", 1, 2, Timestamp, 0, true},
    {"host_timestamp_iso", 1, 1, Timestamp, 0, true},
    {"host_date", 1, 1, Date, 0, true},
    {"host_time", 1, 1, Time, 0, true},
    {"host_year", 1, 1, DateField, static_cast<std::intptr_t>(Field::Year), true},
    {"host_month", 1, 1, DateField, static_cast<std::intptr_t>(Field::Month), true},
    {"host_day", 1, 1, DateField, static_cast<std::intptr_t>(Field::Day), true},
    {"host_hour", 1, 1, DateField, static_cast<std::intptr_t>(Field::Hour), true},
    {"host_minute", 1, 1, DateField, static_cast<std::intptr_t>(Field::Minute), true},
    {"host_second", 1, 1, DateField, static_cast<std::intptr_t>(Field::Second), true},
    {"host_microsecond", 1, 1, DateField, static_cast<std::intptr_t>(Field::Microsecond), true},
    {"host_days", 1, 1, DateField, static_cast<std::intptr_t>(Field::Days), true},
    {"host_dayofweek", 1, 1, DateField, static_cast<std::intptr_t>(Field::DayOfWeek), true},
    {"host_dayofyear", 1, 1, DateField, static_cast<std::intptr_t>(Field::DayOfYear), true},
    {"host_quarter", 1, 1, DateField, static_cast<std::intptr_t>(Field::Quarter), true},
    {"host_months_between", 2, 2, MonthsBetween, 0, true},
    {"host_varchar_format", 1, 2, VarcharFormat, 0, true},
    {"host_to_char", 1, 2, VarcharFormat, 0, true},
    {"host_timestamp_format", 2, 2, TimestampFormat, 0, true},
    {"host_to_date", 2, 2, TimestampFormat, 0, true},
    {"host_left", 2, 2, LeftRight, 0, true},
    {"host_right", 2, 2, LeftRight, 1, true},
    {"host_strip", 1, 3, Strip, 0, true},
    {"host_locate", 2, 3, Locate, 0, true},
    {"host_posstr", 2, 2, Locate, 1, true},
    {"host_instr", 2, 4, Instr, 0, true},
    {"host_repeat", 2, 2, Repeat, 0, true},
    {"host_space", 1, 1, Repeat, 1, true},
    {"host_lpad", 2, 3, Pad, 0, true},
    {"host_rpad", 2, 3, Pad, 1, true},
    {"host_store_text", 4, 4, StoreText, 0, true},
    {"host_store_decimal", 4, 4, StoreDecimal, 0, true},
    {"host_round", 1, 2, RoundTruncate, 0, true},
    {"host_truncate", 1, 2, RoundTruncate, 1, true},
    {"host_trunc", 1, 2, RoundTruncate, 1, true},
    {"host_mod", 2, 2, MathFunction, static_cast<std::intptr_t>(Math::Mod), true},
    {"host_ceiling", 1, 1, MathFunction, static_cast<std::intptr_t>(Math::Ceiling), true},
    {"host_ceil", 1, 1, MathFunction, static_cast<std::intptr_t>(Math::Ceiling), true},
    {"host_floor", 1, 1, MathFunction, static_cast<std::intptr_t>(Math::Floor), true},
    {"host_power", 2, 2, MathFunction, static_cast<std::intptr_t>(Math::Power), true},
    {"host_sqrt", 1, 1, MathFunction, static_cast<std::intptr_t>(Math::Sqrt), true},
    {"host_sign", 1, 1, MathFunction, static_cast<std::intptr_t>(Math::Sign), true},
};
} // namespace
} // namespace hostfn

namespace
{
// LIKE as the host runs it: on binary data byte by byte, on text one character at a time
// with ASCII letters matched in either case; '%' any run, '_' one, an escape before either.
size_t FunctionCharacterLength(const unsigned char* text, size_t at, size_t size, bool binary)
{
    size_t length = 1;
    if (!binary && text[at] >= 0xC0)
        while (at + length < size && (text[at + length] & 0xC0) == 0x80)
            ++length;
    return length;
}

bool SameCharacter(const unsigned char* a, size_t aLength, const unsigned char* b, size_t bLength, bool binary)
{
    if (aLength != bLength)
        return false;
    if (binary || aLength > 1)
        return std::memcmp(a, b, aLength) == 0;
    auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; };
    return lower(*a) == lower(*b);
}

bool LikeMatch(const unsigned char* pattern, size_t patternSize, const unsigned char* value, size_t valueSize,
               int escape, bool binary)
{
    size_t p = 0;
    size_t v = 0;
    size_t starP = std::string::npos;
    size_t starV = 0;
    while (v < valueSize)
    {
        if (p < patternSize && pattern[p] == '%' && escape != '%')
        {
            starP = ++p;
            starV = v;
            continue;
        }
        if (p < patternSize)
        {
            bool literal = false;
            size_t at = p;
            if (escape >= 0 && pattern[p] == escape && p + 1 < patternSize)
                literal = true, ++at;
            const size_t patternLength = FunctionCharacterLength(pattern, at, patternSize, binary);
            const size_t valueLength = FunctionCharacterLength(value, v, valueSize, binary);
            if ((!literal && pattern[at] == '_') ||
                SameCharacter(pattern + at, patternLength, value + v, valueLength, binary))
            {
                p = at + patternLength;
                v += valueLength;
                continue;
            }
        }
        if (starP == std::string::npos)
            return false;
        p = starP;
        starV += FunctionCharacterLength(value, starV, valueSize, binary);
        v = starV;
    }
    while (p < patternSize && pattern[p] == '%')
        ++p;
    return p == patternSize;
}

void LikeFunction(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL)
            return sqlite3_result_null(context);
    const bool binary = sqlite3_value_type(argv[0]) == SQLITE_BLOB || sqlite3_value_type(argv[1]) == SQLITE_BLOB;
    auto bytes = [binary](sqlite3_value* value) {
        const void* data = binary ? sqlite3_value_blob(value) : static_cast<const void*>(sqlite3_value_text(value));
        return static_cast<const unsigned char*>(data);
    };
    const unsigned char* pattern = bytes(argv[0]);
    const size_t patternSize = static_cast<size_t>(sqlite3_value_bytes(argv[0]));
    const unsigned char* value = bytes(argv[1]);
    const size_t valueSize = static_cast<size_t>(sqlite3_value_bytes(argv[1]));
    int escape = -1;
    if (argc == 3)
    {
        const unsigned char* text = sqlite3_value_text(argv[2]);
        if (!text || sqlite3_value_bytes(argv[2]) != 1)
            return sqlite3_result_error(context, "ESCAPE expression must be a single character", -1);
        escape = text[0];
    }
    static const unsigned char empty = 0;
    sqlite3_result_int(context, LikeMatch(pattern ? pattern : &empty, pattern ? patternSize : 0,
                                          value ? value : &empty, value ? valueSize : 0, escape, binary)
                                    ? 1
                                    : 0);
}
} // namespace

bool RegisterHostFunctions(sqlite3* db, const HostFunctionEnvironment& environment)
{
    if (!db)
        return false;
    for (const hostfn::Registration& r : hostfn::kFunctions)
    {
        const int flags = SQLITE_UTF8 | (r.deterministic ? SQLITE_DETERMINISTIC : 0);
        for (int n = r.minArgs; n <= r.maxArgs; ++n)
        {
            if (sqlite3_create_function_v2(db, r.name, n, flags, reinterpret_cast<void*>(r.userData), r.function,
                                           nullptr, nullptr, nullptr) != SQLITE_OK)
            {
                VANTREL_LOG(CString(QStringLiteral("Cannot register %1: %2")
                                        .arg(QLatin1String(r.name), QString::fromUtf8(sqlite3_errmsg(db)))),
                            LOG_ERROR, "RegisterHostFunctions");
                return false;
            }
        }
    }
    for (int n = 2; n <= 3; ++n)
        if (sqlite3_create_function_v2(db, "like", n, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, LikeFunction,
                                       nullptr, nullptr, nullptr) != SQLITE_OK)
            return false;
    if (!RegisterDurationFunctions(db) || !RegisterHostCollation(db) || !RegisterListAggregate(db))
    {
        VANTREL_LOG(CString(QStringLiteral("Cannot register the duration functions: %1")
                                .arg(QString::fromUtf8(sqlite3_errmsg(db)))),
                    LOG_ERROR, "RegisterHostFunctions");
        return false;
    }
    // The environment lives as long as the connection's function.
    auto* copy = new HostFunctionEnvironment(environment);
    for (int n = 1; n <= 2; ++n)
    {
        auto* data = n == 1 ? copy : new HostFunctionEnvironment(environment);
        if (sqlite3_create_function_v2(db, "host_get_clob_from_file", n, SQLITE_UTF8, data, hostfn::GetClobFromFile,
                                       nullptr, nullptr,
                                       [](void* p) { delete static_cast<HostFunctionEnvironment*>(p); }) != SQLITE_OK)
        {
            VANTREL_LOG(CString(QStringLiteral("Cannot register host_get_clob_from_file: %1")
                                    .arg(QString::fromUtf8(sqlite3_errmsg(db)))),
                        LOG_ERROR, "RegisterHostFunctions");
            return false;
        }
    }
    return true;
}
