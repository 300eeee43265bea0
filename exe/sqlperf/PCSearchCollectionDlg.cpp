#include "PCSearchCollectionDlg.h"

#include "AppLog.h"
#include "CDataExchange.h"
#include "HostNames.h"
#include "PCSearchBrowseDlg.h"
#include "SearchHistory.h"
#include "SqlPerfResourceIds.h"
#include "NumberText.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CPCSearchCollectionDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CPCSearchCollectionDlg, CVantrelDlg)
ON_BN_CLICKED(IDC_PCF_KIND0, OnKind<0>)
ON_BN_CLICKED(IDC_PCF_KIND1, OnKind<1>)
ON_BN_CLICKED(IDC_PCF_KIND2, OnKind<2>)
ON_BN_CLICKED(IDC_PCF_KIND3, OnKind<3>)
ON_BN_CLICKED(IDC_PCF_KIND4, OnKind<4>)
ON_BN_CLICKED(IDC_PCF_KIND5, OnKind<5>)
ON_BN_CLICKED(IDC_PCF_KIND6, OnKind<6>)
ON_BN_CLICKED(IDC_PCF_KIND7, OnKind<7>)
ON_BN_CLICKED(IDC_PCF_KIND8, OnKind<8>)
ON_BN_CLICKED(IDC_PCF_KIND9, OnKind<9>)
ON_BN_CLICKED(IDC_PCF_BROWSE, OnBrowse)
ON_BN_CLICKED(IDC_PCF_CLEAR, OnClearValue)
ON_BN_CLICKED(IDC_PCF_RESET, OnResetHistory)
END_MESSAGE_MAP()

namespace
{
constexpr const char* kKindKey = "CPCSearchCollectionDlg_m_iRadioType";
constexpr int kHashWidth = 8;

constexpr UINT kRadios[CPCSearchCollectionDlg::kKinds] = {
    IDC_PCF_KIND0, IDC_PCF_KIND1, IDC_PCF_KIND2, IDC_PCF_KIND3, IDC_PCF_KIND4,
    IDC_PCF_KIND5, IDC_PCF_KIND6, IDC_PCF_KIND7, IDC_PCF_KIND8, IDC_PCF_KIND9};

// The expression each kind compares, up to its "IN(" or its comparison.
CString KindExpression(int kind, const CString& release)
{
    switch (kind)
    {
    case 0:
        return "TRIM(C.QQJOB) || ' / ' || TRIM(C.QQUSER) || ' / ' || TRIM(C.QQJNUM) ";
    case 1:
        return "C." + GetQQCColumnForVRM(TextToInt(release)) + " IN(";
    case 2:
        return "TRIM(C.QQJOB) ";
    case 3:
        return "C.QQJNUM IN(";
    case 4:
        return "CHAR(B.QVC102) IN(";
    case 5:
        return "TRIM(CHAR(C.QQJNUM)) CONCAT '-' CONCAT TRIM(CHAR(C.QQUCNT))  IN(";
    case 6:
    case 7:
        return CString("case when LENGTH(QVPTBL) > 10 THEN ") + "TRIM(QQPTLN) CONCAT '/' CONCAT QVPTBL ELSE " +
               "TRIM(QQPTLN) CONCAT '/' CONCAT TRIM(QVPTBL) CONCAT ' (' CONCAT TRIM(QQPTMN) CONCAT ') ' END IN(";
    case 8:
        return "UPPER(char(substr(b.qq1000l, 1,  5000), 5000)) LIKE '%";
    case 9:
        return "TRIM(B.QQC103) ";
    default:
        return CString();
    }
}

CString Quoted(const CString& value)
{
    return "'" + value + "'";
}
} // namespace

CPCSearchCollectionDlg::CPCSearchCollectionDlg(const CString& system, const CString& collectedOn,
                                               const CString& snapshotName, const CString& library,
                                               const CString& table, const CString& start, const CString& end,
                                               CWnd* owner, BOOL monitor)
    : CVantrelDlg(IDD_PC_SEARCH, system, owner), m_strCollectedOnSystem(collectedOn), m_strSnapshotName(snapshotName),
      m_strSnapshotLibrary(library), m_strSnapshotTable(library + "/" + table), m_strStartTime(start),
      m_strEndTime(end), m_bMonitor(monitor)
{
    m_iRadioType = CVantrelPreferences::GetInt(kKindKey, 0);
    if (m_iRadioType < 0 || m_iRadioType >= kKinds)
        m_iRadioType = 0;
    for (UINT id : kRadios)
        m_vecRadioIDs[0].push_back(static_cast<int>(id));
    m_nRadioSel[0] = m_iRadioType;
}

UINT CPCSearchCollectionDlg::RadioOfKind(int kind)
{
    return kind >= 0 && kind < kKinds ? kRadios[kind] : 0;
}

