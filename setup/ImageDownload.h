#pragma once
// A host's server images from the download sites: a cached save file in the installer's
// folder is used while it is at least as new as the image and still matches the digest of
// its checked download; otherwise it is downloaded over HTTPS and checked against the
// "<file>.sha256" its site publishes beside it. The working copy goes to the temporary
// folder for the transfer.
#include "CString.h"

class CInstallWizardSheet;
class CWizardData;

class CImageDownload
{
public:
    // The row's system text: the download's progress goes to the rows of that system.
    explicit CImageDownload(const CString& systemText) : m_strSystem(systemText) {}

    // True when the working copy is in the temporary folder; failure details are added to
    // result.
    bool FetchServerImage(CInstallWizardSheet* owner, const CString& code, const CString& release,
                          const CString& buildDate, const CWizardData& settings, CString& result);
    // True when the local file is there and checked after the download of host + path.
    bool DownloadFile(CInstallWizardSheet* owner, const CString& host, const CString& path, const CString& localFile,
                      const CWizardData& settings, CString& result);

    // The site address and file name of an image; an empty address when the source's site
    // is not set.
    static void ImageAddress(int installFrom, const CString& code, const CString& release4, CString& site,
                             CString& file);
    // "VKV7R3.savf".
    static CString CachedName(const CString& code, const CString& release4);
    // The lower-case SHA-256 of the file, "" when it cannot be read.
    static CString FileDigest(const CString& path);

    // What the progress callback saw of one download.
    struct Progress
    {
        bool finished = false;
        CString status;
    };
    // The progress report: the row shows "Downloading file: " and the status; false once
    // the abort flag is set (the download then ends).
    bool OnProgress(Progress& progress, long long received, long long maximum);

    CString m_strSystem;
    CString m_strCode;
    CString m_strRelease;
};
