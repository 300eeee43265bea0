#include "VantrelJobPairDlg.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "BusyGuard.h"
#include "CDataExchange.h"
#include "ComponentTypes.h"
#include "FolderCollection.h"
#include "FramesResourceIds.h"
#include "FolderLinks.h"
#include "GroupTypes.h"
#include "HostApiWrappers.h"
#include "MainFrameLink.h"
#include "MessageRouting.h"
#include "NumberText.h"
#include "ReportCatalog.h"
#include "SystemCache.h"
#include "TextHelpers.h"
#include "ThreadHelpers.h"
#include "VantrelFont.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "WindowRouting.h"

bool g_bJobPairDialogOpen = false;

IMPLEMENT_DYNAMIC(CVantrelJobPairDlg, CVantrelDlg)

namespace
{
enum : int
{
    IDC_JP_BROWSE1 = 4,
    IDC_JP_BROWSE2 = 5,
    IDC_JP_CLEAR1 = 6,
    IDC_JP_CLEAR2 = 7,
    IDC_JP_SYSTEM1 = 1295,
    IDC_JP_LIBRARY1 = 1296,
    IDC_JP_SYSTEM2 = 1297,
    IDC_JP_LIBRARY2 = 1299,
    IDC_JP_GROUPING1 = 1300,
    IDC_JP_GROUPING2 = 1301,
    IDC_JP_COLLECTION1 = 1302,
    IDC_JP_COLLECTION2 = 1303,
    IDC_JP_GROUPING1_LABEL = 1770,
    IDC_JP_GROUPING2_LABEL = 1771,
    IDC_JP_SEARCH1 = 1778,
    IDC_JP_FILTER1 = 1779,
    IDC_JP_SEARCH2 = 1780,
    IDC_JP_FILTER2 = 1781,
    IDC_JP_COLLECTION1_LABEL = 3434,
    IDC_JP_LIBRARY1_LABEL = 3435,
    IDC_JP_FILTER1_LABEL = 3436,
    IDC_JP_FILTER2_LABEL = 3437,
    IDC_JP_COLLECTION2_LABEL = 3438,
    IDC_JP_SEARCH1_LABEL = 3496,
    IDC_JP_SEARCH2_LABEL = 3497,
    IDC_JP_LIBRARY2_LABEL = 3552,
    IDC_JP_HEADING = 3635,
    IDC_JP_SYSTEM1_LABEL = 3823,
    IDC_JP_SYSTEM2_LABEL = 3824,
    IDC_JP_SIDE1_LABEL = 3825,
    IDC_JP_TILE = 7103,
    IDC_JP_JOB2 = 7104,
    IDC_JP_GRAPH1_LABEL = 7105,
    IDC_JP_GRAPH2_LABEL = 7106,
    IDC_JP_KEEP_OPEN = 7109,
    IDC_JP_GRAPH2 = 7162,
    IDC_JP_GRAPH1 = 7163,
};
constexpr const char* kNotSet = "NOT SET";
constexpr const char* kJobOrTask = "Job or task contains";
constexpr const char* kNoFrameText = "Unable to create report because a Data Viewer window could not be created";

struct GroupingRow
{
    const char* text;
    int jobGroupType;
    int searchType;
};
constexpr GroupingRow kGroupings[] = {
    {"Thread", 0, 6}, {"Job", 1, 11}, {"Generic job", 3, 12}, {"Current user", 4, 3}, {"Subsystem", 7, 1}};
// The workstation watcher's months group by user and application, user, application or process id.
constexpr int kWatcherComponent = 24;
constexpr int kWatcherGroupings[] = {130, 131, 132, 133};
constexpr int kWatcherProcessId = 133;

CString CollectionFileOf(int componentType, const CFolderCollection* start)
{
    if (componentType == 1)
        return "QAPYVKRUNI";
    if (componentType == 24)
        return "HSKLDTL_" + (start ? start->m_strCollectionName : CString());
    return "QAPMCONF";
}

// Splits "LIB/COL" at the first "/".
void SplitCollectionText(const CString& text, CString& library, CString& collection)
{
    const int slash = text.Find('/');
    library = slash < 0 ? text : text.Left(slash);
    collection = slash < 0 ? CString() : text.Mid(slash + 1);
}

bool SameText(CString a, CString b)
{
    return TrimUpper(a) == TrimUpper(b);
}

CString SelectedText(CComboBox& combo)
{
    CString text;
    const int selected = combo.GetSafeHwnd() ? combo.GetCurSel() : -1;
    if (selected >= 0)
        combo.GetLBText(selected, text);
    return text;
}
} // namespace

BEGIN_MESSAGE_MAP(CVantrelJobPairDlg, CVantrelDlg)
ON_CBN_SELCHANGE(IDC_JP_GROUPING1, OnGroupingChanged)
ON_CBN_SELCHANGE(IDC_JP_GROUPING2, OnGrouping2Changed)
ON_CBN_SELCHANGE(IDC_JP_SYSTEM1, OnSys1Change)
ON_CBN_SELCHANGE(IDC_JP_LIBRARY1, OnLib1Change)
ON_CBN_SELCHANGE(IDC_JP_COLLECTION1, OnCol1Change)
ON_CBN_SELCHANGE(IDC_JP_SYSTEM2, OnSys2Change)
ON_CBN_SELCHANGE(IDC_JP_LIBRARY2, OnLib2Change)
ON_CBN_SELCHANGE(IDC_JP_COLLECTION2, OnCol2Change)
ON_CBN_DROPDOWN(IDC_JP_LIBRARY1, OnLib1DropDown)
ON_CBN_DROPDOWN(IDC_JP_COLLECTION1, OnCol1DropDown)
ON_CBN_DROPDOWN(IDC_JP_GRAPH1, OnGraph1DropDown)
ON_CBN_DROPDOWN(IDC_JP_LIBRARY2, OnLib2DropDown)
ON_CBN_DROPDOWN(IDC_JP_COLLECTION2, OnCol2DropDown)
ON_CBN_DROPDOWN(IDC_JP_GRAPH2, OnGraph2DropDown)
ON_BN_CLICKED(IDC_JP_CLEAR1, OnClear1)
ON_BN_CLICKED(IDC_JP_CLEAR2, OnClear2)
ON_BN_CLICKED(IDC_JP_JOB2, OnJob2Clicked)
ON_BN_CLICKED(IDC_JP_BROWSE1, OnSearch1)
ON_BN_CLICKED(IDC_JP_BROWSE2, OnSearch2)
END_MESSAGE_MAP()

