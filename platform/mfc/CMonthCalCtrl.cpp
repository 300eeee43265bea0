#include "CMonthCalCtrl.h"

#include <QtCore/QDateTime>
#include <QtWidgets/QCalendarWidget>

IMPLEMENT_DYNAMIC(CMonthCalCtrl, CWnd)

namespace
{
QCalendarWidget* Calendar(const CMonthCalCtrl& control)
{
    return qobject_cast<QCalendarWidget*>(control.GetWidget());
}
} // namespace

QWidget* CMonthCalCtrl::CreateWidget(QWidget* parent)
{
    auto* calendar = new QCalendarWidget(parent);
    calendar->setFirstDayOfWeek(Qt::Monday);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    return calendar;
}

BOOL CMonthCalCtrl::SetCurSel(std::time_t time)
{
    QCalendarWidget* calendar = Calendar(*this);
    if (!calendar)
        return FALSE;
    calendar->setSelectedDate(QDateTime::fromSecsSinceEpoch(static_cast<qint64>(time)).date());
    return TRUE;
}

BOOL CMonthCalCtrl::GetCurSel(std::time_t& time) const
{
    QCalendarWidget* calendar = Calendar(*this);
    if (!calendar)
        return FALSE;
    time = static_cast<std::time_t>(calendar->selectedDate().startOfDay().toSecsSinceEpoch());
    return TRUE;
}
