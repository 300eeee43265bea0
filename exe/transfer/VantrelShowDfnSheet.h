#pragma once
// The modeless sheet "Definition Properties" of one collector definition stored on a host:
// a trace (0), job-wait (1) or disk (7) definition, titled with its component and name.
#include "AppPropertySheet.h"
#include "VantrelShowDfnPage.h"

class CFolder;

class CVantrelShowDfnSheet : public CAppPropertySheet
{
    DECLARE_DYNAMIC(CVantrelShowDfnSheet)
public:
    CVantrelShowDfnSheet(const CString& system, int componentType, const CString& definition, CWnd* parent);
    ~CVantrelShowDfnSheet() override;

    void AddPages() override;
    BOOL OnInitDialog() override;
    CString GetBookmarkText() override;

    // Opens a sheet in the main frame of the parent, kept by the owner folder when there is
    // one, else by that frame. The open sheet, or null.
    static CVantrelShowDfnSheet* Open(CWnd* parent, const CString& system, int componentType, const CString& definition,
                                      CFolder* owner);
    // The folders, lists, wizards and bookmarks that show a definition open this sheet.
    static void Install();

    CVantrelShowDfnPage m_page;

private:
    void SetDefinitionTitle();
};
