// HostSqlParser: comparisons of character and numeric values as the host makes them. The
// host casts the character side to a number (SQL0420 when it is none), where SQLite would
// compare the two by their storage classes or by a column's affinity.
#include "HostSqlParser.h"
#include "HostSqlParserWords.h"

#include <QtCore/QRegularExpression>

#include <algorithm>

using namespace hostsqlparse;

namespace
{
const QLatin1String kCastToNumber("host_compare_number(");

bool IsComparison(const QString& text)
{
    static const char* const operators[] = {"=", "<>", "<", ">", "<=", ">=", "!="};
    return std::any_of(std::begin(operators), std::end(operators),
                       [&](const char* op) { return text == QLatin1String(op); });
}

bool IsNumberText(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?$"));
    return number.match(text).hasMatch();
}

// (1, 2.5, -3): an IN list of numbers only.
bool IsNumberList(const QString& text)
{
    static const QRegularExpression list(
        QStringLiteral("^\\(\\s*[-+]?\\s*(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?"
                       "(\\s*,\\s*[-+]?\\s*(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?)*\\s*\\)$"));
    return list.match(text).hasMatch();
}

// An unqualified or qualified column reference: C, "C", T.C, "T"."C".
bool ColumnName(const QString& text, QString& column)
{
    static const QRegularExpression name(QStringLiteral(
        "^(?:(?:[A-Za-z_#@$][A-Za-z0-9_#@$]*|\"[^\"]+\")\\.)?([A-Za-z_#@$][A-Za-z0-9_#@$]*|\"[^\"]+\")$"));
    const QRegularExpressionMatch match = name.match(text);
    if (!match.hasMatch())
        return false;
    column = match.captured(1);
    if (column.startsWith(QLatin1Char('"')))
        column = column.mid(1, column.size() - 2);
    else
        column = column.toUpper();
    return true;
}
} // namespace

HostSqlParser::ValueClass HostSqlParser::ClassOfDeclaration(const QString& declaration)
{
    const QString type = declaration.trimmed().toUpper();
    static const char* const numeric[] = {"SMALLINT", "INTEGER", "INT",  "BIGINT", "DECIMAL", "DEC",
                                          "NUMERIC",  "FLOAT",   "REAL", "DOUBLE", "DECFLOAT"};
    static const char* const character[] = {"CHAR", "VARCHAR", "CHARACTER", "GRAPHIC",  "VARGRAPHIC",
                                            "CLOB", "DBCLOB",  "NCHAR",     "NVARCHAR", "TEXT"};
    const QString word = type.section(QRegularExpression(QStringLiteral("[^A-Z]")), 0, 0);
    if (std::any_of(std::begin(numeric), std::end(numeric), [&](const char* w) { return word == QLatin1String(w); }))
        return ValueClass::Number;
    if (std::any_of(std::begin(character), std::end(character),
                    [&](const char* w) { return word == QLatin1String(w); }))
        return ValueClass::Character;
    return ValueClass::Other;
}

std::vector<const HostTableColumn*> HostSqlParser::DeclaredColumns(const QString& column)
{
    std::vector<const HostTableColumn*> found;
    if (!m_context.columns)
        return found;
    for (const HostTableRef& table : m_result.tables)
    {
        auto cached = m_columnCache.find(table.sqliteName);
        if (cached == m_columnCache.end())
            cached = m_columnCache.emplace(table.sqliteName, m_context.columns(table)).first;
        for (const HostTableColumn& declared : cached->second)
            if (declared.name.compare(column, Qt::CaseInsensitive) == 0)
                found.push_back(&declared);
    }
    return found;
}

HostSqlParser::ValueClass HostSqlParser::ColumnClass(const QString& column)
{
    ValueClass found = ValueClass::Unknown;
    for (const HostTableColumn* declared : DeclaredColumns(column))
    {
        const ValueClass cls = ClassOfDeclaration(declared->type);
        if (found != ValueClass::Unknown && found != cls)
            return ValueClass::Unknown; // two files of the statement disagree
        found = cls;
    }
    return found;
}

