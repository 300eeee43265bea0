#pragma once
// The collection wizard's test fixture: the wizard hosted in the main window, a page once
// it shows, and a wizard left open closed after each test.
#include "PexDfnWizSteps.h"
#include "PexWizCollectionSheet.h"

class PexWizCollectionTest : public PexDfnWizSelectionTest
{
protected:
    CPexWizCollectionSheet* HostedCollectionWizard()
    {
        std::vector<CVantrelMDIChildWndEx*> children;
        m_window->GetChildWnds(&children);
        for (CVantrelMDIChildWndEx* child : children)
            if (auto* sheet = dynamic_cast<CPexWizCollectionSheet*>(child->m_pWizSheet))
                return sheet;
        return nullptr;
    }
    template <typename Page> Page* Shown(CPexWizCollectionSheet& sheet)
    {
        Page* page = nullptr;
        PumpUntil(
            [&]
            {
                page = dynamic_cast<Page*>(sheet.GetActivePage());
                return page && page->m_bInitDialogDone && !page->IsBusy();
            },
            30000);
        return page;
    }
    void TearDown() override
    {
        while (CPexWizCollectionSheet* sheet = HostedCollectionWizard())
        {
            sheet->GetParentFrame()->SendMessage(WM_CLOSE);
            if (!PumpUntil([&] { return HostedCollectionWizard() != sheet; }, 10000))
                break;
        }
        PexDfnWizSelectionTest::TearDown();
    }
};
