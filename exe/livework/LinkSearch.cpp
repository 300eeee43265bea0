#include "LinkSearch.h"

#include "NumberText.h"
#include "Quoting.h"
#include "VantrelPreferences.h"

#include <algorithm>

namespace
{
constexpr const char* kLinkCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/!@#$%^&()-_=+";

CString HistoryKey(int position)
{
    return LinkSearchKeys::kHistory + IntToString(position);
}
} // namespace

std::vector<CString> ReadLinkHistory()
{
    std::vector<CString> history;
    for (int position = 0; position < kLinkHistorySize; ++position)
    {
        const CString path = CVantrelPreferences::GetString(HistoryKey(position), position == 0 ? "/" : "");
        if (!path.IsEmpty() && std::find(history.begin(), history.end(), path) == history.end())
            history.push_back(path);
    }
    return history;
}

void SaveLinkHistory(const std::vector<CString>& history)
{
    for (size_t position = 0; position < history.size(); ++position)
        if (!history[position].IsEmpty())
            CVantrelPreferences::SetString(HistoryKey(static_cast<int>(position)), history[position], TRUE);
}

CString LinkDirectory(const CString& path)
{
    const int slash = path.ReverseFind('/');
    CString directory = slash > 0 ? path.Left(slash) : CString("/");
    directory.MakeUpper();
    return directory;
}

CString CheckLinkPath(const CString& path)
{
    const QString allowed = QString::fromLatin1(kLinkCharacters);
    const CString directory = LinkDirectory(path);
    for (const QChar c : directory.Q())
        if (!allowed.contains(c))
            return "The object contains 1 or more invalid characters";
    return CString();
}

CString LinkStatement(const CString& path, const CString& condition)
{
    CString sql = "SELECT PATH2, OBJECT_TYPE, DEC(DOUBLE(DATA_SIZE) / 1024, 15, 2) AS DATA_SIZE, OBJECT_OWNER, "
                  "TEXT_DESCRIPTION, CREATE_TIMESTAMP, ACCESS_TIMESTAMP, DATA_CHANGE_TIMESTAMP, "
                  "OBJECT_CHANGE_TIMESTAMP, LAST_USED_TIMESTAMP, CCSID, SYMBOLIC_LINK FROM (SELECT "
                  "TRIM(CHAR(CAST(PATH_NAME AS CHAR(1024) CCSID 37))) AS PATH2, X.* FROM TABLE "
                  "(QSYS2/IFS_OBJECT_STATISTICS(START_PATH_NAME => " +
                  SqlLiteral(LinkDirectory(path)) + ", SUBTREE_DIRECTORIES => 'NO')) X ) Y WHERE PATH2 NOT IN('/') ";
    if (!condition.IsEmpty())
        sql += " AND " + condition;
    return sql + " order by PATH2";
}

CString LinkReportDescription(const CString& path)
{
    return "IFS report " + LinkDirectory(path);
}

CString LinkBookmark(const CString& system, const CString& path, CString& description)
{
    description = "IFS Pane - " + system + ", " + path;
    return "type=CVantrelWRKLNKPane,sys=" + system + ",obj=" + path;
}
