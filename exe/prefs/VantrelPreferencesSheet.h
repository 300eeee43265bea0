#pragma once
// The "Preferences" sheet: the program's own settings, page by page, written back on OK.
// Pages are known by their row of the page table; rows without a page in this program
// are left out, and naming one opens the first page.
#include "AppPropertySheet.h"
#include "PreferencesPageTable.h"
#include "VantrelPreferencesPage.h"

#include <array>
#include <memory>

class CVantrelPreferencesSheet : public CAppPropertySheet
{
    DECLARE_DYNAMIC(CVantrelPreferencesSheet)
public:
    // startPage: a row of the page table (-1 the last page), or a page's template id.
    CVantrelPreferencesSheet(CWnd* parent, int startPage);
    ~CVantrelPreferencesSheet() override;

    void AddPages() override;
    BOOL OnInitDialog() override;
    // The tab of a row: -1 the last tab, a row without a page the first.
    int TabOfPageIndex(int nIndex) const override;
    // The row of the active page.
    int GetActivePageNumber();
    // The window that opened the sheet.
    CWnd* GetParentWindow() const { return m_pParent; }
    // The page of a row; null for a row this program has no page for.
    CVantrelPreferencesPage* GetPageOfRow(int row) const;
    template <class Page> Page* GetPageOf(int row) const { return dynamic_cast<Page*>(GetPageOfRow(row)); }
    // "vantrel:///viewinfo1[type=CVantrelPreferencesSheet,page=N]" with the active page's row.
    CString GetBookmarkText() override;
    // "CVantrelPreferencesSheet", then "<page=N>*;", each line ended by CR LF.
    CString DumpViewInfo();

    void ApplyAndClose() override;
    // Registers the sheet as the modal and modeless preferences, its factory and its joiner,
    // and the wait-bucket sheet's factory.
    static void Install();

protected:
    void OnOK();

    DECLARE_MESSAGE_MAP()

private:
    std::array<std::unique_ptr<CVantrelPreferencesPage>, PreferencesPageTable::kPageCount> m_pages;
    CWnd* m_pParent = nullptr;
};
