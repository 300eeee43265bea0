#include "FolderSheets.h"

#include "AppPropertySheet.h"
#include "Folder.h"
#include "MainFrm.h"

CAppPropertySheet* OpenFolderSheet(std::unique_ptr<CAppPropertySheet> sheet, CWnd* parent, CFolder* owner)
{
    CMainFrame* frame = sheet ? GetSheetFrame(parent) : nullptr;
    if (!frame)
        return nullptr;
    if (owner)
    {
        sheet->m_pOwnerFolder = owner;
        sheet->m_bOwnerManaged = TRUE;
    }
    if (!sheet->OpenPropertySheet(frame, owner ? owner->GetOpenSheets() : &frame->GetOpenSheets()))
    {
        if (sheet->GetSafeHwnd())
            sheet.release();
        return nullptr;
    }
    return sheet.release();
}
