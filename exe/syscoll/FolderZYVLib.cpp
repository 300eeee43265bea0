#include "FolderZYVLib.h"

#include "FolderZYVCol.h"

#include "AppWndLink.h"
#include "ConfirmPrompt.h"
#include "CoreMessages.h"
#include "FolderCollection.h"
#include "FolderCollectionFlags.h"
#include "FolderMakers.h"
#include "FolderZYVCol.h"
#include "FolderZYVSubRoot.h"
#include "CachedRowReader.h"
#include "ODBCDataManager.h"
#include "RemoteDBCommand.h"
#include "SysCollIds.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "WindowRouting.h"


IMPLEMENT_DYNAMIC(CFolderZYVLib, CFolderLib)

namespace
{
// The routine's "V7R5M0" as the folders' "750"; other texts stay as they are.
CString ThreeDigitRelease(const CString& text)
{
    if (text.GetLength() == 6 && text[0] == QLatin1Char('V') && text[2] == QLatin1Char('R') &&
        text[4] == QLatin1Char('M'))
        return text.Mid(1, 1) + text.Mid(3, 1) + text.Mid(5, 1);
    return text;
}

constexpr int kBlockRows = 200;
constexpr int kNoCacheRelease = 720;

const std::shared_ptr<FolderFieldList>& CollectionFields()
{
    static const std::shared_ptr<FolderFieldList> fields = []
    {
        auto list = std::make_shared<FolderFieldList>();
        const std::pair<const char*, const char*> columns[] = {{"IDLESINCOL", "Summarized?"},
                                                               {"STATUS", "Status"},
                                                               {"DBVRM", "DB VRM"},
                                                               {"DAYOFWEEK", "Day"},
                                                               {"STARTTOD", "Start time"},
                                                               {"ENDTOD", "End time"},
                                                               {"SYSTNAME", "LPAR"},
                                                               {"COLLDESC", "Description"},
                                                               {"INTERVALSIZE", "Interval duration (minutes)"},
                                                               {"ANALYSES", "Data ready"},
                                                               {"OSVRM", "LPAR VRM"},
                                                               {"TOTALTIME", "Total collection time"},
                                                               {"PTYPE", "Frestel type"},
                                                               {"INTERVALS", "Intervals collected (estimated)"}};
        for (const auto& [column, caption] : columns)
            list->emplace_back(column, caption, FALSE, CString(), TRUE);
        return list;
    }();
    return fields;
}

// Column to value place, as the folder model numbers them (the name is place 0).
const std::shared_ptr<FolderFieldIndex>& CollectionFieldIndex()
{
    static const std::shared_ptr<FolderFieldIndex> index = []
    {
        auto places = std::make_shared<FolderFieldIndex>();
        const FolderFieldList& fields = *CollectionFields();
        for (size_t i = 0; i < fields.size(); ++i)
            (*places)[fields[i].m_strColumn] = static_cast<int>(i) + 1;
        return places;
    }();
    return index;
}
} // namespace

CFolderZYVLib::CFolderZYVLib(CFolder* parent, const LibraryListEntry& row, bool currentCollector)
    : CFolderLib(parent, row), m_bCurrentCollector(currentCollector)
{
    m_pLibraryFlags = CFolderMakers::MakeFlags("CS");
    if (m_pLibraryFlags)
        m_pLibraryFlags->SetFlags(row.m_strTexts[13], row.m_strTexts[8], CString());
    if (m_bCurrentCollector && !m_bOld)
        SetFolderType(SysCollIds::kCurrentLibraryFolderType);
    m_pFieldDefs = CollectionFields();
    m_pFieldIndex = CollectionFieldIndex();
}

CFolderZYVLib::~CFolderZYVLib() = default;

UINT CFolderZYVLib::GetMenuId()
{
    return SysCollIds::kLibraryMenu;
}

FolderFieldList* CFolderZYVLib::GetFieldDefinitions()
{
    return CollectionFields().get();
}

CString CFolderZYVLib::GetStatusTip()
{
    if (!m_pLibraryFlags)
        return CString();
    m_pLibraryFlags->GetStatusText();
    return m_pLibraryFlags->m_strMissingFiles;
}

CString CFolderZYVLib::GetAnalysesTip()
{
    return m_pLibraryFlags ? m_pLibraryFlags->GetAnalysesDescription() : CString();
}

CString CFolderZYVLib::GetReportVersionFilter()
{
    if (m_strReportVersionFilter.IsEmpty())
        for (int i = 0; i < GetChildCount(); ++i)
            if (auto* collection = dynamic_cast<CFolderCollection*>(GetChild(i)))
            {
                m_strReportVersionFilter = collection->GetReportVersionFilter();
                break;
            }
    return m_strReportVersionFilter;
}

