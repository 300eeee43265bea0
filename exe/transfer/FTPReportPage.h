#pragma once
// The page base of one remote file: its path, name and directory taken from the file's
// document while the sheet is built, and the component type of the folder that opened it.
#include "AppPropertyPage.h"

class CFTPFileDefinition;

class CFTPReportPage : public CAppPropertyPage
{
    DECLARE_DYNAMIC(CFTPReportPage)
public:
    // The document is read here and while the page loads, never kept beyond that.
    CFTPReportPage(CFTPFileDefinition& definition, UINT templateId);
    ~CFTPReportPage() override;

    CFTPFileDefinition& m_definition;
    CString m_strFullPath;
    CString m_strFileName;
    CString m_strDirPath;
    int m_iComponentType;
};
