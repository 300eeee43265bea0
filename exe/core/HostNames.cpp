#include "HostNames.h"

#include "AppWndLink.h"
#include "ModuleTexts.h"
#include "PathTemplates.h"
#include "SettingTexts.h"
#include "SqlTokenizer.h"
#include "SystemCache.h"
#include "TextVariables.h"
#include "VantrelPreferences.h"
#include "Workstation.h"

namespace
{
const QString kNameStart = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ$@#");
const QString kLowerCase = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
const QString kNameRest = QStringLiteral("_0123456789.");

CString TrimmedUpper(CString text)
{
    text.Trim();
    text.MakeUpper();
    return text;
}

// Where a quoted CL value that starts at `at` ends (exclusive), '' being an apostrophe
// inside it; the text's end when it is not closed.
int QuotedValueEnd(const QString& text, int at)
{
    const int n = static_cast<int>(text.size());
    for (int i = at + 1; i < n; ++i)
    {
        if (text.at(i) != QLatin1Char('\''))
            continue;
        if (i + 1 < n && text.at(i + 1) == QLatin1Char('\''))
        {
            ++i;
            continue;
        }
        return i + 1;
    }
    return n;
}

// The first position of the needle outside quoted values, from `from`; -1 when none.
int FindOutsideQuotes(const QString& text, const QString& needle, int from)
{
    const int n = static_cast<int>(text.size());
    for (int i = from; i < n;)
    {
        if (text.at(i) == QLatin1Char('\''))
        {
            i = QuotedValueEnd(text, i);
            continue;
        }
        if (text.mid(i, needle.size()) == needle)
            return i;
        ++i;
    }
    return -1;
}
} // namespace

bool IsValidObjectName(const CString& name, bool allowLowerCase)
{
    const QString& text = name.Q();
    if (text.isEmpty())
        return false;
    for (int i = 0; i < text.size(); ++i)
    {
        const QChar c = text.at(i);
        if (!kNameStart.contains(c) && !(allowLowerCase && kLowerCase.contains(c)) && !(i > 0 && kNameRest.contains(c)))
            return false;
    }
    return true;
}

bool IsHostObjectName(const CString& name)
{
    constexpr int kObjectNameLength = 10;
    return name.GetLength() <= kObjectNameLength && IsValidObjectName(name, false);
}

bool IsSystemLibrary(const CString& library)
{
    return library.Find("QSYS") >= 0 || library == "QTEMP";
}

bool IsUpperAlnumOrStar(const CString& text)
{
    static const QString allowed = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789*");
    for (const QChar c : text.Q())
    {
        if (!allowed.contains(c))
            return false;
    }
    return true;
}

CString QualifyCommandWithQSYS(const CString& command)
{
    const int blank = command.Find(' ');
    const int slash = command.Find('/');
    if (blank >= 0 && slash >= 0 && blank < slash)
        return "QSYS/" + command;
    return command;
}

CString GetCommandKeywordValue(const CString& command, const CString& keyword)
{
    const QString& text = command.Q();
    const int at = FindOutsideQuotes(text, QStringLiteral(" ") + keyword.Q() + QStringLiteral("("), 0);
    if (at < 0)
        return CString();
    const int open = at + static_cast<int>(keyword.GetLength()) + 1;
    int depth = 0;
    int close = -1;
    const int n = static_cast<int>(text.size());
    for (int i = open; i < n;)
    {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\''))
        {
            i = QuotedValueEnd(text, i);
            continue;
        }
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
        {
            --depth;
            close = i;
            if (depth == 0)
                break;
        }
        ++i;
    }
    if (close < 0)
        return CString();
    CString value = command.Mid(open + 1, close - open - 1);
    value.TrimRight();
    return value;
}

CString StripSQLComments(const CString& sql)
{
    CString text = CSqlTokenizer::RemoveComments(sql, CSqlTokenizer::Comments::LineOnly, "--ENDWITH");
    text.TrimLeft();
    return text;
}

CString FormatQualifiedJobName(const CString& qualifiedJob)
{
    if (qualifiedJob.GetLength() != 26)
        return qualifiedJob;
    return TrimmedUpper(qualifiedJob.Left(10)) + " / " + TrimmedUpper(qualifiedJob.Mid(10, 10)) + " / " +
           qualifiedJob.Mid(20, 6);
}

CString GetSystemASPGroup(const CString& system)
{
    return TrimmedUpper(CVantrelPreferences::GetConnectionString(system, "ASPGroup", FALSE));
}