CString CPCSearchCollectionDlg::BuildCondition(int kind, CString value, bool caseSensitive, const CString& release)
{
    const CString expression = KindExpression(kind, release);
    if (expression.IsEmpty())
        return CString();
    if (kind == kStatementTextKind)
    {
        if (!caseSensitive)
            value.MakeUpper();
        value.Replace("'", "''");
        return expression + value + "%'";
    }
    value.Remove('\'');
    const std::vector<CString> values = SplitDelimitedString(value, ',');
    CString list;
    if (kind == 0 || kind == 2 || kind == 9)
    {
        for (const CString& each : values)
            list += (list.IsEmpty() ? "" : " OR ") + expression + " = " + Quoted(each) + " ";
        return "(" + list + ") ";
    }
    for (CString each : values)
    {
        if (kind == 1)
            while (each.GetLength() < kHashWidth)
                each = " " + each;
        list += (list.IsEmpty() ? "" : ", ") + Quoted(each);
    }
    return expression + list + ")";
}

CString CPCSearchCollectionDlg::HistoryKey(int kind)
{
    return "PCSearchCollectionDlg_" + IntToString(kind);
}

std::vector<CString> CPCSearchCollectionDlg::ParseHistory(const CString& stored)
{
    std::vector<CString> entries;
    int start = 0;
    for (int end = stored.Find(';'); end >= 0; end = stored.Find(';', start))
    {
        if (end > start)
            entries.push_back(stored.Mid(start, end - start));
        start = end + 1;
    }
    if (start < stored.GetLength())
        entries.push_back(stored.Mid(start));
    return entries;
}

CString CPCSearchCollectionDlg::ValueLabel(int kind)
{
    if (kind == 0 || kind == 2)
        return "Names or generic names:";
    return kind == kStatementTextKind ? "Contains:" : "Value:";
}

CString CPCSearchCollectionDlg::HintText(int kind)
{
    return kind == kStatementTextKind ? CString() : CString("Multiples OK, separate with commas");
}

void CPCSearchCollectionDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PCF_VALUE, m_cbValue);
    DDX_Control(pDX, IDC_PCF_VIEWER, m_cbDataViewer);
    DDX_Text(pDX, IDC_PCF_SYSTEM, m_strCollectedOnSystem);
    DDX_Text(pDX, IDC_PCF_NAME, m_strSnapshotName);
    DDX_Text(pDX, IDC_PCF_TABLE, m_strSnapshotTable);
    DDX_Text(pDX, IDC_PCF_START, m_strStartTime);
    DDX_Text(pDX, IDC_PCF_END, m_strEndTime);
    DDX_Text(pDX, IDC_PCF_VALUE_LABEL, m_strValueLabel);
    DDX_Text(pDX, IDC_PCF_HINT, m_strHint);
    DDX_CBString(pDX, IDC_PCF_VALUE, m_strSearchValue);
    DDX_Check(pDX, IDC_PCF_CASE, m_bCaseSensitive);
}

BOOL CPCSearchCollectionDlg::OnInitDialog()
{
    SetSmallIcon(IDI_PC_SEARCH);
    const BOOL result = CVantrelDlg::OnInitDialog();
    SetTitleWithSystem(m_bMonitor ? "RAZOV Search" : "Plan Cache Snapshot Search");
    // The data viewer choices: the preference's rule or a new one.
    m_cbDataViewer.ResetContent();
    m_cbDataViewer.SetItemData(m_cbDataViewer.AddString("Use Preferences"), static_cast<DWORD_PTR>(-1));
    m_cbDataViewer.SetItemData(m_cbDataViewer.AddString("New Data Viewer"), static_cast<DWORD_PTR>(-2));
    m_cbDataViewer.SetCurSel(0);
    UpdateData(FALSE);
    SyncRadioGroups();
    ClearLoadingMessage();
    return result;
}

