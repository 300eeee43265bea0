// The start-up web checks of the application object: the PTF lists that the host checks
// compare against, the newer-build check and the internal-site probe. Each runs on a
// start-up thread, reads its pages through the internet layer and stops reading as soon
// as the program shuts down or the main window has gone.
#include "VantrelApp.h"

#include "Globals.h"
#include "TextVariables.h"
#include "VantrelPreferences.h"
#include "VantrelReg.h"
#include "Workstation.h"

#include "MessageCore.h"
#include "WinInet.h"

#include <string>

namespace
{
constexpr const char* kProductWebFolderDefault = "https://www.kvd-software.example/vantrel/checks/";
constexpr const char* kSupportToolsWebFolderDefault = "https://www.kvd-software.example/vantrel/zgtools/";
constexpr const char* kIntranetHomePageDefault = "https://intranet.kvd-software.example/";
constexpr const char* kIntranetTitleMarkerDefault = "<title>KVD Intranet</title>";
constexpr const char* kInternalWebServerDefault = "http://vantrel.kvd-software.example/";

const char* const kComponentCodes[] = {"BA", "CS", "VK", "QX", "GV", "PC"};
const char* const kReleases[] = {"710", "720", "730", "740", "750", "760"};
struct FixListKind
{
    const char* kind;
    const char* fileSuffix;
};
const FixListKind kFixListKinds[] = {{"DEFECT", "DEFECT.txt"}, {"HA", "HAPTF.txt"},   {"HIPER", "HIPER.txt"},
                                     {"PEX", "PEXPTF.txt"},    {"TAP", "TAPPTF.txt"}, {"TMP", "TMPPTF.txt"}};
constexpr const char* kHAGroupPrefix = "FrestelHA group PTF";

// Reads stop at this size: no page of these lists comes near it, and nothing larger is stored.
constexpr size_t kMaxBodyBytes = 512 * 1024;
constexpr DWORD kReadBlock = 1023;

bool ShuttingDown()
{
    return g_bAppShuttingDown || g_bMainWndClosing;
}

bool Stopped(HWND mainWindow)
{
    return ShuttingDown() || !IsWindow(mainWindow);
}

BOOL CancelCheck()
{
    return ShuttingDown() ? TRUE : FALSE;
}

HWND MainWindowOf(LPVOID parameter)
{
    return static_cast<HWND>(parameter);
}

CString Folder(const char* setting, const char* defaultValue)
{
    CString folder = CVantrelPreferences::GetString(setting, defaultValue);
    if (!folder.IsEmpty() && folder.Right(1) != "/")
        folder += "/";
    return folder;
}

// One internet session of a check, closed on every path; its reads end at shut-down.
class CWebSession
{
public:
    CWebSession() : m_session(InternetOpen("Vantrel", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0))
    {
        if (!m_session)
            return;
        INTERNET_CANCEL_CHECK check = &CancelCheck;
        InternetSetOption(m_session, INTERNET_OPTION_CANCEL_CHECK, &check, sizeof check);
    }
    ~CWebSession()
    {
        if (m_session)
            InternetCloseHandle(m_session);
    }
    CWebSession(const CWebSession&) = delete;
    CWebSession& operator=(const CWebSession&) = delete;

