// The installer's component, host release and error helpers.
#include "globals.h"

#include "InstallerLinks.h"
#include "MessageCore.h"
#include "VantrelPreferences.h"
#include "VantrelSetupApp.h"
#include "WindowStyles.h"
#include "fklco.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>

#include <cstdlib>

namespace
{
struct ComponentRow
{
    int type;
    const char* code;
    const char* name;
};

// The installer knows the types 0 to 23; type 2 is the support tools.
const ComponentRow kComponents[] = {
    {0, "GV", "Gavrex"},
    {1, "VK", "Vorsker"},
    {2, "VK", "Zagmor Tools"},
    {3, "ZR", "Frestel Connections"},
    {4, "ZR", "Nmon"},
    {5, "CS", "Zyvanth"},
    {6, "FZ", "Fenzor - DMPMEMINF GUI"},
    {7, "QX", "Quexil"},
    {8, "DB", "RAZOV"},
    {9, "PC", "Nesquor"},
    {10, "ZR", "Tirvane"},
    {11, "BA", "Halvos Explorer"},
    {12, "SH", "SSH Explorer"},
    {13, "SQ", "Table Metrics"},
    {14, "ZR", "Nmon"},
    {15, "JV", "JVM Analysis"},
    {16, "TS", "Tamrisk"},
    {18, "RQ", "Vantrel Requests"},
    {19, "KB", "Knowledge Base"},
    {20, "SH", "Session History"},
    {21, "BM", "Bookmarks Manager"},
    {22, "ZR", "Nmon"},
    {23, "RS", "Reports"},
};
const ComponentRow kOtherComponent = {-1, "VK", "Vantrel"};

const ComponentRow& Row(int type)
{
    for (const ComponentRow& row : kComponents)
        if (row.type == type)
            return row;
    return kOtherComponent;
}

// The order the codes and names are compared in, and the type each gives.
struct CodeMatch
{
    const char* code;
    int nameType; // -1: the code only
    int type;
};
const CodeMatch kCodeMatches[] = {
    {"BA", 11, 11}, {"DE", -1, 11}, {"VK", 1, 1},   {"GV", 0, 0},   {"CS", 5, 5},   {"FZ", 6, 6},
    {"QX", 7, 7},   {"PC", 9, 9},   {"DB", 8, 8},   {"SQ", 13, 13}, {"TS", 16, 16}, {"JV", 15, 15},
    {"RQ", 18, 18}, {"KB", 19, 19}, {"ZR", 22, 22}, {"SH", 20, 20}, {"RS", 23, 23}, {"BM", 21, 21},
};

// The display names a text may begin with, in the order they are tried.
struct NamePrefix
{
    int type;
    const char* code;
};
const NamePrefix kNamePrefixes[] = {
    {1, "VK"},  {0, "GV"}, {7, "QX"}, {11, "BA"}, {5, "CS"},  {6, "FZ"},  {9, "PC"},  {15, "JV"},
    {18, "RQ"}, {4, "ZR"}, {3, "ZR"}, {19, "KB"}, {21, "BM"}, {20, "SH"}, {16, "TS"}, {23, "RS"},
    // The support tools' row dispatches by the code its images and workers know.
    {2, "ZG"},
};

constexpr int kConversionErrorKind = 557;
const char* const kConversionExplanation =
    "A host page conversion table is probably missing from your PC.  A request has been sent to attempt to retrieve "
    "the code page conversion tables for you.  End this process, reconnect and try the request again.  If the "
    "problem persists, use the Ferrolink (or FRK) command fklnltbl to retrieve the missing conversion tables from "
    "the desired system.\r\n";
} // namespace

CString GetComponentCode(int type)
{
    return Row(type).code;
}

CString GetComponentName(int type)
{
    return Row(type).name;
}

CString GetComponentCodeFromName(const CString& text)
{
    if (text.IsEmpty())
        return "VK";
    for (const NamePrefix& prefix : kNamePrefixes)
        if (text.Q().startsWith(GetComponentName(prefix.type).Q()))
            return prefix.code;
    return CString();
}

