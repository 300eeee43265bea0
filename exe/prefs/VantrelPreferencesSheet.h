#pragma once
// The "Preferences" sheet: the program's own settings, page by page, written back on OK.
// It holds the "Generate Reports" page; its index is the one the callers name.
#include "AppPropertySheet.h"
#include "VantrelPreferencesPageReport.h"

class CVantrelPreferencesSheet : public CAppPropertySheet
{
    DECLARE_DYNAMIC(CVantrelPreferencesSheet)
public:
    // startPage: a page index (-1 the last), or a page's template id.
    CVantrelPreferencesSheet(CWnd* parent, int startPage);
    ~CVantrelPreferencesSheet() override;

    void AddPages() override;
    BOOL OnInitDialog() override;
    // The index callers know the active page by.
    int GetActivePageNumber();
    // "vantrel:///viewinfo1[type=CVantrelPreferencesSheet,page=N]" with the active page's index.
    CString GetBookmarkText() override;
    // "CVantrelPreferencesSheet", then "<page=N>*;", each line ended by CR LF.
    CString DumpViewInfo();

    void ApplyAndClose() override;
    // Registers the sheet as the modal preferences of the windows that open it on a page.
    static void Install();

    CVantrelPreferencesPageReport m_pageReport;

protected:
    void OnOK();

    DECLARE_MESSAGE_MAP()

private:
    CWnd* m_pParent = nullptr;
};
