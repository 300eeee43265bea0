#include "TovkDiscoverConnectionsDlg.h"

#include "CListCtrl.h"
#include "ConnectionListHost.h"
#include "FrestelConnectionInfo.h"
#include "GridPlacement.h"
#include "NumberText.h"
#include "TextHelpers.h"
#include "TovkConfig.h"
#include "TovkConfigLoader.h"
#include "TovkDialogIds.h"
#include "VantrelPreferences.h"
#include "WindowRouting.h"

IMPLEMENT_DYNAMIC(CTovkDiscoverConnectionsDlg, CVantrelDlg)

using namespace TovkDialogIds;

BEGIN_MESSAGE_MAP(CTovkDiscoverConnectionsDlg, CVantrelDlg)
ON_BN_CLICKED(kDiscoverButton, OnDiscover)
ON_BN_CLICKED(kDiscoverRemoveButton, OnRemove)
END_MESSAGE_MAP()

namespace
{
// The Frestel Connections component's connection kind.
constexpr int kDiscoverConnectionKind = 3;
constexpr const char* kHeadings[] = {"System", "Type", "Version", "State", "Allow performance collections?",
                                     "Managed system", "LPAR ID"};
} // namespace

CTovkDiscoverConnectionsDlg::CTovkDiscoverConnectionsDlg(const CString& console, CWnd* parent)
    : CVantrelDlg(kDiscoverConnectionsDialog, console, parent, FALSE),
      m_helper(std::make_unique<CTovkConfig>(console))
{
    m_filters.halvos = CVantrelPreferences::GetInt("TovkDiscover_Halvos", 1) != 0;
    m_filters.pellor = CVantrelPreferences::GetInt("TovkDiscover_Pellor", 1) != 0;
    m_filters.activeOnly = CVantrelPreferences::GetInt("TovkDiscover_Active", 1) != 0;
}

CTovkDiscoverConnectionsDlg::~CTovkDiscoverConnectionsDlg() = default;

bool CTovkDiscoverConnectionsDlg::MakeRow(const Attributes& partition, const CString& managedSystem,
                                          const Filters& filters, std::vector<CString>& row)
{
    FrestelConnections::ConsolePartition values;
    if (!FrestelConnections::ReadConsolePartition(partition, values))
        return false;
    const CString& name = values.name;
    const CString& type = values.type;
    const CString& version = values.version;
    const CString& state = values.state;
    if (!((filters.halvos && type == "Halvos") || (filters.pellor && type == "Pellor")))
        return false;
    if (!filters.name.IsEmpty())
    {
        CString upper = name;
        if (TrimUpper(upper).Find(filters.name) < 0)
            return false;
    }
    if (filters.activeOnly && state != "Running")
        return false;
    row = {name, type, version, state, IntToString(TextToInt(values.allow)), managedSystem, values.id};
    return true;
}

CListCtrl* CTovkDiscoverConnectionsDlg::List()
{
    return dynamic_cast<CListCtrl*>(GetDlgItem(static_cast<int>(kDiscoverList)));
}

