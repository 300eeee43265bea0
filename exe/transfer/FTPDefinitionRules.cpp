#include "FTPDefinitionRules.h"

#include "HostNames.h"
#include "Quoting.h"
#include "TextHelpers.h"

namespace
{
struct ReleaseRow
{
    const char* release;
    const char* entries;
};
const ReleaseRow kReleases[] = {
    {"730", "*CURRENT,V7R3M0,V7R2M0,V7R1M0"},
    {"740", "*CURRENT,V7R4M0,V7R3M0,V7R2M0"},
    {"750", "*CURRENT,V7R5M0,V7R4M0,V7R3M0"},
    {"760", "*CURRENT,V7R6M0,V7R5M0,V7R4M0"},
};

bool IsWholeNumberIn(const CString& text, long low, long high)
{
    const QString value = QString::fromUtf8(text.GetString());
    bool ok = false;
    const long number = value.toLong(&ok);
    return ok && value == value.trimmed() && !value.startsWith('+') && number >= low && number <= high;
}
} // namespace

namespace
{
// A host name or IPv4 address as the remote system's FTP client takes it.
bool IsHostNameText(const CString& text)
{
    for (int i = 0; i < text.GetLength(); ++i)
    {
        const QChar c = text[i];
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80) && c != QLatin1Char('.') && c != QLatin1Char('-'))
            return false;
    }
    return !text.IsEmpty();
}
} // namespace

namespace FTPDefinitionRules
{
std::vector<CString> TargetReleases(const CString& release)
{
    for (const ReleaseRow& row : kReleases)
        if (release == row.release)
            return SplitDelimitedString(row.entries, ',');
    return {};
}

CString FirstRefusal(const FTPDefinitionValues& values)
{
    if (values.m_strName.IsEmpty() || !IsValidObjectName(values.m_strName, true))
        return "Definition name is not valid.";
    if (values.m_strRemoteSystem.IsEmpty())
        return "Remote system cannot be blank.";
    if (!IsHostNameText(values.m_strRemoteSystem))
        return "Remote system must be a host name or address: letters, digits, \".\" and \"-\" only.";
    if (values.m_strUser.IsEmpty())
        return "User on remote system cannot be blank.";
    if (values.m_strPassword.IsEmpty())
        return "Password on remote system cannot be blank.";
    if (values.m_strPort != "*DFT" && values.m_strPort != "*SECURE" && !IsWholeNumberIn(values.m_strPort, 1, 65535))
        return "The port value must be *DFT, *SECURE or a number between 1 and 65535.";
    if (!IsWholeNumberIn(values.m_strDeleteOffset, -900, 900))
        return "The remote collection delete offset must be a number between -900 and 900.";
    return CString();
}

CString AddCommand(const FTPDefinitionValues& values)
{
    CString command = "ROVADEZ/ADDFTPDFN DFN(" + ClWord(values.m_strName) + ") ";
    command += "TEXT(" + ClQuotedValue(values.m_strDescription) + ") ";
    const struct
    {
        const char* keyword;
        const CString& value;
    } words[] = {{"RMTSYS", values.m_strRemoteSystem},     {"PORT", values.m_strPort},
                 {"SECCNN", values.m_strSecureConnection}, {"TGTRLS", values.m_strTargetRelease},
                 {"TGTLIB", values.m_strTargetLibrary},    {"COLOFFSET", values.m_strDeleteOffset},
                 {"DLTLOCAL", values.m_strDeleteLocal},    {"DTACPR", values.m_strCompression},
                 {"USR", values.m_strUser}};
    for (const auto& word : words)
        command += CString(word.keyword) + "(" + ClWord(word.value) + ") ";
    // Quoted always: a password keeps its case.
    command += "PWD(" + ClQuotedValue(values.m_strPassword) + ") ";
    command += "APPID(" + ClWord(values.m_strAppID) + ") ";
    for (int i = 0; i < 6; ++i)
        command += CString::Formatted("CMD%d(", kCommandNumbers[i]) + ClQuotedValue(values.m_strCommands[i]) + ") ";
    return command;
}

CString RemoveCommand(const CString& name)
{
    return "ROVADEZ/RMVFTPDFN DFN(" + ClWord(name) + ") ";
}
} // namespace FTPDefinitionRules
