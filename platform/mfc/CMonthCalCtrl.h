#pragma once
// The month calendar ("SysMonthCal32"): one selected day, picked by the user's click.
#include "CWnd.h"

#include <ctime>

class CMonthCalCtrl : public CWnd
{
    DECLARE_DYNAMIC(CMonthCalCtrl)
public:
    CString GetWindowClassName() const override { return "SysMonthCal32"; }
    // The day of the local time is selected and shown.
    BOOL SetCurSel(std::time_t time);
    // The selected day at 00:00:00 local time.
    BOOL GetCurSel(std::time_t& time) const;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
};
