#include "AnalysisComments.h"

#include "HostCatalog.h"
#include "HostSql.h"

#include <cctype>

namespace
{
std::string ReleaseCode(const std::string& release)
{
    if (release.size() == 6 && release[0] == 'V' && release[2] == 'R' && release[4] == 'M')
        return {release[1], release[3], release[5]};
    if (release.size() == 3 && std::isdigit(static_cast<unsigned char>(release[0])) &&
        std::isdigit(static_cast<unsigned char>(release[1])) && std::isdigit(static_cast<unsigned char>(release[2])))
        return release;
    return "750";
}
} // namespace

namespace AnalysisComments
{
std::string Text(const std::string& library, const std::string& collection, const std::string& release,
                 const std::string& text)
{
    return "Collections:  " + library + "/" + collection + "(" + ReleaseCode(release) + "): " + text;
}

void Set(sqlite3* db, const std::string& library, const std::string& table, const std::string& collection,
         const std::string& text)
{
    std::string release;
    if (HostCatalog::Find(db, "QUSRSYS", "QAZKMCOLS", ""))
    {
        HostSql lookup(db, ("SELECT SYSOSVRM FROM main." +
                            HostCatalog::QuoteIdentifier(HostCatalog::TableNameFor("QUSRSYS", "QAZKMCOLS")) +
                            " WHERE LIBNAME = ? AND COLNAME = ? LIMIT 1")
                               .c_str());
        lookup.Bind(1, library);
        lookup.Bind(2, collection);
        if (lookup.Step())
            release = lookup.Text(0);
    }
    HostCatalog::SetComment(db, library, table, "", "COMMENT", Text(library, collection, release, text));
}
} // namespace AnalysisComments
