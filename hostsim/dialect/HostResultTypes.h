#pragma once
// The types of a query's result columns as the host declares them, from the statement's
// select list and never from the values: a column keeps its declaration, and an aggregate,
// a cast, a function, a literal or a CASE takes its rule (COUNT INTEGER, COUNT_BIG BIGINT,
// MAX and MIN the argument's type, SUM and AVG the host's widening, DEC(x, p, s)
// DECIMAL(p, s), CASE the common type of its results); and whether the column can be null
// (an expression only when an operand can, COALESCE only when every argument can, an
// aggregate other than COUNT always, a column of an outer join's null-supplying side
// always). Pure token work: the declarations of the columns come through a lookup.
#include <QtCore/QString>

#include <functional>
#include <optional>
#include <vector>

struct HostResultColumnType
{
    QString type;         // the host declaration ("INTEGER", "DECIMAL(31,2)"); empty when no rule knows it
    bool named = true;    // false for an expression without AS: the host names it by its position
    bool column = false;  // a plain column reference
    bool nullable = true; // false only when no row can hold a null there
    QString name;         // the AS name or the column's, upper case; empty for an unnamed expression
    // A "*" whose columns are not known here (a table function's): it stands for the result
    // columns between the items before it and those after it. Only at a statement's top level.
    bool unknownStar = false;
};

struct HostColumnDeclaration
{
    QString type; // as stored, "" when unknown
    bool nullable = true;
};

// (file, column) -> the column's declaration, nullopt when the file has no such column.
// `file` is the position in the statement of a FROM item's file name, -1 for any file the
// statement reads; `column` is unqualified and in upper case.
using HostColumnTypeLookup = std::function<std::optional<HostColumnDeclaration>(int file, const QString& column)>;

// file -> the file's columns in their order, each with its name (upper case); empty when
// the file is not known. `file` is as for HostColumnTypeLookup.
struct HostFileColumn
{
    QString name;
    HostColumnDeclaration declaration;
};
using HostFileColumnsLookup = std::function<std::vector<HostFileColumn>(int file)>;

// One entry per column of the outermost query: a "*" or "T.*" brings its FROM item's
// columns, a set operation's column is the common type of its branches' and nullable
// when one branch's is. Empty when the statement is no plain query or a column cannot be
// placed (a "*" over a table function).
std::vector<HostResultColumnType> HostResultTypes(const QString& statement, const HostColumnTypeLookup& lookup,
                                                  const HostFileColumnsLookup& files = {});

// The common type of two declarations, as CASE, COALESCE and set operations take it.
QString HostCommonType(const QString& a, const QString& b);
