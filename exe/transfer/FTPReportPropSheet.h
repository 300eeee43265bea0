#pragma once
// The modeless sheet "File Properties" of one remote text file, titled with its path; OK
// closes it only when its text page accepts (a declined or failed save keeps it open).
#include "AppPropertySheet.h"
#include "FTPReportPageQuickView.h"

class CFolder;
class CFTPFileDefinition;

class CFTPReportPropSheet : public CAppPropertySheet
{
    DECLARE_DYNAMIC(CFTPReportPropSheet)
public:
    CFTPReportPropSheet(CWnd* parent, CFTPFileDefinition& definition, int startPage);
    ~CFTPReportPropSheet() override;

    BOOL OnInitDialog() override;
    void ApplyAndClose() override;
    void AddPages() override;
    CString GetBookmarkText() override;
    // The text for bookmarks and sessions: the class, then each value as "<name=value>*;".
    CString GetViewInfoText();

    // Opens the sheet of the file on the main frame of the parent, kept by the owner folder
    // when there is one, else by that frame. The open sheet, or null.
    static CFTPReportPropSheet* Open(CWnd* parent, CFTPFileDefinition& definition, CFolder* owner);
    // The bookmarks of the sheet reopen it.
    static void Install();

    CFTPReportPageQuickView m_pageQuickView;
    int m_iComponentType;
    // The base holds no system, so that the title has no system suffix.
    CString m_strFileSystemName;
    CString m_strPath;
    CString m_strFileName;
    BOOL m_bNonHost;
};
