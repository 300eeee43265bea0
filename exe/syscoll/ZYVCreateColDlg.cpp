#include "ZYVCreateColDlg.h"

#include "AppLog.h"
#include "BusyGuard.h"
#include "CDataExchange.h"
#include "CDateTimeCtrl.h"
#include "CEdit.h"
#include "CollectionAttributes.h"
#include "HostNames.h"
#include "HostTimestamps.h"
#include "TextHelpers.h"
#include "VantrelRPC.h"
#include "ZYVCreateColIds.h"
#include "ZYVCreateColSelectDlg.h"

IMPLEMENT_DYNAMIC(CZYVCreateColDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CZYVCreateColDlg, CVantrelDlg)
ON_BN_CLICKED(IDC_ZYVCC_SELECT, OnSelectCategories)
ON_BN_CLICKED(IDC_ZYVCC_TIME_FILTER, OnTimeFilter)
END_MESSAGE_MAP()

namespace
{
constexpr int kTimestampLength = 26;
constexpr int kTimestampSecondsLength = 19;
const char* const kFraction = ".000000";
const char* const kAttributesFailed = "Retrieve Management Collection Object Attributes (QpmRtvMgtcolAttrs) API failed";
} // namespace

CZYVCreateColDlg::CZYVCreateColDlg(CWnd* owner, const CString& system, const std::vector<CString>& objects,
                                   const CString& start, const CString& end, int showTimeFilter)
    : CVantrelDlg(IDD_ZYV_CREATE_COLLECTION, system, owner, FALSE), m_strCollectionStart(start),
      m_strCollectionEnd(end), m_iShowTimeFilter(showTimeFilter)
{
    const CString first = objects.empty() ? CString() : objects.front();
    m_strMgtColLibrary = first.Mid(0, 10).TrimRight();
    m_strMgtColName = first.Mid(10, 10).TrimRight();
    m_strTargetLibrary = m_strMgtColLibrary;
    m_strTargetMember = m_strMgtColName;
}

const std::vector<CString>& CZYVCreateColDlg::IntervalChoices()
{
    static const std::vector<CString> choices = {kDefault, ".25", ".5", "1", "5", "15", "30", "60"};
    return choices;
}

void CZYVCreateColDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ZYVCC_INTERVAL, m_cbInterval);
    DDX_Text(pDX, IDC_ZYVCC_MGTCOL_LIBRARY, m_strMgtColLibrary);
    DDX_Text(pDX, IDC_ZYVCC_MGTCOL_NAME, m_strMgtColName);
    DDX_Text(pDX, IDC_ZYVCC_TARGET_LIBRARY, m_strTargetLibrary);
    DDX_Text(pDX, IDC_ZYVCC_TARGET_MEMBER, m_strTargetMember);
    DDX_Text(pDX, IDC_ZYVCC_DESCRIPTION, m_strDescription);
    DDX_Text(pDX, IDC_ZYVCC_CATEGORIES, m_strCategories);
    DDX_CBString(pDX, IDC_ZYVCC_INTERVAL, m_strInterval);
    DDX_Check(pDX, IDC_ZYVCC_TIME_FILTER, m_iShowTimeFilter);
    DDX_DateTimeCtrl(pDX, IDC_ZYVCC_START, m_timeStart);
    DDX_DateTimeCtrl(pDX, IDC_ZYVCC_END, m_timeEnd);
}

BOOL CZYVCreateColDlg::OnInitDialog()
{
    SetSmallIcon(IDI_ZYV_CREATE_COLLECTION);
    return CVantrelDlg::OnInitDialog();
}