BOOL CTovkDiscoverConnectionsDlg::OnInitDialog()
{
    SetSmallIcon(kDiscoverConnectionsIcon);
    CVantrelDlg::OnInitDialog();
    SetWindowText("Discover Connections on " + m_strSystemName);
    SetTitleWithSystem(CString());
    CheckDlgButton(static_cast<int>(kDiscoverHalvos), m_filters.halvos ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(static_cast<int>(kDiscoverPellor), m_filters.pellor ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(static_cast<int>(kDiscoverActive), m_filters.activeOnly ? BST_CHECKED : BST_UNCHECKED);
    if (CListCtrl* list = List())
        for (int column = 0; column < kColumnCount; ++column)
            list->InsertColumn(column, kHeadings[column]);
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->EnableWindow(FALSE);
    m_bConnected = ConnectToConsole();
    m_strEnvironment = CVantrelPreferences::GetActiveEnvironmentName();
    ClearLoadingMessage();
    return TRUE;
}

bool CTovkDiscoverConnectionsDlg::ConnectToConsole()
{
    if (!GetConnectionListHost().IsSSHConnectionAvailable(m_strSystemName))
        return false;
    m_helper->SetSystem(m_strSystemName);
    m_helper->SetConnectionKind(kDiscoverConnectionKind);
    return m_helper->EnsureSSHSession(m_strSystemName, 0);
}

void CTovkDiscoverConnectionsDlg::ReadControls()
{
    m_filters.halvos = IsDlgButtonChecked(static_cast<int>(kDiscoverHalvos)) == BST_CHECKED;
    m_filters.pellor = IsDlgButtonChecked(static_cast<int>(kDiscoverPellor)) == BST_CHECKED;
    m_filters.activeOnly = IsDlgButtonChecked(static_cast<int>(kDiscoverActive)) == BST_CHECKED;
    CString filter;
    GetDlgItemText(static_cast<int>(kDiscoverNameFilter), filter);
    m_filters.name = TrimUpper(filter);
    // The box shows the filter as it is applied.
    SetDlgItemText(static_cast<int>(kDiscoverNameFilter), m_filters.name);
}

bool CTovkDiscoverConnectionsDlg::Discover()
{
    ReadControls();
    if (!m_bConnected)
        m_bConnected = ConnectToConsole();
    CListCtrl* list = List();
    if (!m_bConnected || !list)
        return false;
    CWaitCursorOnUIThread wait(this);
    list->DeleteAllItems();
    m_helper->SetManagedSystems(CString(), false);
    int count = 0;
    for (const CString& managedSystem : m_helper->m_vecManagedSystems)
    {
        CString output;
        if (!m_helper->RunSSHCommand("lssyscfg -r lpar -m " + CTovkConfig::ConsoleWord(managedSystem), &output, true,
                                     true, false))
            continue;
        for (const Attributes& partition : CTovkConfigLoader::ParseLines(output))
        {
            std::vector<CString> row;
            if (!MakeRow(partition, managedSystem, m_filters, row))
                continue;
            list->InsertItem(count, row[0].GetString());
            for (int column = 1; column < kColumnCount; ++column)
                list->SetItemText(count, column, row[static_cast<size_t>(column)].GetString());
            ++count;
        }
    }
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->EnableWindow(count > 0 ? TRUE : FALSE);
    return true;
}

void CTovkDiscoverConnectionsDlg::RemoveSelected()
{
    CListCtrl* list = List();
    if (!list)
        return;
    for (int row = list->GetItemCount() - 1; row >= 0; --row)
        if (list->GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED)
            list->DeleteItem(row);
}

void CTovkDiscoverConnectionsDlg::OnOK()
{
    SetError("", 0, 0, 0, FALSE, FALSE);
    ReadControls();
    CWnd* ok = GetDlgItem(IDOK);
    if (ok)
        ok->EnableWindow(FALSE);
    CVantrelPreferences::SetInt("TovkDiscover_Halvos", m_filters.halvos ? 1 : 0, TRUE);
    CVantrelPreferences::SetInt("TovkDiscover_Pellor", m_filters.pellor ? 1 : 0, TRUE);
    CVantrelPreferences::SetInt("TovkDiscover_Active", m_filters.activeOnly ? 1 : 0, TRUE);
    CListCtrl* list = List();
    if (!list || list->GetItemCount() == 0)
    {
        ShowMessageBox(GetSafeHwnd(), "No systems found.", MB_OK, "KVD Vantrel for Halvos", 1, 0, FALSE);
        return;
    }
    // A console's answer names the keys: a name that is no system name stays out.
    CString refused;
    for (int row = 0; row < list->GetItemCount(); ++row)
    {
        CString cells[kColumnCount];
        for (int column = 0; column < kColumnCount; ++column)
            cells[column] = list->GetItemText(row, column);
        const CString& name = cells[kSystem];
        if (!FrestelConnections::IsValidSystemName(name))
        {
            refused += (refused.IsEmpty() ? "" : ", ") + name;
            continue;
        }
        const BOOL own = cells[kType] != "Halvos";
        const auto put = [&](const char* value, const CString& text)
        { CVantrelPreferences::SetConnectionString(name, value, text, own); };
        put("Type", cells[kType]);
        put("Version", cells[kVersion]);
        put("Tovk", m_strSystemName);
        put("Tovk managed system", cells[kManagedSystem]);
        put("LPAR ID", cells[kLparId]);
        put("LPAR State", cells[kState]);
        put("Allow Perf Col", cells[kAllow]);
        put("Type", cells[kType]);
        CVantrelPreferences::GetConnectionString(name, "Description", own);
    }
    if (!refused.IsEmpty())
    {
        ShowMessageBox(GetSafeHwnd(), "These names are not valid system names and were not stored: " + refused, MB_OK,
                       "KVD Vantrel for Halvos", 1, 0, FALSE);
        if (ok)
            ok->EnableWindow(TRUE);
        return;
    }
    if (ok)
        ok->EnableWindow(TRUE);
    CVantrelDlg::OnOK();
}

// The list fills the dialog below the choices; OK and Cancel at its lower right.
void CTovkDiscoverConnectionsDlg::InitResizeLayout(BOOL bFirstPass)
{
    constexpr double rows = 12;
    m_grid.m_dRows = rows;
    m_grid.m_dColumns = 10;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    PlaceInColumns(*this, static_cast<int>(kDiscoverHalvos), 0, 3, m_dCurrentRow, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(kDiscoverPellor), 3, 6, m_dCurrentRow, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(kDiscoverActive), 6, 10, m_dCurrentRow, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(kDiscoverNameLabel), 0, 2, m_dCurrentRow + 1, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(kDiscoverNameFilter), 2, 6, m_dCurrentRow + 1, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(kDiscoverButton), 6, 8, m_dCurrentRow + 1, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(kDiscoverRemoveButton), 8, 10, m_dCurrentRow + 1, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(kDiscoverList), 0, 10, m_dCurrentRow + 2, bFirstPass,
                   rows - 3 - m_dCurrentRow);
    PlaceInColumns(*this, static_cast<int>(IDOK), 6, 8, rows - 1, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDCANCEL), 8, 10, rows - 1, bFirstPass);
}
