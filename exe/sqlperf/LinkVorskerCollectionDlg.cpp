#include "LinkVorskerCollectionDlg.h"

#include "AppLog.h"
#include "CDataExchange.h"
#include "HostNames.h"
#include "LinkBrowseDlg.h"
#include "LinkStatements.h"
#include "ODBCDataManager.h"
#include "PlanCacheDataDefinition.h"
#include "SqlMessages.h"
#include "SqlPerfResourceIds.h"
#include "TextHelpers.h"

IMPLEMENT_DYNAMIC(CLinkVorskerCollectionDlg, CListBrowseDlg)

BEGIN_MESSAGE_MAP(CLinkVorskerCollectionDlg, CListBrowseDlg)
ON_BN_CLICKED(IDC_PCL_MATCH, OnMatchQROHash)
ON_BN_CLICKED(IDC_PCL_BROWSE, OnBrowseQROHash)
ON_NOTIFY(NM_CLICK, IDC_PCL_LIST, OnListClick)
ON_NOTIFY(LVN_ITEMCHANGED, IDC_PCL_LIST, OnListChanged)
END_MESSAGE_MAP()

namespace
{
constexpr int kMaxHashListLength = 2500;
constexpr int kMatchRowLimit = 1000;
} // namespace

CLinkVorskerCollectionDlg::CLinkVorskerCollectionDlg(const CString& system, const CString& collectedOnSystem,
                                                     const CString& snapshotName, const CString& snapshotLibrary,
                                                     const CString& snapshotTable, const CString& start,
                                                     const CString& end, CWnd* parent)
    : CListBrowseDlg(IDD_PC_LINK_VK, system, parent, IDC_PCL_LIST, RunState::Ignored, DoubleClick::Handled),
      m_strCollectedOnSystem(collectedOnSystem), m_strSnapshotName(snapshotName), m_strSnapshotLibrary(snapshotLibrary),
      m_strSnapshotTable(snapshotLibrary + "/" + snapshotTable), m_strStartTime(start), m_strEndTime(end),
      m_strVKLibrary(snapshotLibrary)
{
}

CString CLinkVorskerCollectionDlg::HashColumn()
{
    return GetQQCColumnForVRM(TextToInt(GetSystemVRM()));
}

void CLinkVorskerCollectionDlg::DoDataExchange(CDataExchange* pDX)
{
    CListBrowseDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_PCL_DESCRIPTION, m_strDescription);
    DDX_Text(pDX, IDC_PCL_NAME, m_strSnapshotName);
    DDX_Text(pDX, IDC_PCL_SYSTEM, m_strCollectedOnSystem);
    DDX_Text(pDX, IDC_PCL_START, m_strStartTime);
    DDX_Text(pDX, IDC_PCL_END, m_strEndTime);
    DDX_Text(pDX, IDC_PCL_TABLE, m_strSnapshotTable);
    DDX_Text(pDX, IDC_PCL_HASHES, m_strQROHashes);
}

