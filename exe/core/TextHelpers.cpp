#include "TextHelpers.h"

#include <QtCore/QRegularExpression>

CString FormatLocalTimestamp() { return FormatLocalTimestamp(QDateTime::currentDateTime()); }

CString FormatLocalTimestamp(const QDateTime& local)
{
    const QDate d = local.date();
    const QTime t = local.time();
    return CString::Formatted("%04d-%02d-%02d-%02d.%02d.%02d.%03d", d.year(), d.month(), d.day(), t.hour(), t.minute(),
                              t.second(), t.msec());
}

CString CapitalizeFirst(CString text)
{
    if (text.IsEmpty())
        return text;
    return text.Left(1).MakeUpper() + text.Mid(1).MakeLower();
}

CString MaskPasswords(CString text)
{
    if (!text.Q().contains(QLatin1String("PWD"), Qt::CaseInsensitive) &&
        !text.Q().contains(QLatin1String("PASSWORD"), Qt::CaseInsensitive))
        return text;
    // Connection-string values: PWD=secret; or PWD={secret;with;semicolons}
    static const QRegularExpression keyword(QStringLiteral("(PWD\\s*=\\s*)(\\{[^}]*\\}|[^;]*)"),
                                            QRegularExpression::CaseInsensitiveOption);
    // CL parameters: PWD(secret) PASSWORD('secret') NEWPWD(x)
    static const QRegularExpression parameter(QStringLiteral("((?:PWD|PASSWORD)\\s*\\()('(?:[^']|'')*'|[^)]*)"),
                                              QRegularExpression::CaseInsensitiveOption);
    QString masked = text.Q();
    masked.replace(keyword, QStringLiteral("\\1<password>"));
    masked.replace(parameter, QStringLiteral("\\1<password>"));
    return CString(masked);
}
