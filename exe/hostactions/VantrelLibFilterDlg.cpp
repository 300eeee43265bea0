#include "VantrelLibFilterDlg.h"

#include "AppLog.h"
#include "CDataExchange.h"
#include "ComponentTypes.h"
#include "FieldTips.h"
#include "GridPlacement.h"
#include "HostNames.h"
#include "LibFilterIds.h"
#include "LibraryFilterRecords.h"
#include "TextHelpers.h"
#include "TreeLinks.h"
#include "VantrelPreferences.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CVantrelLibFilterDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CVantrelLibFilterDlg, CVantrelDlg)
ON_BN_CLICKED(IDC_LIBF_BROWSE, OnBrowse)
ON_BN_CLICKED(IDC_LIBF_REMOVE, OnRemove)
ON_BN_CLICKED(IDC_LIBF_ADD, OnAdd)
ON_BN_CLICKED(IDC_LIBF_UPDATE, OnUpdate)
ON_CBN_SELCHANGE(IDC_LIBF_NAME, OnNameChosen)
ON_NOTIFY(LVN_ITEMCHANGED, IDC_LIBF_LIST, OnListNotify)
ON_NOTIFY(NM_CLICK, IDC_LIBF_LIST, OnListNotify)
ON_NOTIFY(NM_DBLCLK, IDC_LIBF_LIST, OnListNotify)
END_MESSAGE_MAP()

namespace
{
const FieldTip kLibFilterTips[] = {
    {IDC_LIBF_ALL, IDC_LIBF_ALL,
     "Check this option to use the same library filtering in all components that use library filters."},
    {IDC_LIBF_NAME, IDC_LIBF_NAME_LABEL,
     "Enter the desired generic library name here, or select one from the list of previously used values.  Press "
     "Delete key to remove items from the history list."},
    {IDC_LIBF_BROWSE, IDC_LIBF_BROWSE,
     "Browse the system for libraries that contain data matching the component you are using matching the generic "
     "library name provided."},
    {IDC_LIBF_DESCRIPTION, IDC_LIBF_DESCRIPTION_LABEL, "A description within Vantrel for the generic library name"},
    {IDC_LIBF_ADD, IDC_LIBF_ADD, "This will add the specified generic library name and description to the list."},
    {IDC_LIBF_LIST, IDC_LIBF_LIST,
     "This is the list of generic library names and their descriptions to display data for.  Only libraries that "
     "contain data for the current component will be shown."},
    {IDC_LIBF_REMOVE, IDC_LIBF_REMOVE, "Removes the selected entries from the list."},
    {IDC_LIBF_UPDATE, IDC_LIBF_UPDATE,
     "Updates the selected entry with the generic library name and description shown above the list."},
    {IDC_LIBF_OWNER, IDC_LIBF_OWNER_LABEL,
     "This will filter by the user profile that owns the library or in some cases the user profile that owns the "
     "object such as table QAPMCONF in Zyvanth that is used to identify collections in the library for the current "
     "type of data."},
};
const UINT kNameGroup[] = {IDC_LIBF_BROWSE, IDC_LIBF_DESCRIPTION_LABEL, IDC_LIBF_DESCRIPTION, IDC_LIBF_ADD,
                           IDC_LIBF_LIST,   IDC_LIBF_REMOVE,            IDC_LIBF_UPDATE};

bool IsLibFilterNoFilterText(const CString& upperName)
{
    return upperName.IsEmpty() || upperName == "ALL LIBRARIES" || upperName == "*ALL";
}

CString LibFilterRecordName(const CString& record)
{
    CString name = record.Mid(1, kLibraryFilterNameLength);
    return TrimUpper(name);
}

CString LibFilterRecordDescription(const CString& record)
{
    return record.Mid(1 + kLibraryFilterNameLength);
}
} // namespace

platform::Hook<LibFilterBrowseDialog>& LibFilterBrowseDialogLink()
{
    static platform::Hook<LibFilterBrowseDialog> link;
    return link;
}

CVantrelLibFilterDlg::CVantrelLibFilterDlg(const CString& system, int componentType, CWnd* parent)
    : CVantrelDlg(IDD_LIB_FILTER, system, parent), m_nComponentType(componentType)
{
    m_bAllComponents = CVantrelPreferences::GetInt("LibFilterAll", 1) != 0 ? TRUE : FALSE;
    m_strComponentCode = LibraryFilterCode(componentType);
}

void CVantrelLibFilterDlg::Install()
{
    LibraryFilterDialogLink().Set(
        [](CWnd* owner, const CString& system, int componentType) -> std::unique_ptr<CVantrelDlg>
        {
            auto dialog = std::make_unique<CVantrelLibFilterDlg>(system, componentType, owner);
            if (!dialog->DoModeless())
                return nullptr;
            return dialog;
        });
}

void CVantrelLibFilterDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    DDX_Control(dx, static_cast<int>(IDC_LIBF_NAME), m_cbName);
    DDX_Control(dx, static_cast<int>(IDC_LIBF_LIST), m_listCtrl);
    DDX_Check(dx, static_cast<int>(IDC_LIBF_ALL), m_bAllComponents);
    DDX_CBStringExact(dx, static_cast<int>(IDC_LIBF_NAME), m_strName);
    DDX_Text(dx, static_cast<int>(IDC_LIBF_DESCRIPTION), m_strDescription);
    DDX_Text(dx, static_cast<int>(IDC_LIBF_OWNER), m_strOwner);
}

BOOL CVantrelLibFilterDlg::OnInitDialog()
{
    SetSmallIcon(IDI_LIB_FILTER);
    CVantrelDlg::OnInitDialog();
    AddFieldTips(*this, kLibFilterTips);
    const CString records =
        CVantrelPreferences::GetString(LibraryFilterRecordsKey(m_strSystemName, m_strComponentCode), CString());
    m_strOwner = CVantrelPreferences::GetString(LibraryFilterOwnerKey(m_strSystemName, m_strComponentCode), CString());
    m_cbName.ResetContent();
    m_cbName.AddString(kAllLibraries);
    m_bUpdating = true;
    m_listCtrl.Init(this);
    m_listCtrl.SetSystem(m_strSystemName);
    m_listCtrl.AddColumn("Generic library name", LVCFMT_LEFT);
    m_listCtrl.AddColumn("Description", LVCFMT_LEFT);
    std::vector<CString> loaded;
    for (int at = 0; at + kLibraryFilterRecordLength <= records.GetLength(); at += kLibraryFilterRecordLength)
    {
        const CString record = records.Mid(at, kLibraryFilterRecordLength);
        const CString field = record.Mid(1, kLibraryFilterNameLength);
        if (std::find(loaded.begin(), loaded.end(), field) != loaded.end())
            continue;
        loaded.push_back(field);
        m_vecHistory.push_back(record);
        const CString name = LibFilterRecordName(record);
        m_cbName.AddString(name.GetString());
        if (record.Left(1) == "1")
        {
            const int row = m_listCtrl.InsertItem(m_listCtrl.GetItemCount(), name.GetString());
            m_listCtrl.SetItemText(row, 1, CString(LibFilterRecordDescription(record)).TrimRight().GetString());
        }
    }
    if (m_listCtrl.GetItemCount() > 0)
        m_listCtrl.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_listCtrl.EndFill(TRUE);
    m_bUpdating = false;
    UpdateData(FALSE);
    const int first = m_listCtrl.GetItemCount() > 0
                          ? m_cbName.FindStringExact(-1, m_listCtrl.GetItemText(0, 0).GetString())
                          : CB_ERR;
    m_cbName.SetCurSel(first == CB_ERR ? 0 : first);
    UpdateFilterControls(false);
    ClearLoadingMessage();
    return TRUE;
}

BOOL CVantrelLibFilterDlg::PreTranslateMessage(MSG* message)
{
    if (message && message->message == WM_KEYDOWN && message->wParam == VK_RETURN && m_cbName.GetSafeHwnd())
        if (CWnd* edit = m_cbName.GetDlgItem(static_cast<int>(kComboEditId));
            edit && edit->GetSafeHwnd() == message->hwnd)
        {
            OnAdd();
            UpdateFilterControls(false);
            return TRUE;
        }
    return CVantrelDlg::PreTranslateMessage(message);
}

CVantrelLibFilterDlg::NameKind CVantrelLibFilterDlg::CheckName(CString& name)
{
    TrimUpper(name);
    if (IsLibFilterNoFilterText(name))
        return NameKind::NoFilter;
    if (IsGenericLibraryName(name))
        return NameKind::Generic;
    SetError(kBadName, 0, static_cast<int>(IDC_LIBF_NAME), 0, FALSE, FALSE);
    m_cbName.SetFocus();
    return NameKind::Invalid;
}

bool CVantrelLibFilterDlg::TakeGenericName(CString& name, CString& description)
{
    name = m_strName;
    description = CString(m_strDescription).TrimRight();
    const NameKind kind = CheckName(name);
    if (kind == NameKind::NoFilter)
    {
        m_strName = kAllLibraries;
        UpdateData(FALSE);
    }
    return kind == NameKind::Generic;
}

int CVantrelLibFilterDlg::RowOf(const CString& name) const
{
    for (int row = 0; row < m_listCtrl.GetItemCount(); ++row)
        if (m_listCtrl.GetItemText(row, 0) == name)
            return row;
    return -1;
}

