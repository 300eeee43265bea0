#include "ObjectSheetOpener.h"

#include "AppPropertySheet.h"
#include "MainFrameLink.h"
#include "SheetFactories.h"

BOOL OpenObjectPropertiesSheet(CWnd* owner, CMainFrameLink* frame, SheetMap* openSheets, const CString& system,
                               const CString& library, const CString& object, const CString& type)
{
    const TypedSheetFactory factory = GetTypedSheetFactory("CVantrelObjectPropertiesSheet");
    if (!factory)
        return FALSE;
    SheetRequest request;
    request.m_strSystem = system;
    request.m_strLibrary = library;
    request.m_strObject = object;
    request.m_strObjectType = type;
    CAppPropertySheet* sheet = factory(owner, request);
    if (!sheet)
        return FALSE;
    if (sheet->OpenPropertySheet(frame ? CWnd::FromHandle(frame->GetWindowHandle()) : nullptr, openSheets))
        return TRUE;
    delete sheet;
    return FALSE;
}
