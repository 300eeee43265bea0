#include "VantrelChangeParametersDlg.h"

#include "AppLog.h"
#include "CDataExchange.h"
#include "ChangeParameterRules.h"
#include "CodeLookups.h"
#include "ReportCatalog.h"
#include "UiIds.h"
#include "VantrelChangeParametersBrowseDlg.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "ViewerDialogIds.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CVantrelChangeParametersDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CVantrelChangeParametersDlg, CVantrelDlg)
ON_BN_CLICKED(CVantrelChangeParametersDlg::kShowNamesID, OnShowNames)
ON_BN_CLICKED(7023, OnBtn1)
ON_BN_CLICKED(7024, OnBtn2)
ON_BN_CLICKED(7025, OnBtn3)
ON_BN_CLICKED(7026, OnBtn4)
ON_BN_CLICKED(7027, OnBtn5)
ON_BN_CLICKED(7028, OnBtn6)
ON_BN_CLICKED(7029, OnBtn7)
ON_BN_CLICKED(7030, OnBtn8)
ON_BN_CLICKED(7031, OnBtn9)
ON_BN_CLICKED(7032, OnBtn10)
END_MESSAGE_MAP()

namespace
{
constexpr UINT kLabelIDs[] = {3679, 2724, 2726, 3680, 3681, 2734, 3682, 3683, 3684, 3685};
constexpr UINT kEditIDs[] = {2732, 4232, 4233, 4234, 4235, 4236, 4237, 4238, 4239, 4240};
constexpr COLORREF kMissingBackground = RGB(0, 0, 128);
constexpr COLORREF kMissingText = RGB(255, 255, 255);
} // namespace

UINT CVantrelChangeParametersDlg::LabelID(int row)
{
    return kLabelIDs[row];
}

UINT CVantrelChangeParametersDlg::EditID(int row)
{
    return kEditIDs[row];
}

UINT CVantrelChangeParametersDlg::BrowseID(int row)
{
    return 7023 + static_cast<UINT>(row);
}

CVantrelChangeParametersDlg::CVantrelChangeParametersDlg(CVantrelQueryDefinition* definition, int componentType,
                                                         CWnd* parent, bool promptMissingOnly)
    : CVantrelDlg(IDD_CHANGE_PARAMETERS, definition ? definition->m_strSystemName : CString(), parent, FALSE),
      m_pDefinition(definition), m_iComponentType(componentType), m_bPromptMissingOnly(promptMissingOnly)
{
}

void CVantrelChangeParametersDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    for (int row = 0; row < kMaxChangeableParameters; ++row)
    {
        ParameterRow& r = m_rows[static_cast<size_t>(row)];
        if (!r.labelCtrl.GetSafeHwnd())
            DDX_Control(dx, static_cast<int>(LabelID(row)), r.labelCtrl);
        DDX_Text(dx, static_cast<int>(LabelID(row)), r.label);
        DDX_Text(dx, static_cast<int>(EditID(row)), r.value);
    }
    DDX_Check(dx, static_cast<int>(kShowNamesID), m_bShowParameterNames);
}

void CVantrelChangeParametersDlg::InitResizeLayout(BOOL bFirstPass)
{
    CVantrelDlg::InitResizeLayout(bFirstPass);
    // Only OK and Cancel follow the bottom-right corner; the rows keep their places.
    if (bFirstPass)
        for (int id : {IDOK, IDCANCEL})
            AddControl(id, 1, 1, 1, 1);
}

BOOL CVantrelChangeParametersDlg::DoInitStart()
{
    // Reading the labels pumps events: the posted initialisation waits until they are in.
    if (m_bLoading)
    {
        m_bInitPending = true;
        return FALSE;
    }
    return CVantrelDlg::DoInitStart();
}

BOOL CVantrelChangeParametersDlg::OnInitDialog()
{
    SetSmallIcon(IDI_CHANGE_PARAMETERS);
    CVantrelDlg::OnInitDialog();
    m_bLoading = true;
    LoadParameters();
    m_bLoading = false;
    if (m_bClosedAtInit)
        return FALSE;
    if (m_bInitPending)
        PostMessage(WM_VANTREL_DEFERRED_INIT);
    BringWindowToTop();
    UpdateData(FALSE);
    ClearLoadingMessage();
    return TRUE;
}

int CVantrelChangeParametersDlg::ShownCount() const
{
    return std::min(static_cast<int>(m_arrParameters.size()), kMaxChangeableParameters);
}

void CVantrelChangeParametersDlg::CloseAtInit()
{
    m_bClosedAtInit = TRUE;
    EndDialog(IDCANCEL);
}

