#include "HtmlEditCtrl.h"

#include "HtmlEditPage.h"

#include <QtCore/QUrl>
#include <QtGui/QAction>
#include <QtWebEngineWidgets/QWebEngineView>

#include <optional>

IMPLEMENT_DYNAMIC(CHtmlEditCtrl, CHtmlEditCtrlBase)

namespace
{
std::optional<QWebEnginePage::WebAction> ActionOf(UINT command)
{
    switch (command)
    {
    case CHtmlEditCtrl::kPaste:
        return QWebEnginePage::Paste;
    case CHtmlEditCtrl::kBold:
        return QWebEnginePage::ToggleBold;
    case CHtmlEditCtrl::kItalic:
        return QWebEnginePage::ToggleItalic;
    case CHtmlEditCtrl::kUnderline:
        return QWebEnginePage::ToggleUnderline;
    case CHtmlEditCtrl::kStrikethrough:
        return QWebEnginePage::ToggleStrikethrough;
    case CHtmlEditCtrl::kClearSelection:
        return QWebEnginePage::Unselect;
    default:
        return std::nullopt;
    }
}

// The text as a JavaScript string literal.
QString ScriptString(const QString& text)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : text)
    {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\') + QString(c);
        else if (c.unicode() < 0x20 || c == QChar(0x2028) || c == QChar(0x2029))
            quoted += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            quoted += c;
    }
    return quoted + QLatin1Char('"');
}
} // namespace

DWORD CHtmlEditCtrl::QueryStatus(UINT command) const
{
    if (!HasDocument() || !Page())
        return 0;
    if (command == kInsertImage || command == kRefresh)
        return kSupported | kEnabled;
    const std::optional<QWebEnginePage::WebAction> action = ActionOf(command);
    if (!action)
        return 0;
    QAction* engineAction = Page()->action(*action);
    return kSupported | (engineAction && engineAction->isEnabled() ? kEnabled : 0);
}

bool CHtmlEditCtrl::Exec(UINT command)
{
    if (!HasDocument() || !Page())
        return false;
    if (command == kRefresh)
    {
        CString html;
        const CString folder = DocumentFolder();
        return GetHtml(html) && SetHtml(html, folder);
    }
    const std::optional<QWebEnginePage::WebAction> action = ActionOf(command);
    if (!action)
        return false;
    Page()->triggerAction(*action);
    return true;
}

bool CHtmlEditCtrl::ExecWithText(UINT command, const CString& text, DWORD required)
{
    if ((QueryStatus(command) & required) != required)
        return false;
    if (command != kInsertImage)
        return text.IsEmpty() && Exec(command);
    const QUrl url = QUrl::fromUserInput(text.Q());
    QVariant inserted;
    return RunIsolatedScript(QStringLiteral("document.execCommand('insertImage', false, %1)")
                                 .arg(ScriptString(url.toString(QUrl::FullyEncoded))),
                             &inserted) &&
           inserted.toBool();
}

bool CHtmlEditCtrl::SetDesignModeOn(bool on)
{
    return RunIsolatedScript(on ? QStringLiteral("document.designMode = 'on'; true")
                                : QStringLiteral("document.designMode = 'off'; true"));
}

bool CHtmlEditCtrl::ScrollTo(int x, int y)
{
    QVariant scrolled;
    return RunIsolatedScript(
               QStringLiteral("document.body ? (window.scrollTo(%1, %2), true) : false").arg(x).arg(y), &scrolled) &&
           scrolled.toBool();
}
