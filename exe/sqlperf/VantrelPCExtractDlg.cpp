#include "VantrelPCExtractDlg.h"

#include "AppLog.h"
#include "BusyGuard.h"
#include "CDataExchange.h"
#include "CEdit.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "LinkVorskerCollectionDlg.h"
#include "SqlPerfResourceIds.h"
#include "TextHelpers.h"
#include "VantrelRPC.h"
#include "VirtualDataManager.h"

IMPLEMENT_DYNAMIC(CVantrelPCExtractDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CVantrelPCExtractDlg, CVantrelDlg)
ON_COMMAND_RANGE(IDC_PCX_KIND_FIRST, IDC_PCX_KIND_LAST, OnFilterKind)
ON_BN_CLICKED(IDC_PCX_LINK, OnLinkVK)
END_MESSAGE_MAP()

namespace
{
// Per kind: its value edit, its browse kind and the text that refuses an empty list.
struct KindRow
{
    UINT edit;
    int browseKind;
    const char* missing;
};
const KindRow kKinds[CPCExtractFields::kFilterKinds] = {
    {IDC_PCX_QRO_HASHES, 1, "A QRO hash value must be provided in order to continue."},
    {IDC_PCX_JOB_NAMES, 2, "A job name value must be provided in order to continue."},
    {IDC_PCX_JOB_NUMBERS, 3, "A job number value must be provided in order to continue."},
    {IDC_PCX_CURRENT_USERS, 4, "A current user name value must be provided in order to continue."},
    {IDC_PCX_PLAN_IDS, 5, "A plan ID value must be provided in order to continue."},
    {IDC_PCX_INDEX_ADVICE, 6, "An index advice table filter value must be provided in order to continue."},
    {IDC_PCX_STATS_ADVICE, 7, "An stats advice table filter value must be provided in order to continue."},
    {IDC_PCX_PROGRAMS, 9, "A program filter value must be provided in order to continue."},
};

CString& AppendValue(CString& list, const CString& value)
{
    return list += value + ", ";
}

void CutTrailingSeparator(CString& list)
{
    if (list.Right(2) == ", ")
        list = list.Left(list.GetLength() - 2);
}
} // namespace

CVantrelPCExtractDlg::CVantrelPCExtractDlg(CWnd* owner, const CString& system, const CString& collectionSystem,
                                           const CString& snapshotName, const CString& sourceLibrary,
                                           const CString& sourceFile, const CString& collectionStart,
                                           const CString& collectionEnd, const std::vector<int>* selectedRows,
                                           CVirtualDataManager* sourceData, BOOL monitor)
    : CVantrelDlg(IDD_PC_EXTRACT, system, owner, FALSE), m_strCollectionSystem(collectionSystem),
      m_strSnapshotName(snapshotName), m_strCollectionStart(collectionStart), m_strCollectionEnd(collectionEnd),
      m_pSelectedRows(selectedRows), m_pSourceData(sourceData), m_bRAZOV(monitor)
{
    m_strSourceLibrary = sourceLibrary;
    m_strSourceFile = sourceFile;
    m_strLibrary = sourceLibrary;
    m_strTable = MakeTimeBasedObjectName("I", FALSE);
    for (UINT id = IDC_PCX_KIND_FIRST; id <= IDC_PCX_KIND_LAST; ++id)
        m_vecRadioIDs[0].push_back(static_cast<int>(id));
}

void CVantrelPCExtractDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_PCX_INFO, m_strInfoText);
    DDX_Text(pDX, IDC_PCX_NAME_LABEL, m_strNameLabel);
    DDX_Text(pDX, IDC_PCX_LIBRARY, m_strLibrary);
    DDX_Text(pDX, IDC_PCX_TABLE, m_strTable);
    DDX_Text(pDX, IDC_PCX_NAME, m_strName);
    DDX_Text(pDX, IDC_PCX_LINK_TEXT, m_strLinkText);
    for (int kind = 0; kind < kFilterKinds; ++kind)
        DDX_Text(pDX, static_cast<int>(kKinds[kind].edit), ValueList(kind));
}

void CVantrelPCExtractDlg::PrefillFromRows()
{
    if (!m_pSelectedRows || !m_pSourceData)
        return;
    for (int row : *m_pSelectedRows)
    {
        auto value = [&](const char* column)
        {
            CString text;
            m_pSourceData->GetFieldValue(column, text, row);
            return text.Trim();
        };
        const CString planID = value("PLANID");
        const CString planHash = value("PLANHASH");
        const CString indexTable = value("PCTBLIA");
        const CString statsTable = value("PCTBLSA");
        if (planID.IsEmpty() && !planHash.IsEmpty())
            AppendValue(m_strQROHashes, planHash);
        else if (!planID.IsEmpty())
            AppendValue(m_strPlanIDs, planID);
        else if (!indexTable.IsEmpty())
            AppendValue(m_strIndexAdviceTables, indexTable);
        else if (!statsTable.IsEmpty())
            AppendValue(m_strStatsAdviceTables, statsTable);
    }
    for (CString* list : {&m_strQROHashes, &m_strPlanIDs, &m_strIndexAdviceTables, &m_strStatsAdviceTables})
        CutTrailingSeparator(*list);
}

