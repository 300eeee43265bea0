// The collection-library list of the library kinds: one statement for every library of
// the component, one child place per row, and library folders made only for the rows the
// list is about to show.
#include "FolderSubRoot.h"

#include "AppWndLink.h"
#include "FolderCollectionFlags.h"
#include "FolderLib.h"
#include "FolderListView.h"
#include "FolderMakers.h"
#include "FolderTreeView.h"
#include "ODBCDataManager.h"
#include "Util.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

namespace
{
constexpr int kFirstBlock = 100;

// The result columns of the library rows, looked up once per window as the manager looks
// a name up (first match, case ignored); a column the result lacks reads "".
class LibraryColumns
{
public:
    enum Name
    {
        LIB, LIBSTATUS, AGE, DESC, OWNER, COLCOUNT, TYPES, SYSNAME, SYSOSVRM, STARTTIME, ENDTIME, COLDESC, FLAGS,
        CREATEDBY, ASP, CSLIB, kCount
    };
    explicit LibraryColumns(CODBCDataManager* manager) : m_manager(manager)
    {
        static const char* const kNames[kCount] = {"LIB",     "LIBSTATUS", "AGE",       "DESC",    "OWNER",  "COLCOUNT",
                                                   "TYPES",   "SYSNAME",   "SYSOSVRM",  "STARTTIME", "ENDTIME",
                                                   "COLDESC", "FLAGS",     "CREATEDBY", "ASP",     "CSLIB"};
        const std::vector<CString>& columns = manager->m_vecColumnNames;
        for (int name = 0; name < kCount; ++name)
        {
            m_index[name] = -1;
            for (size_t i = 0; i < columns.size() && m_index[name] < 0; ++i)
                if (columns[i].CompareNoCase(kNames[name]) == 0)
                    m_index[name] = static_cast<int>(i);
        }
    }
    CString Value(Name name, long row) const
    {
        CString value;
        if (m_index[name] >= 0)
            m_manager->GetCachedText(m_index[name], value, row);
        value.TrimRight();
        return value;
    }

private:
    CODBCDataManager* m_manager;
    int m_index[kCount];
};

CString FilterPart(const char* label, const CString& value)
{
    return value == "*ALL" ? CString() : CString(label) + value;
}
} // namespace

void CFolderSubRoot::DecodeRowFlags(const CString& componentCode, LibraryListEntry& row)
{
    const CString flags = row.m_strTexts[13];
    const bool trace = componentCode == "GV";
    if (flags.IsEmpty() || !(trace || componentCode == "CS" || componentCode == "VK"))
        return;
    std::unique_ptr<CFolderCollectionFlags> decoder = CFolderMakers::MakeFlags(componentCode);
    if (!decoder)
        return;
    const CString release = row.m_strTexts[8];
    if (trace)
    {
        decoder->ParseFlags(flags, release, CString(), -1);
        row.m_strTexts[14] = decoder->GetOptionLetters();
    }
    else
        decoder->SetFlags(flags, release, CString());
    row.m_strTexts[12] = decoder->GetStatusText();
    row.m_strTexts[15] = decoder->GetAnalysesRun();
}

BOOL CFolderSubRoot::BuildCollectionLibs()
{
    CODBCDataManager* manager = GetDataManager();
    CVantrelQueryDefinition* definition = GetQueryDefinition();
    if (!manager || !definition || manager->IsRunning() || !GetAppWnd() || GetValueCount() < 1)
        return FALSE;
    if (m_strSortColumn.IsEmpty())
    {
        m_bSortAscending = TRUE;
        SetSortColumn("LIB");
    }
    CString sql = CollectionLibrariesSQL();
    if (sql.IsEmpty())
        return FALSE;
    sql += " order by " + GetOrderBy();
    ShowLibraryFilterInName();
    return RetrievePagedList(sql, kFirstBlock);
}

CString CFolderSubRoot::CollectionLibrariesSQL()
{
    CUtil util(m_strSystem, static_cast<int>(m_doc->m_iComponentType), GetOwnerWindow());
    const BOOL alternate = m_iFolderType == kLibrariesAlt ? TRUE : FALSE;
    return !GetTablePattern().IsEmpty() ? util.BuildCollectionLibsSQL(GetTablePattern(), CString())
                                    : util.GetCollectionLibrariesSQL(CString(), alternate);
}

BOOL CFolderSubRoot::FailList(CODBCDataManager* manager)
{
    manager->LogMsg(
        CString::Formatted("List %s, failed: %s", GetValue(0).GetString(), manager->GetLastErrorText().GetString()), 0,
        2);
    manager->CloseCursor();
    return FALSE;
}

