#include "VKSearchStatement.h"

#include "Quoting.h"
#include "TextHelpers.h"

namespace
{
CString Matching(const CString& value, bool startsWith)
{
    return CString(startsWith ? " starts with " : " contains ") + value;
}

// A number of the search as the decimal it reads as: no text reaches the statement.
CString Decimal(const CString& value)
{
    return CString::Formatted("%lld", static_cast<long long>(TextToInt64(CString(value).Trim())));
}

// A column's condition on a call-stack name; " 1=1" when the name is not given.
CString NameCondition(const char* column, const CString& name, bool startsWith)
{
    return name.IsEmpty() ? CString(" 1=1") : " " + CString(column) + VKSearchStatement::LikeOperand(name, startsWith);
}

struct TypeRow
{
    int type;
    const char* title;
    const char* marker;
};
// The text searches: title, marker, a LIKE on the value.
constexpr TypeRow kTextTypes[] = {
    {0, "Job or task name", "<<JOBSEARCH>>"},
    {1, "Subsystem name", "<<SBSSEARCH>>"},
    {3, "Current user profile", "<<USERSEARCH>>"},
    {5, "SQL Statement", "<<SQLSEARCH>>"},
    {9, "QRO hash", "<<QROSEARCH>>"},
};
} // namespace

CString VKSearchStatement::LikeOperand(const CString& value, bool startsWith)
{
    CString pattern = value;
    pattern.Replace("_", "\\_");
    pattern = startsWith ? pattern + "%" : "%" + pattern + "%";
    return " LIKE " + SqlLiteral(pattern) + " ESCAPE '\\'";
}

CString VKSearchStatement::KindsList(bool includeTasks, bool includeSecondaries)
{
    CString kinds = " IN ('P'";
    if (includeTasks)
        kinds += ", 'T'";
    if (includeSecondaries)
        kinds += ", 'S'";
    return kinds + ")";
}

CString VKSearchStatement::Description(const VKSearchRequest& request)
{
    CString text;
    switch (request.type)
    {
    case 0:
    case 1:
    case 3:
    case 6:
    case 7:
        if (!request.value.IsEmpty())
            text = Matching(request.value, request.startsWith);
        if (request.type == 7)
            text += "  Enum = " + request.moduleOrEnum;
        break;
    case 4:
    {
        const std::pair<const char*, const CString*> names[] = {{"  Pgm name", &request.value},
                                                                {"  Module name", &request.moduleOrEnum},
                                                                {"  Procedure name", &request.procedure}};
        for (const auto& name : names)
            if (!name.second->IsEmpty())
                text += name.first + Matching(*name.second, request.startsWith);
        break;
    }
    case 8:
        text = Matching(request.procedure, request.startsWith);
        break;
    default:
        text = " = " + request.value;
        break;
    }
    text += request.includeTasks ? "  Tasks included" : "  Tasks excluded";
    text += request.includeSecondaries ? "  Secondary threads included" : "  Secondary threads excluded";
    if (request.type == 0 && request.caseSensitive)
        text += "  Case sensitive search";
    return text;
}

CString VKSearchStatement::Build(const VKSearchRequest& request, CString sql, CString& title)
{
    CString time;
    if (!request.start.IsEmpty() && !request.end.IsEmpty())
        time = " AND istarttod >= timestamp(" + SqlLiteral(request.start) + ") AND  iendtod <= timestamp(" +
               SqlLiteral(request.end) + ") ";
    sql.Replace("<<TIMESEARCH>>", time);
    const CString description = Description(request);
    sql.Replace("<<TYPESEARCH>>", KindsList(request.includeTasks, request.includeSecondaries));
    const bool starts = request.startsWith;
    for (const TypeRow& row : kTextTypes)
        if (row.type == request.type)
        {
            title = row.title + description;
            sql.Replace(row.marker, LikeOperand(request.value, starts));
            return sql;
        }
    switch (request.type)
    {
    case 2:
        title = "Pool" + description;
        sql.Replace("<<POOLSEARCH>>", " = " + Decimal(request.value));
        break;
    case 4:
        title = "Call stack search" + description;
        sql.Replace("<<PGMSEARCH>>", NameCondition("PGMNAME", request.value, starts));
        sql.Replace("<<MODSEARCH>>", NameCondition("MODNAME", request.moduleOrEnum, starts));
        sql.Replace("<<PROCSEARCH>>", NameCondition("PROCNAME", request.procedure, starts));
        break;
    case 6:
        title = "Taskcount = " + request.value;
        sql.Replace("<<TASKCNTSEARCH>>", " = " + Decimal(request.value));
        break;
    case 7:
    {
        title = request.value.IsEmpty() ? description : "Wait object name" + description;
        CString condition = LikeOperand(request.value, starts) + " ";
        if (!request.moduleOrEnum.IsEmpty())
            condition += " AND BLOCKENUM = " + Decimal(request.moduleOrEnum);
        sql.Replace("<<WAITOBJSEARCH>>", condition);
        break;
    }
    case 8:
        // Matched anywhere, whatever the starts-with choice; the name is quoted and its
        // "_" escaped as every other text is.
        title = "Q7 call stack" + description;
        sql.Replace("<<PROCSEARCH>>", request.procedure.IsEmpty()
                                          ? CString(" 1=1")
                                          : " JSJVMETHOD" + LikeOperand(request.procedure, false));
        break;
    default:
        title = "Plan ID" + description;
        sql.Replace("<<PLANIDSEARCH>>", " = " + Decimal(request.value));
        break;
    }
    return sql;
}
