#include "FrestelWizPage.h"

#include "AppWndLink.h"
#include "WindowRouting.h"
#include "FrestelWizData.h"
#include "FrestelWizSheet.h"
#include "PartitionHelper.h"

#include <QtCore/QElapsedTimer>

IMPLEMENT_DYNAMIC(CFrestelWizPage, CVantrelWizPage)

namespace
{
constexpr int kFindStartLimitMs = 10000;
constexpr int kSettleMs = 1000;
} // namespace

CFrestelWizSheet* CFrestelWizPage::GetFrestelSheet() const
{
    return dynamic_cast<CFrestelWizSheet*>(GetPropertySheet());
}

CFrestelWizData* CFrestelWizPage::GetData() const
{
    CFrestelWizSheet* sheet = GetFrestelSheet();
    return sheet ? sheet->GetFrestelData() : nullptr;
}

void CFrestelWizPage::ShowError(const CString& text, int control)
{
    ShowMessageBox(GetSafeHwnd(), text, MB_OK, CString(), 2, control, FALSE);
    if (CWnd* target = control ? GetDlgItem(control) : nullptr)
        target->SetFocus();
}

void CFrestelWizPage::ShowControl(int id, BOOL show)
{
    if (CWnd* control = GetDlgItem(id))
        control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CFrestelWizPage::EnableControl(int id, BOOL enable)
{
    if (CWnd* control = GetDlgItem(id))
        control->EnableWindow(enable);
}

BOOL CFrestelWizPage::OnWizardFinish()
{
    UpdateControls(TRUE);
    if (!RunCollection())
        return FALSE;
    return CVantrelWizPage::OnWizardFinish();
}

BOOL CFrestelWizPage::RunCollection()
{
    CFrestelWizData* data = GetData();
    if (!data)
        return FALSE;
    CWaitCursorOnUIThread waitCursor(this);
    if (!data->StartCollections())
        return FALSE;
    if (!data->m_bSystemGiven)
        return TRUE;
    // The partitions' shells take the starts before the searches look for their files.
    QElapsedTimer settled;
    settled.start();
    while (settled.elapsed() < kSettleMs)
        CPartitionHelper::WaitStep();
    CPartitionHelper helper(GetSafeHwnd(), data->m_strSystem, -1, FALSE);
    return helper.RunCommandsOnSystems(data->m_vecSystems, data->GetFindCommands(), kFindStartLimitMs) ? TRUE : FALSE;
}
