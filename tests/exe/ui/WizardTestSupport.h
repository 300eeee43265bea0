#pragma once
// The wizard tests' sheet and pages: pages over the program's page templates whose next
// page, first and last flags the test sets, and a wizard that owns them, hosted in a
// window of the sheet tests' frame or run modal.
#include "CButton.h"
#include "CEdit.h"
#include "DialogScroller.h"
#include "ODBCDataManager.h"
#include "SheetTestSupport.h"
#include "VantrelQueryDefinition.h"
#include "VantrelWizPage.h"
#include "VantrelWizSheet.h"

#include <QtTest/QTest>

#include <vector>

class WizTestPage : public CVantrelWizPage
{
public:
    const CRuntimeClass* GetNextPage() override { return m_pNext; }
    BOOL IsFirstPage() const override { return m_bFirst; }
    BOOL IsLastPage() const override { return m_bLast; }
    BOOL Refresh() override
    {
        ++m_nRefreshes;
        return CVantrelWizPage::Refresh();
    }
    BOOL OnSetActive() override
    {
        ++m_nActivations;
        return CVantrelWizPage::OnSetActive();
    }
    // A page of the size the test sets, before its chrome is built.
    BOOL OnInitDialog() override
    {
        if (m_size.cx > 0)
            SetWindowPos(nullptr, 0, 0, m_size.cx, m_size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        return CVantrelWizPage::OnInitDialog();
    }

    const CRuntimeClass* m_pNext = nullptr;
    BOOL m_bFirst = FALSE;
    BOOL m_bLast = FALSE;
    int m_nRefreshes = 0;
    int m_nActivations = 0;
    CSize m_size{0, 0};
};

class WizPageOne : public WizTestPage
{
    DECLARE_DYNAMIC(WizPageOne)
};
class WizPageTwo : public WizTestPage
{
    DECLARE_DYNAMIC(WizPageTwo)
};
class WizPageThree : public WizTestPage
{
    DECLARE_DYNAMIC(WizPageThree)
};
class WizPageFour : public WizTestPage
{
    DECLARE_DYNAMIC(WizPageFour)
};
// A page no wizard of the tests registers.
class WizPageStray : public WizTestPage
{
    DECLARE_DYNAMIC(WizPageStray)
};

// A data manager that says it runs until the test ends it, and counts its cancels.
class WizRunningManager : public CODBCDataManager
{
public:
    explicit WizRunningManager(CVantrelQueryDefinition* definition)
        : CODBCDataManager(definition, nullptr, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, FALSE)
    {
        m_bRunning = true;
    }
    void CancelSQL(BOOL cancel) override
    {
        if (!cancel)
            return;
        ++m_nCancels;
        m_bCancelRequested = true;
    }
    void End()
    {
        m_bRunning = false;
        m_bCancelRequested = false;
    }
    int m_nCancels = 0;
};

// Pages one to four over four templates; page one is the first page.
class WizTestSheet : public CVantrelWizSheet
{
public:
    WizTestSheet(CWnd* parent, bool modal)
        : CVantrelWizSheet(0, parent, "", "Test wizard", modal ? static_cast<const void*>(this) : nullptr)
    {
        m_pOne = new WizPageOne;
        m_pTwo = new WizPageTwo;
        m_pThree = new WizPageThree;
        m_pFour = new WizPageFour;
        m_pOne->m_bFirst = TRUE;
        m_pOne->m_pNext = RUNTIME_CLASS(WizPageTwo);
        m_pTwo->m_pNext = RUNTIME_CLASS(WizPageThree);
        m_pThree->m_pNext = RUNTIME_CLASS(WizPageFour);
        m_pFour->m_bLast = TRUE;
    }
    void AddPages() override
    {
        const UINT templates[] = {4739, 2302, 2305, 4727};
        WizTestPage* pages[] = {m_pOne, m_pTwo, m_pThree, m_pFour};
        for (size_t i = 0; i < std::size(pages); ++i)
            if (!m_bOnlyFirst || i == 0)
                AddWizardPage(pages[i], templates[i]);
    }
    WizTestPage* Active() const { return dynamic_cast<WizTestPage*>(GetActivePage()); }

    WizTestPage* m_pOne;
    WizTestPage* m_pTwo;
    WizTestPage* m_pThree;
    WizTestPage* m_pFour;
    bool m_bOnlyFirst = false;
};

struct WizardFixture : SheetFixture
{
    void SetUp() override;
    void TearDown() override;
    // A hosted wizard in a child of the frame, its first page initialised.
    WizTestSheet* OpenHosted(const CSize& size = CSize(760, 520));
    static void Click(CVantrelWizSheet& sheet, UINT id);
    static CString LineText(CVantrelWizPage& page);
    static bool Initialised(CVantrelWizPage* page) { return page && page->m_bInitDialogDone; }
    // Runs the wizard modal; the action runs inside its loop once the condition holds.
    static INT_PTR RunWizModal(CVantrelWizSheet& sheet, const std::function<bool()>& ready,
                               const std::function<void()>& action);

    CWnd* m_pHost = nullptr;
    WizTestSheet* m_pSheet = nullptr;
};