int CFolderSubRoot::LoadNewRows()
{
    int first = 0;
    int count = 0;
    if (!PrepareFetch(first, count, 0))
        return FALSE;
    CODBCDataManager* manager = GetDataManager();
    const CString code = m_doc->m_strComponentCode;
    if (manager->GetRecordCount() <= 0)
    {
        const bool collector = code == "VK" || code == "CS" || code == "GV" || code == "QX";
        const CString collections =
            collector
                ? CVantrelPreferences::GetString("CVantrelLibFilterPane_m_strColn_" + code + "_" + m_strSystem, "*ALL")
                : CString("*ALL");
        CString filters;
        CUtil util(m_strSystem, static_cast<int>(m_doc->m_iComponentType), GetOwnerWindow());
        if (util.ReadLibraryFilterFile(code).Left(5) != "1*ALL")
            filters = BuildLibraryFilter();
        filters += FilterPart(" COL=", collections);
        filters += FilterPart(" OWNER=", CVantrelPreferences::GetString("CVantrelLibFilterPane_m_strOwner", "*ALL"));
        filters += FilterPart(" LPAR=", CVantrelPreferences::GetString("CVantrelLibFilterPane_m_strLPAR", "*ALL"));
        filters += FilterPart(" LIBDESC=", CVantrelPreferences::GetString("CVantrelLibFilterPane_m_strDesc", "*ALL"));
        CString line = " folder no data found";
        if (!filters.IsEmpty())
            line += " using filters " + filters;
        manager->LogMsg(line, 1);
    }
    const LibraryColumns columns(manager);
    using C = LibraryColumns;
    // The folders of this fill share one reading of the clock and their columns' places.
    const CFolderLib::Fill fill;
    return WalkPagedRows(
        first, count,
        [&](const PagedRow& paged)
        {
            const int row = paged.row;
            if (code == "CS")
                m_strCSLibrary = columns.Value(C::CSLIB, row);
            LibraryListEntry entry(columns.Value(C::LIB, row));
            if (entry.m_strTexts[0].IsEmpty())
                return RowStep::EndOfWindow;
            CString types = columns.Value(C::TYPES, row);
            if (types.Right(1) == ",")
                types = types.Left(types.GetLength() - 1);
            const CString flags = columns.Value(C::FLAGS, row);
            const CString release = columns.Value(C::SYSOSVRM, row);
            const std::array<CString, LibraryListEntry::kTextCount> texts = {entry.m_strTexts[0],
                                                                             columns.Value(C::LIBSTATUS, row),
                                                                             columns.Value(C::AGE, row),
                                                                             columns.Value(C::DESC, row),
                                                                             columns.Value(C::OWNER, row),
                                                                             columns.Value(C::COLCOUNT, row),
                                                                             types,
                                                                             columns.Value(C::SYSNAME, row),
                                                                             release,
                                                                             columns.Value(C::STARTTIME, row),
                                                                             columns.Value(C::ENDTIME, row),
                                                                             columns.Value(C::COLDESC, row),
                                                                             CString(),
                                                                             flags,
                                                                             CString(),
                                                                             CString(),
                                                                             columns.Value(C::CREATEDBY, row),
                                                                             CString(),
                                                                             columns.Value(C::ASP, row),
                                                                             m_strCSLibrary,
                                                                             CString()};
            entry.m_strTexts = texts;
            DecodeRowFlags(code, entry);
            CFolder* folder = CreateLibraryFolder(entry);
            // A component without a library folder class leaves the place empty.
            if (!folder)
                return RowStep::Next;
            // A jump past rows not shown yet: fill from the nearest shown row onwards.
            return AddChild(folder, row) ? RowStep::Next : RowStep::Refused;
        },
        RefusedRefill::WholeWindowOnce);
}

void CFolderSubRoot::ListCollectionFiles(std::vector<LibraryListEntry>& rows, const CString& pattern)
{
    rows.clear();
    std::unique_ptr<CUtil> temporary;
    CUtil* util = GetUtil();
    if (!util)
    {
        temporary = std::make_unique<CUtil>(m_strSystem, static_cast<int>(m_doc->m_iComponentType), GetOwnerWindow());
        util = temporary.get();
    }
    IFolderTreeView* tree = GetTreeView();
    if (tree && tree->GetFolderViewWindow())
        util->ListCollectionObjects(&rows, pattern, FALSE);
    if (!util->IsSQLCanceled() && !rows.empty() && !IsKind({kRepository, kRemoteRepository}))
        ShowLibraryFilterInName();
}
