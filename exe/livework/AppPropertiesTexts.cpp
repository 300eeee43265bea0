#include "AppPropertiesTexts.h"

#include "TextHelpers.h"

#include <QtCore/QByteArray>

#include <algorithm>

namespace
{
constexpr int kTextsObjectEntry = 11;
constexpr int kTextsObjectName = 10;

// Blanks read as separators, empty tokens dropped.
std::vector<CString> ServerConfigTokens(CString text)
{
    text.Replace(' ', ',');
    return SplitDelimitedString(text, ',');
}
} // namespace

CString JavaVersionLine(const CString& version)
{
    const CString line = "Java version: " + version;
    if (version == "UNKNOWN" || TextToDouble(version) < 1.5)
        return line + ".  Required level is 1.5 or higher.";
    return line;
}

CString InstallHistoryText(const std::vector<InstallRecord>& records)
{
    std::vector<CString> lines;
    for (const InstallRecord& record : records)
        lines.push_back(record.m_strKey + "," + record.m_strStatus + "," +
                        (record.m_strVersion.IsEmpty() ? CString("Unknown") : record.m_strVersion) + "," +
                        record.m_strLocation + ",");
    std::stable_sort(lines.begin(), lines.end(),
                     [](const CString& a, const CString& b) { return a.CompareNoCase(b) < 0; });
    CString text;
    for (const CString& line : lines)
    {
        const std::vector<CString> tokens = SplitDelimitedString(line, ',');
        if (tokens.size() != 4)
            continue;
        text += (tokens[1] == "1" ? "INSTALLED: " : "INSTALL FAILED: ") + tokens[0] + "\r\n  " + tokens[2] + " - " +
                tokens[3] + "\r\n";
    }
    return text;
}

CString ReleaseLevelText(const CString& release)
{
    if (release.GetLength() != 3)
        return release;
    return release.Left(1) + "." + release.Mid(1, 1);
}

CString PellorServerText(const CString& system, const CString& build, const CString& timestamp, const CString& level)
{
    return "System: " + system + "\r\nBuild " + build + "\r\nBuild timestamp: " + timestamp + "\r\nPellor: " + level;
}

std::vector<CString> ConsoleVersionCommands()
{
    return {"lstovk  -V", "lstovk -v", "lstovk -b"};
}

CString ConsoleServerText(CString version, const CString& productData, CString bios)
{
    if (version.Find("Version:") < 0)
        return CString();
    version.Replace("\",\"base_version=", "Base Version: ");
    version.Replace(" Release", "Release");
    version.Replace(" Service", "Service");
    CString text = version.Mid(version.Find("Version:"));
    text.TrimRight();
    if (text.Right(1) == "\"")
        text = text.Left(text.GetLength() - 1);
    if (const int model = productData.Find("*TM"); model >= 0)
        text += "Model Type: " + productData.Mid(model + 4, 9);
    if (const int serial = productData.Find("*SE"); serial >= 0)
        text += "Serial Number: " + productData.Mid(serial + 4, 8);
    bios.Replace("\"bios=", "BIOS: ");
    bios.Replace("\"", "");
    text += bios;
    text.Replace("\n", "\r\n");
    return text;
}

CString EnginePtfLine(const CString& object, const CString& type, const CString& ptf)
{
    CString name = object;
    CString library = "QSYS";
    while (name.GetLength() < kTextsObjectName)
        name += " ";
    while (library.GetLength() < kTextsObjectName)
        library += " ";
    return "  " + name + library + "-" + type + ": " + ptf + "\r\n";
}

CString EnginePtfHeading(int componentType)
{
    if (componentType == 1)
        return "Vorsker engine PTF levels:\r\n";
    if (componentType == 0)
        return "PEX engine PTF levels:\r\n";
    return CString();
}

std::vector<EngineObject> EngineObjects(int componentType)
{
    if (componentType == 1)
        return {{"QPYVORSKR", "*SRVPGM"},
                {"QPYVKCOLL", "*SRVPGM"},
                {"QPYVKSQL", "*SRVPGM"},
                {"QPYVKSYS", "*SRVPGM"},
                {"QPYSTRVK", "*PGM"}};
    if (componentType == 0)
        return {{"QYPESVGN", "*SRVPGM"}, {"QVPESVGN", "*SRVPGM"}, {"QYPESVAC", "*SRVPGM"},
                {"QYPESVPG", "*SRVPGM"}, {"QYPESVSE", "*SRVPGM"}, {"QYPEPNLGRP", "*SRVPGM"},
                {"QYPEADDP", "*PGM"},    {"QYPECRTP", "*PGM"},    {"QYPEENDP", "*PGM"}};
    return {};
}

