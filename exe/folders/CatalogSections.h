#pragma once
// Turns the catalogue rows of one level into section folders: shared by the collection's
// and the library's catalogue lists, which differ in where their values come from.
#include "CString.h"
#include "Win32Types.h"

#include <functional>
#include <vector>

class CFolder;
class IVantrelWindow;
struct LookupRows;

struct CatalogSectionSource
{
    CFolder* owner = nullptr; // the collection or library: system and owner window
    CString dataSource;
    CString release;
    CString versionFilter;
    // The section's view number follows its SID (collections only).
    bool setViewNumber = false;
    // The run statement keeps to the library's tables of the collection.
    CString runLibrary;
    CString runCollection;
    bool libraryRunForm = false;
    std::function<CFolder*(CFolder* parent)> makeSection;
};

// The catalogue lists' statements run through the data manager; tests may put a counting
// runner in front of it (null restores it).
using CatalogListQueryRunner =
    std::function<bool(const CString& dataSource, const CString& sql, const std::vector<CString>& parameters,
                       int rowLimit, IVantrelWindow* owner, LookupRows& result)>;
void SetCatalogListQueryRunner(CatalogListQueryRunner runner);

// FALSE when the parent below the top level has no catalogue id, the query failed or it
// gave no rows; nothing is appended then.
BOOL BuildCatalogSections(const CatalogSectionSource& source, CFolder* parent, bool topLevel,
                          std::vector<CFolder*>* children, const CString& category);
