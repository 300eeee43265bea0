#include "AnalysisTemplate.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>

namespace
{
constexpr int kPlainEntryLength = 19;

CString LiteralBody(CString value)
{
    value.Replace("'", "''");
    return value;
}

// The marker of a declared parameter, as a literal of the template; empty: none.
CString ParameterMarker(const QString& name)
{
    static const struct
    {
        const char* name;
        const char* marker;
    } kMarkers[] = {{"LIBNAME", "'<<LIBRARYXYZ>>'"}, {"LIBRARY", "'<<LIBRARYXYZ>>'"}, {"MBRNAME", "'<<COLLECTION>>'"},
                    {"COLNAME", "'<<COLLECTION>>'"}, {"VRM", "'<<VRM>>'"},                {"COLTYPE", "'<<COLTYPE>>'"}};
    for (const auto& marker : kMarkers)
        if (name == QLatin1String(marker.name))
            return marker.marker;
    return CString();
}
} // namespace

namespace AnalysisTemplate
{
std::vector<CString> Lines(const CString& parmList)
{
    std::vector<CString> lines;
    int start = 0;
    while (start <= parmList.GetLength())
    {
        const int end = parmList.Find("\r\n", start);
        lines.push_back(end < 0 ? parmList.Mid(start) : parmList.Mid(start, end - start));
        if (end < 0)
            break;
        start = end + 2;
    }
    return lines;
}

CString FillLine(CString line, const CString& library, const CString& collection, const CString& release,
                 const CString& componentCode)
{
    line.Replace("<<LIBRARYXYZ>>", LiteralBody(library));
    line.Replace("<<COLLECTION>>", LiteralBody(collection));
    line.Replace("<<VRM>>", LiteralBody(release));
    line.Replace("<<COLTYPE>>", "*" + LiteralBody(componentCode));
    line.TrimRight();
    return line;
}

bool FromRoutineText(const CString& contents, CString& parmList)
{
    parmList.Empty();
    // The parameter list follows the routine's name: "NAME (IN LIBNAME CHAR(10), ...)".
    static const QRegularExpression kDeclaration(
        QStringLiteral("PROCEDURE\\s+\\S+\\s*\\((.*?)\\)\\s*(LANGUAGE|DYNAMIC|EXTERNAL|MODIFIES|READS|$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = kDeclaration.match(contents.Q());
    if (!match.hasMatch())
        return false;
    // Commas inside a type's own parentheses ("DECIMAL(15, 3)") do not part parameters.
    QStringList parameters;
    QString current;
    int depth = 0;
    for (const QChar c : match.captured(1))
    {
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        if (c == QLatin1Char(',') && depth == 0)
        {
            parameters << current.trimmed();
            current.clear();
        }
        else
            current += c;
    }
    if (!current.trimmed().isEmpty())
        parameters << current.trimmed();
    QStringList markers;
    for (const QString& parameter : parameters)
    {
        QStringList words = parameter.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (!words.isEmpty() && (words.front().compare(QLatin1String("IN"), Qt::CaseInsensitive) == 0 ||
                                 words.front().compare(QLatin1String("INOUT"), Qt::CaseInsensitive) == 0))
            words.removeFirst();
        const CString marker = words.isEmpty() ? CString() : ParameterMarker(words.front().toUpper());
        if (marker.IsEmpty())
            return false;
        markers << marker.Q();
    }
    const QString line = markers.join(QLatin1String(", "));
    if (line == QLatin1String("'<<LIBRARYXYZ>>', '<<COLLECTION>>'"))
        return true;
    parmList = CString(line);
    return true;
}

bool SplitEntry(const CString& entry, CString& library, CString& collection, CString& release)
{
    if (entry.GetLength() <= kPlainEntryLength)
        return false;
    // A plain entry of 20 characters carries no release.
    release = entry.Mid(20, 3);
    release.Trim();
    library = entry.Left(10);
    library.Trim();
    collection = entry.Mid(10, 10);
    collection.Trim();
    return true;
}
} // namespace AnalysisTemplate