CVantrelJobPairDlg::CVantrelJobPairDlg(CFolderCollection* start, const std::vector<CString>* collections, CWnd* parent,
                                       const CString& presetFilter, const CString& presetJobKey,
                                       const CString& category, const CString& presetGraphID)
    : CVantrelDlg(kTemplate, CString(), parent, presetGraphID.IsEmpty() ? FALSE : TRUE),
      m_strJobKey1(presetJobKey), m_strPresetFilter(presetFilter), m_strGraphCategory(category),
      m_strPresetGraphID(presetGraphID),
      m_util1(start ? start->GetSystem() : CString(), start ? static_cast<int>(start->GetDocument().m_iComponentType) : 0,
              this),
      m_util2(start ? start->GetSystem() : CString(), start ? static_cast<int>(start->GetDocument().m_iComponentType) : 0,
              this),
      m_pStartFolder(start), m_pPresetCollections(collections)
{
    g_bJobPairDialogOpen = true;
    m_iTile = CVantrelPreferences::GetInt("CVantrelJobPairDlg_m_iTile", 0);
    m_iJob2 = CVantrelPreferences::GetInt("CVantrelJobPairDlg_m_iJob2", 0);
    m_iKeepOpen = CVantrelPreferences::GetInt("CVantrelJobPairDlg_m_iKeepOpen", 0);
    if (start)
    {
        m_iComponentType = static_cast<int>(start->GetDocument().m_iComponentType);
        m_strSystem1 = m_strSystem2 = start->GetSystem();
        m_strLibrary1 = m_strLibrary2 = start->m_strCollectionLib;
        m_strCollection1 = m_strCollection2 = start->m_strCollectionName;
    }
    m_pColFolder1 = m_pColFolder2 = start;
    m_strCollectionFile = CollectionFileOf(m_iComponentType, start);
    if (collections && !collections->empty())
    {
        SplitCollectionText((*collections)[0], m_strLibrary1, m_strCollection1);
        m_strVRM1 = "730";
        if (collections->size() > 1)
        {
            SplitCollectionText((*collections)[1], m_strLibrary2, m_strCollection2);
            m_strVRM2 = "730";
        }
        else
        {
            m_strLibrary2 = m_strLibrary1;
            m_strCollection2 = m_strCollection1;
            m_strVRM2 = m_strVRM1;
        }
    }
}

CVantrelJobPairDlg::~CVantrelJobPairDlg()
{
    g_bJobPairDialogOpen = false;
    CVantrelPreferences::SetInt("CVantrelJobPairDlg_m_iJob2", m_iJob2, TRUE);
    CVantrelPreferences::SetInt("CVantrelJobPairDlg_m_iTile", m_iTile, TRUE);
    CVantrelPreferences::SetInt("CVantrelJobPairDlg_m_iKeepOpen", m_iKeepOpen, TRUE);
}

void CVantrelJobPairDlg::Install()
{
    JobPairLinks().runDialog = [](CFolderCollection* collection, const std::vector<CString>* collections,
                                  IVantrelWindow* owner, const CString& category, const CString& graphID)
    {
        CVantrelJobPairDlg dialog(collection, collections, dynamic_cast<CWnd*>(owner), CString(), CString(), category,
                                  graphID);
        const CFolderCollection::Extras& extras = collection->GetExtras();
        if (!extras.m_vecJobPairList1.empty())
            dialog.SetPresetFilterValues(extras.m_vecJobPairList1);
        if (!extras.m_vecJobPairList2.empty())
            dialog.SetPresetJobKeys(extras.m_vecJobPairList2);
        dialog.DoModal();
        return TRUE;
    };
}

void CVantrelJobPairDlg::SetPresetFilterValues(const std::vector<CString>& values)
{
    m_vecPresetFilters = values;
    m_strPresetFilter = values.empty() ? CString() : values.front();
}

void CVantrelJobPairDlg::SetPresetJobKeys(const std::vector<CString>& keys)
{
    m_vecPresetJobKeys = keys;
    m_strJobKey1 = keys.empty() ? CString() : keys.front();
}

int CVantrelJobPairDlg::JobGroupTypeOf(int index)
{
    return index >= 0 && index < static_cast<int>(std::size(kGroupings)) ? kGroupings[index].jobGroupType : -1;
}

int CVantrelJobPairDlg::SearchTypeOf(int index)
{
    return index >= 0 && index < static_cast<int>(std::size(kGroupings)) ? kGroupings[index].searchType : 6;
}

int CVantrelJobPairDlg::GroupingTypeOf(int side, bool search)
{
    const int index = side == 1 ? m_iGrouping1 : m_iGrouping2;
    if (m_iComponentType != kWatcherComponent)
        return search ? SearchTypeOf(index) : JobGroupTypeOf(index);
    const CComboBox& combo = side == 1 ? m_cbGrouping1 : m_cbGrouping2;
    const int selected = combo.GetCurSel();
    return selected >= 0 ? static_cast<int>(combo.GetItemData(selected)) : kWatcherGroupings[0];
}