int CVantrelPCExtractDlg::InitialKind(const CPCExtractFields& fields)
{
    if (!fields.m_strIndexAdviceTables.IsEmpty())
        return kIndexAdviceTables;
    if (!fields.m_strStatsAdviceTables.IsEmpty())
        return kStatsAdviceTables;
    if (!fields.m_strPlanIDs.IsEmpty())
        return kPlanIDs;
    if (!fields.m_strPrograms.IsEmpty())
        return kPrograms;
    return kQROHashes;
}

BOOL CVantrelPCExtractDlg::OnInitDialog()
{
    SetSmallIcon(IDI_PC_EXTRACT);
    CVantrelDlg::OnInitDialog();
    m_strVRM = GetSystemVRM();
    const std::pair<UINT, int> limits[] = {{IDC_PCX_LIBRARY, 10}, {IDC_PCX_TABLE, 10}, {IDC_PCX_NAME, 30}};
    for (const auto& [id, length] : limits)
        if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(static_cast<int>(id))))
            edit->LimitText(length);
    const CString source = m_strSourceLibrary + "/" + m_strSourceFile;
    if (m_bRAZOV)
    {
        SetTitleWithSystem("Split RAZOV for " + source);
        m_strInfoText = "Use this interface to create a new RAZOV using data from the current one.";
        m_strNameLabel = "RAZOV name";
    }
    else
    {
        SetTitleWithSystem("Split Snapshot for " + source);
        m_strInfoText = "Use this interface to create a new plan cache snapshot using data from the current one.";
        m_strNameLabel = "Snapshot name";
    }
    PrefillFromRows();
    m_iFilterKind = m_nRadioSel[0] = InitialKind(*this);
    UpdateData(FALSE);
    UpdateFilterControls();
    ClearLoadingMessage();
    return TRUE;
}

void CVantrelPCExtractDlg::OnFilterKind(UINT id)
{
    m_nRadioSel[0] = static_cast<int>(id - IDC_PCX_KIND_FIRST);
    UpdateFilterControls();
}

void CVantrelPCExtractDlg::UpdateFilterControls()
{
    SyncRadioGroups();
    m_iFilterKind = m_nRadioSel[0];
    for (int kind = 0; kind < kFilterKinds; ++kind)
    {
        if (CWnd* edit = GetDlgItem(static_cast<int>(kKinds[kind].edit)))
            edit->ShowWindow(kind == m_iFilterKind ? SW_SHOW : SW_HIDE);
        if (CWnd* browse = GetDlgItem(static_cast<int>(IDC_PCX_BROWSE_FIRST) + kind))
            browse->ShowWindow(SW_HIDE);
    }
    // Without the system that collected the source there is nothing to link it to.
    if (CWnd* link = GetDlgItem(IDC_PCX_LINK))
        link->ShowWindow(m_strCollectionSystem.IsEmpty() ? SW_HIDE : SW_SHOW);
    m_iBrowseKind = kKinds[m_iFilterKind].browseKind;
    UpdateData(FALSE);
}

void CVantrelPCExtractDlg::OnLinkVK()
{
    UpdateData(TRUE);
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CVantrelPCExtractDlg::OnLinkVK");
    CLinkVorskerCollectionDlg link(m_strSystemName, m_strCollectionSystem, m_strSnapshotName, m_strSourceLibrary,
                                   m_strSourceFile, m_strCollectionStart, m_strCollectionEnd, this);
    if (link.DoModal() == IDOK)
    {
        m_strQROHashes = link.m_strQROHashes;
        m_strLinkLibrary = link.m_strVKLibrary;
        m_strLinkCollection = link.m_strVKCollection;
        m_strLinkText = "Vorsker collection link: " + m_strLinkLibrary + "/" + m_strLinkCollection;
    }
    else
    {
        // The hashes typed or linked before stay.
        m_strLinkLibrary.Empty();
        m_strLinkCollection.Empty();
        m_strLinkText.Empty();
    }
    UpdateData(FALSE);
}