CString ProblemReportBody(const CString& mainText, const CString& serverText)
{
    const CString br = "\r\n";
    CString body =
        br + "Hello Vantrel!" + br + br + "PLEASE MODIFY THIS SECTION AS NECESSARY TO BEST DESCRIBE THE PROBLEM.  " +
        br +
        "NOTE: For report issues, please include a screenshot of the entire Data Viewer window (including "
        "status bar and title bar) since this helps us find the report you are having issues with.  Thanks!" +
        br + br + "PROBLEM DESCRIPTION:" + br + br + "SCREENSHOTS:" + br + br + "ERROR MESSAGE(S):" + br + br +
        "PC INFO: " + br + mainText + br;
    if (!serverText.IsEmpty())
        body += br + "SERVER INFO: " + serverText + br;
    return body;
}

CString PercentEncode(const CString& text)
{
    return CString(QString::fromLatin1(text.ToUtf8().toPercentEncoding()));
}

CString ProblemReportLink(const CString& to, const CString& copy, const CString& mainText, const CString& serverText)
{
    return "mailto:" + PercentEncode(to) + "?cc=" + PercentEncode(copy) + "&subject=" + PercentEncode("Vantrel issue") +
           "&body=" + PercentEncode(ProblemReportBody(mainText, serverText));
}

bool IsValidClientJobValue(ClientJobValue kind, const CString& value)
{
    if (value == "*SAME")
        return true;
    const int number = TextToInt(value);
    switch (kind)
    {
    case ClientJobValue::Priority:
        return number >= 1 && number <= 99;
    case ClientJobValue::TimeSlice:
        return number >= 1 && number <= 99999999;
    case ClientJobValue::Ccsid:
        return number >= 1 && number <= 65535;
    }
    return false;
}

CString RepairClientJobValue(ClientJobValue kind, const CString& value)
{
    if (IsValidClientJobValue(kind, value))
        return value;
    return kind == ClientJobValue::Ccsid ? CString("37") : CString("*SAME");
}

CString ServerConfigObjectList(int componentType)
{
    switch (componentType)
    {
    case 1:
        return "QPYVORSKR 1QPYVKCOLL 1QPYVKSQL  1QPYVKSYS  1QPYSTRVK  0";
    case 0:
        return "QYPESVGN  1QVPESVGN  1QYPESVAC  1QYPESVPG  1QYPESVSE  1QYPEPNLGRP1QYPEADDP  0QYPECRTP  0QYPEENDP  0";
    case 7:
        return "QPYQUEXILR1";
    case 9:
        return "QSQPCPRC  1QSQOLIB   1QXDBSNAP  1QSQCMPGM  1QSQPSYSI  1QAQQDBMN  1";
    case 5:
        return CString("QYPSSTRC  0QYPSCLNUP 0QYPSCOLDTA0QYPSCONFIG0QYPSCHK   0") +
               "QYPSCLCT  1QYPSCOLL  1QYPSHIST  1QYPSJNI   1" + "QYPSMISC  1QYPSSRVS  1QYPSSVCO  1QYPSUTIL  1";
    default:
        return CString();
    }
}

ServerConfigAnswer ParseServerConfigAnswer(const CString& objectList, const CString& ptfs, const CString& apars,
                                           const CString& config)
{
    ServerConfigAnswer answer;
    std::vector<CString> tokens = ServerConfigTokens(config);
    if (tokens.size() != 9)
        return answer;
    answer.m_vecConfig = std::move(tokens);
    const std::vector<CString> ptf = ServerConfigTokens(ptfs);
    const std::vector<CString> apar = ServerConfigTokens(apars);
    if (objectList.IsEmpty() || ptf.empty() || ptf.size() != apar.size())
        return answer;
    for (size_t i = 0; i < ptf.size(); ++i)
    {
        CString fix = ptf[i];
        CString report = apar[i];
        TrimUpper(fix);
        TrimUpper(report);
        const int at = static_cast<int>(i) * kTextsObjectEntry;
        if (fix.IsEmpty() || at + kTextsObjectEntry > objectList.GetLength())
            continue;
        ServerPtfRow row;
        row.m_strProgram = CString(objectList.Mid(at, kTextsObjectName)).TrimRight();
        row.m_strLibrary = "QSYS";
        row.m_strType = objectList.Mid(at + kTextsObjectName, 1) == "1" ? "*SRVPGM" : "*PGM";
        row.m_strPtf = fix == "*NONE" ? CString() : fix;
        row.m_strApar = report == "*NONE" ? CString() : report;
        answer.m_vecRows.push_back(row);
    }
    return answer;
}