CVantrelJobPairDlg::Side CVantrelJobPairDlg::SideOf(int number)
{
    if (number == 2)
        return {2,
                m_iGrouping2,
                m_strGrouping2,
                m_strSystem2,
                m_strLibrary2,
                m_strCollection2,
                m_strVRM2,
                m_strSearch2,
                m_strFilter2,
                m_strJobKey2,
                m_strLastLibKey2,
                m_strLastColKey2,
                m_cbSystem2,
                m_cbLibrary2,
                m_cbCollection2,
                m_cbGraph2,
                m_strGraph2,
                m_util2,
                m_pLibFolder2,
                m_pColFolder2,
                m_pGraphList2,
                IDC_JP_SEARCH2_LABEL,
                IDC_JP_FILTER2_LABEL,
                IDC_JP_FILTER2};
    return {1,
            m_iGrouping1,
            m_strGrouping1,
            m_strSystem1,
            m_strLibrary1,
            m_strCollection1,
            m_strVRM1,
            m_strSearch1,
            m_strFilter1,
            m_strJobKey1,
            m_strLastLibKey1,
            m_strLastColKey1,
            m_cbSystem1,
            m_cbLibrary1,
            m_cbCollection1,
            m_cbGraph1,
            m_strGraph1,
            m_util1,
            m_pLibFolder1,
            m_pColFolder1,
            m_pGraphList1,
            IDC_JP_SEARCH1_LABEL,
            IDC_JP_FILTER1_LABEL,
            IDC_JP_FILTER1};
}

void CVantrelJobPairDlg::Guarded(const char* name, const std::function<void()>& work)
{
    if (IsBusy())
    {
        const CString text = "Interface already in use.CVantrelJobPairDlg::" + CString(name);
        SetError(text, 0, 0, 0, FALSE, FALSE);
        VANTREL_LOG(text, LOG_ERROR, "CVantrelJobPairDlg");
        return;
    }
    CBusyGuard<CVantrelDlg> busy(this, FALSE);
    work();
}

void CVantrelJobPairDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_CBIndex(pDX, IDC_JP_GROUPING1, m_iGrouping1);
    DDX_CBString(pDX, IDC_JP_GROUPING1, m_strGrouping1);
    DDX_CBIndex(pDX, IDC_JP_GROUPING2, m_iGrouping2);
    DDX_CBString(pDX, IDC_JP_GROUPING2, m_strGrouping2);
    DDX_Control(pDX, IDC_JP_GROUPING1, m_cbGrouping1);
    DDX_Control(pDX, IDC_JP_GROUPING2, m_cbGrouping2);
    DDX_Control(pDX, IDC_JP_SYSTEM1, m_cbSystem1);
    DDX_Control(pDX, IDC_JP_LIBRARY1, m_cbLibrary1);
    DDX_Control(pDX, IDC_JP_COLLECTION1, m_cbCollection1);
    DDX_Control(pDX, IDC_JP_GRAPH1, m_cbGraph1);
    DDX_Control(pDX, IDC_JP_SYSTEM2, m_cbSystem2);
    DDX_Control(pDX, IDC_JP_LIBRARY2, m_cbLibrary2);
    DDX_Control(pDX, IDC_JP_COLLECTION2, m_cbCollection2);
    DDX_Control(pDX, IDC_JP_GRAPH2, m_cbGraph2);
    DDX_CBString(pDX, IDC_JP_SYSTEM1, m_strSystem1);
    DDX_CBString(pDX, IDC_JP_LIBRARY1, m_strLibrary1);
    DDX_CBString(pDX, IDC_JP_COLLECTION1, m_strCollection1);
    DDX_CBString(pDX, IDC_JP_GRAPH1, m_strGraph1);
    DDX_CBString(pDX, IDC_JP_SYSTEM2, m_strSystem2);
    DDX_CBString(pDX, IDC_JP_LIBRARY2, m_strLibrary2);
    DDX_CBString(pDX, IDC_JP_COLLECTION2, m_strCollection2);
    DDX_CBString(pDX, IDC_JP_GRAPH2, m_strGraph2);
    DDX_Text(pDX, IDC_JP_SEARCH1, m_strSearch1);
    DDX_Text(pDX, IDC_JP_SEARCH2, m_strSearch2);
    DDX_Text(pDX, IDC_JP_FILTER1, m_strFilter1);
    DDX_Text(pDX, IDC_JP_FILTER2, m_strFilter2);
    DDX_Check(pDX, IDC_JP_JOB2, m_iJob2);
    DDX_Check(pDX, IDC_JP_KEEP_OPEN, m_iKeepOpen);
    DDX_Check(pDX, IDC_JP_TILE, m_iTile);
}

BOOL CVantrelJobPairDlg::OnInitDialog()
{
    SetSmallIcon(kIcon);
    CVantrelDlg::OnInitDialog();
    const bool watcher = m_iComponentType == kWatcherComponent;
    for (CComboBox* combo : {&m_cbGrouping1, &m_cbGrouping2})
    {
        if (watcher)
            for (const int type : kWatcherGroupings)
                combo->SetItemData(combo->AddString(CGroupTypes::GetGroupTypeName(type).GetString()),
                                   static_cast<DWORD_PTR>(type));
        else
            for (const GroupingRow& row : kGroupings)
                combo->AddString(row.text);
        combo->SetCurSel(0);
    }
    m_strGrouping1 = m_strGrouping2 =
        watcher ? CGroupTypes::GetGroupTypeName(kWatcherGroupings[0]) : CString(kGroupings[0].text);
    if (watcher)
    {
        for (const int id : {IDC_JP_SEARCH1_LABEL, IDC_JP_SEARCH2_LABEL})
            SetDlgItemText(id, "User/app:");
        for (const int id : {IDC_JP_FILTER1_LABEL, IDC_JP_FILTER2_LABEL})
            SetDlgItemText(id, "Value:");
    }
    UpdateData(FALSE);
    return TRUE;
}

