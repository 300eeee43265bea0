#include "VantrelReportGeneratorDlg.h"

#include "AppWndLink.h"
#include "BusyGuard.h"
#include "CDataExchange.h"
#include "CMenu.h"
#include "CodeLookups.h"
#include "ComponentTypes.h"
#include "FolderCollection.h"
#include "FrameCommandHooks.h"
#include "GridPlacement.h"
#include "HostApi.h"
#include "HostNames.h"
#include "ProcessRights.h"
#include "Quoting.h"
#include "ReportGeneratorIds.h"
#include "ReportListText.h"
#include "ReportTaskArguments.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "WindowRouting.h"
#include "VantrelTasksDlg.h"

#include <QtCore/QDateTime>

#include <algorithm>

IMPLEMENT_DYNAMIC(CVantrelReportGeneratorDlg, CVantrelDlg)

using namespace ReportGeneratorIds;

namespace
{
constexpr const char* kAllFolders = "All folders";
constexpr const char* kUserGraphs = "User-defined graphs";
constexpr const char* kUserReports = "User-defined reports";
constexpr const char* kTypeFilters[] = {"All reports and graphs", "Without rankings", "Rankings only",
                                        "Tables and reports only", "Graphs only"};
constexpr int kSavedListRows = 1000;
constexpr int kMenuTextLength = 1024;
constexpr int kTaskNameLength = 254;
constexpr int kWeeklyFrequency = 6;
constexpr const char* kProgramName = "Vantrel";
constexpr const char* kNeedsElevation = "You must run Vantrel as the administrator in order to use this feature.";

bool StartsWithNoCase(const CString& text, const CString& prefix)
{
    return text.Left(prefix.GetLength()).CompareNoCase(prefix) == 0;
}

std::vector<int> SelectedRows(const CListCtrl& list)
{
    std::vector<int> rows;
    for (int row = 0; row < list.GetItemCount(); ++row)
        if (list.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED)
            rows.push_back(row);
    return rows;
}
} // namespace

BEGIN_MESSAGE_MAP(CVantrelReportGeneratorDlg, CVantrelDlg)
ON_BN_CLICKED(kSelectAll, OnListSelectAll)
ON_BN_CLICKED(kDeselectAll, OnListDeselectAll)
ON_BN_CLICKED(kAddSelected, OnAddSelected)
ON_BN_CLICKED(kSaveList, OnSaveList)
ON_BN_CLICKED(kDeleteList, OnDeleteList)
ON_BN_CLICKED(kMoveUp, OnMoveSelectionUp)
ON_BN_CLICKED(kMoveDown, OnMoveSelectionDown)
ON_BN_CLICKED(kRemoveAll, OnRemoveAll)
ON_BN_CLICKED(kRemove, OnRemove)
ON_BN_CLICKED(kConfigure, OnConfigure)
ON_BN_CLICKED(kSchedule, OnSchedule)
ON_BN_CLICKED(kTasks, OnTasks)
ON_BN_CLICKED(kNewestCollection, OnNewestClicked)
ON_CBN_SELCHANGE(kListName, OnReportListChanged)
ON_CBN_SELCHANGE(kFolderFilter, OnFolderFilter)
ON_CBN_SELCHANGE(kTypeFilter, OnFolderFilter)
ON_EN_CHANGE(kSearchText, OnFolderFilter)
ON_NOTIFY(LVN_ITEMCHANGED, kIncludedList, OnIncludedChanged)
END_MESSAGE_MAP()

CVantrelReportGeneratorDlg::CVantrelReportGeneratorDlg(int componentType, const CString& releaseKey, CWnd* owner,
                                                       const std::vector<CFolderCollection*>& folders,
                                                       const CString& listName, bool unattended)
    : CVantrelDlg(kTemplate, CString(), owner, FALSE), m_iComponentType(componentType),
      m_strComponentCode(GetComponentCode(componentType)), m_strReleaseKey(releaseKey), m_strListArgument(listName),
      m_bUnattended(unattended)
{
    for (CFolderCollection* folder : folders)
        if (CFolder::IsValidFolder(folder))
            m_vecFolders.push_back(folder);
    m_pFirst = m_vecFolders.empty() ? nullptr : m_vecFolders.front();
    if (m_pFirst)
        m_strSystemName = m_pFirst->GetSystem();
    const CString prefix = "CVantrelReportGeneratorDlg_" + m_strComponentCode;
    m_strReportList =
        listName.IsEmpty() ? CVantrelPreferences::GetString(prefix + "m_strReportList", CString()) : listName;
    m_strFolderFilter = CVantrelPreferences::GetString(prefix + "m_strFolderFilter", kAllFolders);
}

