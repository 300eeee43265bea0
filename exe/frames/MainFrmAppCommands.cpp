// The frame's own commands: the about and preferences sheets, clearing the caches, the
// field-selection reset, bookmarks with placeholders, the Window menu and its window
// commands, closing windows, full screen and the process watcher's commands; and the
// frame's command routing through the tables.
#include "MainFrm.h"
#include "MainFrmCommandTables.h"

#include "AppLog.h"
#include "AppPropertySheet.h"
#include "Bookmarks.h"
#include "CCmdUI.h"
#include "CMenu.h"
#include "CView.h"
#include "CaptionBarOwner.h"
#include "CoreMessages.h"
#include "FrameCommandHooks.h"
#include "FrameInUseGuard.h"
#include "FramesResourceIds.h"
#include "ProcessWatcherLink.h"
#include "ProgramCaches.h"
#include "Registry.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "WindowUsable.h"

#include <QtCore/QByteArray>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>

namespace
{
constexpr UINT kAppCmdAbout = 57664;
constexpr UINT kAppCmdPreferences = 32974;
constexpr UINT kAppCmdPreferences2 = 36962;
constexpr UINT kAppCmdRestoreFieldSelections = 37228;
constexpr UINT kAppCmdCloseAll = 32808;
constexpr UINT kAppCmdCloseOthers = 36930;
constexpr UINT kAppCmdNextTab = 36943;
constexpr UINT kAppCmdPrevTab = 36944;
constexpr UINT kAppCmdFullScreen = 36915;
constexpr UINT kAppCmdFullScreen2 = 36958;
constexpr UINT kAppCmdWindowFirst = 57300;
constexpr UINT kAppCmdWindowLast = 57399;
constexpr UINT kAppCmdWindowsDialog = 33830;
constexpr UINT kAppCmdCloseActive = 32875;
constexpr UINT kAppCmdCompare = 33379;
constexpr UINT kAppCmdFindPane = 37680;
constexpr UINT kAppCmdJobsPane = 37088;
constexpr UINT kAppCmdAltViewsPane = 33187;
constexpr UINT kAppCmdFindNext = 37913;
constexpr UINT kAppCmdFindPrevious = 37914;
constexpr UINT kAppCmdMergeGroups = 37865;
constexpr UINT kAppCmdRestoreField = 5738; // string: the field-selection settings key
constexpr int kAppFieldDeleteAttempts = 5;
const UINT kAppWatcherIds[] = {38343, 38344, 38346, 38347, 38352, 38353, 38359, 38360,
                               38361, 38366, 38368, 38371, 38374, 38375, 38378};
const UINT kAppStatusPanes[] = {100, 33828, 33829, 235};
const char* const kAppCatalogues[] = {"LOCAL_VANTREL_UI", "LOCAL_VANTREL_BA", "LOCAL_VANTREL_VK", "LOCAL_VANTREL_GV",
                                      "LOCAL_VANTREL_CS", "LOCAL_VANTREL_QX", "LOCAL_VANTREL_PC"};

struct FrameCommandHookStore
{
    FrameSheetMaker about;
    FrameSheetMaker preferences;
    const CRuntimeClass* preferencesClass = nullptr;
    ModalSheetRunner modalPreferences;
    BookmarkLinkOpener opener;
    ColumnDescriptionReloader reloader;
    FieldSelectionResetHook fieldReset;
};
FrameCommandHookStore& AppCommandHooks()
{
    static FrameCommandHookStore hooks;
    return hooks;
}

template <size_t N> bool AppIdIn(const UINT (&ids)[N], UINT id)
{
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

// The sheet as a modeless sheet of the frame, kept in its map while its window lasts.
void OpenAppFrameSheet(CMainFrame& frame, CAppPropertySheet* sheet, int page)
{
    if (!sheet)
        return;
    sheet->m_nStartPage = page;
    if (!sheet->OpenPropertySheet(&frame, &frame.GetOpenSheets()))
        delete sheet;
}

int AppPaneState(CMainFrame& frame, UINT command)
{
    return frame.GetPaneMenuState(command);
}

void UpdateAppPaneCommand(CMainFrame& frame, UINT command, CCmdUI& ui)
{
    const int state = AppPaneState(frame, command);
    ui.Enable(state != -1);
    ui.SetCheck(state == 1 ? 1 : 0);
}

BOOL UpdateAppCommand(CMainFrame& frame, UINT id, CCmdUI& ui)
{
    std::vector<CVantrelMDIChildWndEx*> children;
    switch (id)
    {
    case kAppCmdCloseAll:
    {
        CMDIChildWnd* active = frame.MDIGetActive();
        ui.Enable(active && frame.GetActiveFrame() == active);
        return TRUE;
    }
    case kAppCmdCloseActive:
        ui.Enable(frame.GetActiveChild() != nullptr);
        return TRUE;
    case kAppCmdCloseOthers:
    case kAppCmdNextTab:
    case kAppCmdPrevTab:
        frame.GetChildWnds(&children);
        ui.Enable(children.size() > 1);
        return TRUE;
    case kAppCmdWindowsDialog:
        ui.Enable(TRUE);
        ui.SetCheck(frame.IsWindowsManagerVisible() ? 1 : 0);
        return TRUE;
    case kAppCmdCompare:
        ui.Enable(TRUE);
        ui.SetCheck(frame.m_bCompareMode ? 1 : 0);
        return TRUE;
    case ID_FRAME_SYNC_SCROLLING:
    case ID_FRAME_SYNC_Y1:
    case ID_FRAME_SYNC_Y2:
    {
        const BOOL flag = id == ID_FRAME_SYNC_SCROLLING ? frame.m_bSyncScrolling
                          : id == ID_FRAME_SYNC_Y1      ? frame.m_bSyncY1
                                                        : frame.m_bSyncY2;
        ui.Enable(frame.m_bCompareMode);
        ui.SetCheck(flag ? 1 : 0);
        return TRUE;
    }
    case ID_FRAME_NEW_HORZ_GROUP:
    case ID_FRAME_NEW_VERT_GROUP:
    case ID_FRAME_MOVE_TO_NEXT_GROUP:
    case ID_FRAME_MOVE_TO_PREV_GROUP:
    {
        const DWORD allowed =
            frame.m_wndClientArea.GetSafeHwnd() ? frame.m_wndClientArea.GetMDITabsContextMenuAllowedItems() : 0;
        const DWORD flag = id == ID_FRAME_NEW_HORZ_GROUP   ? AFX_MDI_CREATE_HORZ_GROUP
                           : id == ID_FRAME_NEW_VERT_GROUP ? AFX_MDI_CREATE_VERT_GROUP
                           : id == ID_FRAME_MOVE_TO_NEXT_GROUP ? AFX_MDI_CAN_MOVE_NEXT
                                                               : AFX_MDI_CAN_MOVE_PREV;
        ui.Enable((allowed & flag) != 0);
        return TRUE;
    }
    case kAppCmdMergeGroups:
        ui.Enable(CMainFrame::GetTabbedMDIMode() == 2 && frame.IsTabbedGroups() &&
                  frame.m_wndClientArea.GetMDITabGroups().size() > 1);
        return TRUE;
    case kAppCmdFindPane:
    case kAppCmdJobsPane:
    case kAppCmdAltViewsPane:
        UpdateAppPaneCommand(frame, id, ui);
        return TRUE;
    case kAppCmdFindNext:
    case kAppCmdFindPrevious:
        ui.Enable(frame.HasFindPane());
        return TRUE;
    default:
        break;
    }
    if (AppIdIn(kAppStatusPanes, id))
    {
        if (UpdateStatusFromPaneUnderCursor(id, &ui))
            return TRUE;
        ui.Enable(TRUE);
        const auto pane = static_cast<size_t>(std::find(std::begin(kAppStatusPanes), std::end(kAppStatusPanes), id) -
                                              std::begin(kAppStatusPanes));
        ui.SetText(frame.m_strPaneText[pane].GetString());
        return TRUE;
    }
    if (AppIdIn(kAppWatcherIds, id))
    {
        IProcessWatcher* watcher = GetProcessWatcher();
        if (!watcher || !watcher->UpdateMenu(&ui, id))
            ui.Enable(FALSE);
        return TRUE;
    }
    return FALSE;
}

// The frame's MDI children in tab order: all groups, or the single tab bar.
std::vector<CVantrelMDIChildWndEx*> AppWindowsInTabOrder(CMainFrame& frame)
{
    std::vector<CVantrelMDIChildWndEx*> children;
    frame.GetChildWnds(&children);
    return children;
}

// The frame's Window menu template, loaded from the frame's menu resource.
CMenu* FindAppWindowTemplate(CMenu& menuBar)
{
    for (int i = 0; i < menuBar.GetMenuItemCount(); ++i)
        if (CMenu* sub = menuBar.GetSubMenu(i))
            for (int j = 0; j < sub->GetMenuItemCount(); ++j)
                if (const UINT item = sub->GetMenuItemID(j); item >= 57648 && item <= 57663)
                    return sub;
    return nullptr;
}

bool AppMenuHasWindowCommand(CMenu& menu)
{
    for (int i = 0; i < menu.GetMenuItemCount(); ++i)
        if (const UINT item = menu.GetMenuItemID(i); item >= 57648 && item <= 57663)
            return true;
    return false;
}
} // namespace

void SetAboutSheetMaker(FrameSheetMaker maker)
{
    AppCommandHooks().about = std::move(maker);
}
FrameSheetMaker& AboutSheetMaker()
{
    return AppCommandHooks().about;
}
void SetPreferencesSheetMaker(FrameSheetMaker maker, const CRuntimeClass* sheetClass)
{
    AppCommandHooks().preferences = std::move(maker);
    AppCommandHooks().preferencesClass = sheetClass;
}
FrameSheetMaker& PreferencesSheetMaker()
{
    return AppCommandHooks().preferences;
}
const CRuntimeClass* PreferencesSheetClass()
{
    return AppCommandHooks().preferencesClass;
}
void SetModalPreferencesSheet(ModalSheetRunner runner)
{
    AppCommandHooks().modalPreferences = std::move(runner);
}
ModalSheetRunner& ModalPreferencesSheet()
{
    return AppCommandHooks().modalPreferences;
}
void SetBookmarkLinkOpener(BookmarkLinkOpener opener)
{
    AppCommandHooks().opener = std::move(opener);
}
BookmarkLinkOpener& GetBookmarkLinkOpener()
{
    return AppCommandHooks().opener;
}
void SetColumnDescriptionReloader(ColumnDescriptionReloader reloader)
{
    AppCommandHooks().reloader = std::move(reloader);
}
ColumnDescriptionReloader& GetColumnDescriptionReloader()
{
    return AppCommandHooks().reloader;
}
void SetFieldSelectionResetHook(FieldSelectionResetHook hook)
{
    AppCommandHooks().fieldReset = std::move(hook);
}
FieldSelectionResetHook& GetFieldSelectionResetHook()
{
    return AppCommandHooks().fieldReset;
}

CString ResolveBookmarkPlaceholders(CString link, const CString& system, const CString& library,
                                    const CString& collection)
{
    link.Replace("sys=@", "sys=" + system);
    link.Replace("lib=@", "lib=" + library);
    link.Replace("col=@", "col=" + collection);
    return link;
}

bool IsFieldSelectionKeyDeletable(const CString& path)
{
    const QString own = CVantrelPreferences::ProductKeyPath().Q() + QLatin1Char('\\');
    const QString key = path.Q();
    if (!key.startsWith(own, Qt::CaseInsensitive) || key.size() <= own.size())
        return false;
    const QStringList parts = key.mid(own.size()).split(QLatin1Char('\\'));
    return std::none_of(parts.begin(), parts.end(), [](const QString& part)
                        { return part.trimmed().isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."); });
}

BOOL DeleteTempFolderFiles(const CString& folder, int* deleted)
{
    if (deleted)
        *deleted = 0;
    const QByteArray path = folder.Q().toLocal8Bit();
    struct stat info{};
    if (path.isEmpty() || ::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
        return FALSE;
    DIR* dir = ::opendir(path.constData());
    if (!dir)
        return FALSE;
    const int fd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir))
    {
        struct stat item{};
        // The entry is judged and removed relative to the opened folder, never through a link.
        if (::fstatat(fd, entry->d_name, &item, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(item.st_mode))
            continue;
        if (::unlinkat(fd, entry->d_name, 0) == 0 && deleted)
            ++*deleted;
    }
    ::closedir(dir);
    return TRUE;
}

BOOL CMainFrame::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CMDIFrameWndEx::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (nCode != CN_COMMAND && nCode != CN_UPDATE_COMMAND_UI)
        return FALSE;
    CCmdUI* ui = nCode == CN_UPDATE_COMMAND_UI ? static_cast<CCmdUI*>(pExtra) : nullptr;
    if (nCode == CN_UPDATE_COMMAND_UI && !ui)
        return FALSE;
    const BOOL probe = pHandlerInfo != nullptr;
    return DispatchPreferenceCommand(*this, nID, ui, probe) || DispatchFrameAppCommand(*this, nID, ui, probe);
}

BOOL DispatchFrameAppCommand(CMainFrame& frame, UINT id, CCmdUI* ui, BOOL probe)
{
    if (ui)
        return probe ? FALSE : UpdateAppCommand(frame, id, *ui);
    const bool bookmark = id >= ID_BOOKMARK_FIRST && id <= ID_BOOKMARK_LAST;
    const bool window = id >= kAppCmdWindowFirst && id <= kAppCmdWindowLast;
    const bool known = bookmark || window || AppIdIn(kAppWatcherIds, id) || id == kAppCmdAbout ||
                       id == kAppCmdPreferences || id == kAppCmdPreferences2 ||
                       (id == kAppCmdRestoreFieldSelections && frame.m_iFrameKind == 1) || id == kAppCmdCloseAll ||
                       id == kAppCmdCloseOthers || id == kAppCmdFullScreen || id == kAppCmdFullScreen2 ||
                       id == kAppCmdFindNext || id == kAppCmdFindPrevious;
    if (!known || probe)
        return known;
    if (bookmark)
        frame.OnOpenBookmark(id);
    else if (window)
        frame.OnActivateWindow(id);
    else if (AppIdIn(kAppWatcherIds, id))
    {
        if (IProcessWatcher* watcher = GetProcessWatcher())
            watcher->DoMenu(id);
    }
    else if (id == kAppCmdAbout)
        frame.OnAppAbout();
    else if (id == kAppCmdPreferences || id == kAppCmdPreferences2)
        frame.OnEditPreferences();
    else if (id == kAppCmdRestoreFieldSelections)
        frame.RestoreFieldSelections();
    else if (id == kAppCmdCloseAll || id == kAppCmdCloseOthers)
        frame.CloseAllChildren(id == kAppCmdCloseOthers);
    else if (id == kAppCmdFullScreen || id == kAppCmdFullScreen2)
        frame.ShowFullScreen();
    else if (id == kAppCmdFindNext)
        frame.FindNext();
    else
        frame.FindPrevious();
    return TRUE;
}

void CMainFrame::OnAppAbout()
{
    if (!IsValidFrame())
        return;
    if (IsBusy())
    {
        SetError("Interface already in use.CMainFrame::OnAppAbout", 0, 0, 0, TRUE, TRUE);
        VANTREL_LOG("Interface already in use.CMainFrame::OnAppAbout", LOG_ERROR, "CMainFrame::OnAppAbout");
        return;
    }
    FrameInUseGuard guard(this);
    VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CMainFrame::OnAppAbout");
    if (FrameSheetMaker& maker = AboutSheetMaker())
        OpenAppFrameSheet(*this, maker(this, 0), 0);
    else
        SetError("About Vantrel: the system properties sheet is not available in this version", 0, 0, 0, TRUE, TRUE);
}

void CMainFrame::OpenPreferencesSheet(int nPage, BOOL bModal)
{
    FrameSheetMaker& maker = PreferencesSheetMaker();
    CAppPropertySheet* sheet = maker ? maker(this, nPage) : nullptr;
    if (!sheet)
    {
        if (!maker)
            SetError("Preferences: the preferences sheet is not available in this version", 0, 0, 0, TRUE, TRUE);
        return;
    }
    if (!bModal)
    {
        OpenAppFrameSheet(*this, sheet, nPage);
        return;
    }
    sheet->m_nStartPage = nPage;
    sheet->DoModal();
    delete sheet;
}

void CMainFrame::OnEditPreferences()
{
    // An open preferences sheet of this frame comes to the front instead of a second one.
    if (const CRuntimeClass* sheetClass = PreferencesSheetClass())
        for (const auto& [handle, sheet] : m_mapOpenSheets)
            if (IsWindow(handle) && sheet && sheet->IsKindOf(sheetClass))
            {
                CWnd* host = sheet->GetHostWindow();
                CWnd* child = host ? host->GetParentFrame() : nullptr;
                if (auto* frameChild = dynamic_cast<CFrameWnd*>(child); frameChild && IsWindow(frameChild->GetSafeHwnd()))
                {
                    frameChild->ActivateFrame();
                    MDIActivate(frameChild);
                }
                return;
            }
    VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CMainFrame::OnEditPreferences");
    OpenPreferencesSheet(0, FALSE);
}

void CMainFrame::ClearGUICache()
{
    CProgramCaches::ClearAll();
    const CString folder = CVantrelPaths::TempDir();
    if (!DeleteTempFolderFiles(folder))
    {
        const CString text = "Temporary folder " + folder + " is not a folder of this user: no files were deleted";
        VANTREL_LOG(text, LOG_ERROR, "CMainFrame::ClearGUICache");
        SetError(text, 0, 0, 0, TRUE, TRUE);
    }
    if (ColumnDescriptionReloader& reload = GetColumnDescriptionReloader())
        for (const char* dataSource : kAppCatalogues)
            reload(dataSource);
    SetError("GUI cache cleared", 1, 0, 0, TRUE, TRUE);
}

void CMainFrame::RestoreFieldSelections()
{
    const int answer = SetError("All Field Selection interface changes will be reset to the Vantrel defaults.  "
                                "Continue?",
                                0, 0, MB_YESNO, TRUE, TRUE);
    // Only an explicit Yes resets: a question that could not be shown is not consent.
    if (answer != ID_MESSAGE_BAR_YES)
        return;
    CString key;
    key.LoadString(kAppCmdRestoreField);
    if (!IsFieldSelectionKeyDeletable(key))
    {
        VANTREL_LOG("Field selection key refused: " + key, LOG_ERROR, "CVantrelAppWnd::OnRestoreFieldSelections");
        SetError("Field Selections not reset: the settings key lies outside the program's key", 0, 0, 0, TRUE, TRUE);
        return;
    }
    for (int attempt = 0; attempt < kAppFieldDeleteAttempts; ++attempt)
        if (RegDeleteTree(HKEY_CURRENT_USER, key.GetString()) == ERROR_SUCCESS)
            break;
    if (FieldSelectionResetHook& reset = GetFieldSelectionResetHook())
        reset();
    SetError("Field Selections reset", 1, 0, 0, TRUE, TRUE);
}

void CMainFrame::OnOpenBookmark(UINT nID)
{
    // The link opens whether or not the library filter pane exists: the opener shows the
    // pane itself where a link needs it, and a chosen bookmark that opened nothing left the
    // user with no answer.
    const std::optional<BookmarkEntry> entry = GetBookmarkForCommand(nID);
    if (!entry)
        return;
    CString system;
    CString library;
    CString collection;
    if (CVantrelMDIChildWndEx* child = GetActiveChild())
    {
        CView* view = child->GetActiveView();
        auto* source = dynamic_cast<IBookmarkPlaceholderSource*>(child);
        if (source && view && IsWindow(view->GetSafeHwnd()))
            source->GetBookmarkPlaceholders(system, library, collection);
    }
    const CString unresolved = entry->m_strLink;
    const CString link = ResolveBookmarkPlaceholders(unresolved, system, library, collection);
    if (BookmarkLinkOpener& open = GetBookmarkLinkOpener())
        open(link, unresolved);
}

void CMainFrame::OnActivateWindow(UINT nID)
{
    const int n = static_cast<int>(nID - kAppCmdWindowFirst);
    if (n < 1 || !HasTabs())
        return;
    const std::vector<CVantrelMDIChildWndEx*> children = AppWindowsInTabOrder(*this);
    if (n > static_cast<int>(children.size()))
        return;
    CVantrelMDIChildWndEx* target = children[static_cast<size_t>(n - 1)];
    if (IsTabbedGroups())
    {
        target->ActivateFrame();
        MDIActivate(target);
        target->SetFocus();
        return;
    }
    CVantrelMDIChildWndEx* active = GetActiveChild();
    if (active && !active->m_bMaximized)
    {
        MDIActivate(target);
        target->RestoreMaximizedWindows();
    }
    else
        target->Maximize();
}

LRESULT CMainFrame::OnInitMenuPopupMsg(WPARAM wParam, LPARAM)
{
    if (CMenu* popup = CMenu::FromHandle(reinterpret_cast<HMENU>(wParam)))
        OnShowPopupMenu(popup);
    return 0;
}

BOOL CMainFrame::OnShowPopupMenu(CMenu* pPopup)
{
    if (!pPopup)
        return TRUE;
    // The "Bars" submenu of the data viewer's "Graphs" menu marks its default count.
    if (m_iFrameKind == 0)
        if (CMenu* bars = FindSubMenu(FindSubMenu(pPopup, "Graphs"), "Bars"))
            for (int i = 0; i < bars->GetMenuItemCount(); ++i)
            {
                CString text;
                bars->GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
                if (text == "288")
                    bars->ModifyMenu(static_cast<UINT>(i), MF_BYPOSITION | MF_STRING, 37926, "288 (default)");
            }
    if (!AppMenuHasWindowCommand(*pPopup))
        return TRUE;
    CMenu resource;
    CMenu* windowTemplate = resource.LoadMenu(GetToolBarResource()) ? FindAppWindowTemplate(resource) : nullptr;
    while (pPopup->GetMenuItemCount() > 0)
        pPopup->RemoveMenu(0, MF_BYPOSITION);
    const BOOL groups = IsTabbedGroups();
    if (!groups)
        pPopup->AppendMenu(MF_STRING, 36970, "Switch to Grouped");
    for (int i = 0; windowTemplate && i < windowTemplate->GetMenuItemCount(); ++i)
    {
        const UINT item = windowTemplate->GetMenuItemID(i);
        if (item >= 65280)
            continue;
        if (item == 0)
        {
            pPopup->AppendMenu(MF_SEPARATOR, 0, "");
            continue;
        }
        CString text;
        windowTemplate->GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
        if (groups && item >= ID_FRAME_CASCADE && item <= ID_FRAME_TILE_VERT)
            text += " (Standard)";
        const UINT checked = windowTemplate->GetMenuState(static_cast<UINT>(i), MF_BYPOSITION) & MF_CHECKED;
        pPopup->AppendMenu(MF_STRING | checked, item, text.GetString());
    }
    const std::vector<CVantrelMDIChildWndEx*> children = AppWindowsInTabOrder(*this);
    CVantrelMDIChildWndEx* active = GetActiveChild();
    constexpr size_t kListed = kAppCmdWindowLast - kAppCmdWindowFirst - 1; // 98
    for (size_t i = 0; i < children.size() && i < kListed; ++i)
    {
        CString title;
        children[i]->GetWindowText(title);
        pPopup->AppendMenu(MF_STRING | (children[i] == active ? MF_CHECKED : 0),
                           kAppCmdWindowFirst + static_cast<UINT>(i + 1), title.GetString());
    }
    if (children.size() > kListed)
        pPopup->AppendMenu(MF_STRING, kAppCmdWindowsDialog, "Windows...");
    return TRUE;
}
