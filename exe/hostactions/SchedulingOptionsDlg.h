#pragma once
// When a host job is to run: at once, once at a date and time, daily, every 1, 2, 3 or 6
// hours, weekly on a day or monthly, chosen against the host's own clock. The dialog works
// on copies of the caller's values; the caller reads the results after OK.
#include "VantrelDlg.h"

#include <ctime>

class CSchedulingOptionsDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CSchedulingOptionsDlg)
public:
    enum Frequency
    {
        kOnce,
        kDaily,
        kEveryHour,
        kEvery2Hours,
        kEvery3Hours,
        kEvery6Hours,
        kWeekly,
        kMonthly
    };
    static constexpr const char* kPastText =
        "The scheduled date and time has already passed.  Please change the scheduled date and time to the future.";

    CSchedulingOptionsDlg(const CString& system, BOOL scheduled, std::time_t date, std::time_t time,
                          const CString& dateFormat, int frequency, int dayOfWeek, const CString& actionLabel,
                          CWnd* parent, BOOL interactive, BOOL noWeeklyMonthly);

    void GetResults(BOOL& scheduled, CString& dateText, CString& timeText, std::time_t& date, std::time_t& time,
                    int& frequency, int& dayOfWeek) const;

    // The host's SCDDATE of the day in the date format ("YMD", "MDY", "DMY", "JUL"); empty
    // for any other format.
    static CString DateText(int year, int month, int day, int dayOfYear, const CString& format);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnTimer(UINT_PTR id);
    void UpdateControls();
    DECLARE_MESSAGE_MAP()

private:
    BOOL m_bScheduled;
    std::time_t m_tmDate;
    std::time_t m_tmTime;
    std::time_t m_tmHostNow = 0;
    int m_iFrequency;
    int m_iDayOfWeek;
    CString m_strDateFormat;
    CString m_strDateText;
    CString m_strTimeText;
    CString m_strActionLabel;
    BOOL m_bInteractive;
    BOOL m_bNoWeeklyMonthly;
};
