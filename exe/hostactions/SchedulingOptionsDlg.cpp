#include "SchedulingOptionsDlg.h"

#include "CButton.h"
#include "CComboBox.h"
#include "CDataExchange.h"
#include "CDateTimeCtrl.h"
#include "CMonthCalCtrl.h"
#include "HostInfoQueries.h"
#include "SchedulingOptionsIds.h"
#include "TextHelpers.h"
#include "VantrelRPCMgr.h"

#include <QtCore/QDateTime>

IMPLEMENT_DYNAMIC(CSchedulingOptionsDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CSchedulingOptionsDlg, CVantrelDlg)
ON_BN_CLICKED(IDC_SCHED_ENABLE, UpdateControls)
ON_CBN_SELCHANGE(IDC_SCHED_FREQUENCY, UpdateControls)
ON_CBN_SELCHANGE(IDC_SCHED_DAY, UpdateControls)
ON_WM_TIMER()
END_MESSAGE_MAP()

namespace
{
constexpr UINT_PTR kClockTimer = 100;
constexpr const char* const kFrequencies[] = {"Once",    "Daily",   "1 hour", "2 hours",
                                              "3 hours", "6 hours", "Weekly", "Monthly"};
constexpr const char* const kDays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
// What scheduling shows and hides as a whole.
constexpr UINT kScheduleControls[] = {
    IDC_SCHED_TIME_LABEL, IDC_SCHED_DATE_LABEL, IDC_SCHED_CALENDAR,   IDC_SCHED_HEADING,     IDC_SCHED_FREQUENCY_LABEL,
    IDC_SCHED_SYSTEM,     IDC_SCHED_TIME,       IDC_SCHED_HOST_CLOCK, IDC_SCHED_CLOCK_LABEL, IDC_SCHED_FREQUENCY};

CString TwoDigits(int value)
{
    return PadLeftZeros(CString::Formatted("%d", value), 2);
}
} // namespace

CSchedulingOptionsDlg::CSchedulingOptionsDlg(const CString& system, BOOL scheduled, std::time_t date, std::time_t time,
                                             const CString& dateFormat, int frequency, int dayOfWeek,
                                             const CString& actionLabel, CWnd* parent, BOOL interactive,
                                             BOOL noWeeklyMonthly)
    : CVantrelDlg(IDD_SCHEDULING_OPTIONS, system, parent), m_bScheduled(scheduled), m_tmDate(date), m_tmTime(time),
      m_iFrequency(frequency), m_iDayOfWeek(dayOfWeek), m_strDateFormat(dateFormat), m_strActionLabel(actionLabel),
      m_bInteractive(interactive), m_bNoWeeklyMonthly(noWeeklyMonthly)
{
    CVantrelRPC* session = nullptr;
    if (!system.IsEmpty())
    {
        CString error;
        session = CVantrelRPCMgr::GetConnection(system, parent, error, 0);
    }
    m_tmHostNow = static_cast<std::time_t>(GetHostScheduleTime(session, FALSE, 0));
}

void CSchedulingOptionsDlg::GetResults(BOOL& scheduled, CString& dateText, CString& timeText, std::time_t& date,
                                       std::time_t& time, int& frequency, int& dayOfWeek) const
{
    scheduled = m_bScheduled;
    dateText = m_strDateText;
    timeText = m_strTimeText;
    date = m_tmDate;
    time = m_tmTime;
    frequency = m_iFrequency;
    dayOfWeek = m_iDayOfWeek;
}

CString CSchedulingOptionsDlg::DateText(int year, int month, int day, int dayOfYear, const CString& format)
{
    const CString yy = TwoDigits(year - 2000);
    const CString mm = TwoDigits(month);
    const CString dd = TwoDigits(day);
    if (format == "YMD")
        return yy + mm + dd;
    if (format == "MDY")
        return mm + dd + yy;
    if (format == "DMY")
        return dd + mm + yy;
    if (format == "JUL")
        return yy + PadLeftZeros(CString::Formatted("%d", dayOfYear), 3);
    return CString();
}