    HINTERNET Handle() const { return m_session; }

private:
    HINTERNET m_session;
};

enum class PageRead
{
    Read,
    NotOpened, // unreachable, or a status other than 200
    Failed     // cut short, too large or stopped: what arrived is not used
};

// The whole body of one page, read in blocks of at most 1023 bytes.
PageRead ReadPage(HINTERNET session, const CString& url, HWND mainWindow, std::string& body)
{
    body.clear();
    DWORD flags = INTERNET_FLAG_RELOAD;
    if (url.Left(8).CompareNoCase("https://") == 0)
        flags |= INTERNET_FLAG_SECURE;
    const HINTERNET page = InternetOpenUrl(session, url.GetString(), nullptr, 0, flags, 0);
    if (!page)
        return PageRead::NotOpened;
    DWORD status = 0;
    DWORD length = sizeof status;
    PageRead result = PageRead::Read;
    if (!HttpQueryInfo(page, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &length, nullptr) ||
        status != 200)
        result = PageRead::NotOpened;
    char block[kReadBlock + 1];
    while (result == PageRead::Read)
    {
        DWORD read = 0;
        if (Stopped(mainWindow) || !InternetReadFile(page, block, kReadBlock, &read))
            result = PageRead::Failed;
        else if (read == 0)
            break;
        else if (body.size() + read > kMaxBodyBytes)
            result = PageRead::Failed;
        else
            body.append(block, read);
    }
    InternetCloseHandle(page);
    return result;
}

// Texts only: a NUL or another control character other than tab and line ends marks a
// binary body.
bool IsPlainText(const std::string& body)
{
    for (const char c : body)
    {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\t' && c != '\r' && c != '\n') || byte == 0x7F)
            return false;
    }
    return true;
}

CString PageText(const std::string& body)
{
    CString text(QString::fromLatin1(body.data(), static_cast<qsizetype>(body.size())));
    text.Replace("<HTML>", "");
    text.Replace("</HTML>", "");
    text.Trim();
    return text;
}

bool IsDigits(const CString& text)
{
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i].unicode() < '0' || text[i].unicode() > '9')
            return false;
    return !text.IsEmpty();
}

// A positive decimal number and nothing else; 0 otherwise.
int PositiveNumber(const CString& text)
{
    return text.GetLength() <= 9 && IsDigits(text) ? atoi(text.GetString()) : 0;
}

void StoreValue(const CString& name, const CString& value)
{
    const CString key = CVantrelPreferences::ProductKeyPath();
    LONG status = 0;
    if (!CVantrelReg::WriteString(HKEY_CURRENT_USER, key, name, value, status))
    {
        CVantrelLog::AddToLog(CString::Formatted("Unable to store %s, rc = %ld", name, status), LOG_ERROR, __FILE__,
                              __LINE__, "CVantrelApp::LoadPTFListsThread");
        return;
    }
    // The PTF checks read these values through the preference cache.
    CVantrelPreferences::SetString(name, value, FALSE, HKEY_CURRENT_USER, key);
}

CString PaddedIds(const std::vector<CString>& ids)
{
    CString text;
    for (const CString& id : ids)
        text += CString::Formatted("%-10s", id);
    return text;
}
} // namespace

void CVantrelApp::StartWebChecks(HWND mainWindow)
{
    // Internal mode is the workstation's own setting unless the probe is allowed to decide.
    // The flag is written only to turn it on: other threads read it while they log.
    if (CVantrelPreferences::GetInt("InternalMode", 0) != 0 && g_strInternalMode != "1")
        g_strInternalMode = "1";
    // Import and report-generation runs end after the build check.
    const bool pellor = g_strCommandLine.Find("-PELLOR") >= 0;
    if (!pellor && !m_cmdLine.m_bLink && (m_cmdLine.m_bImport || m_cmdLine.m_bReportGen))
        return;
    const bool probe = CVantrelPreferences::GetInt("ProbeInternalSite", 0) != 0;
    LPVOID window = mainWindow;
    if (CVantrelPreferences::GetInt("CheckForUpdates", 1) != 0 && !g_vecStartupThreads.empty())
        StartStartupThread(&CVantrelApp::CheckForNewClient, window);
    if (probe && g_strInternalMode != "1")
        StartStartupThread(&CVantrelApp::CheckForKVDInternal, window);
}

void CVantrelApp::StartPTFListThread(HWND mainWindow)
{
    if (m_bPlainStart)
        StartStartupThread(&CVantrelApp::LoadPTFListsThread, mainWindow);
}