CVantrelPCExtractDlg::Refusal CVantrelPCExtractDlg::CheckInput()
{
    TrimUpper(m_strLibrary);
    TrimUpper(m_strTable);
    m_strName.Trim();
    m_strQROHashes.TrimRight();
    m_strQROHashes.MakeUpper();
    for (CString* list : {&m_strJobNames, &m_strJobNumbers, &m_strCurrentUsers, &m_strPrograms})
        TrimUpper(*list);
    m_strPlanIDs.MakeUpper();
    m_strPlanIDs.TrimRight();
    const int kind = m_iFilterKind >= 0 && m_iFilterKind < kFilterKinds ? m_iFilterKind : 0;
    if (CString(ValueList(kind)).Trim().IsEmpty())
        return {kKinds[kind].missing, kKinds[kind].edit};
    if (!IsValidObjectName(m_strLibrary, false))
        return {"The library name specified is invalid.", IDC_PCX_LIBRARY};
    if (!IsValidObjectName(m_strTable, false))
        return {"The table name specified is invalid.", IDC_PCX_TABLE};
    if (m_strName.IsEmpty())
        return {"A snapshot name must be provided.", IDC_PCX_NAME};
    // The copy reads the source: dropping it first would lose the data.
    if (m_strLibrary.CompareNoCase(m_strSourceLibrary) == 0 && m_strTable.CompareNoCase(m_strSourceFile) == 0)
        return {"The target table must differ from the source table.", IDC_PCX_TABLE};
    return {};
}

void CVantrelPCExtractDlg::OnOK()
{
    static const char* const kFunction = "CVantrelPCExtractDlg::OnOK";
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    if (IsBusy())
    {
        const CString text = CString("Interface already in use.") + kFunction;
        SetError(text, 0, 0, 0, FALSE, FALSE);
        VANTREL_LOG(text, LOG_ERROR, kFunction);
        return;
    }
    {
        CBusyGuard<CVantrelPCExtractDlg> busy(this, FALSE);
        UpdateData(TRUE);
        const Refusal refusal = CheckInput();
        UpdateData(FALSE);
        if (!refusal.text.IsEmpty())
        {
            SetError(refusal.text, 0, static_cast<int>(refusal.control), 0, FALSE, FALSE);
            return;
        }
        CVantrelRPC* session = GetRPCConnection();
        if (!session)
            return;
        // An existing library stays as it was.
        session->RunCommand(m_strSystemName,
                            "QSYS/CRTLIB LIB(" + m_strLibrary + ") AUT(*EXCLUDE) CRTAUT(*EXCLUDE) ");
        ClearObjectCheckCache(TRUE);
        if (FileExists(session, m_strLibrary, m_strTable) &&
            session->RunCommand(m_strSystemName, "QSYS/DLTF FILE(" + m_strLibrary + "/" + m_strTable + ")") != 0)
        {
            session->DisplayHostError("An error occurred while attempting to remove the existing table from the system.",
                                      FALSE);
            return;
        }
    }
    CVantrelDlg::OnOK();
}

void CVantrelPCExtractDlg::InitResizeLayout(BOOL bFirstPass)
{
    constexpr double rows = 15;
    constexpr double columns = 10;
    m_grid.m_dRows = rows;
    m_grid.m_dColumns = columns;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    const auto place = [&](UINT id, double first, double last, double row)
    { PlaceInRows(static_cast<int>(id), first / columns, last / columns, r + row, r + row + 1, bFirstPass); };
    place(IDC_PCX_INFO, 0, 10, 0);
    place(IDC_PCX_LIBRARY_LABEL, 0, 3, 1);
    place(IDC_PCX_LIBRARY, 3, 6, 1);
    place(IDC_PCX_TABLE_LABEL, 0, 3, 2);
    place(IDC_PCX_TABLE, 3, 6, 2);
    place(IDC_PCX_NAME_LABEL, 0, 3, 3);
    place(IDC_PCX_NAME, 3, 10, 3);
    place(IDC_PCX_KIND_FIRST, 0, 3, 4);
    place(IDC_PCX_QRO_HASHES, 3, 7, 4);
    place(IDC_PCX_BROWSE_FIRST, 7, 8, 4);
    place(IDC_PCX_LINK, 8, 10, 4);
    place(IDC_PCX_LINK_TEXT, 3, 10, 5);
    for (int kind = 1; kind < kFilterKinds; ++kind)
    {
        place(IDC_PCX_KIND_FIRST + kind, 0, 3, 5 + kind);
        place(kKinds[kind].edit, 3, 9, 5 + kind);
        place(IDC_PCX_BROWSE_FIRST + kind, 9, 10, 5 + kind);
    }
    place(IDOK, 6, 8, 14);
    place(IDCANCEL, 8, 10, 14);
}