void CVantrelJobPairDlg::InitResizeLayout(BOOL bFirstPass)
{
    m_grid.m_dRows = 13;
    m_grid.m_dColumns = 10;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    const auto place = [&](int id, double first, double last, double row)
    { PlaceControl(id, first / 10, (r + row) / 13, last / 10, (r + row + 1) / 13, bFirstPass, r + row); };
    place(IDC_JP_HEADING, 0, 10, 0);
    for (int half = 0; half < 2; ++half)
    {
        const double top = half == 0 ? 1 : 6;
        const bool first = half == 0;
        if (first)
        {
            place(IDC_JP_SIDE1_LABEL, 0, 4, top);
            place(IDC_JP_GROUPING1_LABEL, 4, 6, top);
            place(IDC_JP_GROUPING1, 6, 10, top);
        }
        else
        {
            place(IDC_JP_JOB2, 0, 4, top);
            place(IDC_JP_GROUPING2_LABEL, 4, 6, top);
            place(IDC_JP_GROUPING2, 6, 10, top);
        }
        place(first ? IDC_JP_SYSTEM1_LABEL : IDC_JP_SYSTEM2_LABEL, 0, 2, top + 1);
        place(first ? IDC_JP_SYSTEM1 : IDC_JP_SYSTEM2, 2, 5, top + 1);
        place(first ? IDC_JP_LIBRARY1_LABEL : IDC_JP_LIBRARY2_LABEL, 0, 2, top + 2);
        place(first ? IDC_JP_LIBRARY1 : IDC_JP_LIBRARY2, 2, 5, top + 2);
        place(first ? IDC_JP_COLLECTION1_LABEL : IDC_JP_COLLECTION2_LABEL, 5, 7, top + 2);
        place(first ? IDC_JP_COLLECTION1 : IDC_JP_COLLECTION2, 7, 10, top + 2);
        place(first ? IDC_JP_SEARCH1_LABEL : IDC_JP_SEARCH2_LABEL, 0, 2, top + 3);
        place(first ? IDC_JP_SEARCH1 : IDC_JP_SEARCH2, 2, 4, top + 3);
        place(first ? IDC_JP_CLEAR1 : IDC_JP_CLEAR2, 4, 4.6, top + 3);
        place(first ? IDC_JP_BROWSE1 : IDC_JP_BROWSE2, 4.6, 5.6, top + 3);
        place(first ? IDC_JP_FILTER1_LABEL : IDC_JP_FILTER2_LABEL, 5.6, 7, top + 3);
        place(first ? IDC_JP_FILTER1 : IDC_JP_FILTER2, 7, 10, top + 3);
        place(first ? IDC_JP_GRAPH1_LABEL : IDC_JP_GRAPH2_LABEL, 0, 2, top + 4);
        place(first ? IDC_JP_GRAPH1 : IDC_JP_GRAPH2, 2, 10, top + 4);
    }
    place(IDC_JP_TILE, 0, 3, 12);
    place(IDC_JP_KEEP_OPEN, 3, 6, 12);
    place(IDOK, 6, 8, 12);
    place(IDCANCEL, 8, 10, 12);
}

BOOL CVantrelJobPairDlg::DoInit()
{
    const BOOL result = CVantrelDlg::DoInit();
    if (!result)
        return FALSE;
    SetError("Loading interface, please wait...", 1, 0, 0, FALSE, FALSE);
    for (const int id : {IDC_JP_SEARCH1, IDC_JP_SEARCH2})
        if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(id)))
            edit->SetReadOnly(TRUE);
    const CString component = GetComponentName(m_iComponentType);
    const std::pair<std::vector<int>, CString> tips[] = {
        {{IDC_JP_GROUPING1_LABEL, IDC_JP_GROUPING1, IDC_JP_GROUPING2_LABEL, IDC_JP_GROUPING2},
         "This indicates the type of data to graph."},
        {{IDC_JP_SYSTEM1_LABEL, IDC_JP_SYSTEM1, IDC_JP_SYSTEM2_LABEL, IDC_JP_SYSTEM2},
         "The system containing the desired performance data."},
        {{IDC_JP_LIBRARY1_LABEL, IDC_JP_LIBRARY1, IDC_JP_LIBRARY2_LABEL, IDC_JP_LIBRARY2},
         "The library containing the " + component + " performance data."},
        {{IDC_JP_COLLECTION1_LABEL, IDC_JP_COLLECTION1, IDC_JP_COLLECTION2_LABEL, IDC_JP_COLLECTION2},
         "The collection containing the " + component + " performance data."},
        {{IDC_JP_SEARCH1_LABEL, IDC_JP_SEARCH1, IDC_JP_SEARCH2_LABEL, IDC_JP_SEARCH2},
         "This can optionally contain part of search value used to filter results shown when clicking Browse.\n"
         "Clicking Browse and selecting a value is required in order to open a graph."},
        {{IDC_JP_CLEAR1, IDC_JP_CLEAR2}, "Use this to clear the current search value."},
        {{IDC_JP_BROWSE1, IDC_JP_BROWSE2}, "This option shows data in the collection matching the search value (if any)."},
        {{IDC_JP_FILTER1_LABEL, IDC_JP_FILTER1, IDC_JP_FILTER2_LABEL, IDC_JP_FILTER2},
         "This identifies the data that will be used in the resulting graph as the filter.  This must be set via the "
         "Browse button."},
        {{IDC_JP_GRAPH1_LABEL, IDC_JP_GRAPH1, IDC_JP_GRAPH2_LABEL, IDC_JP_GRAPH2},
         "This is the selection over time graph you wish to view for the desired collection and filter."},
        {{IDC_JP_JOB2},
         "This can be used to compare 2 data sets side-by-side from the same system or a different system."},
        {{IDC_JP_TILE},
         "If checked, then a new Data Viewer is used and the graph(s) are tiled horizontally automatically."},
        {{IDC_JP_KEEP_OPEN}, "This option can be used to open graphs multiple times without closing the window."},
    };
    for (const auto& [ids, text] : tips)
        for (const int id : ids)
            AddToolTip(id, text, 0);
    // A component without a browse dialog leaves its values to the preset.
    const CJobPairComponent* browser = FindJobPairComponent(m_iComponentType);
    for (const int id : {IDC_JP_BROWSE1, IDC_JP_BROWSE2})
        if (CWnd* button = GetDlgItem(id))
            button->EnableWindow(browser && browser->browse ? TRUE : FALSE);

    if (const std::vector<CString>* systems = CSystemCache::GetCache(FALSE))
        for (CString system : *systems)
        {
            const int cut = system.Find(" - V");
            if (cut >= 0)
                system = system.Left(cut);
            m_cbSystem1.AddString(system.GetString());
            m_cbSystem2.AddString(system.GetString());
        }
    if (const int index = m_cbSystem1.FindStringExact(-1, m_strSystem1.GetString()); index >= 0)
        m_cbSystem1.SetCurSel(index);
    if (const int index = m_cbSystem2.FindStringExact(-1, m_strSystem2.GetString()); index >= 0)
        m_cbSystem2.SetCurSel(index);
    // The starting folder's own library and collection stand in the combos until a list is loaded.
    for (const int side : {1, 2})
    {
        Side s = SideOf(side);
        s.libraryCombo.SetCurSel(s.libraryCombo.AddString(s.library.GetString()));
        s.collectionCombo.SetCurSel(s.collectionCombo.AddString(s.collection.GetString()));
    }
    Job2Clicked();
    if (m_cbGraph1.GetCount() == 0)
    {
        if (!m_pCollections)
            LoadCollections(1);
        CollectionChanged(1);
    }
    if (!m_strPresetGraphID.IsEmpty())
    {
        if (!m_strPresetFilter.IsEmpty() && m_strPresetFilter != kNotSet)
            m_strFilter1 = m_strPresetFilter;
        if (m_strFilter1 == kNotSet)
            m_strFilter1.Empty();
        m_iJob2 = 0;
        UpdateData(FALSE);
        if (RunOK())
            return result;
        // The graph did not open, or keep-open holds the dialog: it shows, with its message,
        // rather than block the program unseen.
        m_bHidden = FALSE;
        m_strPendingMessage = m_strLastMessage;
        Job2Clicked();
    }
    if (m_cbGraph2.GetCount() == 0)
        CollectionChanged(2);
    CString title;
    GetWindowText(title);
    SetWindowText((component + " - " + title).GetString());
    for (const int id : {IDC_JP_SEARCH1, IDC_JP_SEARCH2})
        if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(id)))
            edit->SetReadOnly(FALSE);
    if (CVantrelFont* bold = CVantrelPreferences::GetBoldFont())
        for (const int id : {IDC_JP_FILTER1, IDC_JP_FILTER2})
            if (CWnd* field = GetDlgItem(id))
                field->SetFont(bold);
    if (m_strPresetGraphID.IsEmpty())
        SetError(CString(), 0, 0, 0, FALSE, FALSE);
    else
    {
        RestoreWindowPosition();
        ShowWindowAndNotify(SW_SHOW);
    }
    return TRUE;
}

