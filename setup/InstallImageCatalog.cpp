#include "InstallImageCatalog.h"

#include "LogLevels.h"
#include "VantrelPreferences.h"
#include "VantrelSetupApp.h"
#include "WinInet.h"
#include "WindowStyles.h"
#include "WizardData.h"
#include "globals.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <algorithm>
#include <array>

namespace
{
constexpr const char* kCatalogCaption = "KVD Vantrel for Halvos";

void CatalogLog(const CString& text, int level, int line, const char* function)
{
    CVantrelSetupApp::AddToLog(text, level, __FILE__, line, function);
}

// The calling thread's active window owns the message: a worker has none, so its
// failures leave no trace.
void Notice(const CString& text)
{
    if (IsUIThread())
        MsgBoxHWnd(nullptr, text, MB_ICONINFORMATION, kCatalogCaption);
}

struct ListedName
{
    const char* name;
    const char* prefix;
};
constexpr std::array<ListedName, 15> kImageNames{{
    {"BAV7R2.savf", "720BA"}, {"BAV7R3.savf", "730BA"}, {"BAV7R4.savf", "740BA"}, {"BAV7R5.savf", "750BA"},
    {"BAV7R6.savf", "760BA"}, {"VKV7R2.savf", "720VK"}, {"VKV7R3.savf", "730VK"}, {"VKV7R4.savf", "740VK"},
    {"VKV7R5.savf", "750VK"}, {"VKV7R6.savf", "760VK"}, {"GVV7R2.savf", "720GV"}, {"GVV7R3.savf", "730GV"},
    {"GVV7R4.savf", "740GV"}, {"GVV7R5.savf", "750GV"}, {"GVV7R6.savf", "760GV"},
}};
constexpr std::array<ListedName, 5> kSupportToolNames{{
    {"QZGTOOL720.savf", "720ZG"},
    {"QZGTOOL730.savf", "730ZG"},
    {"QZGTOOL740.savf", "740ZG"},
    {"QZGTOOL750.savf", "750ZG"},
    {"QZGTOOL760.savf", "760ZG"},
}};

BOOL IsCatalogClosing()
{
    return g_bClosing.load() ? TRUE : FALSE;
}

CString Column(const CString& line, int first, int width)
{
    CString field = line.Mid(first, width);
    field.TrimRight();
    return field;
}
} // namespace

CString GetImageFolderURL()
{
    return CVantrelPreferences::GetString("InstallImageFolderURL", "https://downloads.kvd-software.com/vantrel/images/");
}

CString GetSupportToolsURL()
{
    return CVantrelPreferences::GetString("InstallSupportToolsURL", "https://downloads.kvd-software.com/vantrel/qzgtools/");
}

CString GetInternalListURL()
{
    return CVantrelPreferences::GetString("InstallInternalListURL", "https://builds.kvd.internal/vantrel/images/");
}

CString GetInternalHostName()
{
    return CVantrelPreferences::GetString("InstallInternalHost", "builds.kvd.internal");
}

CString GetSupportToolsFolderName()
{
    CString address = GetSupportToolsURL();
    address.TrimRight('/');
    const int slash = address.ReverseFind('/');
    return slash < 0 ? address : address.Mid(slash + 1);
}

void SplitImageEntry(const CString& entry, CString& vrm, CString& code, CString& date)
{
    vrm = entry.Left(3);
    code = entry.Mid(3, 2);
    date = entry.Mid(5);
}

CString FormatImageEntry(const CString& entry)
{
    if (entry.GetLength() < 5)
        return CString();
    CString vrm;
    CString code;
    CString date;
    SplitImageEntry(entry, vrm, code, date);
    const CString release = CString("V") + CString(vrm.GetAt(0)) + "R" + CString(vrm.GetAt(1)) + "M" + CString(vrm.GetAt(2));
    return release + " " + GetComponentName(GetComponentType(code)) + " " + date;
}

void ScanImageFolder(const CString& folder, bool supportTools, std::vector<CString>& catalogue)
{
    const QDir dir(MapInstallerPath(folder).Q());
    if (!dir.exists())
        return;
    const QFileInfoList files = dir.entryInfoList({QStringLiteral("*.savf")}, QDir::Files,
                                                  QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : files)
    {
        if (!file.fileName().endsWith(QStringLiteral(".savf"), Qt::CaseInsensitive))
            continue;
        CString name(file.fileName());
        name.MakeUpper();
        if (name.GetLength() != 11)
            continue;
        const CString code = name.Left(2);
        const CString vrm = CString(name.GetAt(3)) + CString(name.GetAt(5)) + "0";
        bool digits = vrm.GetAt(0).isDigit() && vrm.GetAt(1).isDigit();
        if (!digits || vrm.Q().toInt() < 720)
            continue;
        if (code != "ZG" && code != "VK" && code != "BL" && code != "BA" && code != "GV")
            continue;
        if (code == "ZG" && !supportTools)
            continue;
        const CString date = GetFileDateYYMMDD(CString(file.absoluteFilePath()));
        if (date.GetLength() != 6)
            continue;
        catalogue.push_back(vrm + code + date);
    }
}