UINT CVantrelApp::LoadPTFListsThread(LPVOID parameter)
{
    const HWND mainWindow = MainWindowOf(parameter);
    if (Stopped(mainWindow))
        return 1;
    CWebSession session;
    if (!session.Handle())
        return 1;
    for (const char* code : kComponentCodes)
        for (const char* release : kReleases)
        {
            if (Stopped(mainWindow))
                return 0;
            LoadPTFGroupPage(session.Handle(), CString(code) + release + "PTFs", CString(), mainWindow);
        }
    for (const char* release : kReleases)
        LoadPTFGroupPage(session.Handle(), CString("Perf") + release + "PTF", CString("Perf") + release + "Group",
                         mainWindow);
    for (const char* release : kReleases)
        for (const FixListKind& kind : kFixListKinds)
            LoadPTFTextFile(session.Handle(), CString("R") + release + kind.fileSuffix,
                            CString("ZG") + kind.kind + release + "PTFs", mainWindow);
    return 0;
}

void CVantrelApp::LoadPTFGroupPage(HINTERNET__* session, const CString& pageName, const CString& valueName,
                                   HWND mainWindow)
{
    if (Stopped(mainWindow))
        return;
    const CString name = valueName.IsEmpty() ? pageName : valueName;
    std::string body;
    if (ReadPage(session, Folder("ProductWebFolder", kProductWebFolderDefault) + pageName + ".html", mainWindow,
                 body) != PageRead::Read ||
        !IsPlainText(body))
        return;
    const CString text = PageText(body);
    // A list starts with its four-digit level; an error page starts with "<".
    if (text.GetLength() < 4 || !IsDigits(text.Left(4)))
        return;
    if (name.Find("Group") < 0)
    {
        StoreValue(name, text);
        return;
    }
    StoreValue(name, text.Mid(4));
    StoreValue(name + "Level", CString::Formatted("%d", atoi(text.Left(4).GetString())));
}

void CVantrelApp::LoadPTFTextFile(HINTERNET__* session, const CString& fileName, const CString& valueName,
                                  HWND mainWindow)
{
    if (Stopped(mainWindow) || fileName.GetLength() < 4)
        return;
    std::string body;
    if (ReadPage(session, Folder("SupportToolsWebFolder", kSupportToolsWebFolderDefault) + fileName, mainWindow,
                 body) != PageRead::Read ||
        !IsPlainText(body))
        return;
    CString text(QString::fromLatin1(body.data(), static_cast<qsizetype>(body.size())));
    text.Trim();
    std::vector<CString> mfIds;
    std::vector<CString> siIds;
    bool recognised = false;
    const CString groupPrefix = kHAGroupPrefix;
    int start = 0;
    while (start < text.GetLength())
    {
        int end = text.Find('\n', start);
        if (end < 0)
            end = text.GetLength();
        // A line's carriage return is no part of an id or a level.
        CString line = text.Mid(start, end - start);
        line.TrimRight("\r");
        start = end + 1;
        if (line.Left(groupPrefix.GetLength()) == groupPrefix)
        {
            // "HA" and the list's kind and whole release (ZGHA740PTFs: HAHA740Group), so that
            // each release keeps its own group.
            CString listName = valueName.Mid(2);
            if (listName.Right(4) == "PTFs")
                listName = listName.Left(listName.GetLength() - 4);
            const CString groupName = "HA" + listName + "Group";
            StoreValue(groupName, line.Mid(groupPrefix.GetLength() + 2, 7));
            StoreValue(groupName + "Level", line.Right(2));
            recognised = true;
        }
        else if (line.GetLength() >= 7 && line.Left(2) == "SI")
        {
            siIds.push_back(line.Left(7));
            recognised = true;
        }
        else if (line.GetLength() >= 7 && line.Left(2) == "MF")
        {
            mfIds.push_back(line.Left(7));
            recognised = true;
        }
    }
    // A page of other text (an error page) keeps the list stored before; an empty one empties it.
    if ((!recognised && !text.IsEmpty()) || mfIds.size() > 999 || siIds.size() > 999)
        return;
    StoreValue(valueName,
               CString::Formatted("%03d%03d", static_cast<int>(mfIds.size()), static_cast<int>(siIds.size())) +
                   PaddedIds(mfIds) + PaddedIds(siIds));
}