CVantrelReportGeneratorDlg::~CVantrelReportGeneratorDlg() = default;

int CVantrelReportGeneratorDlg::SetError(const CString& text, int kind, int value, UINT type, BOOL wait, BOOL cursor)
{
    m_strLastMessage = text;
    return CVantrelDlg::SetError(text, kind, value, type, wait, cursor);
}

void CVantrelReportGeneratorDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Control(pDX, kCollectionsList, m_wndCollections);
    DDX_Control(pDX, kAvailableList, m_wndAvailable);
    DDX_Control(pDX, kIncludedList, m_wndIncluded);
    DDX_Control(pDX, kFolderFilter, m_wndFolderFilter);
    DDX_Control(pDX, kTypeFilter, m_wndTypeFilter);
    DDX_Control(pDX, kListName, m_wndListName);
    DDX_Text(pDX, kSearchText, m_strSearch);
    DDX_Text(pDX, kScheduleText, m_strScheduleText);
    DDX_Check(pDX, kNewestCollection, m_bNewest);
}

void CVantrelReportGeneratorDlg::TakeData()
{
    UpdateData(TRUE);
    m_wndListName.GetWindowText(m_strReportList);
    const int folder = m_wndFolderFilter.GetCurSel();
    if (folder >= 0)
        m_wndFolderFilter.GetLBText(folder, m_strFolderFilter);
    m_iTypeFilter = std::max(0, m_wndTypeFilter.GetCurSel());
}

void CVantrelReportGeneratorDlg::PushData()
{
    const int name = m_wndListName.FindStringExact(-1, m_strReportList.GetString());
    if (name >= 0)
        m_wndListName.SetCurSel(name);
    else
        m_wndListName.SetWindowText(m_strReportList);
    const int folder = m_wndFolderFilter.FindStringExact(-1, m_strFolderFilter.GetString());
    if (folder >= 0)
        m_wndFolderFilter.SetCurSel(folder);
    m_wndTypeFilter.SetCurSel(m_iTypeFilter);
    UpdateData(FALSE);
}

bool CVantrelReportGeneratorDlg::Begin(const char* handler)
{
    if (!GetSafeHwnd())
        return false;
    if (IsBusy())
    {
        ReportInterfaceInUse(this, __FILE__, __LINE__, handler);
        return false;
    }
    return true;
}

BOOL CVantrelReportGeneratorDlg::OnInitDialog()
{
    CVantrelDlg::OnInitDialog();
    for (const char* text : kTypeFilters)
        m_wndTypeFilter.AddString(text);
    m_wndTypeFilter.SetCurSel(0);
    ShowNewestBox();
    return TRUE;
}

void CVantrelReportGeneratorDlg::ShowNewestBox()
{
    if (CWnd* newest = GetDlgItem(kNewestCollection))
        newest->ShowWindow(m_strScheduleText != CVantrelWindowsScheduler::kImmediate ? SW_SHOW : SW_HIDE);
}

void CVantrelReportGeneratorDlg::InitResizeLayout(BOOL bFirstPass)
{
    m_grid.m_dRows = 24;
    m_grid.m_dColumns = 12;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    const auto place = [&](int id, double first, double last, double row, double height = 1)
    { PlaceInColumns(*this, id, first, last, r + row, bFirstPass, height); };
    place(kTypeFilter, 0, 4, 0);
    place(kConfigure, 4, 6, 0);
    place(kNewestCollection, 0, 1.5, 1);
    place(kFolderFilter, 1.5, 4, 1);
    place(kSearchText, 4, 6, 1);
    place(kSelectAll, 6, 8, 1);
    place(kDeselectAll, 8, 10, 1);
    place(kAddSelected, 10, 12, 1);
    place(kAvailableList, 0, 9, 2, 9);
    place(kCollectionsList, 9, 12, 2, 9);
    place(kListName, 0, 4, 11);
    place(kSaveList, 4, 5.33, 11);
    place(kDeleteList, 5.33, 6.67, 11);
    place(kMoveUp, 6.67, 8, 11);
    place(kMoveDown, 8, 9.33, 11);
    place(kRemoveAll, 9.33, 10.67, 11);
    place(kRemove, 10.67, 12, 11);
    place(kIncludedList, 0, 12, 12, 9);
    place(kSchedule, 0, 1.5, 21);
    place(kTasks, 1.5, 3, 21);
    place(kScheduleText, 3, 8, 21);
    place(IDOK, 8, 10, 21);
    place(IDCANCEL, 10, 12, 21);
}

