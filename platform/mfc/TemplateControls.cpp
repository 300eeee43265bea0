#include "TemplateControls.h"

#include "CButton.h"
#include "CComboBox.h"
#include "CDateTimeCtrl.h"
#include "CEdit.h"
#include "CListBox.h"
#include "CListCtrl.h"
#include "CMonthCalCtrl.h"
#include "CProgressCtrl.h"
#include "CRichEditCtrl.h"
#include "CSpinButtonCtrl.h"
#include "CStatic.h"
#include "CTabCtrl.h"
#include "CTreeCtrl.h"
#include "DialogUnits.h"
#include "PlatformLog.h"
#include "ResourceSet.h"

namespace
{
CWnd* NewControl(const QString& className)
{
    const QString name = className.toLower();
    if (name == QLatin1String("edit"))
        return new CEdit;
    if (name == QLatin1String("button"))
        return new CButton;
    if (name == QLatin1String("static"))
        return new CStatic;
    if (name == QLatin1String("combobox"))
        return new CComboBox;
    if (name == QLatin1String("listbox"))
        return new CListBox;
    if (name == QLatin1String("syslistview32"))
        return new CListCtrl;
    if (name == QLatin1String("systreeview32"))
        return new CTreeCtrl;
    if (name.startsWith(QLatin1String("richedit")))
        return new CRichEditCtrl;
    if (name == QLatin1String("msctls_progress32"))
        return new CProgressCtrl;
    if (name == QLatin1String("systabcontrol32"))
        return new CTabCtrl;
    if (name == QLatin1String("msctls_updown32"))
        return new CSpinButtonCtrl;
    if (name == QLatin1String("sysdatetimepick32"))
        return new CDateTimeCtrl;
    if (name == QLatin1String("sysmonthcal32"))
        return new CMonthCalCtrl;
    return new CWnd;
}
} // namespace

CWnd* CreateTemplateControl(const QString& className, const CString& text, DWORD style, DWORD exStyle,
                            const RECT& pixels, CWnd* parent, UINT id)
{
    CWnd* control = NewControl(className);
    if (!control->CreateEx(exStyle, className.toUtf8().constData(), text.GetString(), style | WS_CHILD, pixels, parent,
                           id))
    {
        delete control;
        return nullptr;
    }
    control->SetDeleteWithWindow(true);
    return control;
}

void CreateTemplateControls(const resources::DialogTemplate& dialog, CWnd* parent, int& baseX, int& baseY)
{
    const QFont font = resources::DialogFont(dialog.fontPoints, dialog.fontFace);
    const resources::DialogBaseUnits base = resources::BaseUnitsOfFont(font);
    baseX = base.x;
    baseY = base.y;
    parent->GetWidget()->setFont(font);
    for (const resources::DialogControlTemplate& control : dialog.controls)
    {
        const RECT rect = resources::DialogUnitsToPixels(control.rect, base);
        if (!CreateTemplateControl(control.className, CString(control.text), control.style, control.exStyle, rect,
                                   parent, control.id))
            platform::Log(platform::LogLevel::Error, CString::Formatted("control %u not created", control.id).GetString(),
                          __FILE__, __LINE__, "CreateTemplateControls");
    }
    QWidget* previous = nullptr;
    for (CWnd* control : parent->GetChildren())
    {
        if (previous)
            QWidget::setTabOrder(previous, control->GetWidget());
        previous = control->GetWidget();
    }
}
