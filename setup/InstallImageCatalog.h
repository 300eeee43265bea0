#pragma once
// The server images an install can use: entries of a release, a component code and a
// build date ("730VK250612"), found in an image folder or on the download site's listing
// pages, and the images the auto-install system list picks for each of its hosts.
#include "CString.h"
#include "Win32Types.h"

#include <functional>
#include <vector>

class CWizardData;
struct HINTERNET__;

// The download site's addresses and the internal site's host name, from the preferences.
CString GetImageFolderURL();
CString GetSupportToolsURL();
CString GetInternalListURL();
CString GetInternalHostName();
// The last folder name of the support-tools address: a request path holding it is a
// support-tools listing.
CString GetSupportToolsFolderName();

// "V7R3M0", the component's display name and the date, each separated by a blank; an
// entry shorter than five characters gives "".
CString FormatImageEntry(const CString& entry);
void SplitImageEntry(const CString& entry, CString& vrm, CString& code, CString& date);

// Appends the entries of the folder's save files named like "VKV7R3.savf" (release 7.2
// or later; ZG only with supportTools) in the order the folder lists them.
void ScanImageFolder(const CString& folder, bool supportTools, std::vector<CString>& catalogue);

// The web side of the catalogue, one object per fetch.
class CProcessUtil
{
public:
    explicit CProcessUtil(const CString& system = CString());
    ~CProcessUtil();
    CProcessUtil(const CProcessUtil&) = delete;
    CProcessUtil& operator=(const CProcessUtil&) = delete;

    // Appends the entries of every known save-file name the listing page names; true when
    // the list holds any entry afterwards. Every host is asked over HTTPS.
    bool FetchBuildList(const CString& address, std::vector<CString>* entries, CWizardData* settings);
    // The "YYMMDD" date written after the file's link in a listing, or "".
    static CString FindListingDate(const CString& page, const CString& fileName);
    // The current request's body as lines, each ending in a line feed; "" unless it
    // answered 200. At most kMaxListingBytes are read.
    CString ReadResponseText();
    void Close();

    int GetStatusCode() const { return m_nStatusCode; }
    const CString& GetHostName() const { return m_strHostName; }
    static constexpr qsizetype kMaxListingBytes = 4 * 1024 * 1024;

    CString m_strSystem;
    CString m_strComponent;
    CString m_strRelease;

private:
    HINTERNET__* m_hSession = nullptr;
    HINTERNET__* m_hRequest = nullptr;
    CString m_strHostName;
    DWORD m_dwRequestFlags = 0;
    int m_nStatusCode = 0;
};

// One line of the auto-install system list, cut by its fixed columns.
struct AutoInstallLine
{
    CString system;
    CString user;
    CString passwordFile;
    CString codes;
    CString alias;
};
// False for a comment, a line of 110 characters or fewer, or an empty system name.
bool ParseAutoInstallLine(const CString& line, AutoInstallLine& parsed);
// "BAVKGV" as {"BA", "VK", "GV"}.
std::vector<CString> SplitComponentCodes(const CString& codes);

// Reads the list file: for each host, its system text goes to the system list and the
// catalogue's images of its release and codes to the selected images. releaseOf signs on
// and gives the host's release code ("740"), "" when it cannot connect; notices go to
// notify (text, caption). False at the first host that cannot be reached or has no image;
// true when the file does not exist (nothing changes) or every host was taken.
using ReleaseLookup = std::function<CString(const CString& system)>;
using NoticeSink = std::function<void(const CString& text, const CString& caption)>;
bool ReadAutoInstallSystemList(const CString& path, CWizardData& settings, const ReleaseLookup& releaseOf,
                               const NoticeSink& notify);
