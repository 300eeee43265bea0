#include "ClientDesktop.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTextStream>

namespace client_desktop
{
QString DataHome()
{
    const QString set = qEnvironmentVariable("XDG_DATA_HOME");
    return set.isEmpty() ? QDir::homePath() + QStringLiteral("/.local/share") : set;
}

QString ConfigHome()
{
    const QString set = qEnvironmentVariable("XDG_CONFIG_HOME");
    return set.isEmpty() ? QDir::homePath() + QStringLiteral("/.config") : set;
}

QString DriverFolder()
{
    return ConfigHome() + QStringLiteral("/KVD/Vantrel/odbc");
}

QString DesktopFolder()
{
    QFile dirs(ConfigHome() + QStringLiteral("/user-dirs.dirs"));
    if (dirs.open(QIODevice::ReadOnly))
    {
        static const QRegularExpression line(QStringLiteral("^XDG_DESKTOP_DIR=\"(.*)\"\\s*$"));
        for (const QString& text : QString::fromUtf8(dirs.readAll()).split(QLatin1Char('\n')))
        {
            const QRegularExpressionMatch match = line.match(text);
            if (!match.hasMatch())
                continue;
            QString folder = match.captured(1);
            folder.replace(QStringLiteral("$HOME"), QDir::homePath());
            return folder;
        }
    }
    return QDir::homePath() + QStringLiteral("/Desktop");
}

QString QuoteExecArgument(const QString& argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    bool quote = argument.isEmpty();
    for (const QChar ch : argument)
        quote = quote || reserved.contains(ch);
    QString quoted;
    for (const QChar ch : argument)
    {
        if (ch == QLatin1Char('%'))
            quoted += QStringLiteral("%%");
        else if (quote && (ch == QLatin1Char('"') || ch == QLatin1Char('`') || ch == QLatin1Char('$') ||
                           ch == QLatin1Char('\\')))
            quoted += QLatin1Char('\\') + QString(ch);
        else
            quoted += ch;
    }
    if (quote)
        quoted = QLatin1Char('"') + quoted + QLatin1Char('"');
    // The value's own escapes: a backslash is written twice.
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return quoted;
}

QStringList SplitExecLine(const QString& value)
{
    // The string value's escapes first, then the Exec line's quoting.
    QString line;
    for (qsizetype i = 0; i < value.size(); ++i)
    {
        if (value[i] == QLatin1Char('\\') && i + 1 < value.size())
        {
            const QChar next = value[++i];
            line += next == QLatin1Char('s')   ? QStringLiteral(" ")
                    : next == QLatin1Char('n') ? QStringLiteral("\n")
                    : next == QLatin1Char('t') ? QStringLiteral("\t")
                                               : QString(next);
            if (next == QLatin1Char('\\'))
                line.back() = QLatin1Char('\\');
            continue;
        }
        line += value[i];
    }
    QStringList arguments;
    QString current;
    bool inQuotes = false;
    bool any = false;
    for (qsizetype i = 0; i < line.size(); ++i)
    {
        const QChar ch = line[i];
        if (inQuotes)
        {
            if (ch == QLatin1Char('\\') && i + 1 < line.size())
                current += line[++i];
            else if (ch == QLatin1Char('"'))
                inQuotes = false;
            else
                current += ch;
        }
        else if (ch == QLatin1Char('"'))
        {
            inQuotes = true;
            any = true;
        }
        else if (ch == QLatin1Char(' '))
        {
            if (any || !current.isEmpty())
                arguments << current;
            current.clear();
            any = false;
        }
        else
            current += ch;
    }
    if (any || !current.isEmpty())
        arguments << current;
    for (QString& argument : arguments)
        argument.replace(QStringLiteral("%%"), QStringLiteral("%"));
    return arguments;
}
} // namespace client_desktop

bool CInstallManifest::Write(const QString& path) const
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    for (const QStringList& fields : m_lines)
    {
        QStringList escaped;
        for (QString field : fields)
            escaped << field.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
                           .replace(QLatin1Char('\t'), QStringLiteral("\\t"))
                           .replace(QLatin1Char('\n'), QStringLiteral("\\n"));
        file.write(escaped.join(QLatin1Char('\t')).toUtf8() + '\n');
    }
    return file.flush();
}

bool CInstallManifest::Read(const QString& path, CInstallManifest& manifest)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& raw : file.readAll().split('\n'))
    {
        if (raw.isEmpty())
            continue;
        QStringList fields;
        for (const QString& field : QString::fromUtf8(raw).split(QLatin1Char('\t')))
        {
            QString plain;
            for (qsizetype i = 0; i < field.size(); ++i)
            {
                if (field[i] == QLatin1Char('\\') && i + 1 < field.size())
                {
                    const QChar next = field[++i];
                    plain += next == QLatin1Char('t') ? QChar('\t') : next == QLatin1Char('n') ? QChar('\n') : next;
                }
                else
                    plain += field[i];
            }
            fields << plain;
        }
        manifest.Add(fields);
    }
    return true;
}
