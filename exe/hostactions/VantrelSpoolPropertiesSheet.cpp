#include "VantrelSpoolPropertiesSheet.h"

#include "FolderBaseMember.h"
#include "MainFrameLink.h"

#include <memory>

IMPLEMENT_DYNAMIC(CVantrelSpoolPropertiesSheet, CAppPropertySheet)

CVantrelSpoolPropertiesSheet::CVantrelSpoolPropertiesSheet(const CString& system, const CString& qualifiedJob,
                                                           const CString& fileName, const CString& fileNumber,
                                                           CWnd* parent)
    : CAppPropertySheet("Spool File Properties", parent, nullptr, 0, nullptr, CString(), nullptr),
      m_pageGeneral(system, qualifiedJob, fileName, fileNumber)
{
    AddPages();
}

CVantrelSpoolPropertiesSheet::~CVantrelSpoolPropertiesSheet()
{
    DestroyWithMemberPages();
}

void CVantrelSpoolPropertiesSheet::Install()
{
    SpoolPropertiesSheetLink().Set(
        [](CFolderBaseSpoolFile& file, IVantrelWindow* parent)
        {
            IVantrelWindow* owner = parent ? parent : file.GetOwnerWindow();
            auto sheet = std::make_unique<CVantrelSpoolPropertiesSheet>(
                file.m_strSystem, file.m_strQualifiedJob, file.m_strSpoolFile, file.m_strSpoolNumber,
                owner ? CWnd::FromHandle(owner->GetWindowHandle()) : nullptr);
            sheet->m_pOwnerFolder = &file;
            sheet->m_bOwnerManaged = TRUE;
            CMainFrameLink* frame = file.GetMainFrame();
            if (sheet->OpenPropertySheet(frame ? CWnd::FromHandle(frame->GetWindowHandle()) : nullptr,
                                         file.GetOpenSheets()))
                sheet.release();
        });
}

// The quick view when the base sheet gives one, then General; no report pages.
void CVantrelSpoolPropertiesSheet::AddPages()
{
    AddRecordQuickViewPage();
    AddPropertyPage(&m_pageGeneral, 0, "General");
}
