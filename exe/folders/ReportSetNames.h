#pragma once
// The names of one generated report set: the set name that begins every file, the host
// directory of its copy, the pictures' base names and the page's path; and the paging
// arithmetic of tables and graphs. Pure text and numbers, no windows.
#include "CString.h"

#include <vector>

struct ReportSetNames
{
    // "VantrelReport" + timestamp + "_" + code + "_" + system + " " + library + " " + name part.
    static CString SetName(const CString& timestamp, const CString& componentCode, const CString& system,
                           const CString& library, const CString& namePart);
    // The local timestamp as the set name takes it: "%04d-%02d-%02d-%02d.%02d.%02d.%03d".
    static CString NowTimestamp();
    // Every selected collection's name followed by "_", from the last selected to the first.
    static CString NamePartOfSelection(const std::vector<CString>& namesInListOrder);
    // The IFS directory with "/" appended when missing, the set name and "/".
    static CString HostDirectory(const CString& ifsDirectory, const CString& setName);
    // 49000, 40000, 27000 or 25000 as the id falls; 0 below 25000 (an invalid id).
    static int IdBase(int reportId);
    // P + "_" + C + I + "_" + k.
    static CString BaseName(const CString& repeatText, const CString& componentCode, int reportId, int pass);
    // The report directory with "/" for "\", a "/" at its end, the set name and ".html".
    static CString PagePath(const CString& reportDirectory, const CString& setName);
    // The first rows of the further pages 1, 2, ...: taken while the page is below the
    // pages wanted and at most rows / perPage (a real division); each starts at page * perPage + 1.
    static std::vector<long> FurtherPageStarts(int pagesWanted, long rows, long perPage);
    // <img src="file">
    static CString ImageReference(const CString& fileName);
    // The text with &, <, > and " written as entities, for texts of the host and the list in the page.
    static CString EscapeHtml(const CString& text);
};
