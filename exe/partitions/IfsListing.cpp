#include "IfsListing.h"

#include "HostNames.h"
#include "Quoting.h"

namespace IfsListing
{
bool IsDirectoryType(const CString& objectType)
{
    for (const char* type : {"*DIR", "*FLR", "*LIB", "*DDIR"})
        if (objectType == type)
            return true;
    return false;
}

CString Statement(const CString& directory, const CString& condition, const CString& orderBy, bool typeFirst)
{
    CString sql = "SELECT PATH2, OBJECT_TYPE, DEC(DOUBLE(DATA_SIZE) / 1024, 15, 2) AS DATA_SIZE, OBJECT_OWNER, "
                  "TEXT_DESCRIPTION, CREATE_TIMESTAMP, ACCESS_TIMESTAMP, DATA_CHANGE_TIMESTAMP, "
                  "OBJECT_CHANGE_TIMESTAMP, LAST_USED_TIMESTAMP, CCSID, SYMBOLIC_LINK FROM (SELECT "
                  "TRIM(CHAR(CAST(PATH_NAME AS CHAR(1024) CCSID 37))) AS PATH2, X.* FROM TABLE "
                  "(QSYS2/IFS_OBJECT_STATISTICS(START_PATH_NAME => " +
                  SqlLiteral(directory) + ", SUBTREE_DIRECTORIES => 'NO')) X ) Y WHERE PATH2 NOT IN('/')";
    if (!condition.IsEmpty())
        sql += " AND " + condition;
    CString order = orderBy;
    order.Trim();
    if (typeFirst)
        order = order.IsEmpty() ? CString("OBJECT_TYPE") : "OBJECT_TYPE, " + order;
    if (!order.IsEmpty())
        sql += " ORDER BY " + order;
    return sql;
}

CString EntryName(const CString& path)
{
    CString name = path;
    if (name.Right(1) == "/")
        name = name.Left(name.GetLength() - 1);
    const int slash = name.ReverseFind('/');
    return slash >= 0 ? name.Mid(slash + 1) : name;
}

CString ParentDirectory(const CString& directory)
{
    if (directory.IsEmpty())
        return CString();
    const CString head = directory.Left(directory.GetLength() - 1);
    const int slash = head.ReverseFind('/');
    return slash >= 0 ? head.Left(slash + 1) : CString();
}

bool IsSameDirectory(const CString& path, const CString& directory)
{
    const auto bare = [](CString text)
    {
        while (text.GetLength() > 1 && text.Right(1) == "/")
            text = text.Left(text.GetLength() - 1);
        return text;
    };
    return !path.IsEmpty() && bare(path) == bare(directory);
}

Node NodeFor(const CString& objectType, const CString& linkTarget)
{
    if (IsDirectoryType(objectType))
        return Node::Directory;
    if (objectType != "*SYMLNK")
        return Node::File;
    if (linkTarget.IsEmpty() || (linkTarget.GetLength() >= 3 && linkTarget.Right(3) != "MBR"))
        return Node::Link;
    return Node::File;
}
} // namespace IfsListing

namespace IfsCommands
{
namespace
{
CString Qsh(const CString& shellCommand)
{
    return "QSYS/QSH CMD(" + ClQuotedValue(shellCommand) + ")";
}
} // namespace

CString ClearDirectory(const CString& directory)
{
    const CString path = directory.Right(1) == "/" ? directory : directory + "/";
    return Qsh("rm " + ShellWord(path) + "*");
}

CString RemoveDirectory(const CString& directory)
{
    return "QSYS/RMVDIR DIR(" + ClQuotedValue(directory) + ") SUBTREE(*ALL)";
}

CString RemoveLink(const CString& path)
{
    return "QSYS/RMVLNK OBJLNK(" + ClQuotedValue(path) + ")";
}

CString Move(const CString& from, const CString& to)
{
    return Qsh("mv " + ShellWord(from) + " " + ShellWord(to));
}

CString MakeDirectory(const CString& directory)
{
    return "QSYS/MKDIR DIR(" + ClQuotedValue(directory) + ")";
}
} // namespace IfsCommands

namespace QsysPaths
{
namespace
{
// The path without "/QSYS.LIB/" split at its ".LIB": the library (QSYS without one) and the rest.
void SplitLibrary(const CString& path, CString& library, CString& rest)
{
    CString text = path;
    text.Replace("/QSYS.LIB/", "");
    const int lib = text.Find(".LIB");
    library = lib >= 0 ? text.Left(lib) : CString("QSYS");
    rest = lib >= 0 ? text.Mid(lib + 4) : text;
}

bool ObjectNames(std::initializer_list<const CString*> names)
{
    for (const CString* name : names)
        if (!IsValidObjectName(*name, false))
            return false;
    return true;
}
} // namespace

bool ProgramOf(const CString& path, CString& library, CString& program)
{
    SplitLibrary(path, library, program);
    program.Replace(".PGM", "");
    program.Replace("/", "");
    return ObjectNames({&library, &program});
}

bool MemberOf(const CString& path, CString& library, CString& file, CString& member)
{
    CString rest;
    SplitLibrary(path, library, rest);
    rest.Replace(".FILE", "");
    if (rest.Left(1) == "/")
        rest = rest.Mid(1);
    const int slash = rest.Find('/');
    if (slash < 0)
        return false;
    member = rest.Mid(slash + 1);
    file = rest.Left(slash);
    member.Replace(".MBR", "");
    member.Replace("/", "");
    file.Replace("/", "");
    return ObjectNames({&library, &file, &member});
}

CString MemberAliasStatement(const CString& library, const CString& file, const CString& member)
{
    return "CREATE OR REPLACE ALIAS QTEMP/" + file + "_" + library + "_" + member + " FOR " + library + "/" + file +
           "(" + member + ")";
}

CString MemberSelectStatement(const CString& library, const CString& file, const CString& member)
{
    return "SELECT * FROM QTEMP/" + file + "_" + library + "_" + member;
}
} // namespace QsysPaths
