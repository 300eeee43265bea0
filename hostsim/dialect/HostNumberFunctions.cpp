// The host's numeric functions and conversions.
#include "HostFunctionSupport.h"

#include <QtCore/QString>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace hostfn
{
// The right operand of a division: the host refuses a zero divisor.
void Divisor(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    sqlite3_value* value = argv[0];
    const int type = sqlite3_value_numeric_type(value);
    if ((type == SQLITE_INTEGER && sqlite3_value_int64(value) == 0) ||
        (type == SQLITE_FLOAT && sqlite3_value_double(value) == 0.0))
        return Fail(ctx, "SQL0802", "22012", QStringLiteral("Data conversion or data mapping error."));
    sqlite3_result_value(ctx, value);
}

// A character value where it meets a number: cast to a number as the host casts it, a
// value that is no number refused with SQL0420 naming it; numbers pass as they are.
void CompareNumber(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const int type = sqlite3_value_type(argv[0]);
    if (type == SQLITE_NULL || type == SQLITE_INTEGER || type == SQLITE_FLOAT)
        return sqlite3_result_value(ctx, argv[0]);
    double number;
    bool isInteger;
    sqlite3_int64 integer;
    if (type == SQLITE_BLOB || !Number(argv[0], number, isInteger, integer))
        return Fail(ctx, "SQL0420", "22018",
                    QStringLiteral("Character in CAST argument not valid. Value: '%1'.").arg(Text(argv[0]).left(64)));
    if (isInteger)
        return sqlite3_result_int64(ctx, integer);
    sqlite3_result_double(ctx, number);
}

// The first argument as a number. False when the call has been answered already: null
// for a null argument, the host's cast error for one that is not a number.
struct NumberArgument
{
    double number = 0;
    bool isInteger = false;
    sqlite3_int64 integer = 0;
};

bool FirstNumber(sqlite3_context* ctx, int argc, sqlite3_value** argv, NumberArgument& value)
{
    if (AnyNull(argc, argv))
    {
        sqlite3_result_null(ctx);
        return false;
    }
    if (!Number(argv[0], value.number, value.isInteger, value.integer))
    {
        FailCast(ctx);
        return false;
    }
    return true;
}

// Integer conversions truncate toward zero, as the host's INTEGER and BIGINT do.
void BigInt(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    NumberArgument first;
    if (!FirstNumber(ctx, argc, argv, first))
        return;
    auto& [number, isInteger, integer] = first;
    if (!isInteger)
    {
        if (std::fabs(number) >= 9.2e18)
            return Fail(ctx, "SQL0406", "22003", QStringLiteral("Conversion error on assignment to column."));
        integer = static_cast<sqlite3_int64>(std::trunc(number));
    }
    const auto limit = reinterpret_cast<std::intptr_t>(sqlite3_user_data(ctx));
    if (limit > 0 && (integer > limit || integer < -limit - 1))
        return Fail(ctx, "SQL0406", "22003", QStringLiteral("Conversion error on assignment to column."));
    sqlite3_result_int64(ctx, integer);
}

void Double(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    NumberArgument first;
    if (!FirstNumber(ctx, argc, argv, first))
        return;
    auto& [number, isInteger, integer] = first;
    sqlite3_result_double(ctx, number);
}

// DEC(x [, precision [, scale]]): truncated to the scale; more integer digits than the
// precision leaves room for is an overflow.
void Decimal(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    NumberArgument first;
    if (!FirstNumber(ctx, argc, argv, first))
        return;
    auto& [number, isInteger, integer] = first;
    const int precision = argc > 1 ? sqlite3_value_int(argv[1]) : 15;
    const int scale = argc > 2 ? sqlite3_value_int(argv[2]) : 0;
    if (precision < 1 || precision > 63 || scale < 0 || scale > precision)
        return Fail(ctx, "SQL0171", "42815", QStringLiteral("Argument 2 of function DECIMAL not valid."));
    const double factor = std::pow(10.0, scale);
    const double truncated = isInteger ? number : std::trunc(number * factor + (number < 0 ? -1e-9 : 1e-9)) / factor;
    if (std::fabs(truncated) >= std::pow(10.0, precision - scale))
        return Fail(ctx, "SQL0406", "22003", QStringLiteral("Conversion error on assignment to column."));
    if (scale == 0 && (isInteger || std::fabs(truncated) < 9.2e18))
        sqlite3_result_int64(ctx, isInteger ? integer : static_cast<sqlite3_int64>(truncated));
    else
        sqlite3_result_double(ctx, truncated);
}

// host_store_decimal(value, precision, scale, 'COLUMN'): a value as a DECIMAL or NUMERIC
// column stores it: cut to the scale (the host truncates on assignment), refused when its
// integer digits do not fit.
void StoreDecimal(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    double number;
    bool isInteger;
    sqlite3_int64 integer;
    if (sqlite3_value_type(argv[0]) == SQLITE_BLOB || !Number(argv[0], number, isInteger, integer))
        return Fail(ctx, "SQL0420", "22018",
                    QStringLiteral("Character in CAST argument not valid. Value: '%1'.").arg(Text(argv[0]).left(64)));
    const int precision = sqlite3_value_int(argv[1]);
    const int scale = sqlite3_value_int(argv[2]);
    const double factor = std::pow(10.0, scale);
    const double truncated = isInteger ? number : std::trunc(number * factor + (number < 0 ? -1e-9 : 1e-9)) / factor;
    if (std::fabs(truncated) >= std::pow(10.0, precision - scale))
        return Fail(ctx, "SQL0406", "22003",
                    QStringLiteral("Conversion error on assignment to column %1.").arg(Text(argv[3])));
    if (isInteger)
        return sqlite3_result_int64(ctx, integer);
    if (scale == 0 && std::fabs(truncated) < 9.2e18)
        return sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(truncated));
    sqlite3_result_double(ctx, truncated);
}