QString HostSqlParser::ColumnDeclaration(const QString& column)
{
    QString found;
    for (const HostTableColumn* declared : DeclaredColumns(column))
    {
        const QString declaration = MarkerDeclaration(*declared);
        if (!found.isEmpty() && found.compare(declaration, Qt::CaseInsensitive) != 0)
            return QString(); // two files of the statement disagree
        found = declaration;
    }
    return found;
}

QString HostSqlParser::MarkerDeclaration(const HostTableColumn& column)
{
    return column.nullable || column.type.isEmpty() ? column.type : column.type + QStringLiteral(" NOT NULL");
}

void HostSqlParser::NoteMarkerType(int marker, const QString& declaration)
{
    if (marker <= 0 || declaration.isEmpty())
        return;
    std::vector<QString>& types = m_result.markerTypes;
    if (types.size() < static_cast<size_t>(marker))
        types.resize(static_cast<size_t>(marker));
    if (types[static_cast<size_t>(marker) - 1].isEmpty())
        types[static_cast<size_t>(marker) - 1] = declaration;
}

int HostSqlParser::MarkerNumber(const Items& items, size_t begin, size_t end)
{
    if (end != begin + 1 || !items[begin].text.startsWith(QLatin1Char('?')))
        return 0;
    bool number = false;
    const int marker = items[begin].text.mid(1).toInt(&number);
    return number ? marker : 0;
}

void HostSqlParser::NoteComparedMarker(const Items& items, size_t leftBegin, size_t leftEnd, size_t rightBegin,
                                       size_t rightEnd)
{
    auto note = [&](size_t markerBegin, size_t markerEnd, size_t columnBegin, size_t columnEnd)
    {
        const int marker = MarkerNumber(items, markerBegin, markerEnd);
        QString column;
        if (marker > 0 && columnEnd == columnBegin + 1 && IsWholeOperand(items, columnBegin, columnEnd) &&
            ColumnName(items[columnBegin].text, column))
            NoteMarkerType(marker, ColumnDeclaration(column));
    };
    note(leftBegin, leftEnd, rightBegin, rightEnd);
    note(rightBegin, rightEnd, leftBegin, leftEnd);
}

// The operand that ends before `end` (exclusive) or starts at `begin`: operands and the
// arithmetic between them, up to the next keyword, comma or comparison.
size_t HostSqlParser::OperandStart(const Items& items, size_t end)
{
    size_t k = end;
    while (k > 0 && items[k - 1].kind != ItemKind::Other)
        --k;
    return k;
}

size_t HostSqlParser::OperandEnd(const Items& items, size_t begin)
{
    size_t k = begin;
    while (k < items.size() && items[k].kind != ItemKind::Other)
        ++k;
    return k;
}

// Whether [begin, end) is a whole operand: not the piece of a longer expression that goes on
// through a keyword (a CASE … END before or after it, an operator at its edge).
bool HostSqlParser::IsWholeOperand(const Items& items, size_t begin, size_t end)
{
    if (begin >= end)
        return false;
    const Item& first = items[begin];
    if (first.kind == ItemKind::Arith && first.text != QLatin1String("-") && first.text != QLatin1String("+"))
        return false;
    if (items[end - 1].kind == ItemKind::Arith)
        return false;
    auto is = [](const Item& item, const char* word)
    { return item.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0; };
    if (begin > 0 && is(items[begin - 1], "END"))
        return false;
    if (end < items.size() && (is(items[end], "CASE") || is(items[end], "COLLATE")))
        return false;
    return true;
}