int CVantrelJobPairDlg::SetError(const CString& text, int kind, int value, UINT type, BOOL wait, BOOL cursor)
{
    m_strLastMessage = text;
    return CVantrelDlg::SetError(text, kind, value, type, wait, cursor);
}

BOOL CVantrelJobPairDlg::IsSQLRunning()
{
    if (m_util1.IsSQLRunning() || m_util2.IsSQLRunning())
        return TRUE;
    return CVantrelDlg::IsSQLRunning();
}

BOOL CVantrelJobPairDlg::CancelRunningSQL()
{
    const BOOL first = m_util1.CancelSQL();
    const BOOL second = first ? m_util2.CancelSQL() : FALSE;
    if (first && second)
        return TRUE;
    return CVantrelDlg::CancelRunningSQL();
}

void CVantrelJobPairDlg::LoadLibraries(int side)
{
    Side s = SideOf(side);
    if (s.systemCombo.GetCurSel() >= 0)
        s.system = SelectedText(s.systemCombo);
    CString key = s.system;
    TrimUpper(key);
    if (key == s.lastLibKey)
        return;
    s.lastLibKey = key;
    SetError("Loading libraries for " + s.system, 1, 0, 0, FALSE, FALSE);
    TrimUpper(s.library);
    s.libraryCombo.ResetContent();
    CVantrelAppWndLink* app = GetAppWnd();
    CString user;
    CString password;
    if (!app || !app->CheckConnectionForWindow(this, s.system, user, password, TRUE, FALSE, 0))
    {
        SetError("No connection", 0, 0, 0, FALSE, FALSE);
        s.lastLibKey.Empty();
        return;
    }
    s.util.SetSystem(s.system);
    if (!s.util.GetODBCDataManager())
    {
        SetError("Freeing SQL statement handle failed", 0, 0, 0, FALSE, FALSE);
        s.lastLibKey.Empty();
        return;
    }
    std::vector<LibraryListEntry> libraries;
    s.util.ListCollectionLibraries(&libraries, "*ALL", FALSE);
    for (const LibraryListEntry& row : libraries)
    {
        const CString& name = row.m_strTexts[LibraryListEntry::Library];
        s.libraryCombo.AddString(name.GetString());
        if (side == 1 && !m_bInitDone)
            m_cbLibrary2.AddString(name.GetString());
    }
    const int index = s.libraryCombo.FindStringExact(-1, s.library.GetString());
    s.libraryCombo.SetCurSel(index >= 0 ? index : 0);
    s.library = SelectedText(s.libraryCombo);
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
}

void CVantrelJobPairDlg::LoadCollections(int side)
{
    if (!CFolder::IsValidFolder(m_pStartFolder))
        return;
    Side s = SideOf(side);
    // Each side keeps its own list: the other side's folder stays valid.
    s.colFolder = nullptr;
    if (s.systemCombo.GetCurSel() >= 0)
        s.system = SelectedText(s.systemCombo);
    if (s.libraryCombo.GetCurSel() >= 0)
        s.library = SelectedText(s.libraryCombo);
    CString key = s.system + "-" + s.library;
    TrimUpper(key);
    if (key == s.lastColKey)
        return;
    s.lastColKey = key;
    SetError("Loading collections for " + key, 1, 0, 0, FALSE, FALSE);
    TrimUpper(s.collection);
    s.collectionCombo.ResetContent();
    s.graphCombo.ResetContent();
    s.graphText.Empty();
    const CJobPairComponent* component = FindJobPairComponent(m_iComponentType);
    s.libFolder.reset();
    if (!component || !component->libraryFolder)
    {
        // No list of the component's collections: the one the dialog was opened on stays.
        if (!s.collection.IsEmpty())
            s.collectionCombo.SetCurSel(s.collectionCombo.AddString(s.collection.GetString()));
        return;
    }
    CString library = s.library;
    s.util.SetSystem(s.system);
    s.libFolder.reset(component->libraryFolder(m_pStartFolder, s.system, TrimUpper(library), &s.util));
    if (!s.libFolder)
        return;
    if (side == 1)
        s.libFolder->SetOwnerWindow(this);
    m_pCollections = s.libFolder.get();
    for (int i = 0; i < s.libFolder->GetChildCount(); ++i)
        if (auto* collection = dynamic_cast<CFolderCollection*>(s.libFolder->GetChild(i)))
            s.collectionCombo.AddString(collection->m_strCollectionName.GetString());
    if (s.collectionCombo.GetCount() == 0)
        s.collection.Empty();
    else
    {
        const int index = s.collectionCombo.FindStringExact(-1, s.collection.GetString());
        s.collectionCombo.SetCurSel(index >= 0 ? index : 0);
        s.collection = SelectedText(s.collectionCombo);
    }
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
}