BOOL CZYVCreateColDlg::DoInit()
{
    if (!CVantrelDlg::DoInit())
        return FALSE;
    const std::pair<UINT, int> limits[] = {
        {IDC_ZYVCC_TARGET_LIBRARY, 10}, {IDC_ZYVCC_TARGET_MEMBER, 10}, {IDC_ZYVCC_DESCRIPTION, 50}};
    for (const auto& [id, length] : limits)
        if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(static_cast<int>(id))))
            edit->LimitText(length);
    if (m_strCollectionStart.GetLength() == kTimestampSecondsLength)
        m_strCollectionStart += kFraction;
    if (m_strCollectionEnd.GetLength() == kTimestampSecondsLength)
        m_strCollectionEnd += kFraction;
    if (m_strCollectionStart.GetLength() != kTimestampLength)
    {
        // The object's own first and last data.
        CVantrelRPC* session = GetRPCConnection();
        const auto attributes =
            session ? RetrieveMgtColAttributes_QZRUCLSP(session, m_strTargetMember, m_strTargetLibrary, "MCOA0100")
                    : nullptr;
        if (!attributes)
        {
            CString reason = session ? session->m_strPendingError : CString("No connection");
            if (session)
                session->m_strPendingError.Empty();
            if (reason.IsEmpty())
                reason = kAttributesFailed;
            StopSetUp(reason);
            return FALSE;
        }
        m_strCollectionStart = attributes->m_strFirstTimestamp;
        m_strCollectionEnd = attributes->m_strSecondTimestamp;
    }
    m_timeStart = ParseTimestampText(m_strCollectionStart);
    m_timeEnd = ParseTimestampText(m_strCollectionEnd);
    for (UINT id : {IDC_ZYVCC_START, IDC_ZYVCC_END})
        if (auto* picker = dynamic_cast<CDateTimeCtrl*>(GetDlgItem(static_cast<int>(id))))
            picker->SetFormat("yyy-MM-dd-HH.mm.ss");
    m_cbInterval.ResetContent();
    for (const CString& choice : IntervalChoices())
        m_cbInterval.AddString(choice.GetString());
    m_cbInterval.SetCurSel(0);

    // Each tip goes to its control and, where it has one, the control's label (0: none).
    struct Tip
    {
        UINT ids[2];
        const char* text;
    };
    static const Tip tips[] = {
        {{IDC_ZYVCC_MGTCOL_LIBRARY, IDC_ZYVCC_MGTCOL_LIBRARY_LABEL}, "The library where the *MGTCOL exists."},
        {{IDC_ZYVCC_MGTCOL_NAME, IDC_ZYVCC_MGTCOL_NAME_LABEL}, "Name of the *MGTCOL object."},
        {{IDC_ZYVCC_TARGET_LIBRARY, IDC_ZYVCC_TARGET_LIBRARY_LABEL},
         "The library name to create the database files into.  These files are all named QAPM*."},
        {{IDC_ZYVCC_TARGET_MEMBER, IDC_ZYVCC_TARGET_MEMBER_LABEL},
         "The collection (member) name to use for the database files to create."},
        {{IDC_ZYVCC_CATEGORIES, IDC_ZYVCC_CATEGORIES_LABEL},
         "This lists the types of data to include.  Use the Select button to change."},
        {{IDC_ZYVCC_SELECT, 0},
         "This shows an interface where you can select which types of data you want to include."},
        {{IDC_ZYVCC_INTERVAL, IDC_ZYVCC_INTERVAL_LABEL},
         "This setting indicates the duration of each time period to create from the data.  The value is in "
         "minutes and includes values < 1.  .25 = 15 seconds, .5 = 30 seconds, etc."},
        {{IDC_ZYVCC_DESCRIPTION, IDC_ZYVCC_DESCRIPTION_LABEL},
         "This is an optional description to give the new collection created."},
        {{IDC_ZYVCC_START, IDC_ZYVCC_START_LABEL}, "Use this to filter the data by the desired start time."},
        {{IDC_ZYVCC_END, IDC_ZYVCC_END_LABEL}, "Use this to filter the data by the desired end time."},
    };
    for (const Tip& tip : tips)
        for (UINT id : tip.ids)
            if (id != 0)
                AddToolTip(static_cast<int>(id), tip.text, 0);
    UpdateData(FALSE);
    UpdateTimeControls();
    ClearLoadingMessage();
    return TRUE;
}

void CZYVCreateColDlg::StopSetUp(const CString& reason)
{
    // The dialog stays for the user to read why and cancel; it has nothing to create from.
    m_bSetUpFailed = TRUE;
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->EnableWindow(FALSE);
    DoInitEnd();
    SetError(reason, 0, 0, 0, FALSE, FALSE);
}

void CZYVCreateColDlg::UpdateTimeControls()
{
    UpdateData(TRUE);
    for (UINT id : {IDC_ZYVCC_START_LABEL, IDC_ZYVCC_START, IDC_ZYVCC_END_LABEL, IDC_ZYVCC_END})
        if (CWnd* control = GetDlgItem(static_cast<int>(id)))
            control->ShowWindow(m_iShowTimeFilter ? SW_SHOW : SW_HIDE);
}

void CZYVCreateColDlg::OnTimeFilter()
{
    UpdateTimeControls();
}

