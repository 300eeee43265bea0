#include "HtmlToPdf.h"

#include "AppLog.h"
#include "Clock.h"
#include "ErrorTexts.h"
#include "KernelObjects.h"
#include "Processes.h"
#include "ThreadHelpers.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "Workstation.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>

#include <algorithm>
#include <memory>

#include <unistd.h>

namespace
{
const char* const kPdfFunction = "ConvertHTMLToPDF";
const char* const kBrowserSetting = "PDFBrowserPath";
constexpr DWORD kBrowserTimeoutMs = 60000;

bool IsPdfFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-";
}
} // namespace

CString MakePdfPathForHtml(const CString& htmlPath)
{
    if (htmlPath.GetLength() >= 5 && htmlPath.Right(5).CompareNoCase(".html") == 0)
        return htmlPath.Left(htmlPath.GetLength() - 5) + ".pdf";
    return htmlPath + ".pdf";
}

std::vector<CString> MakePdfBrowserArguments(const CString& htmlPath, const CString& pdfPath,
                                             const CString& profileFolder, bool runningAsRoot)
{
    std::vector<CString> arguments = {"--headless",
                                      "--disable-gpu",
                                      "--print-to-pdf=" + pdfPath,
                                      "--user-data-dir=" + profileFolder,
                                      "--no-first-run",
                                      "--disable-background-networking",
                                      "--disable-component-update",
                                      "--disable-sync"};
    if (runningAsRoot)
        arguments.emplace_back("--no-sandbox");
    arguments.emplace_back(QUrl::fromLocalFile(htmlPath.Q()).toString(QUrl::FullyEncoded));
    return arguments;
}

std::vector<CString> GetPdfBrowserCandidates()
{
    const CString configured = CVantrelPreferences::GetString(kBrowserSetting, "");
    if (!configured.IsEmpty())
        return {configured};
    return {"chromium", "chromium-browser", "google-chrome"};
}

BOOL ConvertHTMLToPDF(const CString& htmlPath)
{
    const QString html = QFileInfo(htmlPath.Q()).absoluteFilePath();
    const CString pdf = MakePdfPathForHtml(html);
    // An old copy must not pass for the new one.
    if (QFileInfo::exists(pdf.Q()) && !QFile::remove(pdf.Q()))
    {
        VANTREL_LOG("Unable to replace " + pdf, LOG_DEBUG, kPdfFunction);
        return FALSE;
    }
    QTemporaryDir profile(CVantrelPaths::JoinPath(GetTempDir(), "BrowserProfile_XXXXXX").Q());
    if (!profile.isValid())
        return FALSE;
    for (const CString& candidate : GetPdfBrowserCandidates())
    {
        const std::string browser = platform::FindProgram(candidate.GetString());
        if (browser.empty())
            continue;
        std::vector<std::string> arguments;
        for (const CString& argument : MakePdfBrowserArguments(html, pdf, profile.path(), ::geteuid() == 0))
            arguments.emplace_back(argument.GetString());
        std::string output;
        DWORD exitCode = 0;
        const BOOL ended =
            platform::CaptureProcessOutput(browser, arguments, std::string(), output, exitCode, kBrowserTimeoutMs);
        if (!ended && GetLastError() != ERROR_TIMEOUT)
            continue;
        if (ended && IsPdfFile(pdf.Q()))
            return TRUE;
        VANTREL_LOG(CString(browser.c_str()) +
                        (ended ? CString::Formatted(" ended (%u) without writing ", exitCode)
                               : CString(" ran out of time writing ")) +
                        pdf + ": " +
                        CString(QString::fromUtf8(output.data(), static_cast<qsizetype>(output.size())).left(2000)),
                    LOG_DEBUG, kPdfFunction);
        QFile::remove(pdf.Q());
        return FALSE;
    }
    return FALSE;
}

namespace
{
constexpr int kReportPdfChecks = 100;
constexpr DWORD kReportPdfCheckMs = 100;
constexpr qint64 kReportPdfMinBytes = 1000;

struct ReportPdfJob
{
    CString html;
    CString pdf;
    CReportPdfResult result;
};

UINT ReportPdfWorker(LPVOID parameter)
{
    auto* job = static_cast<std::shared_ptr<ReportPdfJob>*>(parameter);
    (*job)->result = ConvertReportHTMLToPDF((*job)->html, (*job)->pdf);
    delete job;
    return 0;
}
} // namespace

std::vector<CString> GetReportPdfBrowserCandidates()
{
    std::vector<CString> names;
    const CString configured = CVantrelPreferences::GetString(kBrowserSetting, "");
    if (!configured.IsEmpty())
        names.push_back(configured);
    for (const char* name : {"chromium", "chromium-browser", "google-chrome"})
        names.emplace_back(name);
    return names;
}

CReportPdfResult ConvertReportHTMLToPDF(const CString& htmlPath, const CString& pdfPath)
{
    CReportPdfResult result;
    std::vector<std::string> browsers;
    for (const CString& name : GetReportPdfBrowserCandidates())
    {
        const std::string browser = platform::FindProgram(name.GetString());
        if (!browser.empty() && std::find(browsers.begin(), browsers.end(), browser) == browsers.end())
            browsers.push_back(browser);
    }
    if (browsers.empty())
    {
        result.bNoBrowser = TRUE;
        return result;
    }
    const QString html = QFileInfo(htmlPath.Q()).absoluteFilePath();
    // An old copy must not pass for the new one.
    if (QFileInfo::exists(pdfPath.Q()))
        QFile::remove(pdfPath.Q());
    QTemporaryDir profile(CVantrelPaths::JoinPath(GetTempDir(), "BrowserProfile_XXXXXX").Q());
    for (const std::string& browser : browsers)
    {
        std::vector<std::string> arguments;
        for (const CString& argument : MakePdfBrowserArguments(html, pdfPath, profile.path(), ::geteuid() == 0))
            arguments.emplace_back(argument.GetString());
        std::string output;
        DWORD exitCode = 0;
        const BOOL ended =
            platform::CaptureProcessOutput(browser, arguments, std::string(), output, exitCode, kBrowserTimeoutMs);
        if (!ended && GetLastError() != ERROR_TIMEOUT)
        {
            CString line = "start " + CString(browser.c_str());
            for (const std::string& argument : arguments)
                line += " " + CString(argument.c_str());
            result.strErrors += line + " failed with error " + GetLastErrorText() + "\r\n";
            continue;
        }
        result.vecStarted.emplace_back(browser.c_str());
        for (int check = 0; check < kReportPdfChecks; ++check)
        {
            if (QFileInfo(pdfPath.Q()).size() > kReportPdfMinBytes)
            {
                result.bProduced = TRUE;
                return result;
            }
            Sleep(kReportPdfCheckMs);
        }
        VANTREL_LOG(CString(browser.c_str()) + " wrote no usable " + pdfPath, LOG_DEBUG, kPdfFunction);
        QFile::remove(pdfPath.Q());
    }
    return result;
}

CReportPdfResult ConvertReportToPDF(const CString& htmlPath, const CString& pdfPath)
{
    auto job = std::make_shared<ReportPdfJob>();
    job->html = htmlPath;
    job->pdf = pdfPath;
    auto* parameter = new std::shared_ptr<ReportPdfJob>(job);
    CThreadHandle worker = StartAutoDeleteThread(ReportPdfWorker, parameter);
    if (!worker)
    {
        delete parameter;
        return ConvertReportHTMLToPDF(htmlPath, pdfPath);
    }
    if (WaitWhileThreadRuns(worker.Get(), -1) != 1)
        return CReportPdfResult{};
    return job->result;
}