void CVantrelJobPairDlg::CollectionChanged(int side)
{
    if (side == 2)
        UpdateData(TRUE);
    Side s = SideOf(side);
    if (s.systemCombo.GetCurSel() >= 0)
        s.system = SelectedText(s.systemCombo);
    if (s.libraryCombo.GetCurSel() >= 0)
        s.library = SelectedText(s.libraryCombo);
    if (s.collectionCombo.GetCurSel() >= 0)
        s.collection = SelectedText(s.collectionCombo);
    TrimUpper(s.system);
    TrimUpper(s.library);
    TrimUpper(s.collection);
    if (s.graphCombo.GetCount() > 0 && CFolder::IsValidFolder(s.colFolder) &&
        SameText(s.colFolder->GetSystem(), s.system) && SameText(s.colFolder->m_strCollectionLib, s.library) &&
        SameText(s.colFolder->m_strCollectionName, s.collection))
        return;
    if (CFolder* list = s.libFolder.get())
    {
        s.colFolder = nullptr;
        for (int i = 0; i < list->GetChildCount(); ++i)
        {
            auto* collection = dynamic_cast<CFolderCollection*>(list->GetChild(i));
            if (collection && SameText(collection->m_strCollectionLib, s.library) &&
                SameText(collection->m_strCollectionName, s.collection))
            {
                s.colFolder = collection;
                break;
            }
        }
    }
    LoadGraphList(side, s.colFolder);
    s.filter.Empty();
    s.search.Empty();
    s.jobKey.Empty();
    UpdateData(FALSE);
}

void CVantrelJobPairDlg::LoadGraphList(int side, CFolderCollection* folder)
{
    if (!CFolder::IsValidFolder(folder))
    {
        SetError("Collection not found or loaded yet", 0, 0, 0, FALSE, FALSE);
        return;
    }
    Side s = SideOf(side);
    s.graphCombo.ResetContent();
    s.graphText.Empty();
    CReportCatalogFilter filter;
    filter.m_strComponentCode = GetComponentCode(m_iComponentType);
    filter.m_strCategory = m_strGraphCategory;
    // The catalogue compares releases as three-digit numbers ("750"), not "V7R5M0".
    filter.m_strRelease = folder->m_strVRM;
    filter.m_strVersionCondition = folder->GetReportVersionFilter();
    s.graphList = CReportCatalog::GetGraphCatalog(filter);
    if (s.graphList)
        for (const auto& entry : *s.graphList)
        {
            if (side == 1 && !m_strPresetGraphID.IsEmpty() && entry->m_strGraphID != m_strPresetGraphID)
                continue;
            CString title = entry->m_strStoredTitle;
            title.Replace("<<OBJTYPE>>", side == 1 ? m_strGrouping1 : m_strGrouping2);
            s.graphCombo.AddString(title.GetString());
        }
    s.graphCombo.SetCurSel(0);
}

void CVantrelJobPairDlg::SystemChanged(int side)
{
    LoadLibraries(side);
    LibraryChanged(side);
}

void CVantrelJobPairDlg::LibraryChanged(int side)
{
    LoadCollections(side);
    CollectionChanged(side);
}

void CVantrelJobPairDlg::LibraryDropDown(int side)
{
    if (SideOf(side).libraryCombo.GetCount() <= 1)
        LoadLibraries(side);
}

void CVantrelJobPairDlg::CollectionDropDown(int side)
{
    if (SideOf(side).collectionCombo.GetCount() <= 1)
        LoadCollections(side);
}

void CVantrelJobPairDlg::GraphDropDown(int side)
{
    Side s = SideOf(side);
    if (s.graphCombo.GetCount() == 0)
        LoadGraphList(side, s.colFolder);
}

void CVantrelJobPairDlg::Clear(int side)
{
    UpdateData(TRUE);
    Side s = SideOf(side);
    s.filter.Empty();
    s.search.Empty();
    s.jobKey.Empty();
    UpdateData(FALSE);
}

void CVantrelJobPairDlg::Job2Clicked()
{
    UpdateData(TRUE);
    for (const int id : {IDC_JP_GROUPING2_LABEL, IDC_JP_GROUPING2, IDC_JP_SYSTEM2_LABEL, IDC_JP_SYSTEM2,
                         IDC_JP_LIBRARY2_LABEL, IDC_JP_LIBRARY2, IDC_JP_COLLECTION2_LABEL, IDC_JP_COLLECTION2,
                         IDC_JP_CLEAR2, IDC_JP_SEARCH2_LABEL, IDC_JP_SEARCH2, IDC_JP_BROWSE2, IDC_JP_GRAPH2_LABEL,
                         IDC_JP_GRAPH2, IDC_JP_FILTER2_LABEL, IDC_JP_FILTER2})
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(m_iJob2 == 1 ? SW_SHOW : SW_HIDE);
}

