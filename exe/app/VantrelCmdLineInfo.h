#pragma once
// The program's command line: bookmark links (viewinfo segments), an unattended
// import run ("import[") or a report-generation run ("reportgen[").
#include "CCmdLineViewInfo.h"
#include "CCommandLineInfo.h"

#include <vector>

class CVantrelCmdLineInfo : public CCommandLineInfo
{
public:
    // One token; the flag and last arguments are not used.
    void ParseParam(const char* param, BOOL flag, BOOL last) override;
    // Clears the link and import flags and the view-info list.
    void Reset();

    // The value of key in a segment: after ",key=", else "[key=", up to the next ","
    // or "]" or the end; "%20" becomes a blank; empty when the key is missing.
    static CString GetParam(const CString& segment, const char* key);
    // The component type of a code, -1 for a code outside the table.
    static int GetComponentType(const CString& code);

    void ParseImport(const CString& segment);
    void ParseReportGen(const CString& segment);

    BYTE m_bLink = 0;
    BYTE m_bImport = 0;
    BYTE m_bReportGen = 0;
    std::vector<CCmdLineViewInfo> m_arrViewInfo;
    // A token naming an existing ".zkm" file: the window set the start opens.
    CString m_strShortcutFile;

    CString m_strImportSystem;
    int m_iImportComponentType = 0;
    CString m_strImportLibrary;
    CString m_strImportCollection;
    int m_iImportDBType = 0;
    int m_iImportAction = 0;
    CString m_strImportLimitDays;

    CString m_strReportGenSystem;
    int m_iReportGenComponentType = 0;
    CString m_strReportGenLibrary;
    CString m_strReportGenCollection;
    int m_iReportGenGraphHistory = 0;
    CString m_strReportGenList;

    // The display text of the bookmark being opened, empty for the command line.
    CString m_strLinkText;

private:
    void ParseViewInfo(const QString& segment, const QString& linkText);
};
