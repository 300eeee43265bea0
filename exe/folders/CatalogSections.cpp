#include "CatalogSections.h"

#include "AppLog.h"
#include "CatalogListStatements.h"
#include "CodeLookups.h"
#include "FolderSection.h"
#include "HostNames.h"
#include "ReportCatalogLink.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"

namespace
{
constexpr int kCatalogRowLimit = 10000;
CatalogListQueryRunner g_catalogListRunner;

bool RunCatalogListQuery(const CString& dataSource, const CString& sql, IVantrelWindow* owner, LookupRows& rows)
{
    return g_catalogListRunner ? g_catalogListRunner(dataSource, sql, {}, kCatalogRowLimit, owner, rows)
                               : RunLookupQueryOnDataManager(dataSource, sql, {}, kCatalogRowLimit, owner, rows);
}

// The values every section of a catalogue row takes, ordinary or run section.
void SetRowValues(CFolderSection* section, const LookupRows& rows, size_t row)
{
    section->SetSectionKind(rows.Value(row, "SGRAPH") == "0" ? 1 : 0);
    section->m_strBucketID = rows.Value(row, "BUCKETID");
    section->m_strSubCategory = rows.Value(row, "SQRYCATSUB");
    section->m_strCatalogID = rows.Value(row, "SID");
    section->m_bCatalogSection = TRUE;
    section->m_strDeleteProgram = rows.Value(row, "DLTPGM");
}

CFolderSection* MakeSection(const CatalogSectionSource& source, CFolder* parent)
{
    CFolder* folder = source.makeSection ? source.makeSection(parent) : nullptr;
    auto* section = dynamic_cast<CFolderSection*>(folder);
    if (folder && !section)
        delete folder;
    return section;
}

// One section per table of the program's runs, newest first; nothing when none is found.
void AddRunSections(const CatalogSectionSource& source, CFolder* parent, const LookupRows& rows, size_t row,
                    const CString& name, std::vector<CFolder*>* children)
{
    const CString sql = BuildRunTablesStatement(rows.Value(row, "FILTER"), source.runLibrary, source.runCollection,
                                                source.libraryRunForm);
    LookupRows tables;
    if (!RunCatalogListQuery(source.owner->GetSystem(), sql, source.owner->GetOwnerWindow(), tables))
        return;
    for (size_t table = 0; table < tables.rows.size(); ++table)
    {
        CString tableName = tables.Value(table, "DBXLFI");
        tableName.TrimRight();
        // LIKE takes the "_" around the collection for any character: C1 would list C12's tables.
        if (!source.libraryRunForm && !RunTableNamesCollection(tableName, source.runCollection))
            continue;
        const CString comment = RunSectionComment(tableName, tables.Value(table, "DBXREM"));
        const long run = RunNumberOfTable(tableName);
        CFolderSection* section = MakeSection(source, parent);
        if (!section)
            return;
        SetRowValues(section, rows, row);
        section->SetValue(0, name + CString::Formatted(" (run #%ld)", run));
        section->SetValue(1, comment);
        section->m_lRunNumber = run;
        section->m_strRunComment = comment;
        children->push_back(section);
    }
}
} // namespace

void SetCatalogListQueryRunner(CatalogListQueryRunner runner)
{
    g_catalogListRunner = std::move(runner);
}

BOOL BuildCatalogSections(const CatalogSectionSource& source, CFolder* parent, bool topLevel,
                          std::vector<CFolder*>* children, const CString& category)
{
    if (!source.owner || !children)
        return FALSE;
    CatalogLevelQuery query;
    query.category = category;
    query.release = source.release;
    query.internalMode = IsInternalMode();
    query.reportMode = CVantrelPreferences::GetInt("ReportMode", 2);
    query.topLevel = topLevel;
    query.versionFilter = source.versionFilter;
    if (!topLevel)
    {
        const auto* section = dynamic_cast<const CFolderSection*>(parent);
        if (!section || section->m_strCatalogID.IsEmpty())
            return FALSE;
        query.parentID = section->m_strCatalogID;
    }
    LookupRows rows;
    if (!RunCatalogListQuery(source.dataSource, BuildCatalogLevelStatement(query), source.owner->GetOwnerWindow(),
                             rows) ||
        rows.rows.empty())
        return FALSE;
    const bool developer = GetCatalogDeveloperMode() == 1;
    for (size_t row = 0; row < rows.rows.size(); ++row)
    {
        const CString sqlName = rows.Value(row, "SQRYNAME");
        // An empty name ends the list.
        if (sqlName.IsEmpty())
            break;
        const CString name = developer ? DeveloperSectionName(rows.Value(row, "SORDER"), sqlName,
                                                              rows.Value(row, "SQRYCAT"), rows.Value(row, "SQRYCATSUB"),
                                                              rows.Value(row, "SID"), rows.Value(row, "SQRYVER"))
                                       : sqlName;
        if (!rows.Value(row, "PROGRAM").IsEmpty())
        {
            AddRunSections(source, parent, rows, row, name, children);
            continue;
        }
        CFolderSection* section = MakeSection(source, parent);
        if (!section)
            break;
        SetRowValues(section, rows, row);
        if (source.setViewNumber)
            section->m_iView = TextToInt(rows.Value(row, "SID"));
        section->SetValue(0, name);
        section->SetValue(1, rows.Value(row, "SQRYDESC"));
        children->push_back(section);
    }
    return TRUE;
}
