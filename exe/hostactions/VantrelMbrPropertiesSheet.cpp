#include "VantrelMbrPropertiesSheet.h"

#include "AppLog.h"
#include "ExplorerLinks.h"
#include "FolderBaseMember.h"
#include "MainFrameLink.h"

#include <memory>

IMPLEMENT_DYNAMIC(CVantrelMbrPropertiesSheet, CAppPropertySheet)

CVantrelMbrPropertiesSheet::CVantrelMbrPropertiesSheet(const CString& system, const CString& library,
                                                       const CString& file, const CString& member,
                                                       const CString& sourceType, int saveAtOnce, CWnd* owner,
                                                       CODBCDataManager* manager)
    : CAppPropertySheet("Member Properties", owner, manager, 0, nullptr, CString(), nullptr),
      m_iSaveAtOnce(saveAtOnce), m_pageEdit(system, library, file, member, sourceType, saveAtOnce),
      m_pageGeneral(system, library, file, member, sourceType, CString()), m_strLibraryName(library),
      m_strFileName(file), m_strMemberName(member), m_strSourceType(sourceType)
{
    m_strSystemName = system;
    m_strTitle = m_pageEdit.m_strPath + " Properties";
    SetTitleWithSystem(m_strTitle);
    AddPages();
}

CVantrelMbrPropertiesSheet::~CVantrelMbrPropertiesSheet()
{
    DestroyWithMemberPages();
}

void CVantrelMbrPropertiesSheet::AddPages()
{
    if (!m_strSourceType.IsEmpty())
        AddPropertyPage(&m_pageEdit, 0, "Edit");
    AddPropertyPage(&m_pageGeneral, 0, "General");
    CAppPropertySheet::AddPages();
}

BOOL CVantrelMbrPropertiesSheet::OnInitDialog()
{
    const BOOL result = CAppPropertySheet::OnInitDialog();
    if (m_iSaveAtOnce)
        ApplyAndClose();
    return result;
}

void CVantrelMbrPropertiesSheet::ApplyAndClose()
{
    if (!SaveAllPages() || !GetSafeHwnd())
        return;
    CAppPropertySheet::ApplyAndClose();
}

void CVantrelMbrPropertiesSheet::Install()
{
    CFolderBaseMember::SheetLink().Set(
        [](CFolderBaseMember& member, CWnd* parent, BOOL modal, int saveAtOnce)
        {
            const CString type = member.GetSourceType();
            if (modal)
            {
                CVantrelMbrPropertiesSheet sheet(member.GetSystem(), member.m_strLibName, member.m_strFileName,
                                                 member.m_strMemberName, type, saveAtOnce, parent, nullptr);
                sheet.m_pOwnerFolder = &member;
                return sheet.DoModal() == IDOK ? TRUE : FALSE;
            }
            VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CFolderBaseMember::DisplayProperties");
            auto sheet = std::make_unique<CVantrelMbrPropertiesSheet>(member.GetSystem(), member.m_strLibName,
                                                                      member.m_strFileName, member.m_strMemberName,
                                                                      type, 0, parent, nullptr);
            sheet->m_pOwnerFolder = &member;
            sheet->m_bOwnerManaged = TRUE;
            CMainFrameLink* frame = member.GetMainFrame();
            if (!sheet->OpenPropertySheet(frame ? CWnd::FromHandle(frame->GetWindowHandle()) : nullptr,
                                          member.GetOpenSheets()))
                return FALSE;
            sheet.release();
            return TRUE;
        });
    // Auto compile edits each member in its sheet first.
    EditMemberSheetLink().Set(
        [](CWnd* parent, CFolder* folder)
        {
            auto* member = dynamic_cast<CFolderBaseMember*>(folder);
            return member && member->EditMember(parent) != 0;
        });
}
