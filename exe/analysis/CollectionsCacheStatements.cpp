#include "CollectionsCacheStatements.h"

#include "HostNames.h"
#include "NumberText.h"
#include "Quoting.h"
#include "TextHelpers.h"

namespace
{
constexpr int kKeyWidth = 22;
constexpr int kNameWidth = 10;
constexpr int kFirstCachedRelease = 720;
} // namespace

CString CollectionFlagsFunction(const CString& code)
{
    static const char* const kFunctions[][2] = {
        {"VK", "QZKMCNVKF4"}, {"CS", "QZKMCNCSF4"}, {"GV", "QZKMCNGVF2"}, {"QX", "QZKMCNQXF"}};
    for (const auto& row : kFunctions)
        if (code == row[0])
            return row[1];
    return CString();
}

bool CollectionsCacheStatements(const CString& key, const CString& release,
                                std::vector<CollectionsCacheStatement>& statements)
{
    statements.clear();
    const CString padded = PadOrTruncate(key, kKeyWidth);
    const CString code = padded.Left(2);
    const CString function = CollectionFlagsFunction(code);
    if (function.IsEmpty())
        return true;
    CString library = padded.Mid(2, kNameWidth);
    CString collection = padded.Mid(2 + kNameWidth, kNameWidth);
    TrimUpper(library);
    TrimUpper(collection);
    if ((!library.IsEmpty() && !IsHostObjectName(library)) || (!collection.IsEmpty() && !IsHostObjectName(collection)))
        return false;
    if (TextToInt(release) < kFirstCachedRelease)
        return true;
    const CString type = SqlLiteral(code);
    if (library.IsEmpty() && collection.IsEmpty())
    {
        const CString done = "Collections cache cleared for collection type " + type;
        statements.push_back({"DELETE FROM QUSRSYS/QAZKMLIBS WHERE COLTYPE = " + type, done});
        statements.push_back({"DELETE FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = " + type, done});
    }
    else if (!collection.IsEmpty() && !library.IsEmpty())
    {
        const CString lib = SqlLiteral(library);
        const CString col = SqlLiteral(collection);
        statements.push_back({"UPDATE QUSRSYS/QAZKMCOLS SET FLAGS = " + function + "(" + lib + ", " + col +
                                  ") WHERE LIBNAME = " + lib + " AND COLNAME = " + col + " AND COLTYPE = " + type,
                              "Updated status flags successfully"});
    }
    else if (!library.IsEmpty())
    {
        const CString done = "Collections cache cleared for library " + library;
        const CString where = " WHERE LIBNAME = " + SqlLiteral(library) + " and COLTYPE = " + type;
        statements.push_back({"DELETE FROM QUSRSYS/QAZKMLIBS" + where, done});
        statements.push_back({"DELETE FROM QUSRSYS/QAZKMCOLS" + where, done});
    }
    return true;
}