void CVantrelJobPairDlg::Browse(int side)
{
    UpdateData(TRUE);
    const CJobPairComponent* component = FindJobPairComponent(m_iComponentType);
    if (!component || !component->browse)
        return;
    Side s = SideOf(side);
    CJobPairComponent::BrowseRequest request;
    request.system = s.system;
    request.library = s.library;
    request.collections = {s.library + "/" + s.collection};
    if (CFolder::IsValidFolder(s.colFolder))
        s.vrm = s.colFolder->m_strVRM;
    request.release = s.vrm;
    request.searchType = GroupingTypeOf(side, true);
    request.searchText = s.search;
    const std::optional<CJobPairComponent::BrowsePick> pick = component->browse(this, request);
    if (!pick)
        return;
    if (m_iComponentType == kWatcherComponent)
    {
        s.filter = pick->value;
        s.search = pick->text;
        s.jobKey = side == 1 ? pick->value : pick->text;
    }
    else if (s.grouping > 1)
        s.filter = s.search = s.jobKey = pick->value;
    else
    {
        s.filter = pick->value;
        s.search = pick->text;
        s.jobKey = pick->key;
    }
    if (!s.filter.IsEmpty() && s.filter != kNotSet)
        if (CWnd* field = GetDlgItem(s.filterField))
            if (CVantrelFont* font = CVantrelPreferences::GetFont())
                field->SetFont(font);
    UpdateData(FALSE);
}

void CVantrelJobPairDlg::GroupingChanged(int side)
{
    UpdateData(TRUE);
    Side s = SideOf(side);
    CString label = kJobOrTask;
    bool valueOnly = s.grouping >= 2;
    if (valueOnly)
        label = s.groupingText + " value";
    if (m_iComponentType == kWatcherComponent)
    {
        // Side 1 keeps its value field; side 2 searches, a process id by its value.
        valueOnly = side == 2;
        label = s.groupingText +
                (side == 1 || GroupingTypeOf(side, true) == kWatcherProcessId ? " value" : " contains");
    }
    for (const int id : {s.filterLabel, s.filterField})
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(valueOnly ? SW_HIDE : SW_SHOW);
    if (CWnd* control = GetDlgItem(s.searchLabel))
        control->SetWindowText(label.GetString());
    s.search.Empty();
    s.filter.Empty();
    s.jobKey.Empty();
    LoadGraphList(side, s.colFolder);
    UpdateData(FALSE);
}

BOOL CVantrelJobPairDlg::ValidateSide(int side)
{
    Side s = SideOf(side);
    const CString which = side == 1 ? "job 1" : "job 2";
    // A watcher month needs a search and the value Browse picked; its first side is the
    // month the dialog was opened on.
    if (m_iComponentType == kWatcherComponent)
    {
        const int control = side == 1 ? 3 : IDC_JP_GROUPING2;
        if (side == 2 && !MemberExists(GetRPCConnection(), s.library, m_strCollectionFile, s.collection))
        {
            SetError("Collection " + s.library + "/" + s.collection + " not found", 0, IDC_JP_COLLECTION2, 0, FALSE,
                     FALSE);
            return FALSE;
        }
        if (s.search.IsEmpty())
        {
            SetError("Provide a " + s.groupingText + " filter and try again.", 0, control, 0, FALSE, FALSE);
            return FALSE;
        }
        if (s.filter.IsEmpty() || s.filter == kNotSet)
        {
            SetError("Value is not set.  Click Browse first and make a selection before continuing.", 0, control, 0,
                     FALSE, FALSE);
            return FALSE;
        }
        return TRUE;
    }
    if (!MemberExists(GetRPCConnection(), s.library, m_strCollectionFile, s.collection))
    {
        SetError("Collection " + s.library + "/" + s.collection + " not found", 0,
                 side == 1 ? IDC_JP_COLLECTION1 : IDC_JP_COLLECTION2, 0, FALSE, FALSE);
        return FALSE;
    }
    if (s.grouping >= 2)
    {
        if (s.grouping == 2 && !s.search.IsEmpty() && s.search.Right(1) != "*")
            s.search += "*";
        s.filter = s.search;
        if (s.search.IsEmpty())
        {
            SetError("Provide a " + s.groupingText + " filter for " + which + ".", 0, 3, 0, FALSE, FALSE);
            return FALSE;
        }
        return TRUE;
    }
    if (s.filter.IsEmpty() || s.filter == kNotSet)
    {
        SetError("Taskcount is not set.  Click Browse to select a job for " + which + " before continuing.", 0,
                 side == 1 ? 3 : IDC_JP_GROUPING2, 0, FALSE, FALSE);
        return FALSE;
    }
    return TRUE;
}

BOOL CVantrelJobPairDlg::ValidateSelections()
{
    if (!m_strGraphCategory.IsEmpty() && !m_strPresetGraphID.IsEmpty())
        return TRUE;
    m_strSystemName = m_strSystem1;
    m_pRPC = nullptr;
    if (!GetRPCConnection())
        return FALSE;
    for (CString* text : {&m_strLibrary1, &m_strLibrary2, &m_strCollection1, &m_strCollection2})
        TrimUpper(*text);
    m_strSearch1.TrimRight();
    m_strSearch2.TrimRight();
    if (!ValidateSide(1))
        return FALSE;
    if (!m_iJob2)
        return TRUE;
    m_strSystemName = m_strSystem2;
    m_pRPC = nullptr;
    const BOOL connected = GetRPCConnection() != nullptr;
    const BOOL valid = connected && ValidateSide(2);
    m_strSystemName = m_strSystem1;
    m_pRPC = nullptr;
    return valid;
}

void CVantrelJobPairDlg::SetOwnerFrame(CMainFrameLink* frame)
{
    m_pOwnerFrame = frame;
    m_hOwnerFrame = frame ? frame->GetWindowHandle() : nullptr;
}

CMainFrameLink* CVantrelJobPairDlg::GetOwnerFrame() const
{
    return dynamic_cast<CMainFrameLink*>(GetValidWnd(m_pOwnerFrame, m_hOwnerFrame, FALSE));
}

void CVantrelJobPairDlg::OnOK()
{
    RunOK();
}

bool CVantrelJobPairDlg::RunOK()
{
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    CancelRunningSQL();
    bool close = false;
    Guarded("OnOK", [&] { close = DoOK(); });
    // The base refuses to close while the guard holds the dialog busy.
    if (close)
        CVantrelDlg::OnOK();
    return close;
}

