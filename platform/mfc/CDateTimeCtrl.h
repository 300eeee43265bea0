#pragma once
// The date and time picker ("SysDateTimePick32"): one local date and time, shown in a
// format of the control's own picture letters and stepped by the user field by field.
#include "CWnd.h"

#include <ctime>

class CDateTimeCtrl : public CWnd
{
    DECLARE_DYNAMIC(CDateTimeCtrl)
public:
    CString GetWindowClassName() const override { return "SysDateTimePick32"; }
    // Picture letters as the platform's picker reads them: y, M, d, H, h, m, s, t; a
    // run of one to three y shows the year in full.
    BOOL SetFormat(const CString& format);
    BOOL SetTime(std::time_t time);
    // The time shown (local time, seconds).
    DWORD GetTime(std::time_t& time) const;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
};

// The picker's time as a member.
void DDX_DateTimeCtrl(class CDataExchange* dx, int id, std::time_t& value);
