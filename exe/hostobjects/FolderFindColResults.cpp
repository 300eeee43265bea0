#include "FolderFindColResults.h"

#include "FolderBaseObject.h"
#include "HostObjectsResourceIds.h"
#include "ODBCDataManager.h"
#include "Quoting.h"
#include "VantrelQueryDefinition.h"

#include <memory>

IMPLEMENT_DYNAMIC(CFolderFindColResults, CFolderSubRoot)

CFolderFindColResults::CFolderFindColResults(CFolder* parent) : CFolderSubRoot(parent, kColumnSearch, TRUE, CString())
{
    SetValue(0, "Find collections results");
    SetValue(1, "Contains the output tables created by users after running the Find Collections function.");
}

CString CFolderFindColResults::Statement(const CString& library)
{
    CString sql = "SELECT A.SYSTEM_TABLE_SCHEMA AS DBXLIB, A.TABLE_NAME AS DBXLFI, A.SYSTEM_TABLE_NAME AS DBXFIL, "
                  "A.TABLE_TEXT AS DBXTXT, "
                  "LAST_CHANGE_TIMESTAMP AS DBXATS, LONG_COMMENT AS DBXREM, A.TABLE_OWNER, "
                  "NUMBER_ROWS, OVERFLOW, DATA_SIZE/DOUBLE(1048576) AS DATA_SIZE, "
                  "VARIABLE_LENGTH_SIZE/DOUBLE(1048576) AS VARIABLE_LENGTH_SIZE, "
                  "COLUMN_STATS_SIZE/DOUBLE(1048576) AS COLUMN_STATS_SIZE, "
                  "MAINTAINED_TEMPORARY_INDEX_SIZE/DOUBLE(1048576) AS MAINTAINED_TEMPORARY_INDEX_SIZE, "
                  "case when TABLE_TYPE = 'P' Then 'PF' "
                  "     when TABLE_TYPE = 'L' Then 'LF' "
                  "     WHEN TABLE_TYPE = 'A' THEN 'ALIAS' \r\n"
                  "     when TABLE_TYPE = 'V' Then 'VIEW' ELSE 'TABLE' END AS TABLE_TYPE, COLUMN_COUNT FROM "
                  "QSYS2/SYSTABLES A LEFT OUTER JOIN QSYS2/SYSTABLESTAT B ON "
                  " A.TABLE_NAME = B.TABLE_NAME AND A.TABLE_SCHEMA = B.TABLE_SCHEMA "
                  " WHERE 1=1 ";
    if (!library.IsEmpty() && library != "*ALL")
    {
        // The library goes in as a literal, an apostrophe in it doubled.
        if (library.Find('*') >= 0)
        {
            CString pattern = library;
            pattern.Replace("*", "%");
            sql += " AND A.SYSTEM_TABLE_SCHEMA LIKE " + SqlLiteral(pattern);
        }
        else
            sql += " AND A.SYSTEM_TABLE_SCHEMA = " + SqlLiteral(library);
    }
    sql += " AND A.TABLE_NAME LIKE 'QAZKMSEARCH%'";
    sql += " ORDER BY LAST_ALTERED_TIMESTAMP Desc";
    sql.MakeUpper();
    return sql;
}

UINT CFolderFindColResults::GetMenuId()
{
    return IDR_FIND_RESULTS_MENU;
}

BOOL CFolderFindColResults::BuildList()
{
    if (!GetFieldDefinitions())
    {
        SetMessage("Cannot build " + GetListTitle() + " since m_pVecFields is NULL", 0);
        return FALSE;
    }
    // A definition and data manager of this build's own.
    auto definition = std::make_unique<CVantrelQueryDefinition>(GetSystem(), CString(), CString(), CString());
    definition->SetSQL(Statement(GetLibrary()));
    auto manager = std::make_unique<CODBCDataManager>(definition.get(), GetOwnerWindow(), FALSE, 0, CString(), FALSE,
                                                      TRUE, nullptr, nullptr, TRUE);
    if (!manager->RetrieveAllRecordsIntoCache(FALSE, kMostRows, FALSE, FALSE, FALSE, -1) || manager->IsCanceled())
        return FALSE;
    for (manager->MoveFirstRow(); !manager->IsEOF(); manager->MoveNextRow())
    {
        CString file;
        CString table;
        CString library;
        CString type;
        CString text;
        manager->GetFieldValue("DBXFIL", file);
        manager->GetFieldValue("DBXLFI", table);
        manager->GetFieldValue("DBXLIB", library);
        manager->GetFieldValue("TABLE_TYPE", type);
        manager->GetFieldValue("DBXTXT", text);
        auto* child = new CFolderBaseObject(this, library.Trim(), file.Trim(), "*FILE", type.Trim(), text, table.Trim(),
                                            CString(), CString());
        FillValuesFrom(manager.get(), child);
        child->SetValue(0, file);
        AddChild(child, -1);
    }
    manager->CloseCursor();
    return TRUE;
}
