#pragma once
// The words, names and quoting that the files of HostSqlParser share.
#include "HostSqlLexer.h"

#include <QtCore/QSet>
#include <QtCore/QString>

#include <utility>
#include <vector>

namespace hostsqlparse
{
using Type = HostSqlToken::Type;

const QSet<QString>& ReservedWords();
bool IsReserved(const HostSqlToken& token);
// Words that end a FROM list.
bool EndsFromList(const HostSqlToken& token);
// Host functions registered under "host_" + the lower-case name.
const QSet<QString>& HostFunctionNames();
// SQLite's own functions that the host has under the same name and meaning; no other
// SQLite function is reachable from a host statement.
const QSet<QString>& SharedFunctionNames();
// Binary operators between operands, the way the host reads them: "-" goes through
// host_minus, which knows date and time durations; * / % and || bind tighter than + and -.
bool StartsOperand(const std::vector<std::pair<QString, int>>& items, size_t k);
QString Quote(const QString& name);
QString StringValue(const QString& literal);
QString StringLiteral(const QString& value);
// The last part of a storage name ("S"."T" -> "T"): SQLite wants an index's table unqualified.
QString LastNamePart(const QString& sqliteName);

inline const QLatin1String kHostCollation(" COLLATE HOSTTEXT");
inline const QString kValidStatements =
    QStringLiteral("( CL END GET SET CALL DROP FREE HOLD LOCK OPEN WITH ALTER BEGIN");
inline const QString kValidTableStart = QStringLiteral("( TABLE LATERAL <IDENTIFIER>");
} // namespace hostsqlparse
