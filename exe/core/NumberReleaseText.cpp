#include "NumberReleaseText.h"

#include "HtmlHelpers.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "Workstation.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <unistd.h>

std::atomic<bool> g_bGeneratingReports{false};

namespace
{
struct Separators
{
    QString thousands;
    QString decimal;
};

// Read on first use; a later change of locale has no effect until ResetNumberTextLocale.
std::mutex g_separatorsMutex;
std::optional<Separators> g_separators;

Separators LocaleSeparators()
{
    std::lock_guard<std::mutex> lock(g_separatorsMutex);
    if (!g_separators)
    {
        const QLocale locale;
        g_separators = Separators{locale.groupSeparator(), locale.decimalPoint()};
    }
    return *g_separators;
}

// atoi, with values beyond the int range held at its ends instead of undefined.
int AtoI(const CString& text)
{
    const std::string bytes = text.ToStdString();
    const long long value = std::strtoll(bytes.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

CString PadTwo(CString text)
{
    text.TrimLeft(' ');
    while (text.GetLength() < 2)
        text = "0" + text;
    return text;
}

// The calendar date of the fields, moved back a year when it lies ahead of now by more
// than a day (listings print the year only for older files; the day absorbs zone skew).
int YearNotInFuture(int month, int day, int hour, int minute, std::time_t now)
{
    std::tm today{};
    localtime_r(&now, &today);
    const int year = today.tm_year + 1900;
    const QDateTime listed(QDate(year, month, 1).addDays(day - 1), QTime(hour, minute));
    const QDateTime current = QDateTime::fromSecsSinceEpoch(now);
    if (listed.isValid() && listed > current.addDays(1))
        return year - 1;
    return year;
}

const char* const kRefusedFolders[] = {"c:\\windows", "c:\\windows\\system32", "c:\\program files",
                                       "c:\\program files (x86)", "c:\\programdata"};
} // namespace

void ResetNumberTextLocale()
{
    std::lock_guard<std::mutex> lock(g_separatorsMutex);
    g_separators.reset();
}

CString FormatNumberText(CString text, BOOL dropDecimals)
{
    const int value = AtoI(text);
    if (value >= -999 && value <= 999)
        return text;
    const Separators& separators = LocaleSeparators();
    bool negative = false;
    if (!text.IsEmpty() && text.Left(1) == "-")
    {
        negative = true;
        text = text.Mid(1);
    }
    // SQL texts put "." before the fraction whatever the locale; a text in the locale's
    // own form is read at its separator.
    int point = text.Find('.');
    int separatorLength = 1;
    if (point < 0 && separators.decimal != QStringLiteral("."))
    {
        point = text.Find(CString(separators.decimal));
        separatorLength = static_cast<int>(separators.decimal.size());
    }
    CString integerPart = text;
    CString fraction;
    if (point >= 0)
    {
        integerPart = text.Left(point);
        if (!dropDecimals)
            fraction = CString(separators.decimal) + text.Mid(point + separatorLength);
    }
    CString grouped;
    while (integerPart.GetLength() > 3)
    {
        grouped = CString(separators.thousands) + integerPart.Right(3) + grouped;
        integerPart = integerPart.Left(integerPart.GetLength() - 3);
    }
    grouped = integerPart + grouped;
    return (negative ? CString("-") : CString()) + grouped + fraction;
}

CString FormatReleaseText(const CString& text)
{
    if (text.GetLength() == 3)
        return text.Mid(0, 1) + "." + text.Mid(1, 1);
    if (text.GetLength() == 6)
        return text.Mid(1, 1) + "." + text.Mid(3, 1);
    return text;
}

CString GetTextColorName(int choice)
{
    switch (choice)
    {
    case 1:
        return "Same";
    case 2:
        return "Red";
    case 3:
        return "Blue";
    case 4:
        return "Green";
    case 5:
        return "White";
    default:
        return "Black";
    }
}

CString FileListDateToTimestamp(CString text) { return FileListDateToTimestamp(std::move(text), std::time(nullptr)); }

CString FileListDateToTimestamp(CString text, std::time_t now)
{
    text.Trim();
    text.MakeUpper();
    CString year, month, day, hour = "01", minute = "01", second;
    const int length = text.GetLength();
    if (length == 11)
    {
        month = MonthAbbreviationToNumber(text.Mid(0, 3));
        day = PadTwo(text.Mid(4, 2));
        year = text.Mid(7, 4);
    }
    else if (length == 12)
    {
        month = MonthAbbreviationToNumber(text.Mid(0, 3));
        day = PadTwo(text.Mid(4, 2));
        if (text[7] != QLatin1Char(' '))
        {
            hour = text.Mid(7, 2);
            minute = text.Mid(10, 2);
            year = CString::Formatted("%d", YearNotInFuture(AtoI(month), AtoI(day), AtoI(hour), AtoI(minute), now));
        }
        else
            year = text.Mid(8, 4);
    }
    else if (length == 20)
    {
        day = text.Mid(0, 2);
        month = MonthAbbreviationToNumber(text.Mid(3, 3));
        year = text.Mid(7, 4);
        hour = text.Mid(12, 2);
        minute = text.Mid(15, 2);
        second = text.Mid(18, 2);
        return year + "-" + month + "-" + day + "-" + hour + "." + minute + "." + second + ".000000";
    }
    else
        return CString();
    return year + "-" + month + "-" + day + "-" + hour + "." + minute + ".00.000000";
}

int FindNthOccurrence(const CString& text, QChar ch, int n)
{
    int count = 0;
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] == ch && ++count == n)
            return i;
    return -1;
}

