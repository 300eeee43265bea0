#include "VKWizAddSubsystemDlg.h"

#include "VKWizData.h"
#include "VKWizIds.h"
#include "VKWizJobSelection.h"
#include "CComboBox.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "HostReceivers.h"
#include "ListFormats.h"
#include "VantrelRPCMgr.h"

IMPLEMENT_DYNAMIC(CVKWizAddSubsystemDlg, CVKWizAddValueDlg)

CVKWizAddSubsystemDlg::CVKWizAddSubsystemDlg(const CString& system, CVKWizJobSelection* page, CWnd* parent)
    : CVKWizAddValueDlg(VKWizIds::kAddSubsystemTemplate, system, page, parent, CVKWizData::kSelectSubsystem,
                        "Specify the subsystem name of the jobs to include in the collection.", 10, TRUE)
{
}

BOOL CVKWizAddSubsystemDlg::Append()
{
    return m_pPage->AddSubsystemEntry(m_strValue);
}

BOOL CVKWizAddSubsystemDlg::DoInit()
{
    const BOOL result = CVKWizAddValueDlg::DoInit();
    FillSubsystems();
    return result;
}

void CVKWizAddSubsystemDlg::FillSubsystems()
{
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(VKWizIds::kAddField));
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(m_strSystemName, this, error, 0);
    if (!combo || !session)
        return;
    combo->ResetContent();
    UserSpaceList list;
    if (ListActiveSubsystems_QWCLASBS(session, list) || list.m_iStart != 0)
        ReadUserSpaceList(session, list.m_strSpace, list.m_iStart, list.m_iCount, list.m_iSize,
                          [&](const BYTE* text, const BYTE*)
                          {
                              CString name = ReadText(text, hostfmt::SBSL0100::Subsystem);
                              name.TrimRight();
                              if (name.IsEmpty())
                                  return false;
                              combo->AddString(name.GetString());
                              return true;
                          });
    DeleteUserSpace_DLTUSRSPC(session, list.m_strSpace);
    if (combo->GetCount() > 0)
    {
        combo->SetCurSel(0);
        combo->GetLBText(0, m_strValue);
    }
}

BOOL CVKWizAddSubsystemDlg::CheckValue(CString& caption, CString& text, BOOL&)
{
    if (IsValidObjectName(m_strValue, false))
        return TRUE;
    caption.Empty();
    text = "Subsystem name is invalid.";
    return FALSE;
}
