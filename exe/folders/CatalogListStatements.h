#pragma once
// The statements of the catalogue lists: the sections of one level of the report
// catalogue, the tables of an analysis program's runs on the host, and the user-defined
// catalogue; and the texts a run section takes from its table.
#include "CString.h"

struct CatalogLevelQuery
{
    CString category;
    CString release; // empty: no release window
    bool internalMode = false;
    int reportMode = 2;
    bool topLevel = true;
    CString parentID;
    // The caller's version filter with its leading AND; "SQRYVER" is qualified here.
    CString versionFilter;
};

// QAZKMCATS joined with PROCEDURES for one level of the catalogue.
CString BuildCatalogLevelStatement(const CatalogLevelQuery& query);

// The tables of QSYS2/SYSTABLES that meet the program's filter; with a library, only that
// library's tables whose names hold the collection.
CString BuildRunTablesStatement(const CString& filter, const CString& library, const CString& collection,
                                bool libraryForm);

struct UserCatalogQuery
{
    bool onHost = false;
    CString categoriesTable;
    CString reportsTable;
    CString componentCode;
    CString category;
    CString release;
    // The INTERNAL condition: only out of internal mode, on the local database and not for
    // the system "LOCAL_VANTREL_USER".
    bool excludeInternal = false;
    int reportMode = 2;
    bool topLevel = true;
    CString parentID;
};

// The user-defined catalogue's categories with the number of reports of each.
CString BuildUserCatalogStatement(const UserCatalogQuery& query);

// A PEXSTATSHIER_ table's long comment as library, collection, run and time; others unchanged.
CString RunSectionComment(const CString& tableName, const CString& comment);
// The number after the table name's last "_"; 0 without one.
long RunNumberOfTable(const CString& tableName);
// Whether the table name holds "_" + collection + "_" as it stands (LIKE's "_" matches any character).
bool RunTableNamesCollection(const CString& tableName, const CString& collection);

// A section's name in developer mode: order, name, category, subcategory, id and version.
CString DeveloperSectionName(const CString& order, const CString& name, const CString& category,
                             const CString& subCategory, const CString& id, const CString& version);
