#pragma once
// The types of a query's result columns as the host declares them, from the statement's
// select list and never from the values: a column keeps its declaration, and an aggregate,
// a cast, a typing function, a literal or a CASE takes its rule (COUNT INTEGER, COUNT_BIG
// BIGINT, MAX and MIN the argument's type, SUM and AVG the host's widening, DEC(x, p, s)
// DECIMAL(p, s), CASE the common type of its results). Pure token work: the declarations
// of the columns the statement reads come through a lookup.
#include <QtCore/QString>

#include <functional>
#include <vector>

struct HostResultColumnType
{
    QString type;        // the host declaration ("INTEGER", "DECIMAL(31,2)"); empty when no rule knows it
    bool named = true;   // false for an expression without AS: the host names it by its position
    bool column = false; // a plain column reference
};

// A column name (unqualified, upper case) -> its declaration as stored, "" when unknown.
using HostColumnTypeLookup = std::function<QString(const QString& column)>;

// One entry per item of the outermost select list; empty when the statement is no plain
// query or its list holds a "*".
std::vector<HostResultColumnType> HostResultTypes(const QString& statement, const HostColumnTypeLookup& lookup);

// The common type of two declarations, as CASE, COALESCE and set operations take it.
QString HostCommonType(const QString& a, const QString& b);
