#pragma once
// The fixture of the property page and sheet tests: the program's resource library, a
// main window, and a main frame of the test that hosts modeless sheets in a child
// window of its own, dims for modal ones and records its message bar.
#include "AppPropertySheet.h"
#include "CFrameWnd.h"
#include "DialogTestSupport.h"
#include "MainFrameLink.h"
#include "PropertySheetFrame.h"
#include "VantrelReportListPage.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class SheetTestFrame : public CFrameWnd, public CMainFrameLink, public IPropertySheetFrame
{
public:
    HWND GetWindowHandle() const override { return GetSafeHwnd(); }
    int ShowMessageBox(HWND, const CString& text, UINT, const CString&, int kind, int, BOOL) override
    {
        m_vecShown.emplace_back(text.ToStdString(), kind);
        return 0;
    }
    int SetError(const CString& text, int kind, int, UINT, BOOL, BOOL) override
    {
        m_vecShown.emplace_back(text.ToStdString(), kind);
        return 0;
    }
    void SetStatusBarText(const CString&, int, BOOL) override {}
    CMDIChildWnd* CreateReportWindow(CVantrelQueryDefinition*) override { return nullptr; }
    BOOL ShowDimmingPanel(CWnd*) override
    {
        ++m_nDims;
        return TRUE;
    }
    void HideDimmingPanel() override { ++m_nUndims; }
    void OpenBookmarkCommand(UINT id) override { m_vecBookmarkCommands.push_back(id); }

    CWnd* CreatePropSheetView(CAppPropertySheet* sheet) override;
    void RegisterModalSheet(HWND sheet, CAppPropertySheet* object) override { m_mapModal[sheet] = object; }
    void UnregisterModalSheet(HWND sheet) override { m_mapModal.erase(sheet); }
    CWnd* GetActiveChild() override { return m_pHost; }

    int CountShown(const std::string& text) const;

    std::vector<std::pair<std::string, int>> m_vecShown;
    std::map<HWND, CAppPropertySheet*> m_mapModal;
    // The bookmark commands handed to the frame, in order.
    std::vector<UINT> m_vecBookmarkCommands;
    int m_nDims = 0;
    int m_nUndims = 0;
    CWnd* m_pHost = nullptr;
};

// A page over the program's result-columns template with its list: counts its refreshes
// and its load checks, and says loaded as the test sets it.
class CountingPage : public CVantrelReportListPage
{
public:
    explicit CountingPage(CODBCDataManager* manager = nullptr, UINT templateId = 2305)
        : CVantrelReportListPage(manager, templateId, "CountingPage")
    {
    }
    UINT GetTemplateID() const override { return m_nTemplate ? m_nTemplate : CVantrelReportListPage::GetTemplateID(); }
    BOOL Refresh() override
    {
        ++m_nRefreshes;
        if (m_bLoadsOnRefresh)
            m_bLoaded = TRUE;
        return CVantrelReportListPage::Refresh();
    }
    BOOL IsDataLoaded() override
    {
        ++m_nLoadQueries;
        return m_bLoaded;
    }
    BOOL DoInit() override { return m_bEndsInit; }
    void InitResizeLayout(BOOL bFirstPass) override
    {
        // The first pass runs before anything is moved: the bar is where it was made.
        if (bFirstPass && GetMessageBarWnd() && m_barAtCreation.IsRectNull())
        {
            GetMessageBarWnd()->GetWindowRect(&m_barAtCreation);
            ScreenToClient(&m_barAtCreation);
        }
        CVantrelReportListPage::InitResizeLayout(bFirstPass);
    }

    UINT m_nTemplate = 0;
    int m_nRefreshes = 0;
    int m_nLoadQueries = 0;
    BOOL m_bLoaded = TRUE;
    BOOL m_bLoadsOnRefresh = FALSE;
    BOOL m_bEndsInit = TRUE;
    CRect m_barAtCreation;
};

// A sheet that owns its pages. Opened modeless it deletes itself with its window, so
// the tests make it with new.
class TestSheet : public CAppPropertySheet
{
public:
    template <class Page = CountingPage, class... Args> Page* Add(Args&&... args)
    {
        m_vecOwned.push_back(std::make_unique<Page>(std::forward<Args>(args)...));
        auto* page = static_cast<Page*>(m_vecOwned.back().get());
        m_vecPages.push_back(page);
        return page;
    }
    TestSheet(CWnd* parent, CODBCDataManager* manager = nullptr, int startPage = 0,
              const CString& startTitle = CString())
        : CAppPropertySheet("Test sheet", parent, manager, startPage, nullptr, startTitle, nullptr)
    {
    }
    ~TestSheet() override
    {
        DestroyWithMemberPages();
    }
    void AddPages() override
    {
        for (size_t i = 0; i < m_vecPages.size(); ++i)
            AddPropertyPage(m_vecPages[i], 0, CString::Formatted("Page %d", static_cast<int>(i + 1)));
        CAppPropertySheet::AddPages();
    }
    CString GetBookmarkText() override { return m_strBookmark; }
    std::vector<CAppPropertyPage*> m_vecPages;
    std::vector<std::unique_ptr<CAppPropertyPage>> m_vecOwned;
    CString m_strBookmark;
};

struct SheetFixture : DialogFixture
{
    void SetUp() override;
    void TearDown() override;
    // Opens the sheet modeless in the frame and waits until its pages are initialised.
    bool OpenModeless(TestSheet& sheet, SheetMap& map);
    static CString PageBarText(CAppPropertyPage& page);
    // Runs the sheet modal; the action runs inside its loop once the condition holds, on a
    // timer that returns to the loop between its checks so posted messages go on. A sheet
    // whose condition never holds is ended after ten seconds.
    static INT_PTR RunModal(CPropertySheet& sheet, const std::function<bool()>& ready,
                            const std::function<void()>& action);

    SheetTestFrame m_sheetFrame;
    std::vector<std::string> m_vecErrors;
};
