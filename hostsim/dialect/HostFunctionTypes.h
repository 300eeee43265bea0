#pragma once
// The result type of a host function as the host declares it: from the function and the
// declarations of its arguments, never from values; and whether the result can be null.
#include <QtCore/QString>

#include <optional>
#include <vector>

struct HostTypedValue
{
    QString type;         // the host declaration; empty when no rule knows it
    bool nullable = true; // false only when the value can never be null
};

struct HostCallArgument
{
    HostTypedValue value;
    std::optional<int> constant; // the argument is this integer literal
    QString keyword;             // the argument is this bare word (ISO, USA, B, L, …), upper case
};

// nullopt for a function no rule knows.
std::optional<HostTypedValue> HostFunctionType(const QString& name, const std::vector<HostCallArgument>& arguments);
