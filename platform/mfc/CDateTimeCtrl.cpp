#include "CDateTimeCtrl.h"

#include "CDataExchange.h"

#include <QtCore/QDateTime>
#include <QtCore/QRegularExpression>
#include <QtWidgets/QDateTimeEdit>

IMPLEMENT_DYNAMIC(CDateTimeCtrl, CWnd)

namespace
{
QDateTimeEdit* Editor(const CDateTimeCtrl& control)
{
    return qobject_cast<QDateTimeEdit*>(control.GetWidget());
}
} // namespace

QWidget* CDateTimeCtrl::CreateWidget(QWidget* parent)
{
    auto* editor = new QDateTimeEdit(parent);
    editor->setTimeSpec(Qt::LocalTime);
    editor->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return editor;
}

BOOL CDateTimeCtrl::SetFormat(const CString& format)
{
    QDateTimeEdit* editor = Editor(*this);
    if (!editor || format.IsEmpty())
        return FALSE;
    QString picture = format.Q();
    // A short run of y is the full year, as the system picker shows it.
    picture.replace(QRegularExpression(QStringLiteral("(?<!y)y{1,3}(?!y)")), QStringLiteral("yyyy"));
    picture.replace(QLatin1Char('t'), QLatin1String("AP"));
    editor->setDisplayFormat(picture);
    return TRUE;
}

BOOL CDateTimeCtrl::SetTime(std::time_t time)
{
    QDateTimeEdit* editor = Editor(*this);
    if (!editor)
        return FALSE;
    editor->setDateTime(QDateTime::fromSecsSinceEpoch(static_cast<qint64>(time)));
    return TRUE;
}

DWORD CDateTimeCtrl::GetTime(std::time_t& time) const
{
    QDateTimeEdit* editor = Editor(*this);
    if (!editor)
        return 1;
    time = static_cast<std::time_t>(editor->dateTime().toSecsSinceEpoch());
    return 0;
}

void DDX_DateTimeCtrl(CDataExchange* dx, int id, std::time_t& value)
{
    auto* picker = dynamic_cast<CDateTimeCtrl*>(dx->PrepareCtrl(id));
    if (!picker)
        return;
    if (dx->m_bSaveAndValidate)
        picker->GetTime(value);
    else
        picker->SetTime(value);
}