int FindNthOccurrence(const CString& text, char ch, int n)
{
    return FindNthOccurrence(text, QChar(static_cast<unsigned char>(ch)), n);
}

BOOL UseDataViewerConnections()
{
    if (g_bGeneratingReports)
        return FALSE;
    if (CVantrelPreferences::GetInt("DebugFRK", 0) == 1)
        return TRUE;
    CString level = GetClientAccessVersion();
    level.Replace('-', '.');
    const std::string bytes = level.ToStdString();
    return std::atof(bytes.c_str()) >= 110.29;
}

BOOL CheckFolderWriteAccess(const CString& folder, CString& errorText)
{
    CString lowered = folder;
    lowered.MakeLower();
    lowered.Trim();
    if (!lowered.IsEmpty())
    {
        lowered.TrimRight('\\');
        // Drive roots in any case of letter.
        const bool driveRoot = lowered == "c:";
        bool refused = driveRoot;
        for (const char* prefix : kRefusedFolders)
            refused = refused || lowered.Left(static_cast<int>(std::strlen(prefix))) == prefix;
        if (refused)
        {
            errorText.Format("User lacks authority to write to %s", folder);
            return FALSE;
        }
    }
    const QString path = CVantrelPaths::MapWindowsPath(folder).Q();
    if (!QFileInfo(path).isDir())
        QDir().mkdir(path);
    if (!QFileInfo(path).isDir())
    {
        errorText = "The path specified does not exist and could not be created.";
        return FALSE;
    }
    const CString testFile = CVantrelPaths::JoinPath(CString(path), "write_test.tmp");
    const int fd = ::open(testFile.GetString(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd >= 0)
    {
        ::close(fd);
        ::unlink(testFile.GetString());
        return TRUE;
    }
    const CString reason(std::strerror(errno));
    errorText.Format("Unable to write to '%s'.  %s", folder, reason);
    return FALSE;
}

CString ReleaseLevelText(DWORD level)
{
    CString hex = CString::Formatted("%X", level);
    if (hex.GetLength() == 5)
        hex = "0" + hex;
    if (hex.GetLength() != 6)
        return CString();
    return CString::Formatted("V%dR%d", std::atoi(hex.Left(2).GetString()), std::atoi(hex.Mid(2, 2).GetString()));
}