CString CVantrelReportGeneratorDlg::TableName() const
{
    CString table = "QAZKMRGEN";
    if (!m_bLocalDB)
        QualifyUserDBTable(table);
    return table;
}

CString CVantrelReportGeneratorDlg::ReleaseAndCode() const
{
    return m_strReleaseKey + m_strComponentCode;
}

CString CVantrelReportGeneratorDlg::KeyText() const
{
    return ReportListText::Key(m_strReleaseKey, m_strComponentCode);
}

BOOL CVantrelReportGeneratorDlg::DoInit()
{
    if (!CVantrelDlg::DoInit())
        return FALSE;
    m_bLocalDB = CVantrelPreferences::GetInt("CVantrelChangeUserDBDlg_m_iLocalDB", 1) == 1;
    m_strUserDBSystem = GetUserDBSystemName();
    SetWindowText("Vantrel Report Generator: " + GetComponentName(m_iComponentType) + ", " + m_strReleaseKey);

    m_wndCollections.InsertColumn(0, "Library");
    m_wndCollections.InsertColumn(1, "Collection");
    for (CFolderCollection* folder : m_vecFolders)
    {
        const int row = m_wndCollections.InsertItem(m_wndCollections.GetItemCount(), folder->GetLibrary().GetString());
        m_wndCollections.SetItemText(row, 1, folder->GetCollection().GetString());
    }
    if (m_wndCollections.GetItemCount() == 0)
    {
        SetError("No collections selected from previous interface", 0, 0, 0, FALSE, FALSE);
        CVantrelDlg::OnCancel();
        return FALSE;
    }
    for (CListCtrl* list : {&m_wndAvailable, &m_wndIncluded})
    {
        list->InsertColumn(0, "Description", LVCFMT_LEFT, 320);
        list->InsertColumn(1, "Folder", LVCFMT_LEFT, 200);
        list->InsertColumn(2, "Type", LVCFMT_LEFT, 60);
    }
    m_wndFolderFilter.AddString(kAllFolders);
    FillFromCollectionMenu();

    const CString sql = "SELECT * FROM " + TableName() + " WHERE IDLIST LIKE " + SqlLiteral(ReleaseAndCode() + "%");
    LookupRows rows;
    if (RunLookupQueryOnDataManager(m_strUserDBSystem, sql, {}, kSavedListRows, this, rows))
        for (size_t row = 0; row < rows.rows.size(); ++row)
            m_wndListName.AddString(rows.Value(row, "GENNAME").GetString());
    const int remembered = FindListEntryByPrefix(m_strReportList);
    if (m_wndListName.GetCount() > 0)
        m_wndListName.SetCurSel(remembered >= 0 ? remembered : 0);

    std::sort(m_vecFolderNames.begin(), m_vecFolderNames.end());
    for (const CString& name : m_vecFolderNames)
        m_wndFolderFilter.AddString(name.GetString());
    int filter = 0;
    for (int i = 0; i < m_wndFolderFilter.GetCount(); ++i)
    {
        CString text;
        m_wndFolderFilter.GetLBText(i, text);
        if (StartsWithNoCase(text, m_strFolderFilter))
        {
            filter = i;
            break;
        }
    }
    m_wndFolderFilter.SetCurSel(filter);
    m_wndFolderFilter.AddString(kUserGraphs);
    m_wndFolderFilter.AddString(kUserReports);

    if (m_bUnattended)
    {
        const int wanted = FindListEntryByPrefix(m_strListArgument);
        if (wanted < 0)
        {
            SetError("Unable to locate report list '" + m_strListArgument + "' for scheduled task to generate reports.",
                     0, 0, 0, FALSE, FALSE);
            m_bInitialLoad = false;
            return TRUE;
        }
        m_wndListName.SetCurSel(wanted);
        LoadSavedList(true);
        m_bInitialLoad = false;
        OnOK();
        return TRUE;
    }
    LoadSavedList(true);
    RefillAvailableList();
    UpdateButtons();
    m_bInitialLoad = false;
    PushData();
    ClearLoadingMessage();
    return TRUE;
}

int CVantrelReportGeneratorDlg::FindListEntryByPrefix(const CString& prefix) const
{
    for (int i = 0; i < m_wndListName.GetCount(); ++i)
    {
        CString text;
        m_wndListName.GetLBText(i, text);
        if (StartsWithNoCase(text, prefix))
            return i;
    }
    return -1;
}