int GetComponentType(const CString& codeOrName)
{
    for (const CodeMatch& match : kCodeMatches)
        if (codeOrName == match.code || (match.nameType >= 0 && codeOrName == GetComponentName(match.nameType)))
            return match.type;
    if (codeOrName == "Frestel Connections")
        return 4;
    if (codeOrName == "ZG" || codeOrName == GetComponentName(2))
        return 2;
    return 1;
}

CString NormalizeComponentName(const CString& codeOrName)
{
    if (codeOrName == "CLIENT" || codeOrName == "GUI")
        return "GUI";
    return GetComponentName(GetComponentType(codeOrName));
}

CString GetHostVersionRelease(const CString& system)
{
    ULONG version = 0;
    ULONG release = 0;
    if (fklCO_GetHostVersion(system.GetString(), &version, &release) != FKL_OK)
        return CString();
    return CString::Formatted("V%uR%u", static_cast<unsigned>(version), static_cast<unsigned>(release));
}

CString HostReleaseCodeOf(const CString& versionRelease)
{
    if (versionRelease.GetLength() != 4)
        return versionRelease;
    return CString(versionRelease[1]) + CString(versionRelease[3]) + "0";
}

CString GetHostReleaseCode(const CString& system)
{
    return HostReleaseCodeOf(GetHostVersionRelease(system));
}

CString GetProgramDirectory()
{
    return GetModuleDirectory();
}

namespace
{
CString TrimmedUpperConnectionValue(const CString& system, const char* name)
{
    CString value = CVantrelPreferences::GetConnectionString(system, name);
    value.Trim();
    value.MakeUpper();
    return value;
}
} // namespace

CString GetSystemASPGroup(const CString& system)
{
    return TrimmedUpperConnectionValue(system, "ASPGroup");
}

CString GetSystemRDBName(const CString& system)
{
    return TrimmedUpperConnectionValue(system, "RDBName");
}

CString DisplaySQLError(const CString&, const CString&, int, void*, const CString& message, const CString& statement)
{
    CVantrelSetupApp::AddToLog(message + statement, LOG_ERROR, __FILE__, __LINE__, "DisplaySQLError");
    return CString();
}

int TextToInt(const CString& text)
{
    CString digits = text;
    digits.Replace(",", "");
    return std::atoi(digits.GetString());
}

bool ConversionCodePages(const CString& output, int& first, int& second)
{
    CString rest = output;
    int blank = rest.ReverseFind(' ');
    if (blank < 0)
        return false;
    second = TextToInt(rest.Mid(blank));
    rest = rest.Left(blank);
    rest.TrimRight();
    blank = rest.ReverseFind(' ');
    if (blank < 0)
        return false;
    rest = rest.Left(blank);
    rest.TrimRight();
    blank = rest.ReverseFind(' ');
    first = TextToInt(blank < 0 ? CString() : rest.Mid(blank));
    return first != 0 && second != 0;
}

void HandleConversionErrors(const CString& command, const CString& output)
{
    const CString caption = "A conversion error has occurred";
    CString message = command.IsEmpty() ? output + "\r\n\r\n"
                                        : "When running command " + command + ", the following error occurred: \r\n" +
                                              output + "\r\n\r\n";
    message += kConversionExplanation;
    int first = 0;
    int second = 0;
    if (!ConversionCodePages(output, first, second))
        return;
    RunProcess("fklnltbl", {CString(QString::number(first)), CString(QString::number(second))}, GetProgramDirectory(),
               SW_SHOWNORMAL, nullptr, nullptr, FALSE);
    CVantrelSetupApp::AddToLog("Creating modal dialog", LOG_DEBUG, __FILE__, __LINE__, "HandleConversionErrors");
    ShowErrorDialog(caption, message, kConversionErrorKind);
}

void ShowErrorDialog(const CString& message, const CString& details, int kind, const CString& system,
                     const CString& job)
{
    if (platform::IsMainThread())
    {
        installer_links::RunErrorDialog(message, details, kind, GetAppWnd(), system, job);
        return;
    }
    // A worker never opens a window: it logs the text and leaves the dialog to the
    // user-interface thread.
    CVantrelSetupApp::AddToLog(details, LOG_ERROR, __FILE__, __LINE__, "ShowErrorDialog");
    if (QCoreApplication* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            application,
            [message, details, kind, system, job]
            { installer_links::RunErrorDialog(message, details, kind, GetAppWnd(), system, job); },
            Qt::QueuedConnection);
}