CString GetSystemRDBName(const CString& system)
{
    return TrimmedUpper(CVantrelPreferences::GetConnectionString(system, "RDBName", FALSE));
}

CString GetSetASPGrpCmd(const CString& system)
{
    CVantrelAppWndLink* app = GetAppWnd();
    const ConnectionInfoPtr record = app ? app->GetConnectionInfo(system) : nullptr;
    if (!record || record->m_strASPGroup.IsEmpty())
        return CString();
    return "QSYS/SETASPGRP ASPGRP(" + record->m_strASPGroup + ") ";
}

CString GetServerVRM(CVantrelRPC* session)
{
    return CSystemCache::GetOSVRM(session);
}

CString GetServerVRMBySystem(const CString& system)
{
    return CSystemCache::GetOSVRMForSystem(system, nullptr);
}

CString GetServerVRMText(CVantrelRPC* session)
{
    return CSystemCache::GetOSVRMText(session);
}

CString GetQQCColumnForVRM(int vrm)
{
    return vrm < 760 ? "QQC83" : "QQC301";
}

void QualifyUserDBTable(CString& table)
{
    if (CVantrelPreferences::GetInt("CVantrelChangeUserDBDlg_m_iLocalDB", 1) == 0)
        table =
            CVantrelPreferences::GetString("CVantrelChangeUserDBDlg_m_strLibraryName", GetDefaultUserReportsLibrary()) +
            "/" + table;
}

CString GetUserDBSystemName()
{
    if (CVantrelPreferences::GetInt("CVantrelChangeUserDBDlg_m_iLocalDB", 1) != 0)
        return g_strLocalUserDsn;
    return CVantrelPreferences::GetString("CVantrelChangeUserDBDlg_m_strSystemName", "");
}

CString GetViewInfoValue(const CString& viewInfo, const CString& key)
{
    int at = viewInfo.Find("," + key + "=");
    if (at < 0)
        at = viewInfo.Find("[" + key + "=");
    if (at < 0)
        return CString();
    const int start = at + key.GetLength() + 2;
    int end = viewInfo.Find(',', start);
    if (end < 0)
        end = viewInfo.Find(']', start);
    if (end < 0)
        end = viewInfo.GetLength();
    CString value = viewInfo.Mid(start, end - start);
    value.Replace("%20", " ");
    return value;
}

bool GetConnectionCheckName(int check, CString& name)
{
    switch (check)
    {
    case 0:
        name = g_strCheckTransferMethods;
        return true;
    case 1:
        name = "Check Connection";
        return true;
    case 2:
        name = "Check IP Address";
        return true;
    case 3:
        name = "Set QZKMVRM to match OS";
        return true;
    case 5:
        name = "Check PTFs";
        return true;
    case 6:
        name = "Check QZGTOOLS version";
        return true;
    case 7:
    case 8:
        name = "Check cache battery status";
        return true;
    case 9:
        name = "Check QZGTOOLS PTFs";
        return true;
    default:
        return false;
    }
}

bool IsInternalMode()
{
    return g_strInternalMode == "1";
}

bool IsInternalTestSystem(const CString& system)
{
    const CString name = TrimmedUpper(system);
    if (name.IsEmpty())
        return false;
    const CString list = CVantrelPreferences::GetString("InternalTestSystems", "");
    int position = 0;
    for (CString item = list.Tokenize(",", position); position >= 0; item = list.Tokenize(",", position))
    {
        if (TrimmedUpper(item) == name)
            return true;
    }
    return false;
}

bool IsInternalBuildSystem(const CString& system)
{
    const CString name = TrimmedUpper(system);
    if (name.IsEmpty())
        return false;
    const CString buildName = TrimmedUpper(GetInternalSystemName());
    const CString address = TrimmedUpper(CVantrelPreferences::GetString("InternalBuildSystemAddress", ""));
    return (!buildName.IsEmpty() && name.Left(buildName.GetLength()) == buildName) ||
           (!address.IsEmpty() && name == address);
}

bool IsInternalWorkstation()
{
    const CString prefix = TrimmedUpper(CVantrelPreferences::GetString("InternalWorkstationPrefix", ""));
    if (prefix.IsEmpty())
        return false;
    const CString workstation = TrimmedUpper(GetPCName());
    return workstation.Left(prefix.GetLength()) == prefix;
}