HostSqlParser::ValueClass HostSqlParser::OperandClass(const Items& items, size_t begin, size_t end)
{
    if (!IsWholeOperand(items, begin, end))
        return ValueClass::Other;
    size_t k = begin;
    // A signed number: "-5" is a sign and the number.
    if (end - begin == 2 && items[k].kind == ItemKind::Arith &&
        (items[k].text == QLatin1String("-") || items[k].text == QLatin1String("+")))
        ++k;
    if (end - k != 1)
        return ValueClass::Unknown;
    const QString& text = items[k].text;
    if (IsNumberText(text))
        return ValueClass::NumberLiteral;
    if (k != begin)
        return ValueClass::Unknown;
    if (IsCharacterLiteral(items[k]))
        return ValueClass::CharacterLiteral;
    if (text.startsWith(QLatin1Char('?')) || text.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0 ||
        text.startsWith(kCastToNumber))
        return ValueClass::Other;
    QString column;
    if (ColumnName(text, column))
        return ColumnClass(column);
    return ValueClass::Unknown;
}

// Whether an operand of this class becomes a number where it meets a number.
bool HostSqlParser::CastsToNumber(ValueClass cls)
{
    return cls == ValueClass::Character || cls == ValueClass::CharacterLiteral || cls == ValueClass::Unknown;
}

void HostSqlParser::CastOperand(Items& items, size_t begin, size_t& end)
{
    QString text;
    for (size_t k = begin; k < end; ++k)
        text += (k == begin ? QString() : QStringLiteral(" ")) + items[k].text;
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(begin) + 1,
                items.begin() + static_cast<std::ptrdiff_t>(end));
    items[begin] = {kCastToNumber + text + QLatin1Char(')'), ItemKind::Operand};
    end = begin + 1;
}

// Casts the character side of a comparison with a number: a number literal meets a column,
// an expression or a character literal; a character literal or column meets a numeric
// column. A numeric column compared with a number keeps its index.
bool HostSqlParser::CastPair(Items& items, size_t leftBegin, size_t& leftEnd, size_t rightBegin, size_t& rightEnd)
{
    const ValueClass left = OperandClass(items, leftBegin, leftEnd);
    const ValueClass right = OperandClass(items, rightBegin, rightEnd);
    const bool leftNumber = left == ValueClass::NumberLiteral || left == ValueClass::Number;
    const bool rightNumber = right == ValueClass::NumberLiteral || right == ValueClass::Number;
    // A character side meets a number: an unknown expression only meets a number literal.
    auto casts = [](ValueClass side, ValueClass other)
    {
        if (other == ValueClass::NumberLiteral)
            return CastsToNumber(side);
        return other == ValueClass::Number && (side == ValueClass::Character || side == ValueClass::CharacterLiteral);
    };
    if (rightNumber && casts(left, right))
    {
        const size_t before = leftEnd;
        CastOperand(items, leftBegin, leftEnd);
        const size_t removed = before - leftEnd;
        rightBegin -= removed;
        rightEnd -= removed;
        return true;
    }
    if (leftNumber && casts(right, left))
    {
        CastOperand(items, rightBegin, rightEnd);
        return true;
    }
    return false;
}