CFolder* CFolderZYVLib::ChildAt(int index) const
{
    if (!m_pChildren || index < 0 || index >= static_cast<int>(m_pChildren->size()))
        return nullptr;
    CFolder* child = (*m_pChildren)[static_cast<size_t>(index)];
    return IsValidFolder(child) ? child : nullptr;
}

BOOL CFolderZYVLib::BuildChildren()
{
    CFolderLib::BuildList();
    AddChild(new CFolderZYVSubRoot(this, CFolderSubRoot::kSQLTables, m_strLibName), -1);
    AddChild(new CFolderZYVSubRoot(this, CFolderSubRoot::kJobSummary, m_strLibName), -1);
    m_iFixedChildren = GetChildCount();
    return BuildCollections();
}

BOOL CFolderZYVLib::BuildList()
{
    const BOOL result = BuildChildren();
    if (m_bCurrentCollector)
        ShowPartitionHint();
    return result;
}

CString CFolderZYVLib::BuildCollectionsStatement(int limit, int release)
{
    CString library = m_strLibName;
    library.Replace("'", "''");
    CString order = GetOrderBy();
    order.Replace("'", "''");
    return "CALL QZKMGUI" + m_strQualifier + "QZKMCSGRIA('" + library + "', " + CString::Formatted("%d", limit) +
           ", '', " + CString::Formatted("%03d", release) + ", " + (m_bNoCache ? "1" : "0") + ", '" + order + "')";
}

bool CFolderZYVLib::PassesCollectionFilter(const CString& name, const CString& filter)
{
    if (filter.IsEmpty() || filter == "*ALL")
        return true;
    const int star = filter.Find('*');
    if (star < 0)
        return name == filter;
    if (star == 0)
        return true;
    return name.Left(star) == filter.Left(star);
}

void CFolderZYVLib::ApplyListedRow(CFolderZYVCol& collection, const CCachedRowReader& field)
{
    collection.SetCollectionRow(CFolderZYVCol::kListed, field("COLLDESC"), field("FLAGS"),
                                ThreeDigitRelease(field("OSVRM")), field("FILELEVEL"), field("INTERVALSIZE"),
                                field("STARTTOD"), field("ENDTOD"), field("SYSTNAME"), field("PTYPE"), false,
                                field("DAYOFWEEK"));
    collection.SetValueByName("INTERVALS", field("INTERVALS"));
}

BOOL CFolderZYVLib::BuildCollections()
{
    CString earliest;
    CString latest;
    CVantrelQueryDefinition* definition = GetQueryDefinition();
    CODBCDataManager* manager = GetDataManager();
    if (!definition || !manager || IsSQLRunning() || !GetAppWnd() || m_vecValues.empty())
        return FALSE;
    const int limit = TextToInt(CVantrelPreferences::GetString("MaxCollectionsCS", "500"));
    const CString filter = CVantrelPreferences::GetString("CVantrelLibFilterPane_m_strColn_CS_" + m_strSystem, "*ALL");
    const int release = TextToInt(GetServerVRM());
    manager->m_iExplicitRowSetSize = kBlockRows;
    definition->SetSQL(BuildCollectionsStatement(limit, release));
    definition->SetReportDesc(GetListTitle());
    const BOOL ran = manager->RetrieveAllRecordsIntoCache(FALSE, limit, FALSE, FALSE, FALSE, -1);
    if (!manager->HasConnection())
        return FALSE;
    if (release >= kNoCacheRelease && (!ran || manager->GetRecordCount() <= 0))
        m_bNoCache = TRUE;
    if (!ran || manager->m_bStop)
    {
        LogFolderListEnd(manager, GetValue(0), "failed");
        manager->CloseCursor();
        return FALSE;
    }
    const CCachedRowReader field(manager);
    const CCollectionListRelease listRelease(*this);
    // Only the newest "Q" collection of the collector's library can be the one it writes.
    bool marker = m_bCurrentCollector;
    int listed = 0;
    manager->m_lCurrentRow = 0;
    for (; !manager->IsEOF(); manager->MoveNextRow())
    {
        if (manager->m_bStop)
        {
            LogFolderListEnd(manager, GetValue(0), "canceled");
            break;
        }
        ++listed;
        const CString name = field("MBRNAME");
        if (!PassesCollectionFilter(name, filter))
            continue;
        const CString description = field("COLLDESC");
        const CString fileLevel = field("FILELEVEL");
        const CString intervals = field("INTERVALS");
        if (name.IsEmpty() || fileLevel.IsEmpty())
        {
            m_bNoCache = TRUE;
            manager->LogMsg("CFolderZYVLib::BuildCollections: SQL error on system " + m_strSystem +
                                " unexpected no data returned, aborting: " + manager->GetLastErrorText(),
                            0, 2);
            break;
        }
        const CString flags = field("FLAGS");
        const CString release = field("OSVRM");
        const CString start = field("STARTTOD");
        const CString end = field("ENDTOD");
        if (!start.IsEmpty() && (earliest.IsEmpty() || start < earliest))
            earliest = start;
        if (!end.IsEmpty() && (latest.IsEmpty() || end > latest))
            latest = end;
        const bool active = marker && !start.IsEmpty() && end.IsEmpty();
        if (marker && name.Left(1) == "Q" && !start.IsEmpty())
            marker = false;
        CFolderCollection* collection = MakeSystemCollection(this, m_strSystem, m_strLibName, name, active);
        collection->SetValue(0, name);
        AddChild(collection, -1);
        if (auto* own = dynamic_cast<CFolderZYVCol*>(collection))
        {
            ApplyListedRow(*own, field);
            continue;
        }
        // A plain collection folder takes the row's values one by one.
        collection->SetRunValues(CString(), start, end, CString(), "0", description, CString(), field("SYSTNAME"),
                                 CString());
        collection->SetReleaseLevels(release, field("DBVRM"));
        collection->RefreshFlags(flags);
        for (const char* column : {"IDLESINCOL", "STATUS", "DBVRM", "DAYOFWEEK", "STARTTOD", "ENDTOD", "SYSTNAME",
                                   "COLLDESC", "INTERVALSIZE", "ANALYSES", "OSVRM", "TOTALTIME", "PTYPE", "INTERVALS"})
            collection->SetValueByName(column, field(column));
        collection->SetRowValues(manager);
    }
    if (limit > 0 && listed >= limit)
        ShowLimitInName(limit);
    manager->CloseCursor();
    m_strRangeStart = earliest;
    m_strRangeEnd = latest;
    // A running collection keeps the library current.
    const bool running = GetChildCount() > m_iFixedChildren && latest.IsEmpty();
    if (!latest.IsEmpty() && !running && CFolderCollection::IsOlderThanMonthsOld(latest))
    {
        m_bOld = true;
        SetFolderType(kOldFolderType);
        manager->LogMsg(CString::Formatted("Library %s contains old data", m_strLibName.GetString()), 1);
    }
    return TRUE;
}

