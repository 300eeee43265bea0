#pragma once
// Reading a saved HTML report: its heading (title, component code, system, library and
// collections) and its numbered sections with the screenshot each may embed.
#include "CString.h"

#include <vector>

// One report file, or one section of it; copied into every folder that stands for it.
struct SavedReportRecord
{
    CString m_strDirectory;
    CString m_strFileName;
    CString m_strDescription;
    CString m_strScreenshot;
    CString m_strTitle;
    CString m_strComponentCode;
    CString m_strSystem;
    CString m_strLibrary;
    CString m_strCollections;
    int m_iIndex = 0;
    CString m_strCapturedOn;
    CString m_strSourceFile;
    int m_iSourceLine = 0;
    CString m_strFunction;
};

namespace SavedReportParser
{
// Fills title, code, system, library and collections from the text between "<H3>" and
// the "<BR>" after it; nothing without both.
void ParseHeading(const CString& html, SavedReportRecord& record);

struct Section
{
    int index = 0;
    CString description;
    bool hasImage = false;
    CString screenshot;
};
// The sections: bold texts "<number> <description>" with a number other than 0, and
// whether an "<img" follows before the next bold text.
std::vector<Section> ScanSections(const CString& html);

// Whether the report stays under the filter (upper case; empty keeps every report).
bool MatchesFilter(const SavedReportRecord& record, const CString& filter);
} // namespace SavedReportParser
