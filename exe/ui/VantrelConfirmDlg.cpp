#include "VantrelConfirmDlg.h"

#include "HostTimestamps.h"
#include "UiResourceIds.h"
#include "VantrelPreferences.h"

BEGIN_MESSAGE_MAP(CVantrelConfirmDlg, CVantrelDlg)
ON_BN_CLICKED(IDC_ASK_NEVER, OnAskNever)
ON_BN_CLICKED(IDC_ASK_ALWAYS, OnAskAlways)
ON_BN_CLICKED(IDC_ASK_NOT_THIS_RUN, OnAskNotThisRun)
ON_BN_CLICKED(IDC_ASK_AFTER_DAYS, OnAskAfterDays)
END_MESSAGE_MAP()

namespace
{
constexpr int kSecondsPerDay = 24 * 3600;
std::time_t g_runStart = std::time(nullptr);
std::function<std::time_t()> g_clock;

std::time_t Now()
{
    return g_clock ? g_clock() : std::time(nullptr);
}

CString TimestampText(std::time_t time)
{
    return FormatHostTimestamp(time, true, true);
}
} // namespace

void CVantrelConfirmDlg::SetRunStartTime(std::time_t start)
{
    g_runStart = start;
}
std::time_t CVantrelConfirmDlg::GetRunStartTime()
{
    return g_runStart;
}
void CVantrelConfirmDlg::SetClock(std::function<std::time_t()> clock)
{
    g_clock = std::move(clock);
}

CVantrelConfirmDlg::CVantrelConfirmDlg(const CString& message, const CString& prefKey, BOOL defaultYes, CWnd* parent)
    : CVantrelDlg(IDD_CONFIRM, CString(), parent, FALSE), m_strMessage(message), m_strPrefKey(prefKey),
      m_bDefaultYes(defaultYes), m_bAnswerYes(defaultYes)
{
    (defaultYes ? m_strYesNote : m_strNoNote) = "default";
    m_vecRadioIDs[0] = {static_cast<int>(IDC_ASK_NEVER), static_cast<int>(IDC_ASK_ALWAYS),
                        static_cast<int>(IDC_ASK_NOT_THIS_RUN), static_cast<int>(IDC_ASK_AFTER_DAYS)};
}

bool CVantrelConfirmDlg::RememberedChoiceHolds(int option) const
{
    switch (option)
    {
    case kAskNever:
        return true;
    case kAskNotThisRun:
        return CVantrelPreferences::GetString(m_strPrefKey + "NextSession", "") == TimestampText(g_runStart);
    case kAskAfterDays:
    {
        // An unreadable time counts as expired.
        const std::time_t expiry = ParseTimestampText(CVantrelPreferences::GetString(m_strPrefKey + "Days", ""));
        return expiry != 0 && Now() < expiry;
    }
    default:
        return false;
    }
}

BOOL CVantrelConfirmDlg::OnInitDialog()
{
    SetSmallIcon(IDI_CONFIRM);
    m_bAnsweredSilently = FALSE;
    const int option = CVantrelPreferences::GetInt(m_strPrefKey, kAskAlways);
    m_nRadioSel[0] = option;
    const BOOL rememberedYes = CVantrelPreferences::GetInt(m_strPrefKey + "YesNo", m_bDefaultYes ? 1 : 0) != 0;
    if (RememberedChoiceHolds(option))
    {
        // The stored answer, whatever the caller's default; the stored values stay as
        // they are, so that answering does not push an expiry further out.
        m_bAnswerYes = rememberedYes;
        m_bAnsweredSilently = TRUE;
        m_bDestroying = TRUE;
        EndDialog(m_bAnswerYes ? IDOK : IDCANCEL);
        return TRUE;
    }
    if (option < kAskNever || option > kAskAfterDays)
        m_nRadioSel[0] = kAskAlways;
    // The template's day count stands until the caller gives one.
    if (m_strDays.IsEmpty())
        GetDlgItemText(static_cast<int>(IDC_DAYS), m_strDays);
    CVantrelDlg::OnInitDialog();
    if (!m_strTitle.IsEmpty())
        SetTitleWithSystem(m_strTitle);
    UpdateData(FALSE);
    SyncRadioGroups();
    ClearLoadingMessage();
    return TRUE;
}

void CVantrelConfirmDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    DDX_Text(dx, IDC_MESSAGE_TEXT, m_strMessage);
    DDX_Text(dx, IDC_DAYS, m_strDays);
    DDX_Text(dx, IDC_YES_NOTE, m_strYesNote);
    DDX_Text(dx, IDC_NO_NOTE, m_strNoNote);
}

void CVantrelConfirmDlg::InitResizeLayout(BOOL bFirstPass)
{
    constexpr double rows = 13;
    constexpr double columns = 6;
    m_grid.m_dRows = rows;
    m_grid.m_dColumns = columns;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const auto place = [&](int id, int firstColumn, int lastColumn, double top, double bottom) {
        PlaceControl(id, firstColumn / columns, top / rows, (lastColumn + 1) / columns, bottom / rows, bFirstPass, top);
    };
    place(IDC_MESSAGE_TEXT, 0, 4, 0, 6);
    place(IDOK, 2, 2, 6, 7);
    place(IDC_YES_NOTE, 3, 4, 6, 7);
    place(IDCANCEL, 2, 2, 7, 8);
    place(IDC_NO_NOTE, 3, 4, 7, 8);
    place(IDC_ASK_GROUP, 0, 4, 8, 10);
    place(IDC_ASK_NEVER, 0, 0, 9, 10);
    place(IDC_ASK_ALWAYS, 1, 1, 9, 10);
    place(IDC_ASK_NOT_THIS_RUN, 2, 2, 9, 10);
    place(IDC_ASK_AFTER_DAYS, 3, 3, 9, 10);
    place(IDC_DAYS, 4, 4, 9, 10);
}

BOOL CVantrelConfirmDlg::SaveChoice()
{
    m_strDays.Trim();
    const int option = m_nRadioSel[0];
    if (m_strDays.IsEmpty() && option == kAskAfterDays)
    {
        ShowMessageBox(GetSafeHwnd(), "The X value for number of days must not be blank.", MB_OK, CString(), 0,
                       IDC_DAYS, TRUE);
        return FALSE;
    }
    CVantrelPreferences::SetInt(m_strPrefKey, option, TRUE);
    CVantrelPreferences::SetInt(m_strPrefKey + "YesNo", m_bAnswerYes ? 1 : 0, TRUE);
    switch (option)
    {
    case kAskNever:
    case kAskAlways:
        CVantrelPreferences::SetString(m_strPrefKey + "Days", "", TRUE);
        CVantrelPreferences::SetString(m_strPrefKey + "NextSession", "", TRUE);
        break;
    case kAskNotThisRun:
        CVantrelPreferences::SetString(m_strPrefKey + "NextSession", TimestampText(g_runStart), TRUE);
        break;
    case kAskAfterDays:
        CVantrelPreferences::SetString(
            m_strPrefKey + "Days",
            TimestampText(Now() + static_cast<std::time_t>(m_strDays.Q().toInt()) * kSecondsPerDay), TRUE);
        break;
    default:
        break;
    }
    return TRUE;
}

void CVantrelConfirmDlg::OnOK()
{
    ResetMessageBar();
    UpdateData(TRUE);
    m_bAnswerYes = TRUE;
    if (SaveChoice())
        CVantrelDlg::OnOK();
}

void CVantrelConfirmDlg::OnCancel()
{
    UpdateData(TRUE);
    m_bAnswerYes = FALSE;
    if (SaveChoice())
        CVantrelDlg::OnCancel();
}
