#pragma once
// The job-wait add wizard over the real main window and the demo host, brought to its job
// selection page and a kind's add dialog by real events.
#include "CButton.h"
#include "DestroyChildFrames.h"
#include "JobWait.h"
#include "ReportWindowHostSuite.h"
#include "VKWizBasicOptions.h"
#include "VKWizIds.h"
#include "VKWizJobOptions.h"
#include "VKWizJobSelection.h"
#include "VKWizPageSteps.h"
#include "VKWizSheet.h"
#include "VKWizWelcome.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelWizSheetView.h"
#include "WindowRouting.h"


#include <vector>

class VKWizSelectionSteps : public ReportWindowHostSuite
{
protected:
    void SetUp() override
    {
        ReportWindowHostSuite::SetUp();
        InstallJobWait();
        InstallWizSheetWindows();
    }
    void TearDown() override
    {
        DestroyChildFrames(*m_window);
        ReportWindowHostSuite::TearDown();
    }
    // The add wizard on its basic options page, the name typed.
    CVKWizBasicOptions* BasicPage(const QString& name)
    {
        m_sheet = CVKWizSheet::Open(m_window.get(), kSystem, CString(), CString(), TRUE, FALSE);
        if (!m_sheet || !ShowingPage<CVKWizWelcome>(*m_sheet))
            return nullptr;
        ClickControl(m_sheet->GetButton(ID_WIZNEXT));
        CVKWizBasicOptions* basic = ShowingPage<CVKWizBasicOptions>(*m_sheet);
        if (!basic)
            return nullptr;
        TypeText(basic->GetDlgItem(VKWizIds::kDefinitionCombo), name);
        return basic;
    }
    // The job selection page after the specific selection is chosen on the job options page.
    CVKWizJobSelection* SelectionPage()
    {
        if (!BasicPage("seldef"))
            return nullptr;
        ClickControl(m_sheet->GetButton(ID_WIZNEXT));
        CVKWizJobOptions* options = ShowingPage<CVKWizJobOptions>(*m_sheet);
        if (!options)
            return nullptr;
        ClickBox(options->GetDlgItem(VKWizIds::kSpecificSelection));
        ClickControl(m_sheet->GetButton(ID_WIZNEXT));
        return ShowingPage<CVKWizJobSelection>(*m_sheet);
    }
    // The kind chosen in the type combo by keys and its dialog opened by a click on Add.
    template <typename Dialog> Dialog* OpenDialog(CVKWizJobSelection& page, int type)
    {
        ChooseRowByKeys(page.GetDlgItem(VKWizIds::kTypeCombo), type);
        ClickControl(page.GetDlgItem(VKWizIds::kAdd));
        Dialog* dialog = nullptr;
        PumpUntil(
            [&]
            {
                dialog = dynamic_cast<Dialog*>(page.GetAddDialog(type));
                return dialog && dialog->m_bInitDone && dialog->IsWindowVisible();
            },
            30000);
        return dialog;
    }

    CVKWizSheet* m_sheet = nullptr;
};