BOOL CLinkVorskerCollectionDlg::DoInit()
{
    if (!CVantrelDlg::DoInit())
        return FALSE;
    AddToolTip(IDC_PCL_LIST,
               "This is the list of Vorsker collections in the library indicated but only for the same system and time "
               "period of the Plan cache snapshot.",
               0);
    AddToolTip(IDC_PCL_LIST_LABEL,
               "This is the list of Vorsker collections in the library indicated but only for the same system and time "
               "period of the Plan cache snapshot.",
               0);
    AddToolTip(IDC_PCL_MATCH,
               "This compares the QRO hash that exist in the Plan Cache snapshot with the currently selected Vorsker "
               "collection and sets matching ones in the text box.",
               0);
    AddToolTip(IDC_PCL_BROWSE,
               "Use this option to browse matching QRO hash values in the PC snapshot and the selected Vorsker "
               "collection above.",
               0);
    if (m_strStartTime.IsEmpty() || m_strEndTime.IsEmpty())
    {
        CPlanCacheDataDefinition times(m_strSystemName, CString(), CString(), CString());
        times.SetOwnerWnd(this);
        times.SetSQL("SELECT MIN(QQTIME) AS MINDTETIM, MAX(QQTIME) AS MAXDTETIM FROM " + m_strSnapshotTable);
        CODBCDataManager manager(&times, this, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
        if (manager.RetrieveAllRecordsIntoCache(FALSE, 1, FALSE, FALSE, FALSE, -1) &&
            !manager.m_mapRowCache.empty())
        {
            manager.GetFieldValue("MINDTETIM", m_strStartTime, 0);
            manager.GetFieldValue("MAXDTETIM", m_strEndTime, 0);
            m_strStartTime.Trim();
            m_strEndTime.Trim();
        }
    }
    if (m_strStartTime.IsEmpty() || m_strEndTime.IsEmpty())
    {
        CString text;
        text.Format("Unable to determine the start and end times for plan Cache snapshot table %s",
                    m_strSnapshotTable.GetString());
        VANTREL_LOG(text, LOG_ERROR, "CLinkVorskerCollectionDlg::DoInit");
        OnCancel();
        return FALSE;
    }
    UpdateData(FALSE);
    if (!RebuildList())
    {
        OnCancel();
        return FALSE;
    }
    ClearLoadingMessage();
    return TRUE;
}

BOOL CLinkVorskerCollectionDlg::RebuildList()
{
    if (!GetRPCConnection())
    {
        VANTREL_LOG("No connection", LOG_ERROR, "CLinkVorskerCollectionDlg::RebuildList");
        return FALSE;
    }
    m_strQROHashes.Empty();
    auto definition = std::make_unique<CVantrelQueryDefinition>(m_strSystemName, CString(), CString(), CString());
    definition->SetSQL(LinkStatements::OverlappingCollections(m_strCollectedOnSystem, m_strStartTime, m_strEndTime));
    CODBCDataManager& manager = MakeListManager(std::move(definition));
    m_list.Init(this);
    AttachList();
    if (manager.GetRecordCount() <= 0)
    {
        VANTREL_LOG("No Vorsker collections exist matching the selected Plan Cache Snapshots duration.", LOG_ERROR,
                    "CLinkVorskerCollectionDlg::RebuildList");
        return FALSE;
    }
    UpdateControls();
    UpdateData(FALSE);
    return TRUE;
}

void CLinkVorskerCollectionDlg::UpdateControls()
{
    const BOOL one = m_list.GetSafeHwnd() && m_list.GetSelectedCount() == 1;
    for (UINT id : {IDC_PCL_MATCH, IDC_PCL_BROWSE})
        if (CWnd* button = GetDlgItem(static_cast<int>(id)))
            button->EnableWindow(one);
}

void CLinkVorskerCollectionDlg::OnListClick(NMHDR*, LRESULT* result)
{
    UpdateData(TRUE);
    UpdateControls();
    UpdateData(FALSE);
    *result = 0;
}

void CLinkVorskerCollectionDlg::OnListChanged(NMHDR*, LRESULT* result)
{
    UpdateData(TRUE);
    UpdateControls();
    UpdateData(FALSE);
    m_strVKLibrary.Empty();
    m_strVKCollection.Empty();
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (row >= 0)
    {
        m_strVKLibrary = GetListCellText(&m_list, row, 0).Trim();
        m_strVKCollection = GetListCellText(&m_list, row, 1).Trim();
    }
    *result = 0;
}

void CLinkVorskerCollectionDlg::OnListDoubleClicked()
{
    UpdateControls();
    OnOK();
}

bool CLinkVorskerCollectionDlg::HasOneCollection()
{
    if (m_list.GetSafeHwnd() && m_list.GetSelectedCount() == 1 && !m_strVKCollection.IsEmpty() &&
        !m_strVKLibrary.IsEmpty())
        return true;
    SetError("1 collection must be selected.", 0, 0, 0, FALSE, FALSE);
    return false;
}

void CLinkVorskerCollectionDlg::OnMatchQROHash()
{
    UpdateData(TRUE);
    if (!HasOneCollection() || m_strSnapshotTable.Find('/') < 0)
        return;
    CPlanCacheDataDefinition match(m_strSystemName, CString(), CString(), CString());
    match.SetOwnerWnd(this);
    match.SetSQL(LinkStatements::CommonHashes(m_strVKLibrary, m_strVKCollection, m_strSnapshotTable, HashColumn()));
    CODBCDataManager manager(&match, this, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    manager.m_vecPreSQLStatements = {LinkStatements::ThreadFileAlias(m_strVKLibrary, m_strVKCollection)};
    if (manager.RetrieveAllRecordsIntoCache(FALSE, kMatchRowLimit, FALSE, FALSE, FALSE, -1))
    {
        CString hashes;
        for (const auto& [row, cached] : manager.m_mapRowCache)
        {
            const std::vector<CString> cells = cached.Cells();
            if (cells.empty())
                continue;
            if (!hashes.IsEmpty())
                hashes += ", ";
            hashes += CString(cells.front()).Trim();
        }
        m_strQROHashes = hashes;
    }
    UpdateData(FALSE);
}

void CLinkVorskerCollectionDlg::OnBrowseQROHash()
{
    UpdateData(TRUE);
    m_strQROHashes.Empty();
    if (!HasOneCollection() || m_strSnapshotTable.Find('/') < 0)
        return;
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CLinkVorskerCollectionDlg::OnBrowseQROHash");
    CLinkBrowseDlg browse(m_strSystemName, m_strVKLibrary, m_strVKCollection, m_strSnapshotLibrary,
                          m_strSnapshotTable.Mid(m_strSnapshotTable.Find('/') + 1), this);
    if (browse.DoModal() == IDOK)
        m_strQROHashes = browse.m_strSelectedQROHashes;
    UpdateData(FALSE);
}

void CLinkVorskerCollectionDlg::OnOK()
{
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    UpdateData(TRUE);
    if (!HasOneCollection())
        return;
    // The link table holds 2500: refused here, the comment and the old link stay as they were.
    if (m_strQROHashes.GetLength() > kMaxHashListLength)
    {
        SetError("The QRO hash list exceeds 2500 characters.", 0, static_cast<int>(IDC_PCL_HASHES), 0, FALSE, FALSE);
        return;
    }
    CPlanCacheDataDefinition link(m_strSystemName, CString(), CString(), CString());
    link.SetOwnerWnd(this);
    CODBCDataManager manager(&link, this, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    const std::vector<CString> statements =
        LinkStatements::Link(m_strSnapshotTable, m_strSnapshotName, m_strVKLibrary, m_strVKCollection, m_strQROHashes);
    for (size_t i = 0; i < statements.size(); ++i)
    {
        // The drop of a link table that is not there yet may fail.
        const bool mayFail = i == 1;
        if (!manager.ExecuteSQLStatement(statements[i], mayFail ? TRUE : FALSE) && !mayFail)
            return;
    }
    CVantrelDlg::OnOK();
}

void CLinkVorskerCollectionDlg::InitResizeLayout(BOOL bFirstPass)
{
    LayOutGrid(12, 8, bFirstPass,
               {{IDC_PCL_DESCRIPTION, 0, 6, 0, 2},
                {IDOK, 6, 8, 0, 1},
                {IDCANCEL, 6, 8, 1, 2},
                {IDC_PCL_SYSTEM_LABEL, 0, 1, 2, 3},
                {IDC_PCL_SYSTEM, 1, 3, 2, 3},
                {IDC_PCL_NAME_LABEL, 3, 4, 2, 3},
                {IDC_PCL_NAME, 4, 8, 2, 3},
                {IDC_PCL_START_LABEL, 0, 1, 3, 4},
                {IDC_PCL_START, 1, 3, 3, 4},
                {IDC_PCL_TABLE_LABEL, 3, 4, 3, 4},
                {IDC_PCL_TABLE, 4, 8, 3, 4},
                {IDC_PCL_END_LABEL, 0, 1, 4, 5},
                {IDC_PCL_END, 1, 3, 4, 5},
                {IDC_PCL_HASHES_LABEL, 0, 1, 5, 6},
                {IDC_PCL_HASHES, 1, 6, 5, 6},
                {IDC_PCL_MATCH, 6, 7, 5, 6},
                {IDC_PCL_BROWSE, 7, 8, 5, 6},
                {IDC_PCL_LIST_LABEL, 0, 8, 6, 7},
                {IDC_PCL_LIST, 0, 8, 7, 12}});
}
