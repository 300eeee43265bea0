#include "TableFunctionRegistry.h"

#include "HostSql.h"
#include "HostSqlTranslator.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <utility>

std::map<std::string, HostTableFunction>& HostTableFunctions()
{
    static std::map<std::string, HostTableFunction> functions;
    return functions;
}

bool TableFunctionArgumentValue(sqlite3* db, const HostArgument& argument, std::string& value)
{
    if (argument.isLiteral)
    {
        value = argument.literalValue.toStdString();
        return true;
    }
    HostSql evaluated(db, ("SELECT " + argument.sqliteText.toStdString()).c_str());
    if (!evaluated.Step())
        return false;
    value = evaluated.Text(0);
    return true;
}

bool NamedTableFunctionArguments(sqlite3* db, const HostTableFunctionCall& call, const std::string& function,
                                 std::map<std::string, std::string>& values, std::string& failure)
{
    const std::string name = function.substr(function.find('/') + 1);
    const std::string library = function.substr(0, function.find('/'));
    for (const HostArgument& argument : call.arguments)
    {
        std::string value;
        if (argument.name.isEmpty() || !TableFunctionArgumentValue(db, argument, value))
        {
            failure = "SQL0440: " + name + " in " + library + " takes its arguments by name here.";
            return false;
        }
        std::transform(value.begin(), value.end(), value.begin(), [](unsigned char c) { return std::toupper(c); });
        values[argument.name.toUpper().toStdString()] = value;
    }
    return true;
}

bool YesNoTableFunctionArgument(const std::map<std::string, std::string>& values, const std::string& name,
                                const std::string& function, bool fallback, bool& flag, std::string& failure)
{
    const auto found = values.find(name);
    flag = fallback;
    if (found == values.end())
        return true;
    if (found->second != "YES" && found->second != "NO")
    {
        failure = "SQL0171: The argument " + name + " of " + function.substr(function.find('/') + 1) + " in " +
                  function.substr(0, function.find('/')) + " is not valid.";
        return false;
    }
    flag = found->second == "YES";
    return true;
}

bool OnlyArguments(const std::map<std::string, std::string>& values, std::initializer_list<const char*> names,
                   const std::string& function, std::string& failure)
{
    for (const auto& entry : values)
        if (const std::string& name = entry.first;
            std::none_of(names.begin(), names.end(), [&](const char* known) { return name == known; }))
        {
            failure = "SQL0171: The argument " + name + " of " + function.substr(function.find('/') + 1) + " in " +
                      function.substr(0, function.find('/')) + " is not valid.";
            return false;
        }
    return true;
}

long long ElapsedStart(const std::string& function, const std::string& reader, bool reset, long long now)
{
    static std::mutex lock;
    static std::map<std::pair<std::string, std::string>, long long> started;
    std::lock_guard<std::mutex> guard(lock);
    auto found = started.find({function, reader});
    if (found == started.end() || reset)
        found = started.insert_or_assign({function, reader}, now).first;
    return found->second;
}