void CVantrelChangeParametersDlg::LoadParameters()
{
    if (!m_pDefinition)
        return;
    UpdateData(TRUE);
    CVantrelQueryDefinition& d = *m_pDefinition;
    m_arrParameters = ListChangeableParameters(d.m_strParameterizedSQL,
                                               d.m_iJobGroupType == 3 && d.m_ReportRecord.m_strReportRankings == "1");
    if (m_arrParameters.empty())
    {
        // The dialog does not show: its parent's line tells why.
        const CString text = "No user-modifiable parameters exist in this graph.";
        auto* parent = dynamic_cast<IVantrelWindow*>(m_pParentWnd);
        if (IErrorLine* line = parent ? parent->GetErrorLine() : nullptr)
            line->SetError(text, 1, 0, 0, FALSE, TRUE);
        else
            SetError(text, 1, 0, 0, FALSE, TRUE);
        CloseAtInit();
        return;
    }
    const int shown = ShownCount();
    for (int k = 0; k < shown; ++k)
    {
        const CString& marker = m_arrParameters[static_cast<size_t>(k)];
        ParameterRow& row = m_rows[static_cast<size_t>(k)];
        CString value = d.GetParameterValue(marker);
        if ((marker == "<<MIMOD>>" || marker == "<<MULTICOL>>") && value.IsEmpty())
        {
            value = " ";
            d.SetParameter(marker, value, 1);
        }
        row.label = marker;
        row.value = value;
        row.browseSQL.Empty();
        if (m_bPromptMissingOnly && value.IsEmpty() && row.labelCtrl.GetSafeHwnd())
        {
            row.labelCtrl.SetBkColor(kMissingBackground);
            row.labelCtrl.SetTextColor(kMissingText);
        }
    }
    for (int k = 0; k < kMaxChangeableParameters; ++k)
    {
        if (CWnd* browse = GetDlgItem(static_cast<int>(BrowseID(k))))
            browse->ShowWindow(SW_HIDE);
        if (k == 0 || k < shown)
            continue;
        for (UINT id : {LabelID(k), EditID(k)})
            if (CWnd* control = GetDlgItem(static_cast<int>(id)))
                control->ShowWindow(SW_HIDE);
    }
    ApplyPrompterRows();
    if (m_bPromptMissingOnly)
    {
        bool missing = false;
        for (int k = 0; k < shown; ++k)
            missing = missing || m_rows[static_cast<size_t>(k)].value.IsEmpty();
        if (!missing)
        {
            CloseAtInit();
            return;
        }
    }
    UpdateData(FALSE);
}

void CVantrelChangeParametersDlg::ApplyPrompterRows()
{
    LookupRows prompts;
    // Unreadable, the rows keep their markers as labels and have no browse buttons.
    if (!CReportCatalog::RunCatalogQuery("LOCAL_VANTREL_UI", "SELECT * FROM PARMPROMPTER", 10000, prompts))
        return;
    for (size_t p = 0; p < prompts.rows.size(); ++p)
    {
        const CString parameter = prompts.Value(p, "PARM");
        for (int k = 0; k < ShownCount(); ++k)
        {
            ParameterRow& row = m_rows[static_cast<size_t>(k)];
            if (row.label != parameter)
                continue;
            row.label = prompts.Value(p, "DESC");
            if (m_bShowParameterNames)
                row.label += " (" + parameter + ")";
            row.browseSQL = prompts.Value(p, "SQLSTMT");
            row.browseTitle = prompts.Value(p, "BROWSETITLE");
            row.browseNumeric = prompts.Value(p, "BROWSENUM");
            row.browseSingle = prompts.Value(p, "BROWSESINGLE");
            if (!row.browseSQL.IsEmpty())
                if (CWnd* browse = GetDlgItem(static_cast<int>(BrowseID(k))))
                    browse->ShowWindow(SW_SHOW);
        }
    }
}

void CVantrelChangeParametersDlg::Browse(int rowIndex, const char* function)
{
    UpdateData(TRUE);
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, function);
    ParameterRow& row = m_rows[static_cast<size_t>(rowIndex)];
    CVantrelQueryDefinition& d = *m_pDefinition;
    CVantrelChangeParametersBrowseDlg browse(this, d.m_strSystemName, d.m_strCollectionLib, d.GetCollectionName(),
                                             row.browseSQL, row.browseTitle, row.browseNumeric == "1",
                                             row.browseSingle == "1");
    if (browse.DoModal() != IDOK)
        return;
    row.value = browse.GetSelection();
    UpdateData(FALSE);
}

void CVantrelChangeParametersDlg::OnOK()
{
    ResetMessageBar();
    UpdateData(TRUE);
    const int shown = ShownCount();
    for (int k = 0; k < shown; ++k)
    {
        const CString& marker = m_arrParameters[static_cast<size_t>(k)];
        CString value = m_rows[static_cast<size_t>(k)].value;
        value.TrimRight();
        if (const CString message = CheckParameterValue(marker, value); !message.IsEmpty())
        {
            SetError("The " + marker + message, 0, static_cast<int>(EditID(k)), 0, FALSE, TRUE);
            return;
        }
        if (marker == "<<GRAPHHISTASC>>")
            CVantrelPreferences::SetInt("GraphHistAsc", value == "DESC" ? 0 : 1, TRUE);
    }
    CVantrelQueryDefinition& d = *m_pDefinition;
    d.m_iPagePosition = -1;
    d.m_strPageText.Empty();
    d.SetSQL(d.m_strParameterizedSQL);
    for (int k = 0; k < shown; ++k)
    {
        const CString& marker = m_arrParameters[static_cast<size_t>(k)];
        d.SetParameter(marker, m_rows[static_cast<size_t>(k)].value, 1);
        if (marker == "<<GENJOBLEN>>" || marker == "<<GENJOBSTART>>")
            d.SetParameter("<<GENJOBPARMSCHANGED>>", "1", 1);
    }
    d.m_bKeepParentJobGroup = true;
    d.ParameterizeSQL();
    d.m_bKeepParentJobGroup = false;
    if (d.ResolveLibraries(0, this))
        CVantrelDlg::OnOK();
}
