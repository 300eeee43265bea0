#include "HostDeclaredType.h"

#include <QtCore/QStringList>

#include <algorithm>
#include <utility>

HostDeclaredType HostDeclaredType::Parse(const QString& type)
{
    HostDeclaredType d;
    QString text = type.toUpper().simplified();
    const bool bitData = text.contains(QLatin1String("FOR BIT DATA"));
    text.remove(QLatin1String(" FOR BIT DATA"));
    text.remove(QLatin1String(" NOT NULL"));
    const int open = text.indexOf(QLatin1Char('('));
    d.word = (open < 0 ? text : text.left(open)).trimmed();
    if (open >= 0)
    {
        const QStringList numbers = text.mid(open + 1).remove(QLatin1Char(')')).split(QLatin1Char(','));
        d.length = numbers.value(0).trimmed().toInt();
        d.scale = numbers.value(1).trimmed().toInt();
    }
    static const std::pair<const char*, const char*> synonyms[] = {
        {"INT", "INTEGER"},          {"DEC", "DECIMAL"},
        {"CHARACTER", "CHAR"},       {"CHARACTER VARYING", "VARCHAR"},
        {"CHAR VARYING", "VARCHAR"}, {"DOUBLE PRECISION", "DOUBLE"},
        {"FLOAT", "DOUBLE"}};
    for (const auto& [from, to] : synonyms)
        if (d.word == QLatin1String(from))
            d.word = QLatin1String(to);
    // A decimal without digits is the host's DECIMAL(5,0).
    if ((d.word == QLatin1String("DECIMAL") || d.word == QLatin1String("NUMERIC")) && open < 0)
        d.length = 5;
    if ((d.word == QLatin1String("CHAR")) && open < 0)
        d.length = 1;
    if (bitData)
        d.word += QLatin1String(" FOR BIT DATA");
    return d;
}

bool HostDeclaredType::IsText() const
{
    return word.startsWith(QLatin1String("CHAR")) || word.startsWith(QLatin1String("VARCHAR"));
}

bool HostDeclaredType::IsFixedText() const
{
    return word.startsWith(QLatin1String("CHAR"));
}

bool HostDeclaredType::IsInteger() const
{
    return word == QLatin1String("SMALLINT") || word == QLatin1String("INTEGER") || word == QLatin1String("BIGINT");
}

bool HostDeclaredType::IsDecimal() const
{
    return word == QLatin1String("DECIMAL") || word == QLatin1String("NUMERIC");
}

bool HostDeclaredType::IsFloating() const
{
    return word == QLatin1String("DOUBLE") || word == QLatin1String("REAL");
}

bool HostDeclaredType::IsNumeric() const
{
    return IsInteger() || IsDecimal() || IsFloating();
}

bool HostDeclaredType::IsDatetime() const
{
    return word == QLatin1String("TIMESTAMP") || word == QLatin1String("DATE") || word == QLatin1String("TIME");
}

int HostDeclaredType::Precision() const
{
    if (IsDecimal())
        return length;
    return word == QLatin1String("SMALLINT")  ? 5
           : word == QLatin1String("INTEGER") ? 11
           : word == QLatin1String("BIGINT")  ? 19
                                              : 15;
}

QString HostTextType(const QString& word, int length)
{
    QString type = word;
    const bool bitData = type.endsWith(QLatin1String(" FOR BIT DATA"));
    type.remove(QLatin1String(" FOR BIT DATA"));
    return type + QStringLiteral("(%1)").arg(std::max(length, 1)) +
           (bitData ? QStringLiteral(" FOR BIT DATA") : QString());
}

QString HostDecimalType(int precision, int scale)
{
    precision = std::clamp(precision, 1, 63);
    return QStringLiteral("DECIMAL(%1,%2)").arg(precision).arg(std::clamp(scale, 0, precision));
}
