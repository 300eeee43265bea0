#include "TableFunctionRegistry.h"

#include "HostSql.h"
#include "HostSqlTranslator.h"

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
