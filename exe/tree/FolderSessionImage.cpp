#include "FolderSessionImage.h"

#include "AppLog.h"
#include "CListCtrl.h"
#include "CMenu.h"
#include "FoldersResourceIds.h"
#include "MainFrameLink.h"
#include "SessionHistoryIds.h"
#include "SessionHistoryRules.h"
#include "VantrelClipboard.h"
#include "VantrelPaths.h"
#include "VantrelThumbnailSheet.h"
#include "VantrelWindow.h"
#include "WindowRouting.h"

#include <QtCore/QFile>

#include <memory>

IMPLEMENT_DYNAMIC(CFolderSessionImage, CFolderSubRoot)

namespace rules = SessionHistoryRules;

BOOL OpenScreenshotViewer(const std::vector<SessionImageRecord>& entries, CWnd* parent, CWnd* mainFrame,
                          IPropertySheetOwner* owner, SheetMap* sheets)
{
    if (entries.empty())
        return FALSE;
    VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CFolderSessionImage::DisplayProperties");
    auto sheet = std::make_unique<CVantrelThumbnailSheet>(parent, entries.front(), &entries);
    sheet->m_pOwnerFolder = owner;
    sheet->m_bOwnerManaged = TRUE;
    if (!sheet->OpenPropertySheet(mainFrame, sheets))
        return FALSE;
    sheet.release();
    return TRUE;
}

CFolderSessionImage::CFolderSessionImage(CFolder* parent, const SessionImageRecord& record)
    : CFolderSubRoot(parent, SessionHistoryIds::kEntryFolderType, FALSE, CString()), m_record(record)
{
}

UINT CFolderSessionImage::GetMenuId()
{
    return SessionHistoryIds::kEntryMenu;
}

CString CFolderSessionImage::GetImagePath() const
{
    return CVantrelPaths::JoinPath(rules::Location(m_record), rules::File(m_record));
}

int CFolderSessionImage::EnableMenuItems(CMenu* menu, BOOL fromTree)
{
    if (!CFolder::EnableMenuItems(menu, fromTree))
        return 0;
    int count = m_iSelectedCount;
    if (auto* list = dynamic_cast<CListCtrl*>(GetListCtrl()))
        count = static_cast<int>(list->GetSelectedCount());
    EnableContextMenuItem(menu, ID_FOLDER_PROPERTIES, count > 0 && HasProperties());
    EnableContextMenuItem(menu, SessionHistoryIds::kCopyPath, count == 1);
    return 1;
}

int CFolderSessionImage::DisplayProperties(IVantrelWindow*)
{
    IVantrelWindow* owner = GetOwnerWindow();
    CMainFrameLink* frame = GetMainFrame();
    OpenScreenshotViewer({m_record}, owner ? CWnd::FromHandle(owner->GetWindowHandle()) : nullptr,
                         frame ? CWnd::FromHandle(frame->GetWindowHandle()) : nullptr, this, GetOpenSheets());
    return 0;
}

int CFolderSessionImage::Delete()
{
    if (rules::File(m_record).IsEmpty())
        return FALSE;
    return QFile::remove(GetImagePath().Q()) ? TRUE : FALSE;
}

void CFolderSessionImage::CopyPathToClipboard()
{
    IVantrelWindow* owner = GetOwnerWindow();
    CopyFormattedTextToClipboard(owner ? owner->GetWindowHandle() : nullptr, GetImagePath());
}

BOOL CFolderSessionImage::FillPreviewRecord(ReportImageRecord* preview) const
{
    if (!preview)
        return FALSE;
    preview->strTexts[0] = rules::Location(m_record);
    preview->strTexts[4] = rules::File(m_record);
    // The three fields the saved-report record carries for session entries.
    preview->strText13 = rules::SourceFile(m_record);
    preview->nValue4 = rules::SourceLine(m_record);
    preview->strText14 = rules::Function(m_record);
    return TRUE;
}
