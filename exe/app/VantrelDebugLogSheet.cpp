#include "VantrelDebugLogSheet.h"

#include "AppLog.h"
#include "CMDIChildWnd.h"
#include "MainFrm.h"

IMPLEMENT_DYNAMIC(CVantrelDebugLogSheet, CAppPropertySheet)

CVantrelDebugLogSheet::CVantrelDebugLogSheet(CWnd* pOwner, const CString& path)
    : CAppPropertySheet("Debug Log", pOwner, nullptr, 0, nullptr, CString(), nullptr), m_page(path)
{
    SetTitleWithSystem("Debug Log");
    AddPages();
}

CVantrelDebugLogSheet::~CVantrelDebugLogSheet()
{
    DestroyWithMemberPages();
}

void CVantrelDebugLogSheet::AddPages()
{
    AddPropertyPage(&m_page, 0, "Debug Log");
    CAppPropertySheet::AddPages();
}

CVantrelDebugLogSheet* CVantrelDebugLogSheet::ShowOrOpen(CMainFrame* frame, const CString& path)
{
    if (!frame)
        return nullptr;
    for (const auto& [handle, sheet] : frame->GetOpenSheets())
    {
        auto* open = IsWindow(handle) ? dynamic_cast<CVantrelDebugLogSheet*>(CWnd::FromHandle(handle)) : nullptr;
        if (!open)
            continue;
        CWnd* host = open->GetHostWindow();
        if (auto* child = dynamic_cast<CMDIChildWnd*>(host ? host->GetParentFrame() : nullptr))
            frame->MDIActivate(child);
        return open;
    }
    VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CVantrelDebugLogSheet::ShowOrOpen");
    auto* sheet = new CVantrelDebugLogSheet(frame, path);
    if (!sheet->OpenPropertySheet(frame, &frame->GetOpenSheets()))
    {
        delete sheet;
        return nullptr;
    }
    return sheet;
}