void CPCSearchCollectionDlg::ShowControl(UINT id, bool shown)
{
    if (CWnd* control = GetDlgItem(static_cast<int>(id)))
        control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

void CPCSearchCollectionDlg::SelectKind(int kind)
{
    m_iRadioType = kind;
    SyncRadioGroups();
}

void CPCSearchCollectionDlg::SyncRadioGroups()
{
    if (!GetSafeHwnd())
        return;
    UpdateData(TRUE);
    m_nRadioSel[0] = m_iRadioType;
    CVantrelDlg::SyncRadioGroups();
    for (UINT id : {IDC_PCF_BROWSE, IDC_PCF_VALUE_LABEL, IDC_PCF_VALUE})
        ShowControl(id, true);
    ShowControl(IDC_PCF_CASE, m_iRadioType == kStatementTextKind);
    m_strValueLabel = ValueLabel(m_iRadioType);
    m_strHint = HintText(m_iRadioType);
    const CString typed = m_strSearchValue;
    LoadHistory();
    m_strSearchValue = typed;
    UpdateData(FALSE);
}

void CPCSearchCollectionDlg::LoadHistory()
{
    if (!m_cbValue.GetSafeHwnd())
        return;
    m_cbValue.ResetContent();
    for (const CString& entry : ParseHistory(CVantrelPreferences::GetString(HistoryKey(m_iRadioType), CString())))
        m_cbValue.AddString(entry.GetString());
}

void CPCSearchCollectionDlg::SaveHistory()
{
    if (!m_cbValue.GetSafeHwnd())
        return;
    std::vector<CString> entries = SearchHistoryBoxEntries(m_cbValue);
    if (!m_strSearchValue.IsEmpty() && std::find(entries.begin(), entries.end(), m_strSearchValue) == entries.end())
    {
        m_cbValue.AddString(m_strSearchValue.GetString());
        entries.push_back(m_strSearchValue);
    }
    CString stored;
    for (const CString& entry : entries)
        stored += entry + ";";
    CVantrelPreferences::SetString(HistoryKey(m_iRadioType), stored, TRUE);
}

void CPCSearchCollectionDlg::OnOK()
{
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    UpdateData(TRUE);
    m_strSearchValue.Remove('*');
    m_strSearchValue.TrimRight();
    if (CString(m_strSearchValue).Trim().IsEmpty())
    {
        SetError(kNoValue, 0, 0, IDC_PCF_VALUE, FALSE, FALSE);
        if (CWnd* value = GetDlgItem(IDC_PCF_VALUE))
            value->SetFocus();
        return;
    }
    CVantrelPreferences::SetInt(kKindKey, m_iRadioType, TRUE);
    const CString condition = BuildCondition(m_iRadioType, m_strSearchValue, m_bCaseSensitive != FALSE, m_strRelease);
    if (condition.IsEmpty())
    {
        ShowMessageBox(GetSafeHwnd(), "Not yet implemented.", MB_OK, "KVD Vantrel for Halvos", 0, 0, FALSE);
        return;
    }
    m_strCondition = condition;
    const int selected = m_cbDataViewer.GetCurSel();
    m_iDataViewerTarget = selected >= 0 ? static_cast<int>(m_cbDataViewer.GetItemData(selected)) : -1;
    SaveHistory();
    UpdateData(FALSE);
    CVantrelDlg::OnOK();
}

void CPCSearchCollectionDlg::OnCancel()
{
    UpdateData(TRUE);
    SaveHistory();
    CVantrelDlg::OnCancel();
}

void CPCSearchCollectionDlg::OnBrowse()
{
    UpdateData(TRUE);
    CString value = m_strSearchValue;
    value.Remove('*');
    const CString table = m_strSnapshotTable.Mid(m_strSnapshotTable.Find('/') + 1);
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CPCSearchCollectionDlg::OnBrowse");
    CPCSearchBrowseDlg browse(m_strCollectedOnSystem.IsEmpty() ? m_strSystemName : m_strCollectedOnSystem,
                              m_strSnapshotLibrary, m_strRelease, m_strSnapshotName, table, m_iRadioType, value, this,
                              m_bMonitor);
    if (browse.DoModal() != IDOK)
        return;
    m_strSearchValue = browse.m_strResult;
    UpdateData(FALSE);
}

void CPCSearchCollectionDlg::OnClearValue()
{
    if (const int selected = m_cbValue.GetCurSel(); selected >= 0)
        m_cbValue.DeleteString(static_cast<UINT>(selected));
    if (m_cbValue.GetCount() > 0)
        m_cbValue.SetCurSel(0);
    m_strSearchValue.Empty();
    SaveHistory();
    UpdateData(FALSE);
    SetError("Search value cleared", 1, 0, 0, FALSE, FALSE);
}

void CPCSearchCollectionDlg::OnResetHistory()
{
    m_strSearchValue.Empty();
    m_cbValue.ResetContent();
    SaveHistory();
    UpdateData(FALSE);
    SetError("Search history reset", 1, 0, 0, FALSE, FALSE);
}

void CPCSearchCollectionDlg::InitResizeLayout(BOOL bFirstPass)
{
    constexpr double columns = 8;
    m_grid.m_dRows = 16;
    m_grid.m_dColumns = columns;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    const auto place = [&](UINT id, double first, double last, double row)
    { PlaceInRows(static_cast<int>(id), first / columns, last / columns, r + row, r + row + 1, bFirstPass); };
    place(IDC_PCF_SYSTEM, 2, 4, 0);
    place(IDC_PCF_NAME, 5, 8, 0);
    place(IDC_PCF_TABLE, 2, 4, 1);
    place(IDC_PCF_START, 2, 4, 2);
    place(IDC_PCF_END, 5, 8, 2);
    for (int kind = 0; kind < kKinds; ++kind)
        place(kRadios[kind], 0, 3, 3 + kind);
    place(IDC_PCF_VALUE_LABEL, 3, 8, 3);
    place(IDC_PCF_VALUE, 3, 7, 4);
    place(IDC_PCF_BROWSE, 7, 8, 4);
    place(IDC_PCF_HINT, 3, 8, 5);
    place(IDC_PCF_CASE, 3, 8, 6);
    place(IDC_PCF_CLEAR, 3, 5, 7);
    place(IDC_PCF_RESET, 5, 7, 7);
    place(IDC_PCF_VIEWER, 3, 6, 9);
    place(IDOK, 4, 6, 14);
    place(IDCANCEL, 6, 8, 14);
}
