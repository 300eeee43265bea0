#include "ImageDownload.h"

#include "HttpGet.h"
#include "InstallStatusDlg.h"
#include "InstallWizardSheet.h"
#include "VantrelPreferences.h"
#include "WizardData.h"
#include "globals.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>
#include <QtCore/QThread>

namespace
{
// The results the download service gives: a failed download and a cancelled one.
constexpr long kDownloadFailure = -2146697208;
constexpr long kDownloadAborted = -2147467260;
constexpr long kDownloadNoConnection = -2146697212;

CString Thousands(long long value)
{
    return CString(QLocale().toString(value));
}

QString Text(const CString& text)
{
    return QString::fromUtf8(text.ToUtf8());
}

// The digest a site's ".sha256" file gives: its first word of 64 hexadecimal digits.
CString DigestOf(const QByteArray& body)
{
    static const QRegularExpression digest(QStringLiteral("^\\s*([0-9a-fA-F]{64})(\\s|$)"));
    const QRegularExpressionMatch match = digest.match(QString::fromUtf8(body));
    return match.hasMatch() ? CString(match.captured(1).toLower()) : CString();
}

bool IsHttps(const CString& address)
{
    return Text(address).startsWith(QStringLiteral("https://"), Qt::CaseInsensitive);
}

// The whole body of a small file of the site, "" with ok false when it did not come.
QByteArray FetchSmall(const CString& url, bool& ok)
{
    QByteArray body;
    int status = 0;
    HttpGetRequest request;
    request.url = url.GetString();
    request.httpsOnly = true;
    request.noCache = true;
    request.trustedCertificates = CVantrelPreferences::GetString("InstallTrustedCertificates", CString()).GetString();
    request.onHeaders = [&](int code) { status = code; };
    request.onBody = [&](const char* data, size_t size)
    {
        body.append(data, static_cast<qsizetype>(size));
        return body.size() <= 4096;
    };
    request.abort = [] { return CInstallWizardSheet::IsAbortRequested(); };
    ok = HttpGet(request) == 0 && status >= 200 && status < 300;
    return body;
}
} // namespace

CString CImageDownload::CachedName(const CString& code, const CString& release4)
{
    return code + release4 + ".savf";
}

void CImageDownload::ImageAddress(int installFrom, const CString& code, const CString& release4, CString& site,
                                  CString& file)
{
    if (code == "ZG")
    {
        site = CVantrelPreferences::GetString("InstallToolsSiteURL", CString());
        file = "qzgtool" + HostReleaseCodeOf(release4) + ".savf";
        return;
    }
    site =
        CVantrelPreferences::GetString(installFrom == 4 ? "InstallInternalSiteURL" : "InstallImageSiteURL", CString());
    file = CachedName(code, release4);
}

CString CImageDownload::FileDigest(const CString& path)
{
    QFile file(Text(path));
    if (!file.open(QIODevice::ReadOnly))
        return CString();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return CString();
    return CString(QString::fromLatin1(hash.result().toHex()));
}

bool CImageDownload::FetchServerImage(CInstallWizardSheet* owner, const CString& code, const CString& release,
                                      const CString& buildDate, const CWizardData& settings, CString& result)
{
    if (!owner)
        return false;
    m_strCode = code;
    m_strRelease = release;
    if (buildDate.IsEmpty())
        return false;
    const CString release4 = release.GetLength() == 6 ? release.Left(4) : release;
    const CString name = CachedName(code, release4);
    // The image folder is the installer's own unless a run was given another.
    const CString cached = owner->m_strImageFolder + name;
    const CString working = GetTempDir() + "/" + name;
    const CString dateText = GetFileDateYYMMDD(cached);
    bool useCache = !dateText.IsEmpty() && TextToInt(dateText) >= TextToInt(buildDate);
    if (useCache)
    {
        // A cached copy is used only while it matches the digest of its checked download.
        const CString kept = CString(ReadLocalTextFile(cached + ".sha256")).Trim();
        if (kept.IsEmpty() || FileDigest(cached) != kept)
        {
            QFile::remove(Text(cached));
            QFile::remove(Text(cached + ".sha256"));
            result += "; ERROR - SHA-256 check failed for the cached file " + cached;
            return false;
        }
    }
    else
    {
        CString site;
        CString file;
        ImageAddress(settings.m_nInstallFrom, code, release4, site, file);
        if (site.IsEmpty())
        {
            result += "; ERROR - no download address is set for " + file;
            return false;
        }
        if (!site.IsEmpty() && site[site.GetLength() - 1] != QChar('/'))
            site += "/";
        if (!DownloadFile(owner, site, file, cached, settings, result))
            return false;
    }
    QFile::remove(Text(working));
    QFile::copy(Text(cached), Text(working));
    return true;
}

