#pragma once
// The task selection pages' test steps, over either wizard's fixture: the add-tasks dialog
// once it shows, and a name typed and added.
#include "PexWizAddTasksDlg.h"
#include "PexWizJobIds.h"
#include "PumpUntil.h"

template <typename Fixture> class PexWizTaskSteps : public Fixture
{
protected:
    template <typename Page> CPexWizAddTasksDlg* ShownDialog(Page& page)
    {
        CPexWizAddTasksDlg* dialog = nullptr;
        PumpUntil(
            [&]
            {
                dialog = page.GetAddTasksDlg();
                return dialog && dialog->GetSafeHwnd() && dialog->IsWindowVisible();
            },
            30000);
        return dialog;
    }
    static void AddTask(CPexWizAddTasksDlg& dialog, const QString& name)
    {
        Fixture::Type(dialog.GetDlgItem(PexWizTaskIds::kTaskName), name);
        Fixture::Click(dialog.GetDlgItem(PexWizTaskIds::kAddTask));
    }
};