UINT CVantrelApp::CheckForNewClient(LPVOID parameter)
{
    const HWND mainWindow = MainWindowOf(parameter);
    if (Stopped(mainWindow))
        return 1;
    const CString page = Folder("ProductWebFolder", kProductWebFolderDefault) +
                         (g_strInternalMode == "1" ? "ClientCheckInternal.html" : "clientCheck.html");
    CWebSession session;
    if (!session.Handle())
    {
        CVantrelLog::AddToLog("CheckForNewClient - failed - InternetOpen returned NULL", LOG_ERROR, __FILE__, __LINE__,
                              "CVantrelApp::CheckForNewClient");
        return 1;
    }
    std::string body;
    const PageRead read = ReadPage(session.Handle(), page, mainWindow, body);
    if (read == PageRead::NotOpened || Stopped(mainWindow))
        return 0;
    const CString text = read == PageRead::Read && IsPlainText(body) ? PageText(body) : CString();
    const int webBuild = PositiveNumber(text);
    if (webBuild <= 0)
    {
        CVantrelLog::AddToLog("CheckForNewClient - website build not found", LOG_ERROR, __FILE__, __LINE__,
                              "CVantrelApp::CheckForNewClient");
        return 0;
    }
    CVantrelLog::AddToLog("CheckForNewClient - website build is " + text, LOG_INFO, __FILE__, __LINE__,
                          "CVantrelApp::CheckForNewClient");
    CString own = GetClientBuild();
    if (own.Left(1) == "C")
        own = own.Mid(1);
    if (own.IsEmpty() || !IsDigits(own.Left(1)) || atoi(own.GetString()) >= webBuild)
        return 0;
    // The offer waits for the user on the user-interface thread; this worker does not.
    PostMessage(mainWindow, WM_VANTREL_NEW_CLIENT_BUILD, static_cast<WPARAM>(webBuild), 0);
    return 0;
}

UINT CVantrelApp::CheckForKVDInternal(LPVOID parameter)
{
    const HWND mainWindow = MainWindowOf(parameter);
    if (g_strInternalMode == "1" || Stopped(mainWindow))
        return 0;
    if (CVantrelPreferences::GetInt("ProbeInternalSite", 0) == 0)
        return 0;
    CWebSession session;
    if (!session.Handle())
    {
        CVantrelLog::AddToLog("CheckForKVDInternal - failed - InternetOpen returned NULL", LOG_ERROR, __FILE__,
                              __LINE__, "CVantrelApp::CheckForKVDInternal");
        return 1;
    }
    if (Stopped(mainWindow))
        return 1;
    std::string body;
    const PageRead home =
        ReadPage(session.Handle(), CVantrelPreferences::GetString("IntranetHomePage", kIntranetHomePageDefault),
                 mainWindow, body);
    if (home != PageRead::NotOpened)
    {
        const CString marker = CVantrelPreferences::GetString("IntranetTitleMarker", kIntranetTitleMarkerDefault);
        const bool found =
            home == PageRead::Read && !marker.IsEmpty() && body.find(marker.GetString()) != std::string::npos;
        g_strInternalMode = found ? "1" : "0";
        if (!found && !Stopped(mainWindow) &&
            ReadPage(session.Handle(), CVantrelPreferences::GetString("InternalWebServer", kInternalWebServerDefault),
                     mainWindow, body) == PageRead::Read &&
            body.find("<title>Vantrel") != std::string::npos)
            g_strInternalMode = "1";
    }
    CVantrelLog::AddToLog("CheckForKVDInternal - OK " + g_strInternalMode, LOG_INFO, __FILE__, __LINE__,
                          "CVantrelApp::CheckForKVDInternal");
    return 0;
}
