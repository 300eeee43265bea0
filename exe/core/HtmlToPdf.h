#pragma once
// A PDF copy of an HTML file, printed by a web browser in headless mode. The browser is
// the preference "PDFBrowserPath" when set, else the first of chromium,
// chromium-browser and google-chrome found on PATH. Blocks its thread until the
// browser ends, at most a minute.
#include "CString.h"

#include <vector>

// Beside the HTML file: its ".html" ending (in any case) becomes ".pdf"; a path without
// that ending gets ".pdf" added, so the input is never the output. Case and separators
// stay as they are.
CString MakePdfPathForHtml(const CString& htmlPath);
// The browser's arguments: headless printing of the file into the PDF, with a fresh
// profile folder and no first-run, background, update or sync work; without the
// browser's sandbox only when running as root, where the browser refuses it.
std::vector<CString> MakePdfBrowserArguments(const CString& htmlPath, const CString& pdfPath,
                                             const CString& profileFolder, bool runningAsRoot);
std::vector<CString> GetPdfBrowserCandidates();
// TRUE when a browser wrote the PDF file beside the HTML file. The first browser that
// starts is the one that prints; a browser that ends without a PDF, or runs out of
// time (it is then ended), gives FALSE.
BOOL ConvertHTMLToPDF(const CString& htmlPath);

// The report windows' conversion: each candidate in order (PDFBrowserPath when set,
// then the Chromium names) is started with the PDF path and the HTML file, waited for,
// and the PDF checked up to 100 times 100 ms apart; the first candidate whose PDF grows
// above 1000 bytes wins. Blocks its thread; ConvertReportToPDF runs it on a worker.
struct CReportPdfResult
{
    BOOL bProduced = FALSE;
    // No candidate was found on this workstation.
    BOOL bNoBrowser = FALSE;
    // One line per candidate that could not be started.
    CString strErrors;
    // The programs started, in order.
    std::vector<CString> vecStarted;
};
std::vector<CString> GetReportPdfBrowserCandidates();
CReportPdfResult ConvertReportHTMLToPDF(const CString& htmlPath, const CString& pdfPath);
// The same on a worker; the user-interface thread pumps its events meanwhile.
CReportPdfResult ConvertReportToPDF(const CString& htmlPath, const CString& pdfPath);