BOOL CSchedulingOptionsDlg::OnInitDialog()
{
    SetTitleWithSystem("Schedule " + m_strActionLabel + " time");
    CVantrelDlg::OnInitDialog();
    SetTimer(kClockTimer, 1000, nullptr);
    SetDlgItemText(IDC_SCHED_ENABLE, "Schedule the " + m_strActionLabel + " time");
    SetDlgItemText(IDC_SCHED_HEADING, "Scheduled " + m_strActionLabel + " time");
    if (auto* frequencies = dynamic_cast<CComboBox*>(GetDlgItem(IDC_SCHED_FREQUENCY)))
    {
        frequencies->ResetContent();
        for (int i = 0; i < (m_bNoWeeklyMonthly ? kWeekly : kMonthly + 1); ++i)
            frequencies->AddString(kFrequencies[i]);
    }
    if (auto* days = dynamic_cast<CComboBox*>(GetDlgItem(IDC_SCHED_DAY)))
        for (const char* day : kDays)
            days->AddString(day);
    if (auto* time = dynamic_cast<CDateTimeCtrl*>(GetDlgItem(IDC_SCHED_TIME)))
        time->SetFormat("HH:mm:ss");
    if (auto* calendar = dynamic_cast<CMonthCalCtrl*>(GetDlgItem(IDC_SCHED_CALENDAR)))
        calendar->SetCurSel(m_tmDate);
    UpdateData(FALSE);
    UpdateControls();
    ClearLoadingMessage();
    if (!m_bInteractive)
        OnOK();
    return TRUE;
}

void CSchedulingOptionsDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    DDX_DateTimeCtrl(dx, IDC_SCHED_TIME, m_tmTime);
    DDX_DateTimeCtrl(dx, IDC_SCHED_HOST_CLOCK, m_tmHostNow);
    int scheduled = m_bScheduled == 1 ? 1 : 0;
    DDX_Check(dx, IDC_SCHED_ENABLE, scheduled);
    m_bScheduled = scheduled;
    DDX_Text(dx, IDC_SCHED_SYSTEM, m_strSystemName);
    DDX_CBIndex(dx, IDC_SCHED_FREQUENCY, m_iFrequency);
    DDX_CBIndex(dx, IDC_SCHED_DAY, m_iDayOfWeek);
}

void CSchedulingOptionsDlg::OnTimer(UINT_PTR id)
{
    if (id != kClockTimer)
        return;
    UpdateData(TRUE);
    ++m_tmHostNow;
    UpdateData(FALSE);
}

void CSchedulingOptionsDlg::UpdateControls()
{
    UpdateData(TRUE);
    const auto show = [this](UINT id, bool shown)
    {
        if (CWnd* control = GetDlgItem(static_cast<int>(id)))
            control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    };
    const bool scheduled = m_bScheduled == 1;
    for (UINT id : kScheduleControls)
        show(id, scheduled);
    const bool weekly = !m_bNoWeeklyMonthly && m_iFrequency == kWeekly && scheduled;
    SetDlgItemText(IDC_SCHED_DATE_LABEL, weekly ? "Scheduled day:" : "Scheduled date:");
    show(IDC_SCHED_DAY, weekly);
    show(IDC_SCHED_CALENDAR, scheduled && !weekly);
    // Daily and hourly starts have no date.
    if (m_iFrequency >= kDaily && m_iFrequency <= kEvery6Hours)
    {
        show(IDC_SCHED_CALENDAR, false);
        show(IDC_SCHED_DATE_LABEL, false);
    }
}

void CSchedulingOptionsDlg::OnOK()
{
    SetError("", 0, 0, 0, FALSE, FALSE);
    UpdateData(TRUE);
    if (m_bScheduled != 1)
    {
        CVantrelDlg::OnOK();
        return;
    }
    std::time_t day = 0;
    if (auto* calendar = dynamic_cast<CMonthCalCtrl*>(GetDlgItem(IDC_SCHED_CALENDAR)))
        calendar->GetCurSel(day);
    const QDate date = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(day)).date();
    m_tmDate = date.year() < 1900 ? 0 : day;
    m_strDateText = DateText(date.year(), date.month(), date.day(), date.dayOfYear(), m_strDateFormat);
    const QTime time = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(m_tmTime)).time();
    const qint64 moment = QDateTime(date, time).toSecsSinceEpoch();
    if (m_iFrequency == kOnce && moment < static_cast<qint64>(m_tmHostNow))
    {
        ShowMessageBox(GetSafeHwnd(), kPastText, MB_OK, "Scheduled time is in the past", 0, 0, FALSE);
        return;
    }
    m_strTimeText = TwoDigits(time.hour()) + TwoDigits(time.minute());
    CVantrelDlg::OnOK();
}
