#include "ConnectionDialogRunner.h"

#include "ConnectionDialogs.h"
#include "VantrelAddConnectionDlg.h"
#include "VantrelChangeEnvDlg.h"
#include "VantrelSystemSelectionDlg.h"

namespace
{
class CConnectionDialogRunner : public IConnectionDialogs
{
public:
    INT_PTR RunAddConnection(const CString& system, CWnd* view) override
    {
        CVantrelAddConnectionDlg dialog(system, view);
        return dialog.DoModal();
    }
    INT_PTR RunChangeEnvironment(CWnd* view) override
    {
        CVantrelChangeEnvDlg dialog(view);
        return dialog.DoModal();
    }
};
} // namespace

void InstallConnectionDialogs()
{
    static CConnectionDialogRunner runner;
    SetConnectionDialogs(&runner);
    CVantrelSystemSelectionDlg::InstallAsSystemPrompt();
}