// DIGITS(x [, precision]): the absolute value's digits, zero-filled to the precision.
void Digits(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    NumberArgument first;
    if (!FirstNumber(ctx, argc, argv, first))
        return;
    auto& [number, isInteger, integer] = first;
    QString digits;
    if (isInteger)
    {
        digits = QString::number(static_cast<unsigned long long>(integer < 0 ? -(integer + 1) + 1ULL : integer));
    }
    else
    {
        digits = QString::number(std::fabs(number), 'f', 6);
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        digits.remove(QLatin1Char('.'));
    }
    const int precision = argc > 1 ? sqlite3_value_int(argv[1]) : 10;
    if (precision > 0 && digits.size() < precision)
        digits = digits.rightJustified(precision, QLatin1Char('0'));
    else if (precision > 0 && digits.size() > precision)
        digits = digits.right(precision);
    ResultText(ctx, digits);
}

// ROUND and TRUNCATE to n places, n below zero rounding to tens, hundreds…
void RoundTruncate(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    NumberArgument first;
    if (!FirstNumber(ctx, argc, argv, first))
        return;
    auto& [number, isInteger, integer] = first;
    const int places = argc > 1 ? std::clamp(sqlite3_value_int(argv[1]), -31, 31) : 0;
    const bool truncate = sqlite3_user_data(ctx) != nullptr;
    const double factor = std::pow(10.0, places);
    const double scaled = number * factor;
    const double rounded = (truncate ? std::trunc(scaled) : std::round(scaled)) / factor;
    if (isInteger)
    {
        if (places >= 0)
            return sqlite3_result_int64(ctx, integer);
        if (std::isfinite(rounded) && std::fabs(rounded) < 9.2e18)
            return sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(rounded));
    }
    sqlite3_result_double(ctx, rounded);
}

void MathFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (AnyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const auto which = static_cast<Math>(reinterpret_cast<std::intptr_t>(sqlite3_user_data(ctx)));
    double a;
    double b = 0;
    bool aInteger;
    bool bInteger = true;
    sqlite3_int64 ai;
    sqlite3_int64 bi = 0;
    if (!Number(argv[0], a, aInteger, ai) || (argc > 1 && !Number(argv[1], b, bInteger, bi)))
        return FailCast(ctx);
    switch (which)
    {
    case Math::Mod:
        if (b == 0)
            return Fail(ctx, "SQL0802", "22012", QStringLiteral("Data conversion or data mapping error."));
        if (aInteger && bInteger)
            return sqlite3_result_int64(ctx, bi == -1 ? 0 : ai % bi);
        return sqlite3_result_double(ctx, std::fmod(a, b));
    case Math::Ceiling:
        return aInteger ? sqlite3_result_int64(ctx, ai) : sqlite3_result_double(ctx, std::ceil(a));
    case Math::Floor:
        return aInteger ? sqlite3_result_int64(ctx, ai) : sqlite3_result_double(ctx, std::floor(a));
    case Math::Power:
        return sqlite3_result_double(ctx, std::pow(a, b));
    case Math::Sqrt:
        if (a < 0)
            return Fail(ctx, "SQL0802", "22003", QStringLiteral("Data conversion or data mapping error."));
        return sqlite3_result_double(ctx, std::sqrt(a));
    case Math::Sign:
        return sqlite3_result_int64(ctx, a > 0 ? 1 : (a < 0 ? -1 : 0));
    }
}
} // namespace hostfn