void CVantrelReportGeneratorDlg::FillFromCollectionMenu()
{
    if (!m_pFirst)
        return;
    if (!m_bCollectionMenuRead)
    {
        CMenu menu;
        CMenu* popup = menu.LoadMenu(m_pFirst->GetMenuId()) ? menu.GetSubMenu(0) : nullptr;
        if (!popup)
            return;
        m_pFirst->BuildReportMenu(popup);
        m_collectionMenu = ReadMenu(popup);
        m_bCollectionMenuRead = true;
        menu.DestroyMenu();
    }
    AddMenuItems(m_collectionMenu, CString());
}

void CVantrelReportGeneratorDlg::RefillAvailableList()
{
    const bool held = m_bRefilling;
    TakeData();
    m_wndAvailable.DeleteAllItems();
    m_bRefilling = true;
    if (m_strFolderFilter == kUserGraphs || m_strFolderFilter == kUserReports)
    {
        CMenu menu;
        menu.CreatePopupMenu();
        if (m_pFirst)
            m_pFirst->BuildUserDefinedMenu(&menu, m_pFirst, FALSE, m_strFolderFilter == kUserGraphs);
        AddMenuItems(ReadMenu(&menu), CString());
        menu.DestroyMenu();
    }
    else
        FillFromCollectionMenu();
    for (int column = 0; column < 3; ++column)
        m_wndAvailable.SetColumnWidth(column, LVSCW_AUTOSIZE);
    if (!held)
        m_bRefilling = false;
}