CProcessUtil::CProcessUtil(const CString& system) : m_strSystem(system)
{
    m_hSession = InternetOpenA(CVantrelSetupApp::kAppName, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
    if (!m_hSession)
        return;
    INTERNET_CANCEL_CHECK cancel = &IsCatalogClosing;
    InternetSetOptionA(m_hSession, INTERNET_OPTION_CANCEL_CHECK, &cancel, sizeof cancel);
    const CString trusted = CVantrelPreferences::GetString("InstallDownloadCertificates", "");
    if (!trusted.IsEmpty())
    {
        const QByteArray path = trusted.ToUtf8();
        InternetSetOptionA(m_hSession, INTERNET_OPTION_TRUSTED_CERTIFICATES, const_cast<char*>(path.constData()),
                           static_cast<DWORD>(path.size()));
    }
}

CProcessUtil::~CProcessUtil()
{
    Close();
    if (m_hSession)
        InternetCloseHandle(m_hSession);
}

void CProcessUtil::Close()
{
    if (m_hRequest)
        InternetCloseHandle(m_hRequest);
    m_hRequest = nullptr;
}

CString CProcessUtil::ReadResponseText()
{
    if (!m_hRequest || m_nStatusCode != 200)
        return CString();
    QByteArray body;
    char buffer[4096];
    DWORD read = 0;
    while (!g_bClosing.load() && InternetReadFile(m_hRequest, buffer, sizeof buffer, &read) && read > 0)
    {
        body.append(buffer, static_cast<qsizetype>(read));
        if (body.size() >= kMaxListingBytes)
        {
            CatalogLog(CString::Formatted("ReadResponseText - listing cut at %lld bytes", static_cast<long long>(body.size())),
                       LOG_WARN, __LINE__, "CProcessUtil::ReadResponseText");
            break;
        }
    }
    QList<QByteArray> lines = body.split('\n');
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    QString text;
    for (QByteArray& line : lines)
    {
        if (line.endsWith('\r'))
            line.chop(1);
        text += QString::fromUtf8(line) + QLatin1Char('\n');
    }
    return CString(text);
}

CString CProcessUtil::FindListingDate(const CString& page, const CString& fileName)
{
    CString name = fileName;
    name.MakeUpper();
    CString upper = page;
    upper.MakeUpper();
    const int found = upper.Find(">" + name + "<");
    if (found < 0)
        return CString();
    CString token = upper.Mid(found + name.GetLength() + 5);
    token.TrimLeft();
    const int blank = token.FindOneOf(" \t\r\n");
    if (blank >= 0)
        token = token.Left(blank);
    token.TrimRight();
    if (token.Left(2) == "20" && token.GetAt(4) == QLatin1Char('-'))
        return token.GetLength() >= 10 ? token.Mid(2, 2) + token.Mid(5, 2) + token.Mid(8, 2) : CString();
    // Anything but "DD-Mon-YYYY" is no date: a bare "12" would make an entry of no build.
    if (token.GetLength() < 11 || token.GetAt(2) != QLatin1Char('-') || token.GetAt(6) != QLatin1Char('-'))
        return CString();
    CString month = token.Mid(3, 3);
    month.MakeLower();
    static const std::array<const char*, 11> months{"jan", "feb", "mar", "apr", "may", "jun",
                                                    "jul", "aug", "sep", "oct", "nov"};
    CString number = "12";
    for (size_t i = 0; i < months.size(); ++i)
        if (month == months[i])
            number = CString::Formatted("%02d", static_cast<int>(i + 1));
    return token.Right(2) + number + token.Left(2);
}

bool CProcessUtil::FetchBuildList(const CString& address, std::vector<CString>* entries, CWizardData*)
{
    if (!entries)
        return false;
    Close();
    m_nStatusCode = 0;
    CString location = address;
    location.Replace("http://", "");
    location.Replace("https://", "");
    const int slash = location.Find('/');
    m_strHostName = slash < 0 ? location : location.Left(slash);
    const CString path = slash < 0 ? location : location.Mid(slash + 1);
    // Listings come over HTTPS only, whose server is checked; the internal site too.
    const CString internalHost = GetInternalHostName();
    if (!internalHost.IsEmpty() && m_strHostName.Left(internalHost.GetLength()).CompareNoCase(internalHost) == 0)
        CatalogLog("FetchBuildList - " + m_strHostName + " asked over HTTPS, not plain HTTP", LOG_INFO, __LINE__,
                   "CProcessUtil::FetchBuildList");
    m_dwRequestFlags = INTERNET_FLAG_RELOAD;
    const CString url = "https://" + m_strHostName + "/" + (slash < 0 ? CString() : path);
    if (!m_hSession || !(m_hRequest = InternetOpenUrlA(m_hSession, url.GetString(), nullptr, 0, m_dwRequestFlags, 1)))
    {
        CString error = GetLastErrorText().Left(500);
        Notice("Internet OpenRequest failure: " + m_strHostName + path + " - " + error);
        Close();
        return false;
    }
    DWORD status = 0;
    DWORD length = sizeof status;
    if (HttpQueryInfoA(m_hRequest, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &length, nullptr))
        m_nStatusCode = static_cast<int>(status);
    CString body = ReadResponseText();
    if (body.IsEmpty())
    {
        Notice("Unable to retrieve HTTP response stream for " + path);
        Close();
        return false;
    }
    body.MakeUpper();
    const CString toolsFolder = GetSupportToolsFolderName();
    const bool tools = !toolsFolder.IsEmpty() && path.Find(toolsFolder) >= 0;
    auto take = [&](const auto& names)
    {
        for (const ListedName& listed : names)
        {
            const CString date = FindListingDate(body, listed.name);
            if (!date.IsEmpty())
                entries->push_back(CString(listed.prefix) + date);
        }
    };
    if (tools)
        take(kSupportToolNames);
    else
        take(kImageNames);
    Close();
    return !entries->empty();
}

bool ParseAutoInstallLine(const CString& text, AutoInstallLine& parsed)
{
    CString line = text;
    line.TrimRight();
    if (line.Left(2) == "--" || line.GetLength() <= 110)
        return false;
    parsed.system = Column(line, 0, 100);
    parsed.user = Column(line, 100, 10);
    parsed.passwordFile = Column(line, 110, 128);
    parsed.codes = Column(line, 238, 20);
    parsed.alias = Column(line, 258, 100);
    return !parsed.system.IsEmpty();
}

std::vector<CString> SplitComponentCodes(const CString& codes)
{
    std::vector<CString> result;
    CString rest = codes;
    rest.TrimRight();
    while (!rest.IsEmpty())
    {
        result.push_back(rest.Left(2));
        rest = rest.Mid(2);
        rest.TrimRight();
    }
    return result;
}

bool ReadAutoInstallSystemList(const CString& path, CWizardData& settings, const ReleaseLookup& releaseOf,
                               const NoticeSink& notify)
{
    QFile file(MapInstallerPath(path).Q());
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return true;
    settings.m_vecSystems.clear();
    settings.m_vecComponents.clear();
    while (!file.atEnd())
    {
        const CString line(QString::fromUtf8(file.readLine()));
        AutoInstallLine parsed;
        if (!ParseAutoInstallLine(line, parsed))
            continue;
        const CString release = releaseOf ? releaseOf(parsed.system) : CString();
        if (release.IsEmpty())
        {
            notify("Cannot connect to system " + parsed.alias +
                       " using supplied system name, user ID, password file " + CString(QFileInfo(file).absoluteFilePath()),
                   "Cannot connect to system");
            return false;
        }
        if (!parsed.alias.IsEmpty() && parsed.alias != parsed.system)
            settings.m_vecSystems.push_back(parsed.system + " (" + parsed.alias + ")");
        else
            settings.m_vecSystems.push_back(parsed.system);
        if (parsed.alias.IsEmpty())
            parsed.alias = parsed.system;
        const std::vector<CString> codes = SplitComponentCodes(parsed.codes);
        for (const CString& entry : settings.m_vecAvailableImages)
            for (const CString& code : codes)
                if (entry.Left(release.GetLength() + code.GetLength()) == release + code &&
                    std::find(settings.m_vecComponents.begin(), settings.m_vecComponents.end(), entry) ==
                        settings.m_vecComponents.end())
                    settings.m_vecComponents.push_back(entry);
        if (settings.m_vecComponents.empty())
        {
            notify("No install images were found for system " + parsed.alias + " running Halvos " + release + ".",
                   "No install images found");
            return false;
        }
    }
    return true;
}
