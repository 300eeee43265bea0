#include "ObjectSheetOpener.h"

#include "AppPropertyPage.h"
#include "AppPropertySheet.h"
#include "MainFrameLink.h"
#include "SheetFactories.h"

namespace
{
BOOL OpenTypedSheet(const char* className, CWnd* owner, CMainFrameLink* frame, SheetMap* openSheets,
                    const SheetRequest& request)
{
    const TypedSheetFactory factory = GetTypedSheetFactory(className);
    if (!factory)
        return FALSE;
    CAppPropertySheet* sheet = factory(owner, request);
    if (!sheet)
        return FALSE;
    // A page's sheet passes on the explorer node it was opened for.
    if (auto* page = dynamic_cast<CAppPropertyPage*>(owner))
        if (CAppPropertySheet* from = page->GetPropertySheet(); from && from->m_pOwnerFolder)
        {
            sheet->m_pOwnerFolder = from->m_pOwnerFolder;
            sheet->m_bOwnerManaged = TRUE;
        }
    if (sheet->OpenPropertySheet(frame ? CWnd::FromHandle(frame->GetWindowHandle()) : nullptr, openSheets))
        return TRUE;
    delete sheet;
    return FALSE;
}
} // namespace

BOOL OpenObjectPropertiesSheet(CWnd* owner, CMainFrameLink* frame, SheetMap* openSheets, const CString& system,
                               const CString& library, const CString& object, const CString& type)
{
    SheetRequest request;
    request.m_strSystem = system;
    request.m_strLibrary = library;
    request.m_strObject = object;
    request.m_strObjectType = type;
    return OpenTypedSheet("CVantrelObjectPropertiesSheet", owner, frame, openSheets, request);
}

BOOL OpenLibraryPropertiesSheet(CWnd* owner, CMainFrameLink* frame, SheetMap* openSheets, const CString& system,
                                const CString& library)
{
    SheetRequest request;
    request.m_strSystem = system;
    request.m_strLibrary = library;
    return OpenTypedSheet("CVantrelLibPropertiesSheet", owner, frame, openSheets, request);
}