void CZYVCreateColDlg::InitResizeLayout(BOOL bFirstPass)
{
    m_grid.m_dRows = 10;
    m_grid.m_dColumns = 8;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    const auto place = [&](UINT id, double first, double last, double row)
    {
        PlaceControl(static_cast<int>(id), first / 8, (r + row) / 10, last / 8, (r + row + 1) / 10, bFirstPass,
                     r + row);
    };
    place(IDC_ZYVCC_MGTCOL_LIBRARY_LABEL, 0, 2, 0);
    place(IDC_ZYVCC_MGTCOL_LIBRARY, 2, 4, 0);
    place(IDC_ZYVCC_MGTCOL_NAME_LABEL, 4, 6, 0);
    place(IDC_ZYVCC_MGTCOL_NAME, 6, 8, 0);
    place(IDC_ZYVCC_TARGET_LIBRARY_LABEL, 0, 2, 1);
    place(IDC_ZYVCC_TARGET_LIBRARY, 2, 4, 1);
    place(IDC_ZYVCC_TARGET_MEMBER_LABEL, 4, 6, 1);
    place(IDC_ZYVCC_TARGET_MEMBER, 6, 8, 1);
    place(IDC_ZYVCC_DESCRIPTION_LABEL, 0, 2, 2);
    place(IDC_ZYVCC_DESCRIPTION, 2, 8, 2);
    place(IDC_ZYVCC_INTERVAL_LABEL, 0, 2, 3);
    place(IDC_ZYVCC_INTERVAL, 2, 4, 3);
    place(IDC_ZYVCC_CATEGORIES_LABEL, 0, 2, 4);
    place(IDC_ZYVCC_CATEGORIES, 2, 6, 4);
    place(IDC_ZYVCC_SELECT, 6, 8, 4);
    place(IDC_ZYVCC_TIME_FILTER, 0, 8, 5);
    place(IDC_ZYVCC_START_LABEL, 0, 2, 6);
    place(IDC_ZYVCC_START, 2, 5, 6);
    place(IDC_ZYVCC_END_LABEL, 0, 2, 7);
    place(IDC_ZYVCC_END, 2, 5, 7);
    place(IDOK, 4, 6, 9);
    place(IDCANCEL, 6, 8, 9);
}

void CZYVCreateColDlg::OnOK()
{
    static const char* const kFunction = "CZYVCreateColDlg::OnOK";
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    if (!GetSafeHwnd() || m_bSetUpFailed)
        return;
    if (IsBusy())
    {
        const CString text = CString("Interface already in use.") + kFunction;
        SetError(text, 0, 0, 0, FALSE, FALSE);
        VANTREL_LOG(text, LOG_ERROR, kFunction);
        return;
    }
    {
        CBusyGuard<CZYVCreateColDlg> busy(this, FALSE);
        UpdateData(TRUE);
        m_strTargetLibrary.Trim();
        m_strTargetLibrary.MakeUpper();
        m_strTargetMember.Trim();
        m_strTargetMember.MakeUpper();
        m_strDescription.TrimRight();
        m_strDescription.Replace("'", "");
        // The names go into a host command as they stand: only object names pass.
        const std::pair<const CString*, std::pair<UINT, const char*>> names[] = {
            {&m_strTargetLibrary, {IDC_ZYVCC_TARGET_LIBRARY, "Target library is not a valid name."}},
            {&m_strTargetMember, {IDC_ZYVCC_TARGET_MEMBER, "Target member is not a valid name."}}};
        for (const auto& [name, refusal] : names)
            if (name->GetLength() > 10 || !IsValidObjectName(*name, false))
            {
                SetError(refusal.second, 0, static_cast<int>(refusal.first), 0, FALSE, FALSE);
                return;
            }
        const CString start = FormatHostTimestamp(m_timeStart, true, true);
        const CString end = FormatHostTimestamp(m_timeEnd, true, true);
        if (start.Left(19) != m_strCollectionStart.Left(19) || end.Left(19) != m_strCollectionEnd.Left(19))
        {
            m_strChosenStart = start;
            m_strChosenEnd = end;
            m_strChosenEnd.Replace(".000000", ".999999");
        }
        else
        {
            m_strChosenStart.Empty();
            m_strChosenEnd.Empty();
        }
        // The base reads the controls once more: they show the cleaned values.
        UpdateData(FALSE);
    }
    CVantrelDlg::OnOK();
    if (m_strInterval == kDefault)
        m_strInterval = kFromObject;
    if (m_strCategories == kDefault)
        m_strCategories = kFromObject;
}

void CZYVCreateColDlg::OnSelectCategories()
{
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CZYVCreateColDlg::OnSelectCategories");
    CZYVCreateColSelectDlg dialog(this, m_strSystemName, m_strCategories);
    if (dialog.DoModal() != IDOK)
        return;
    UpdateData(TRUE);
    m_strCategories = dialog.m_strCategories;
    UpdateData(FALSE);
}