void HostSqlParser::HostCasts(Items& items)
{
    size_t from = 0;
    // UPDATE … SET C = value assigns; only what follows WHERE compares.
    if (m_result.kind == HostStatementKind::Update && m_depth == 0)
    {
        from = items.size();
        for (size_t k = 0; k < items.size(); ++k)
            if (items[k].text.compare(QLatin1String("WHERE"), Qt::CaseInsensitive) == 0)
            {
                from = k;
                break;
            }
    }
    for (size_t k = from; k < items.size(); ++k)
    {
        const QString& text = items[k].text;
        if (items[k].kind != ItemKind::Other)
            continue;
        if (IsComparison(text) && k > 0)
        {
            size_t leftEnd = k;
            const size_t leftBegin = OperandStart(items, leftEnd);
            const size_t rightBegin = k + 1;
            size_t rightEnd = OperandEnd(items, rightBegin);
            NoteComparedMarker(items, leftBegin, leftEnd, rightBegin, rightEnd);
            CastPair(items, leftBegin, leftEnd, rightBegin, rightEnd);
            k = leftEnd; // the comparison sits right after the (maybe shortened) left operand
        }
        else if (text.compare(QLatin1String("IN"), Qt::CaseInsensitive) == 0 && k + 1 < items.size() &&
                 IsNumberList(items[k + 1].text))
        {
            // x NOT IN (…): the operand stands before NOT.
            const size_t skip =
                k > 0 && items[k - 1].text.compare(QLatin1String("NOT"), Qt::CaseInsensitive) == 0 ? 1 : 0;
            size_t leftEnd = k - skip;
            const size_t leftBegin = OperandStart(items, leftEnd);
            if (CastsToNumber(OperandClass(items, leftBegin, leftEnd)))
            {
                CastOperand(items, leftBegin, leftEnd);
                k = leftEnd + skip;
            }
        }
        else if (text.compare(QLatin1String("BETWEEN"), Qt::CaseInsensitive) == 0)
        {
            size_t leftEnd = k;
            size_t skip = 0;
            if (leftEnd > 0 && items[leftEnd - 1].text.compare(QLatin1String("NOT"), Qt::CaseInsensitive) == 0)
                skip = 1;
            leftEnd -= skip;
            const size_t leftBegin = OperandStart(items, leftEnd);
            size_t lowBegin = k + 1;
            size_t lowEnd = OperandEnd(items, lowBegin);
            if (lowEnd >= items.size() || items[lowEnd].text.compare(QLatin1String("AND"), Qt::CaseInsensitive) != 0)
                continue;
            size_t highBegin = lowEnd + 1;
            size_t highEnd = OperandEnd(items, highBegin);
            NoteComparedMarker(items, leftBegin, leftEnd, lowBegin, lowEnd);
            NoteComparedMarker(items, leftBegin, leftEnd, highBegin, highEnd);
            const ValueClass value = OperandClass(items, leftBegin, leftEnd);
            const ValueClass low = OperandClass(items, lowBegin, lowEnd);
            const ValueClass high = OperandClass(items, highBegin, highEnd);
            const bool numberBound = low == ValueClass::NumberLiteral || high == ValueClass::NumberLiteral;
            if (numberBound && CastsToNumber(value))
            {
                const size_t before = leftEnd;
                CastOperand(items, leftBegin, leftEnd);
                const size_t removed = before - leftEnd;
                lowBegin -= removed;
                lowEnd -= removed;
                highBegin -= removed;
                highEnd -= removed;
            }
            else if (value == ValueClass::NumberLiteral || value == ValueClass::Number)
            {
                if (low == ValueClass::CharacterLiteral || low == ValueClass::Character)
                {
                    const size_t before = lowEnd;
                    CastOperand(items, lowBegin, lowEnd);
                    highBegin -= before - lowEnd;
                    highEnd -= before - lowEnd;
                }
                if (high == ValueClass::CharacterLiteral || high == ValueClass::Character)
                    CastOperand(items, highBegin, highEnd);
            }
            k = leftEnd + skip;
        }
        else if (text.compare(QLatin1String("CASE"), Qt::CaseInsensitive) == 0 && k + 1 < items.size() &&
                 items[k + 1].kind != ItemKind::Other)
        {
            // CASE x WHEN v …: x meets each v as x = v does.
            const size_t valueBegin = k + 1;
            size_t valueEnd = OperandEnd(items, valueBegin);
            int depth = 0;
            for (size_t w = valueEnd; w < items.size(); ++w)
            {
                const QString& word = items[w].text;
                if (items[w].kind != ItemKind::Other)
                    continue;
                if (word.compare(QLatin1String("CASE"), Qt::CaseInsensitive) == 0)
                    ++depth;
                else if (word.compare(QLatin1String("END"), Qt::CaseInsensitive) == 0 && depth-- == 0)
                    break;
                else if (depth == 0 && word.compare(QLatin1String("WHEN"), Qt::CaseInsensitive) == 0)
                {
                    const size_t whenBegin = w + 1;
                    size_t whenEnd = OperandEnd(items, whenBegin);
                    const size_t valueBefore = valueEnd;
                    CastPair(items, valueBegin, valueEnd, whenBegin, whenEnd);
                    w -= valueBefore - valueEnd; // a cast value is one item now
                }
            }
        }
    }
}