std::vector<CVantrelReportGeneratorDlg::MenuEntry> CVantrelReportGeneratorDlg::ReadMenu(CMenu* menu)
{
    std::vector<MenuEntry> entries;
    if (!menu)
        return entries;
    const int count = menu->GetMenuItemCount();
    entries.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
    {
        MenuEntry entry;
        menu->GetMenuString(static_cast<UINT>(i), entry.text, MF_BYPOSITION);
        entry.text = entry.text.Left(kMenuTextLength);
        if (CMenu* submenu = menu->GetSubMenu(i))
        {
            entry.popup = true;
            entry.entries = ReadMenu(submenu);
        }
        else
        {
            entry.id = static_cast<int>(menu->GetMenuItemID(i));
            if (ReportListText::IsListedId(entry.id))
            {
                entry.description = entry.text;
                entry.description.Remove('&');
                entry.type = ReportListText::TypeText(entry.id);
            }
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

void CVantrelReportGeneratorDlg::AddMenuItems(const std::vector<MenuEntry>& menu, const CString& path)
{
    std::vector<ListCtrlRow> rows;
    CollectMenuItems(menu, path, rows);
    // The type filter, then the rows in one step.
    std::erase_if(rows, [this](const ListCtrlRow& row) { return DroppedByTypeFilter(row); });
    if (!rows.empty())
        m_wndAvailable.InsertItems(m_wndAvailable.GetItemCount(), std::move(rows));
}

void CVantrelReportGeneratorDlg::CollectMenuItems(const std::vector<MenuEntry>& menu, const CString& path,
                                                  std::vector<ListCtrlRow>& rows)
{
    CString search = m_strSearch;
    search.TrimRight();
    const bool filtering =
        m_strFolderFilter != kAllFolders && m_strFolderFilter != kUserGraphs && m_strFolderFilter != kUserReports;
    for (const MenuEntry& entry : menu)
    {
        const CString& text = entry.text;
        if (!search.IsEmpty() && text.Find(search) < 0 && !entry.popup)
            continue;
        if (m_iTypeFilter == 1 && text.Find("rankings") >= 0)
            continue;
        if (entry.popup)
        {
            CString next = text;
            if (!path.IsEmpty())
            {
                if (m_iTypeFilter == 2 && text.Find("rankings") < 0)
                    continue;
                if (text == path || text == "Favorites")
                    return;
                next = path + ", " + text;
            }
            const int comma = next.Find(',');
            const CString folder = comma < 0 ? next : next.Left(comma);
            if (m_bInitialLoad && folder != "Transfer to..." && folder != "Locks" &&
                std::find(m_vecFolderNames.begin(), m_vecFolderNames.end(), folder) == m_vecFolderNames.end())
                m_vecFolderNames.push_back(folder);
            if (!filtering || next.Find(m_strFolderFilter) >= 0 || m_bInitialLoad)
                CollectMenuItems(entry.entries, next, rows);
            continue;
        }
        if (path.IsEmpty() || !ReportListText::IsListedId(entry.id))
            continue;
        // The initial walk only gathers the folder names of a filtered list.
        if (filtering && path.Find(m_strFolderFilter) < 0)
            continue;
        ListCtrlRow row;
        row.texts = {entry.description, path, entry.type};
        row.data = static_cast<DWORD_PTR>(entry.id);
        rows.push_back(std::move(row));
    }
}

bool CVantrelReportGeneratorDlg::DroppedByTypeFilter(const ListCtrlRow& row) const
{
    const CString& description = row.texts[0];
    const CString& folder = row.texts[1];
    const CString& type = row.texts[2];
    return (m_iTypeFilter == 2 && description.Find("rankings") < 0 && folder.Find("rankings") < 0) ||
           (m_iTypeFilter == 3 && type.Find("Report") < 0 && type.Find("Table") < 0 &&
            folder.Find("User-defined report") < 0) ||
           (m_iTypeFilter == 4 && type.Find("Graph") < 0 && folder.Find("User-defined graph") < 0);
}

bool CVantrelReportGeneratorDlg::IncludedHasId(int id) const
{
    for (int row = 0; row < m_wndIncluded.GetItemCount(); ++row)
        if (static_cast<int>(m_wndIncluded.GetItemData(row)) == id)
            return true;
    return false;
}

void CVantrelReportGeneratorDlg::AddSelectedToIncluded()
{
    for (const int row : SelectedRows(m_wndAvailable))
    {
        const int id = static_cast<int>(m_wndAvailable.GetItemData(row));
        if (IncludedHasId(id))
            continue;
        const int added =
            m_wndIncluded.InsertItem(m_wndIncluded.GetItemCount(), m_wndAvailable.GetItemText(row, 0).GetString());
        m_wndIncluded.SetItemText(added, 1, m_wndAvailable.GetItemText(row, 1).GetString());
        m_wndIncluded.SetItemText(added, 2, m_wndAvailable.GetItemText(row, 2).GetString());
        m_wndIncluded.SetItemData(added, static_cast<DWORD_PTR>(id));
    }
}

void CVantrelReportGeneratorDlg::OnListSelectAll()
{
    if (!Begin("CVantrelReportGeneratorDlg::OnListSelectAll"))
        return;
    CBusyGuard<CVantrelReportGeneratorDlg> guard(this, FALSE);
    m_bRefilling = true;
    for (int row = 0; row < m_wndAvailable.GetItemCount(); ++row)
        m_wndAvailable.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    m_bRefilling = false;
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
}

void CVantrelReportGeneratorDlg::OnListDeselectAll()
{
    if (!Begin("CVantrelReportGeneratorDlg::OnListDeselectAll"))
        return;
    CBusyGuard<CVantrelReportGeneratorDlg> guard(this, FALSE);
    m_bRefilling = true;
    for (int row = 0; row < m_wndAvailable.GetItemCount(); ++row)
        m_wndAvailable.SetItemState(row, 0, LVIS_SELECTED);
    m_bRefilling = false;
}

void CVantrelReportGeneratorDlg::OnAddSelected()
{
    if (!Begin("CVantrelReportGeneratorDlg::OnAddSelected"))
        return;
    CBusyGuard<CVantrelReportGeneratorDlg> guard(this, FALSE);
    if (m_wndAvailable.GetSelectedCount() == 0)
    {
        SetError("Nothing selected", 0, 0, 0, FALSE, FALSE);
        return;
    }
    SetError("Loading interface, please wait...", 2, 0, 0, FALSE, FALSE);
    const int before = m_wndIncluded.GetItemCount();
    AddSelectedToIncluded();
    if (m_wndIncluded.GetItemCount() == before)
        SetError("The reports are already included in the Included list", 0, 0, 0, FALSE, FALSE);
    else
        SetError(CString(), 0, 0, 0, FALSE, FALSE);
    UpdateButtons();
}

void CVantrelReportGeneratorDlg::MoveIncludedRow(int from, int to)
{
    const CString texts[3] = {m_wndIncluded.GetItemText(from, 0), m_wndIncluded.GetItemText(from, 1),
                              m_wndIncluded.GetItemText(from, 2)};
    const DWORD_PTR id = m_wndIncluded.GetItemData(from);
    m_bRefilling = true;
    m_wndIncluded.DeleteItem(from);
    const int row = m_wndIncluded.InsertItem(to, texts[0].GetString());
    m_wndIncluded.SetItemText(row, 1, texts[1].GetString());
    m_wndIncluded.SetItemText(row, 2, texts[2].GetString());
    m_wndIncluded.SetItemData(row, id);
    m_wndIncluded.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    m_wndIncluded.EnsureVisible(row, FALSE);
    m_bRefilling = false;
}

void CVantrelReportGeneratorDlg::OnMoveSelectionUp()
{
    if (!Begin("CVantrelReportGeneratorDlg::OnMoveSelectionUp"))
        return;
    CBusyGuard<CVantrelReportGeneratorDlg> guard(this, FALSE);
    for (const int row : SelectedRows(m_wndIncluded))
        if (row > 0)
            MoveIncludedRow(row, row - 1);
    UpdateButtons();
}

void CVantrelReportGeneratorDlg::OnMoveSelectionDown()
{
    if (!Begin("CVantrelReportGeneratorDlg::OnMoveSelectionDown"))
        return;
    CBusyGuard<CVantrelReportGeneratorDlg> guard(this, FALSE);
    const std::vector<int> rows = SelectedRows(m_wndIncluded);
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        if (*row + 1 < m_wndIncluded.GetItemCount())
            MoveIncludedRow(*row, *row + 1);
    UpdateButtons();
}

void CVantrelReportGeneratorDlg::OnConfigure()
{
    if (!Begin("CVantrelReportGeneratorDlg::OnConfigure"))
        return;
    CBusyGuard<CVantrelReportGeneratorDlg> guard(this, FALSE);
    if (ModalSheetRunner& sheet = ModalPreferencesSheet())
        sheet(this, kPreferencesPage);
}

void CVantrelReportGeneratorDlg::OnRemove()
{
    if (!Begin("CVantrelReportGeneratorDlg::OnRemove"))
        return;
    CBusyGuard<CVantrelReportGeneratorDlg> guard(this, FALSE);
    const std::vector<int> rows = SelectedRows(m_wndIncluded);
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        m_wndIncluded.DeleteItem(*row);
    UpdateButtons();
}

void CVantrelReportGeneratorDlg::OnRemoveAll()
{
    if (!Begin("CVantrelReportGeneratorDlg::OnRemoveAll"))
        return;
    if (m_wndIncluded.GetItemCount() == 0)
    {
        SetError("The Included list is empty.", 0, 0, 0, FALSE, FALSE);
        return;
    }
    m_wndIncluded.DeleteAllItems();
    UpdateButtons();
}

void CVantrelReportGeneratorDlg::UpdateButtons()
{
    const std::vector<int> rows = SelectedRows(m_wndIncluded);
    const bool any = !rows.empty();
    const int last = m_wndIncluded.GetItemCount() - 1;
    if (CWnd* remove = GetDlgItem(kRemove))
        remove->EnableWindow(any);
    if (CWnd* up = GetDlgItem(kMoveUp))
        up->EnableWindow(any && rows.front() != 0);
    if (CWnd* down = GetDlgItem(kMoveDown))
        down->EnableWindow(any && rows.back() != last);
}

void CVantrelReportGeneratorDlg::OnIncludedChanged(NMHDR* header, LRESULT* result)
{
    (void)header;
    if (result)
        *result = 0;
    if (!m_bRefilling)
        UpdateButtons();
}

void CVantrelReportGeneratorDlg::OnFolderFilter()
{
    if (!Begin("CVantrelReportGeneratorDlg::OnFolderFilter"))
        return;
    CBusyGuard<CVantrelReportGeneratorDlg> guard(this, FALSE);
    RefillAvailableList();
}

void CVantrelReportGeneratorDlg::OnReportListChanged()
{
    if (!Begin("CVantrelReportGeneratorDlg::OnReportListChanged"))
        return;
    CBusyGuard<CVantrelReportGeneratorDlg> guard(this, FALSE);
    TakeData();
    LoadSavedList(false);
}

void CVantrelReportGeneratorDlg::LoadSavedList(bool initial)
{
    m_bRefilling = true;
    const CString filter = m_strFolderFilter;
    const CString listName = m_strReportList;
    m_wndFolderFilter.SetCurSel(0);
    RefillAvailableList();
    const int selected = m_wndListName.GetCurSel();
    CString entry;
    if (selected >= 0)
    {
        m_wndIncluded.DeleteAllItems();
        m_vecIds.clear();
        m_wndListName.GetLBText(selected, entry);
        const CString sql = "SELECT * FROM " + TableName() + " WHERE GENNAME = " + SqlLiteral(entry) + " ORDER BY 1";
        LookupRows rows;
        std::vector<int> ids;
        if (RunLookupQueryOnDataManager(m_strUserDBSystem, sql, {}, 1, this, rows) && !rows.rows.empty())
            ids = ReportListText::Parse(rows.Value(0, "IDLIST"));
        int missing = 0;
        for (const int id : ids)
        {
            int found = -1;
            for (int row = 0; row < m_wndAvailable.GetItemCount() && found < 0; ++row)
                if (static_cast<int>(m_wndAvailable.GetItemData(row)) == id)
                    found = row;
            if (found < 0)
            {
                ++missing;
                continue;
            }
            for (int row = 0; row < m_wndAvailable.GetItemCount(); ++row)
                m_wndAvailable.SetItemState(row, row == found ? LVIS_SELECTED : 0, LVIS_SELECTED);
            AddSelectedToIncluded();
            m_wndAvailable.SetItemState(found, 0, LVIS_SELECTED);
        }
        if (missing > 0)
            SetError(CString::Formatted("%d", missing) + " report(s) not in the current collection.", 0, 0, 0, FALSE,
                     FALSE);
    }
    m_bRefilling = false;
    if (initial)
    {
        m_strReportList = listName;
        m_strFolderFilter = filter;
    }
    else
        m_strReportList = entry;
    PushData();
    UpdateButtons();
}

bool CVantrelReportGeneratorDlg::SaveList(const CString& name)
{
    const int existing = FindListEntryByPrefix(name);
    if (existing >= 0)
        m_wndListName.DeleteString(static_cast<UINT>(existing));
    m_wndListName.AddString(name.GetString());
    m_wndListName.SetWindowText(name);
    std::vector<int> ids;
    for (int row = 0; row < m_wndIncluded.GetItemCount(); ++row)
        ids.push_back(static_cast<int>(m_wndIncluded.GetItemData(row)));
    const CString table = TableName();
    RunStatementOnDataManager(m_strUserDBSystem, "DELETE FROM " + table + " WHERE GENNAME = " + SqlLiteral(name), this,
                              true);
    return RunStatementOnDataManager(m_strUserDBSystem,
                                     "INSERT INTO " + table + " VALUES(" + SqlLiteral(name) + ", " +
                                         SqlLiteral(ReportListText::Compose(KeyText(), ids)) + ")",
                                     this, false);
}

void CVantrelReportGeneratorDlg::OnSaveList()
{
    if (!Begin("CVantrelReportGeneratorDlg::OnSaveList"))
        return;
    CBusyGuard<CVantrelReportGeneratorDlg> guard(this, FALSE);
    CString name;
    m_wndListName.GetWindowText(name);
    name.TrimRight();
    if (name.IsEmpty())
    {
        SetError("In order to save your selections, enter a description in the drop down list first.", 0, 0, 0, FALSE,
                 FALSE);
        return;
    }
    if (m_wndIncluded.GetItemCount() == 0)
    {
        SetError("The selected list is empty.  Add reports from the available list and pressing the Add selected "
                 "button.",
                 0, 0, 0, FALSE, FALSE);
        return;
    }
    SaveList(name);
}

void CVantrelReportGeneratorDlg::OnDeleteList()
{
    if (!Begin("CVantrelReportGeneratorDlg::OnDeleteList"))
        return;
    const int selected = m_wndListName.GetCurSel();
    if (selected < 0)
    {
        SetError("An entry must be selected in the drop down list in order to remove it.", 0, 0, 0, FALSE, FALSE);
        return;
    }
    CString name;
    m_wndListName.GetLBText(selected, name);
    m_wndListName.DeleteString(static_cast<UINT>(selected));
    RunStatementOnDataManager(m_strUserDBSystem,
                              "DELETE FROM " + TableName() + " WHERE GENNAME = " + SqlLiteral(name) +
                                  " AND IDLIST LIKE " + SqlLiteral(ReleaseAndCode() + "%"),
                              this, false);
    OnRemoveAll();
    if (m_wndListName.GetCount() > 0)
        m_wndListName.SetCurSel(0);
    else
        m_wndListName.SetWindowText(CString());
}

bool CVantrelReportGeneratorDlg::ValidateAndApply()
{
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    TakeData();
    if (m_wndIncluded.GetItemCount() == 0)
    {
        SetError("No reports have been selected.  Select some and try again.", 0, 0, 0, FALSE, FALSE);
        return false;
    }
    if (!CanScheduleAndPrintPdf() && CVantrelPreferences::GetInt("RGPDF", 1) == 1)
    {
        SetError("Launch Vantrel as the administrator in order to use the Save As PDF feature.", 0, 0, 0, FALSE, FALSE);
        return false;
    }
    const CString directory =
        CVantrelPaths::MapWindowsPath(CVantrelPreferences::GetString("RGReportDir", "C:\\Vantrel\\reports"));
    if (!CVantrelPaths::EnsureFolder(directory))
        return false;
    m_vecIds.clear();
    for (int row = 0; row < m_wndIncluded.GetItemCount(); ++row)
        m_vecIds.push_back(static_cast<int>(m_wndIncluded.GetItemData(row)));
    if (m_iScheduled == 1 && !ScheduleReportTask())
        return false;
    const CString prefix = "CVantrelReportGeneratorDlg_" + m_strComponentCode;
    CVantrelPreferences::SetString(prefix + "m_strFolderFilter", m_strFolderFilter, TRUE);
    CVantrelPreferences::SetString(prefix + "m_strReportList", m_strReportList, TRUE);
    return true;
}

bool CVantrelReportGeneratorDlg::TakeDataElevated()
{
    TakeData();
    if (CanScheduleAndPrintPdf())
        return true;
    SetError(kNeedsElevation, 0, 0, 0, FALSE, FALSE);
    return false;
}

void CVantrelReportGeneratorDlg::OnSchedule()
{
    if (!Begin("CVantrelReportGeneratorDlg::OnSchedule"))
        return;
    CBusyGuard<CVantrelReportGeneratorDlg> guard(this, FALSE);
    if (!TakeDataElevated())
        return;
    m_strScheduleText = m_schedule.ChooseSchedule(this, m_iScheduled);
    ShowNewestBox();
    PushData();
}

void CVantrelReportGeneratorDlg::OnTasks()
{
    if (!Begin("CVantrelReportGeneratorDlg::OnTasks"))
        return;
    CBusyGuard<CVantrelReportGeneratorDlg> guard(this, FALSE);
    if (!TakeDataElevated())
        return;
    CVantrelTasksDlg tasks(this, &m_schedule);
    tasks.DoModal();
    PushData();
}

void CVantrelReportGeneratorDlg::OnNewestClicked()
{
    if (!Begin("CVantrelReportGeneratorDlg::OnNewestClicked"))
        return;
    TakeData();
}

bool CVantrelReportGeneratorDlg::ScheduleReportTask()
{
    TakeData();
    CString name;
    m_wndListName.GetWindowText(name);
    name.TrimRight();
    if (name.IsEmpty())
    {
        SetError("In order to schedule a report, enter a description in the drop down list first.", 0, 0, 0, FALSE,
                 FALSE);
        return false;
    }
    SaveList(name);
    const CString task =
        CString("ReportGenerator_" + name + "_" + m_schedule.m_strDateText + "_" + m_schedule.m_strTimeText)
            .Left(kTaskNameLength);
    // The workbench beside this program; Linux paths keep their case.
    const CString program = CVantrelPaths::JoinPath(CVantrelPaths::ProgramDir(), kProgramName);
    const CRuntimeClass* history = CRuntimeClass::FromName("CFolderZYVHstCol");
    const CString arguments = ReportTaskArguments::Compose(
        m_strComponentCode, m_iComponentType == 5 && history && m_pFirst && m_pFirst->IsKindOf(history),
        m_pFirst->GetSystem(), m_pFirst->GetLibrary(), m_bNewest ? CString("<newest>") : m_pFirst->GetCollection(),
        name);
    const QDate day = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(m_schedule.m_tmStartDate)).date();
    const QTime time = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(m_schedule.m_tmStartTime)).time();
    const CString start = CString(QDateTime(day, QTime(time.hour(), time.minute(), time.second()))
                                      .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
    CString error;
    if (!m_schedule.CreateTask(task, program, arguments, m_schedule.m_iFrequency, start, error,
                               m_schedule.m_iFrequency == kWeeklyFrequency ? m_schedule.m_iDay : 0))
    {
        SetError("Unable to create Task Scheduler entry " + task + " - " + error, 0, 0, 0, FALSE, FALSE);
        return false;
    }
    SetError("Task Scheduler entry " + task + " created and will run " + start, 1, 0, 0, FALSE, FALSE);
    PushData();
    return true;
}

void CVantrelReportGeneratorDlg::OnOK()
{
    if (!Begin("CVantrelReportGeneratorDlg::OnOK"))
        return;
    if (!ValidateAndApply())
        return;
    // The base's OK empties the error line; the run still shows the task's message.
    const CString message = m_strLastMessage;
    CVantrelDlg::OnOK();
    m_strLastMessage = message;
}