bool CVantrelJobPairDlg::DoOK()
{
    UpdateData(TRUE);
    if (!ValidateSelections())
        return false;
    // Entry 1 is looked up before any window is made: a preset id the collection's graphs
    // lack is said, not passed over by a silent close.
    const CReportCatalogEntry* first = nullptr;
    if (m_pGraphList1 && !m_strPresetGraphID.IsEmpty())
        first = CReportCatalog::FindReportCatalogEntryByGraph(m_strPresetGraphID, m_pGraphList1.get(), CString());
    else if (const int index = m_cbGraph1.GetCurSel();
             m_pGraphList1 && index >= 0 && index < static_cast<int>(m_pGraphList1->size()))
        first = (*m_pGraphList1)[static_cast<size_t>(index)].get();
    if (!first)
    {
        SetError(m_strPresetGraphID.IsEmpty() ? "A graph must be selected before continuing."
                                              : "The graph specified does not exist.",
                 0, 0, 0, FALSE, FALSE);
        return false;
    }
    if (m_iJob2 && !m_pGraphList2)
    {
        SetError("A second graph must be selected before continuing.", 0, 0, 0, FALSE, FALSE);
        return false;
    }
    g_bJobPairDialogOpen = false;
    CVantrelAppWndLink* app = GetAppWnd();
    CString user;
    CString password;
    if (!app || !app->CheckConnectionForWindow(this, m_strSystem1, user, password, TRUE, FALSE, 0) ||
        (m_iJob2 && !app->CheckConnectionForWindow(this, m_strSystem2, user, password, TRUE, FALSE, 0)))
        return false;
    CMainFrameLink* frame = m_iTile ? app->CreateNewDataViewer(m_strSystem1, CString(), CString(), CString(),
                                                               m_iComponentType, 1)
                                    : app->GetDataViewerForReport(m_strSystem1, 0, CString(), CString(), CString(),
                                                                  m_iComponentType);
    SetOwnerFrame(frame);
    if (!GetOwnerFrame())
    {
        SetError("Unable to create a Data Viewer", 0, 0, 0, FALSE, FALSE);
        return false;
    }
    PeekAndPump();
    if (!m_iKeepOpen)
        ShowWindowAndNotify(SW_HIDE);
    OpenGraph(1, m_pColFolder1, m_strJobKey1, m_strFilter1, first);
    if (m_iJob2)
        if (const int index = m_cbGraph2.GetCurSel(); index >= 0 && index < static_cast<int>(m_pGraphList2->size()))
            OpenGraph(2, m_pColFolder2, m_strJobKey2, m_strFilter2, (*m_pGraphList2)[static_cast<size_t>(index)].get());
    if (m_iTile)
    {
        if (CMainFrameLink* owner = GetOwnerFrame())
            ::PostMessage(owner->GetWindowHandle(), WM_COMMAND, ID_FRAME_TILE_HORZ, 0);
        else
            SetError("No Data Viewer found or could not be created", 0, 0, 0, FALSE, FALSE);
    }
    return !m_iKeepOpen;
}

BOOL CVantrelJobPairDlg::OpenGraph(int side, CFolderCollection* folder, const CString& jobKey, const CString& filter,
                                   const CReportCatalogEntry* entry)
{
    if (!CFolder::IsValidFolder(folder) || !entry)
        return FALSE;
    CMainFrameLink* frame = GetOwnerFrame();
    const CJobPairComponent* component = FindJobPairComponent(m_iComponentType);
    if (!frame || !component || !component->createDefinition)
    {
        SetError(kNoFrameText, 0, 0, 0, FALSE, FALSE);
        return FALSE;
    }
    std::unique_ptr<CVantrelQueryDefinition> definition(component->createDefinition(folder));
    if (!definition)
        return FALSE;
    definition->ResetSQL();
    definition->m_bGraphMode = true;
    definition->m_bSummarized = folder->IsSummarized();
    CReportCatalogFilter lookup = definition->GetReportCatalogFilter();
    const CString code = GetComponentCode(m_iComponentType);
    lookup.m_strComponentCode = code;
    lookup.m_strCategory = m_strGraphCategory;
    lookup.m_strGraphID = entry->m_strGraphID;
    lookup.m_strReportID = entry->m_strReportID;
    lookup.m_strRelease = entry->m_strReportOSVRM;
    lookup.m_strVersionCondition = entry->m_strVersionCondition;
    const CReportCatalogListPtr graphs = CReportCatalog::GetGraphCatalog(lookup);
    if (!graphs || graphs->empty())
    {
        SetError(code + " Graph ID " + entry->m_strGraphID + " not found!", 0, 0, 0, FALSE, FALSE);
        return FALSE;
    }
    definition->SetGroupName(jobKey);
    if (component->setJobDescription)
        component->setJobDescription(definition.get(), jobKey);
    definition->SetGroupValue(filter);
    if (component->setFilterValue)
        component->setFilterValue(definition.get(), filter);
    definition->m_strCategoryVersionSQL = lookup.m_strVersionCondition;
    const CReportCatalogEntry* chosen = graphs->front().get();
    if (m_iComponentType == 1)
    {
        chosen = graphs->back().get();
        for (const auto& candidate : *graphs)
            if (candidate->m_strGraphID == entry->m_strGraphID)
            {
                chosen = candidate.get();
                break;
            }
    }
    CReportCatalogEntry prepared = *chosen;
    const BOOL ready = folder->PrepareDefinitionForReportID(&prepared, definition.get(), this);
    const int groupType = GroupingTypeOf(side, false);
    if (groupType < 0)
        return FALSE;
    definition->SetJobGroupType(IntToString(groupType));
    if (groupType == 3)
        definition->SetParameter("<<GENJOBLEN>>", IntToString(filter.GetLength() - (filter.Find('*') >= 0 ? 1 : 0)),
                                 TRUE);
    frame = GetOwnerFrame();
    if (!ready || !frame || !PostOpenReportWindow(frame->GetWindowHandle(), GetSafeHwnd(), definition.get()))
    {
        SetError(kNoFrameText, 0, 0, 0, FALSE, FALSE);
        return FALSE;
    }
    definition.release();
    return TRUE;
}