int CVantrelLibFilterDlg::HistoryOf(const CString& name) const
{
    for (size_t i = 0; i < m_vecHistory.size(); ++i)
        if (LibFilterRecordName(m_vecHistory[i]) == name)
            return static_cast<int>(i);
    return -1;
}

void CVantrelLibFilterDlg::AddComboName(const CString& name)
{
    m_bUpdating = true;
    m_cbName.AddString(name.GetString());
    m_bUpdating = false;
}

int CVantrelLibFilterDlg::UpdateFilterControls(bool fromList)
{
    if (m_bUpdating)
        return 0;
    UpdateData(TRUE);
    bool shown = true;
    if (fromList)
    {
        const int row = m_listCtrl.GetNextItem(-1, LVNI_SELECTED);
        if (row < 0)
            return -1;
        m_strName = m_listCtrl.GetItemText(row, 0);
        m_strDescription = m_listCtrl.GetItemText(row, 1);
    }
    else
    {
        if (const int chosen = m_cbName.GetCurSel(); chosen != CB_ERR)
            m_cbName.GetLBText(chosen, m_strName);
        CString name = m_strName;
        TrimUpper(name);
        if (name == "ALL LIBRARIES" || name.Mid(1).Find('*') < 0)
        {
            m_strDescription.Empty();
            shown = false;
        }
        else if (const int record = HistoryOf(name); record >= 0)
            m_strDescription = LibFilterRecordDescription(m_vecHistory[static_cast<size_t>(record)]).TrimRight();
    }
    for (const UINT id : kNameGroup)
        if (CWnd* control = GetDlgItem(static_cast<int>(id)))
            control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    const UINT selected = m_listCtrl.GetSelectedCount();
    if (CWnd* remove = GetDlgItem(static_cast<int>(IDC_LIBF_REMOVE)))
        remove->EnableWindow(selected > 0);
    if (CWnd* update = GetDlgItem(static_cast<int>(IDC_LIBF_UPDATE)))
        update->EnableWindow(selected == 1);
    m_bNoFilter = !shown;
    m_bUpdating = true;
    UpdateData(FALSE);
    m_bUpdating = false;
    return 0;
}

void CVantrelLibFilterDlg::OnNameChosen()
{
    UpdateFilterControls(false);
}

void CVantrelLibFilterDlg::OnListNotify(NMHDR*, LRESULT* result)
{
    if (result)
        *result = 0;
    UpdateFilterControls(true);
}

void CVantrelLibFilterDlg::OnAdd()
{
    UpdateData(TRUE);
    CString name;
    CString description;
    if (!TakeGenericName(name, description) || RowOf(name) >= 0)
        return;
    m_bUpdating = true;
    const int row = m_listCtrl.InsertItem(m_listCtrl.GetItemCount(), name.GetString());
    m_listCtrl.SetItemText(row, 1, description.GetString());
    m_listCtrl.EndFill(TRUE);
    m_bUpdating = false;
    if (const int record = HistoryOf(name); record >= 0)
        m_vecHistory[static_cast<size_t>(record)] = LibraryFilterRecord(true, name, description);
    else
    {
        AddComboName(name);
        m_vecHistory.push_back(LibraryFilterRecord(true, name, description));
    }
    m_strName = name;
    m_strDescription = description;
    UpdateData(FALSE);
}

void CVantrelLibFilterDlg::OnUpdate()
{
    UpdateData(TRUE);
    const int row = m_listCtrl.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0)
    {
        SetError(kSelectForUpdate, 0, 0, 0, FALSE, FALSE);
        return;
    }
    CString name;
    CString description;
    if (!TakeGenericName(name, description))
        return;
    m_bUpdating = true;
    const CString former = m_listCtrl.GetItemText(row, 0);
    m_listCtrl.SetItemText(row, 0, name.GetString());
    m_listCtrl.SetItemText(row, 1, description.GetString());
    m_listCtrl.EndFill(TRUE);
    if (const int entry = m_cbName.FindStringExact(-1, former.GetString()); entry > 0)
        m_cbName.DeleteString(static_cast<UINT>(entry));
    if (const int record = HistoryOf(former); record >= 0)
    {
        m_vecHistory[static_cast<size_t>(record)] = LibraryFilterRecord(true, name, description);
        m_cbName.AddString(name.GetString());
    }
    m_bUpdating = false;
    m_strName = name;
    m_strDescription = description;
    UpdateData(FALSE);
}

void CVantrelLibFilterDlg::OnRemove()
{
    UpdateData(TRUE);
    m_bUpdating = true;
    m_listCtrl.DeleteSelectedItems();
    m_listCtrl.EndFill(TRUE);
    m_bUpdating = false;
    if (m_listCtrl.GetItemCount() == 0)
    {
        m_cbName.SetCurSel(0);
        UpdateFilterControls(false);
    }
    else
        UpdateFilterControls(true);
}