BOOL CFolderZYVLib::ShowPartitionHint()
{
    if (GetChildCount() <= m_iFixedChildren)
        return FALSE;
    auto* first = dynamic_cast<CFolderCollection*>(ChildAt(m_iFixedChildren));
    CFolderCollectionFlags* flags = first ? first->GetFlags() : nullptr;
    if (!CFolderCollectionFlags::IsValidFlags(flags))
        return FALSE;
    flags->GetStatusText();
    if (flags->m_strMissingFiles.Find("QAPMLPARH") < 0)
        return FALSE;
    ConfirmRequest request;
    request.m_strPrefKey = "QAPMLPARHCheck";
    request.m_strTitle = "Learn more about collecting CPU/memory across all partitions?";
    request.m_strMessage = "Would you like to learn more about how to enable collection of CPU utilization for all "
                           "partitions?\r\n\r\nIf you enable this the Vantrel graphs that show this data will appear "
                           "under the 'System' folder within your collections.";
    if (AskConfirm(request) != IDOK || CVantrelPreferences::GetString("QAPMLPARHCheck", CString()) == "0")
        return FALSE;
    const HWND app = GetAppWndHwnd();
    if (!app)
        return FALSE;
    SendMessage(app, WM_COMMAND, SysCollIds::ID_TIP_PARTITION_CPU, 0);
    return TRUE;
}

BOOL CFolderZYVLib::FixCCSIDs()
{
    const CString question =
        "This option will run ALTER TABLE SQL statements in the current library to fix CCSID 65535 problems that tend "
        "to break several Vantrel graphs and reports at 7.2 in ZYV.  Specifically this will convert to CCSID 37 from "
        "CCSID 65535 in table QAPMSYSTEM field DTETIM and others.  Continue?";
    const int answer = MsgBox(GetOwnerWindow(), question, MB_YESNO, "Fix CCSIDs for library");
    if (answer != IDYES && answer != ID_MESSAGE_BAR_YES)
        return FALSE;
    for (const char* column : {"DTETIM SET DATA TYPE CHARACTER ( 12)", "DTECEN SET DATA TYPE CHARACTER ( 1)"})
        CRemoteDBCommand::AddCommand(m_strSystem,
                                     "ALTER TABLE " + m_strLibName + "/QAPMSYSTEM ALTER COLUMN " + column +
                                         " CCSID 37 NOT NULL WITH DEFAULT",
                                     "Success", 0, FALSE);
    CRemoteDBCommand::StartThread();
    return TRUE;
}