bool CImageDownload::OnProgress(Progress& progress, long long received, long long maximum)
{
    progress.status = Thousands(received) + " of " + Thousands(maximum) + " received";
    if (CInstallWizardSheet::IsAbortRequested())
    {
        progress.finished = false;
        progress.status = "CANCELED!";
        return false;
    }
    if (CInstallStatusDlg* dialog = CInstallStatusDlg::GetActive())
        dialog->UpdateRow(m_strSystem, m_strRelease, m_strCode, "Downloading file: " + progress.status, 0);
    progress.finished = maximum != 0 && received == maximum;
    return true;
}

bool CImageDownload::DownloadFile(CInstallWizardSheet*, const CString& host, const CString& path,
                                  const CString& localFile, const CWizardData&, CString& result)
{
    const QString local = Text(localFile);
    QFile::remove(local);
    QFile::remove(local + QStringLiteral(".sha256"));
    const CString address = host + path;
    Progress progress;
    long rc = 0;
    if (!IsHttps(address))
        rc = kDownloadNoConnection;
    else
    {
        QFile file(local);
        if (!file.open(QIODevice::WriteOnly))
            rc = kDownloadFailure;
        else
        {
            long long maximum = 0;
            long long received = 0;
            int status = 0;
            bool refused = false;
            HttpGetRequest request;
            request.url = address.GetString();
            request.httpsOnly = true;
            request.noCache = true;
            request.trustedCertificates =
                CVantrelPreferences::GetString("InstallTrustedCertificates", CString()).GetString();
            request.onLength = [&](long long length) { maximum = length < 0 ? 0 : length; };
            request.onHeaders = [&](int code) { status = code; };
            request.onBody = [&](const char* data, size_t size)
            {
                if (status < 200 || status >= 300)
                    return true;
                if (file.write(data, static_cast<qint64>(size)) != static_cast<qint64>(size))
                    return false;
                received += static_cast<long long>(size);
                refused = !OnProgress(progress, received, maximum);
                return !refused;
            };
            request.abort = [] { return CInstallWizardSheet::IsAbortRequested(); };
            const DWORD error = HttpGet(request);
            file.close();
            if (CInstallWizardSheet::IsAbortRequested() || refused)
                rc = kDownloadAborted;
            else if (error != 0)
                rc = status >= 400 ? kDownloadFailure : kDownloadNoConnection;
            else if (status < 200 || status >= 300)
                rc = kDownloadFailure;
            // A body without a size is whole once the response ended.
            else
                progress.finished = true;
        }
    }
    result += CString::Formatted("; URLDownloadToFile rc= %ld", rc);
    if (CInstallWizardSheet::IsAbortRequested())
    {
        result = "Download canceled!";
        QFile::remove(local);
        return false;
    }
    if (rc != 0)
    {
        QFile::remove(local);
        return false;
    }
    if (!QFileInfo::exists(local))
    {
        result += "; ERROR - file not found " + localFile;
        return false;
    }
    // A save file is code the host restores and runs: it is used only when it matches the
    // digest its site publishes beside it.
    bool fetched = false;
    const CString published = DigestOf(FetchSmall(address + ".sha256", fetched));
    const CString actual = FileDigest(localFile);
    if (!fetched || published.IsEmpty() || published != actual)
    {
        QFile::remove(local);
        result +=
            CString(!fetched              ? "; ERROR - no SHA-256 digest file at " + address + ".sha256"
                    : published.IsEmpty() ? "; ERROR - the SHA-256 digest file " + address + ".sha256 is malformed"
                                          : "; ERROR - SHA-256 check failed") +
            " for " + localFile;
        return false;
    }
    QFile digest(local + QStringLiteral(".sha256"));
    if (digest.open(QIODevice::WriteOnly))
        digest.write(actual.ToUtf8() + "\n");
    return true;
}