void CVantrelLibFilterDlg::OnBrowse()
{
    static const char* const kFunction = "CVantrelLibFilterDlg::OnBrowse";
    UpdateData(TRUE);
    const auto browse = LibFilterBrowseDialogLink().Get();
    if (!browse)
    {
        SetError(kNoBrowse, 0, 0, 0, FALSE, FALSE);
        return;
    }
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, kFunction);
    CString name = m_strName;
    CString description;
    if (!browse(this, m_strSystemName, m_nComponentType, name, description))
        return;
    m_strDescription = description;
    m_strName = name;
    UpdateData(FALSE);
}

void CVantrelLibFilterDlg::OnOK()
{
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    UpdateData(TRUE);
    m_strComponentCode = m_bAllComponents ? CString() : GetComponentCode(m_nComponentType);
    const int rows = m_listCtrl.GetItemCount();
    if (rows == 1 && m_listCtrl.GetNextItem(-1, LVNI_SELECTED) == 0 && m_strName != m_listCtrl.GetItemText(0, 0))
    {
        OnUpdate();
        UpdateData(TRUE);
    }
    CString owner = m_strOwner;
    TrimUpper(owner);
    if (!owner.IsEmpty() && !IsHostObjectName(owner))
    {
        SetError(kBadOwner, 0, static_cast<int>(IDC_LIBF_OWNER), 0, FALSE, FALSE);
        return;
    }
    CString records;
    std::vector<CString> active;
    if (m_listCtrl.GetItemCount() == 0 || m_bNoFilter)
    {
        CString name = m_strName;
        const NameKind kind = CheckName(name);
        if (kind == NameKind::Invalid)
            return;
        if (kind == NameKind::Generic)
        {
            if (m_cbName.FindStringExact(-1, name.GetString()) == CB_ERR)
                AddComboName(name);
            records = LibraryFilterRecord(true, name, CString(m_strDescription).TrimRight());
            active.push_back(name);
        }
    }
    else
        for (int row = 0; row < m_listCtrl.GetItemCount(); ++row)
        {
            const CString name = m_listCtrl.GetItemText(row, 0);
            records += LibraryFilterRecord(true, name, m_listCtrl.GetItemText(row, 1));
            active.push_back(name);
        }
    for (const CString& record : m_vecHistory)
    {
        const CString name = LibFilterRecordName(record);
        if (IsLibFilterNoFilterText(name) || std::find(active.begin(), active.end(), name) != active.end())
            continue;
        for (int entry = 0; entry < m_cbName.GetCount(); ++entry)
        {
            CString text;
            m_cbName.GetLBText(entry, text);
            if (TrimUpper(text) == name)
            {
                records += LibraryFilterRecord(false, name, LibFilterRecordDescription(record));
                break;
            }
        }
    }
    m_strOwner = owner;
    CVantrelPreferences::SetString(LibraryFilterRecordsKey(m_strSystemName, m_strComponentCode), records, TRUE);
    CVantrelPreferences::SetString(LibraryFilterOwnerKey(m_strSystemName, m_strComponentCode), owner, TRUE);
    CVantrelPreferences::SetInt("LibFilterAll", m_bAllComponents ? 1 : 0, TRUE);
    CVantrelDlg::OnOK();
}

// The switch on top, then the name group's frame (its list takes the extra height), the
// owner, OK and Cancel.
void CVantrelLibFilterDlg::InitResizeLayout(BOOL bFirstPass)
{
    constexpr double rows = 16;
    m_grid.m_dRows = rows;
    m_grid.m_dColumns = 8;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    PlaceInColumns(*this, static_cast<int>(IDC_LIBF_ALL), 0, 8, r, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_LIBF_FRAME), 0, 8, r + 1, bFirstPass, 11);
    PlaceInColumns(*this, static_cast<int>(IDC_LIBF_NAME_LABEL), 0.2, 2.6, r + 2, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_LIBF_NAME), 2.6, 6.2, r + 2, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_LIBF_BROWSE), 6.3, 7.8, r + 2, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_LIBF_DESCRIPTION_LABEL), 0.2, 2.6, r + 3, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_LIBF_DESCRIPTION), 2.6, 6.2, r + 3, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_LIBF_ADD), 6.3, 7.8, r + 3, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_LIBF_LIST), 0.2, 7.8, r + 4, bFirstPass, 6.8);
    PlaceInColumns(*this, static_cast<int>(IDC_LIBF_REMOVE), 0.2, 1.8, r + 11, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_LIBF_UPDATE), 1.9, 3.5, r + 11, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_LIBF_OWNER_LABEL), 0, 2.2, r + 13, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_LIBF_OWNER), 2.2, 4.5, r + 13, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDOK), 5.5, 6.75, rows - 1, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDCANCEL), 6.75, 8, rows - 1, bFirstPass);
}
