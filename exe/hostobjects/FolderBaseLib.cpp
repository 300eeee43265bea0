#include "FolderBaseLib.h"

#include "AppWndLink.h"
#include "FolderBaseObject.h"
#include "HostObjectsResourceIds.h"
#include "ODBCDataManager.h"
#include "Quoting.h"
#include "RemoteCommand.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

IMPLEMENT_DYNAMIC(CFolderBaseLib, CFolderLib)

CFolderBaseLib::CFolderBaseLib(CFolder* parent, LibraryListEntry row) : CFolderLib(parent, std::move(row))
{
    m_iFolderType = kFolderType;
    InitFieldDefinitions();
}

CFolderBaseLib::CFolderBaseLib(CFolder* parent, const CString& library, const CString& description)
    : CFolderLib(parent, library, description)
{
    SetValue(1, description);
    m_iFolderType = kFolderType;
    InitFieldDefinitions();
}

UINT CFolderBaseLib::GetMenuId()
{
    return IDR_BASE_LIBRARY_MENU;
}

CString CFolderBaseLib::Statement(const CString& name, const CString& type, const CString& library,
                                  const CString& orderBy)
{
    static const char* const kLines[] = {
        ", NUMBER_PARTITIONS, NUMBER_ROWS ",
        ", PROCS.EXTERNAL_NAME AS SQLPROC ",
        ", FUNCS.EXTERNAL_NAME AS SQLFUNC ",
        ", case WHEN SYSTEM_INDEX_NAME <> '' THEN 'INDEX' ",
        "       when TABLE_TYPE = 'P' Then 'PF' ",
        "       when TABLE_TYPE = 'L' Then 'LF' ",
        "       WHEN TABLE_TYPE = 'A' THEN 'ALIAS' ",
        "       when TABLE_TYPE = 'V' Then 'VIEW' ",
        "       WHEN A.SYSTEM_TABLE_NAME <> '' THEN 'TABLE' ELSE '' END AS TABLE_TYPE ",
    };
    static const char* const kJoins[] = {
        "LEFT OUTER JOIN QSYS2/SYSINDEXES I ON OBJNAME = SYSTEM_INDEX_NAME AND LIB = INDEX_SCHEMA ",
        "LEFT OUTER JOIN QSYS2/SYSTABLES A on OBJNAME = A.SYSTEM_TABLE_NAME AND LIB = A.SYSTEM_TABLE_SCHEMA ",
        "LEFT OUTER JOIN QSYS2/SYSTABLESTAT B ON A.SYSTEM_TABLE_NAME = B.SYSTEM_TABLE_NAME AND A.TABLE_SCHEMA = "
        "B.TABLE_SCHEMA ",
        "LEFT OUTER JOIN QSYS2/SYSPROCS PROCS on X.OBJTYPE = '*PGM' AND TRIM(LIB) CONCAT '/' CONCAT TRIM(OBJNAME) = "
        "PROCS.EXTERNAL_NAME ",
        "LEFT OUTER JOIN QSYS2/SYSFUNCS FUNCS on X.OBJTYPE = '*SRVPGM' AND FUNCS.EXTERNAL_NAME LIKE TRIM(LIB) CONCAT "
        "'/' CONCAT TRIM(OBJNAME)  CONCAT '%' ",
    };
    const CString lineEnd = "\r\n";
    CString sql = "SELECT X.* ";
    for (const char* line : kLines)
        sql += CString(line) + lineEnd;
    sql += "FROM TABLE(VAVEROVEVI(" + SqlLiteral(name) + ", " + SqlLiteral(type) + ", " + SqlLiteral(library) +
           ", '')) X " + lineEnd;
    for (const char* line : kJoins)
        sql += CString(line) + lineEnd;
    return sql + "ORDER BY " + orderBy;
}

CString CFolderBaseLib::RowAttribute(const CString& type, const CString& attribute, const CString& tableType,
                                     const CString& procedure, const CString& function)
{
    if (type == "*PGM" && !procedure.IsEmpty())
        return "SQLPROC";
    if (type == "*SRVPGM" && !function.IsEmpty())
        return "SQLFUNC";
    return tableType.IsEmpty() ? attribute : tableType;
}

BOOL CFolderBaseLib::BuildList()
{
    CODBCDataManager* manager = GetDataManager();
    CVantrelQueryDefinition* definition = GetQueryDefinition();
    if (!manager || !definition || manager->IsRunning() || !GetAppWnd() || GetValueCount() < 1)
        return FALSE;
    if (m_strSortColumn.IsEmpty())
    {
        m_bSortAscending = TRUE;
        SetSortColumn(GetKeyColumn());
    }
    CString library = m_strLibName;
    // The table function matches a generic name up to its first "*" by itself.
    if (const int wildcard = library.Find('*'); wildcard >= 0 && library != "*ALL")
        library = library.Left(wildcard + 1);
    if (library.IsEmpty())
        library = "*ALL";
    const CString name = CVantrelPreferences::GetString("CVantrelLibFilterPane_m_strColn_BA_" + m_strSystem, "*ALL");
    const CString type = CVantrelPreferences::GetString("CVantrelLibFilterPane_m_strDesc", "*ALL");
    manager->SetSystem(m_strSystem);
    manager->CloseCursor();
    return RetrievePagedList(Statement(name, type, library, GetOrderBy()), kFirstBlock);
}

int CFolderBaseLib::LoadNewRows()
{
    return LoadPagedRows(
        [this](const PagedRow& row)
        {
            const CString object = row.Value("OBJNAME");
            // An empty name ends the window: the rest waits for the next fetch.
            if (object.IsEmpty())
                return RowStep::EndOfWindow;
            const CString type = row.Value("OBJTYPE");
            const CString attribute = RowAttribute(type, row.Value("OBJATTR"), row.Value("TABLE_TYPE"),
                                                   row.Value("SQLPROC"), row.Value("SQLFUNC"));
            auto* child = new CFolderBaseObject(this, row.Value("LIB"), object, type, attribute, row.Value("OBJTEXT"),
                                                object, row.Value("NUMBER_PARTITIONS"), row.Value("NUMBER_ROWS"));
            child->SetValue(0, CapitalizeFirst(object));
            child->SetValue(1, row.Value("OBJTEXT"));
            AddChild(child, row.row);
            return RowStep::Next;
        });
}

int CFolderBaseLib::Delete()
{
    CRemoteCommand::AddCommand(m_strSystem, "QSYS/DLTLIB LIB(" + m_strLibName + ")",
                               "Deleted library '" + m_strLibName + "'", 0);
    return TRUE;
}
