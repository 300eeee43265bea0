// The main window's docking panes: made from the pane classes the pane subsystems
// register, docked as tabs of one container below the filter pane, shown on demand,
// filled by the work-with openers and following the explorer's system and folder.
#include "VantrelAppWnd.h"

#include "AppCommandIds.h"
#include "AppLog.h"
#include "AppPaneIds.h"
#include "ComponentTypes.h"
#include "DockingPaneClasses.h"
#include "DrawingObjects.h"
#include "FramePaneIds.h"
#include "FrameSettings.h"
#include "FramesResourceIds.h"
#include "HostCommandText.h"
#include "NumberText.h"
#include "ResourceImages.h"
#include "SystemCache.h"
#include "SystemPane.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelPane.h"
#include "VantrelPreferences.h"
#include "WindowRouting.h"

#include "CTabbedPane.h"
#include "MessageCore.h"
#include "NotAvailable.h"
#include "WindowStyles.h"

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace
{
using PanesPair = CMainFrame::CFramePanePair CVantrelAppWnd::*;

struct PanesEntry
{
    PanesPair pair;
    const char* paneClass;
    const char* title;
    // Made while this preference is 1 (its default given); null: always made.
    const char* key;
    int keyDefault;
    UINT dialogId;
    UINT commandId;
    // 0: the frame base sets the pane's icon.
    UINT iconId;
};

// The further panes, in the order they are made.
const PanesEntry kPanesTable[] = {
    {&CVantrelAppWnd::m_LinksPane, "CVantrelWRKLNKPane", "IFS", "WRKLNKPane", 1, IDD_PANE_WRKLNK, ID_VIEW_IFS,
     IDI_PANE_WRKLNK},
    {&CMainFrame::m_activeJobsPane, "CVantrelWRKACTJOBPane", "Active jobs", "WRKACTJOBPane", 0, IDD_PANE_WRKACTJOB,
     ID_FRAME_VIEW_WRKACTJOB, 0},
    {&CMainFrame::m_findPane, "CVantrelFindPane", "Find", nullptr, 1, IDD_PANE_FIND, ID_FRAME_VIEW_FIND, 0},
    {&CVantrelAppWnd::m_UsersPane, "CVantrelWRKUSRPRFPane", "User profiles", "WRKUSRPRFPane", 0, IDD_PANE_WRKUSRPRF,
     ID_VIEW_USERS, IDI_PANE_WRKUSRPRF},
    {&CVantrelAppWnd::m_OutputQueuesPane, "CVantrelWRKOUTQPane", "Output queues", "WRKOUTQPane", 0, IDD_PANE_WRKOUTQ,
     ID_VIEW_OUTPUT_QUEUES, IDI_PANE_WRKOUTQ},
    {&CVantrelAppWnd::m_SpooledFilesPane, "CVantrelWRKSPLFPane", "Spool files", "WRKSPLFPane", 0, IDD_PANE_WRKSPLF,
     ID_VIEW_SPOOL_FILES, IDI_PANE_WRKSPLF},
    {&CVantrelAppWnd::m_GraphsPane, "CVantrelGRAPHSPane", "Graphs", "GraphsPane", 0, IDD_PANE_GRAPHS, ID_VIEW_GRAPHS,
     IDI_PANE_GRAPHS},
    {&CVantrelAppWnd::m_TablesPane, "CVantrelTABLESPane", "Tables", nullptr, 1, IDD_PANE_TABLES, ID_VIEW_TABLES,
     IDI_PANE_TABLES},
    {&CVantrelAppWnd::m_IndexesPane, "CVantrelIndexesPane", "Indexes", nullptr, 1, IDD_PANE_INDEXES, ID_VIEW_INDEXES,
     IDI_PANE_INDEXES},
    {&CVantrelAppWnd::m_ObjectsPane, "CVantrelWRKOBJ2Pane", "Objects", "WRKOBJPane", 1, IDD_PANE_WRKOBJ,
     ID_VIEW_OBJECTS, IDI_PANE_WRKOBJ},
    {&CVantrelAppWnd::m_ObjectLocksPane, "CVantrelWRKOBJLCKPane", "Object lock info", "WRKOBJLCKPane", 0,
     IDD_PANE_WRKOBJLCK, ID_VIEW_LOCKS, IDI_PANE_WRKOBJLCK},
};

// Registration and tab orders, by command id.
constexpr UINT kPanesDockOrder[] = {ID_VIEW_OBJECTS,    ID_VIEW_LOCKS,   ID_VIEW_IFS,           ID_FRAME_VIEW_WRKACTJOB,
                                    ID_FRAME_VIEW_FIND, ID_VIEW_USERS,   ID_VIEW_OUTPUT_QUEUES, ID_VIEW_SPOOL_FILES,
                                    ID_VIEW_TABLES,     ID_VIEW_INDEXES, ID_VIEW_GRAPHS};
constexpr UINT kPanesTabOrder[] = {ID_VIEW_TABLES,     ID_VIEW_INDEXES,       ID_VIEW_GRAPHS,
                                   ID_VIEW_IFS,        ID_VIEW_OBJECTS,       ID_FRAME_VIEW_WRKACTJOB,
                                   ID_FRAME_VIEW_FIND, ID_VIEW_OUTPUT_QUEUES, ID_VIEW_SPOOL_FILES,
                                   ID_VIEW_LOCKS,      ID_VIEW_USERS};

constexpr int kPanesBaseWidth = 925;
constexpr DWORD kPanesToolTips = 0x0010;   // CBRS_TOOLTIPS
constexpr DWORD kPanesFloatMulti = 0x0080; // CBRS_FLOAT_MULTI
constexpr DWORD kPanesStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_TOP | kPanesToolTips;
constexpr int kPanesHighDpiAbove = 167;

const PanesEntry* PanesEntryOf(UINT commandId)
{
    for (const PanesEntry& entry : kPanesTable)
        if (entry.commandId == commandId)
            return &entry;
    return nullptr;
}

bool PanesWanted(const PanesEntry& entry)
{
    return !entry.key || CVantrelPreferences::GetInt(entry.key, entry.keyDefault) == 1;
}

ISystemPane* PanesSystemPane(CVantrelPane* pane)
{
    return dynamic_cast<ISystemPane*>(pane);
}

bool PanesShownIdle(CVantrelPane* pane)
{
    if (!pane || !pane->IsPaneShown())
        return false;
    if (auto* system = dynamic_cast<ISystemPane*>(pane))
        return !system->IsWorking();
    if (auto* filter = dynamic_cast<ILibFilterPane*>(pane))
        return !filter->IsWorking();
    return false;
}

// The folder classes whose panes the explorer selection shows.
struct PanesFolderClass
{
    const char* folderClass;
    PanesPair pair;
    const char* key;
};
const PanesFolderClass kPanesFolderClasses[] = {
    {"CFolderWRKACTJOB", &CMainFrame::m_activeJobsPane, "WRKACTJOBPane"},
    {"CFolderBaseObjects", &CVantrelAppWnd::m_ObjectsPane, "WRKOBJPane"},
    {"CFolderWRKOBJLCK", &CVantrelAppWnd::m_ObjectLocksPane, "WRKOBJLCKPane"},
    {"CFolderDQIFSRoot", &CVantrelAppWnd::m_LinksPane, "WRKLNKPane"},
    {"CFolderWRKUSRPRF", &CVantrelAppWnd::m_UsersPane, "WRKUSRPRFPane"},
    {"CFolderWRKOUTQ", &CVantrelAppWnd::m_OutputQueuesPane, "WRKOUTQPane"},
    {"CFolderWRKSPLF", &CVantrelAppWnd::m_SpooledFilesPane, "WRKSPLFPane"},
    {"CFolderTableSearch", &CVantrelAppWnd::m_TablesPane, "TablesPane"},
    {"CFolderIndexes", &CVantrelAppWnd::m_IndexesPane, "IndexesPane"},
};
constexpr int kPanesGraphsFolderType = 61;

bool PanesFilterFits(const FolderSelection& folder)
{
    if (folder.strComponentCode == "BM")
        return false;
    if (folder.bTopLevel)
        for (const char* code : {"VK", "GV", "QX", "CS", "PC"})
            if (folder.strComponentCode == code)
                return true;
    switch (folder.nFolderType)
    {
    case 0:
    case 48:
    case 2:
    case 5:
    case 66:
    case 67:
    case 504:
        return true;
    case 213:
        return folder.bParentIsRoot;
    case 4:
        return folder.bPlanCacheSubRoot;
    default:
        return false;
    }
}

// A name field of an opener: empty, a host name, a generic name (a host name and "*") or
// a special value; job numbers are up to six digits. Openers take these values from
// links too, so nothing else reaches a pane's statements or commands.
bool PanesNameValid(const CString& text, bool number = false)
{
    if (text.IsEmpty())
        return true;
    if (number)
    {
        if (text.GetLength() > 6)
            return false;
        for (int i = 0; i < text.GetLength(); ++i)
            if (text[i] < '0' || text[i] > '9')
                return false;
        return true;
    }
    if (IsHostName(text))
        return true;
    return text.GetLength() > 1 && text.Right(1) == "*" && IsHostName(text.Left(text.GetLength() - 1));
}

// The extra conditions of the objects pane are the program's own: a statement text from
// anywhere else (a link) is refused.
const char* const kPanesExtraConditions[] = {"AND OBJOWNER <> 'QSECOFR' "};

bool PanesExtraConditionKnown(const CString& condition)
{
    if (condition.IsEmpty())
        return true;
    for (const char* known : kPanesExtraConditions)
        if (condition == known)
            return true;
    return false;
}

// FALSE with the refused value in the message line when a name field is not a name.
bool PanesCheckNames(CVantrelAppWnd& window, std::initializer_list<CString> names, const char* function)
{
    for (const CString& name : names)
        if (!PanesNameValid(name))
        {
            window.SetError("Not a valid name: " + name, 0, 0, 0, FALSE, FALSE);
            VANTREL_LOG("Not a valid name: " + name, LOG_ERROR, function);
            return false;
        }
    return true;
}
} // namespace

CVantrelAppWnd::PaneRowSize CVantrelAppWnd::ComputePaneRowSize(int minPaneHeight, bool activeJobs, bool autoHide,
                                                               bool captions, bool messageBars, int dpi)
{
    int height = minPaneHeight;
    if (activeJobs)
        height += autoHide ? 30 : 10;
    else
        height -= 10;
    if (captions)
        height += 20;
    if (!messageBars)
        height -= 20;
    PaneRowSize size;
    size.nHeight = MulDiv(height, dpi, 96);
    size.nWidth = MulDiv(kPanesBaseWidth, dpi, 96);
    return size;
}

int CVantrelAppWnd::s_nPaneRowWidth = 925;

int CVantrelAppWnd::GetPaneRowWidth()
{
    return s_nPaneRowWidth;
}

CMDIChildWnd* CVantrelAppWnd::FindComponentWindow(const CString& system, int type)
{
    return FindComponentView(system, type);
}

CMDIChildWnd* CVantrelAppWnd::OpenComponentWindow(const CString& system, int type)
{
    return CreateComponentView(this, system, type, 0, m_strCurrentUser, nullptr, CString(), CString(), CString(),
                               "Halvos");
}

CVantrelPane* CVantrelAppWnd::GetFilterPane()
{
    return m_LibFilterPane.Get();
}

CTabbedPane* CVantrelAppWnd::GetPaneContainer() const
{
    return m_pPaneContainer && m_hPaneContainer && IsWindow(m_hPaneContainer) ? m_pPaneContainer : nullptr;
}

void CVantrelAppWnd::CreatePanes()
{
    if (!GetSafeHwnd())
        return;
    CFrameSettings& global = FrameSettings();
    CVantrelPane* filter = m_LibFilterPane.Get();
    DWORD alignment = CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM;
    if (filter)
        alignment = filter->GetBarStyle() & CBRS_ALIGN_ANY;
    const int minHeight = ReadMinPaneHeight();
    const bool autoHide = CVantrelPreferences::GetInt("AutoHide", 0) == 1;
    const bool activeJobs = CVantrelPreferences::GetInt("WRKACTJOBPane", 0) != 0;
    const PaneRowSize size =
        ComputePaneRowSize(minHeight, activeJobs, autoHide, global.bGrippers, global.bPaneMsgBar, GetScreenDPI());
    global.nMinPaneHeight = minHeight;
    global.nPaneHeight = size.nHeight;
    s_nPaneRowWidth = size.nWidth;

    if (m_strSystem.IsEmpty())
        m_strSystem = CSystemCache::GetDefaultSystem(FALSE);
    DWORD style = kPanesStyle;
    if (global.bFloat)
        style |= kPanesFloatMulti;
    const auto request = [&](const char* title, UINT dialogId, UINT commandId)
    {
        DockingPaneRequest made;
        made.strTitle = title;
        made.pParent = this;
        made.bGripper = global.bGrippers ? TRUE : FALSE;
        made.nDialogId = dialogId;
        made.dwStyle = style;
        made.nCommandId = commandId;
        made.strSystem = m_strSystem;
        return made;
    };

    const bool first = !m_bPanesDocked;
    if (first)
    {
        filter = CreateDockingPane("CVantrelLibFilterPane", request("Filter", IDD_PANE_LIB_FILTER, ID_VIEW_FILTERS));
        m_LibFilterPane.Set(filter);
        if (!filter)
        {
            m_LibFilterPane.Set(nullptr);
            QCoreApplication::processEvents();
            m_bPanesDocked = FALSE;
            return;
        }
    }
    if (!filter)
        return;
    for (const PanesEntry& entry : kPanesTable)
    {
        CFramePanePair& pair = this->*entry.pair;
        if (pair.Get() || !PanesWanted(entry))
            continue;
        pair.Set(CreateDockingPane(entry.paneClass, request(entry.title, entry.dialogId, entry.commandId)));
    }

    UpdatePaneIcons(global.nIcons);
    EnableDocking(alignment);
    if (autoHide)
        EnableAutoHidePanes(alignment);
    if (first)
        filter->EnableDocking(alignment);
    std::vector<CVantrelPane*> added;
    for (UINT id : kPanesDockOrder)
    {
        const PanesEntry* entry = PanesEntryOf(id);
        CVantrelPane* pane = entry ? (this->*entry->pair).Get() : nullptr;
        if (!pane || std::find(m_vecDockedPaneIds.begin(), m_vecDockedPaneIds.end(), id) != m_vecDockedPaneIds.end())
            continue;
        pane->EnableDocking(alignment);
        m_vecDockedPaneIds.push_back(id);
        added.push_back(pane);
    }

    const int height = global.bGrippers ? size.nHeight : size.nHeight - 20;
    if (first)
    {
        DockPane(filter);
        filter->SetMinSize(CSize(size.nWidth, height));
        filter->SetDockExtent(height);
    }
    m_pPaneContainer = nullptr;
    m_hPaneContainer = nullptr;
    for (UINT id : kPanesTabOrder)
    {
        const PanesEntry* entry = PanesEntryOf(id);
        CVantrelPane* pane = entry ? (this->*entry->pair).Get() : nullptr;
        if (!pane || std::find(added.begin(), added.end(), pane) == added.end())
            continue;
        pane->SetMinSize(CSize(size.nWidth, height));
        pane->SetDefaultHeight(height);
        CDockablePane* container = pane->AttachToTabWnd(filter, DM_SHOW, FALSE);
        if (auto* tabbed = dynamic_cast<CTabbedPane*>(container))
        {
            m_pPaneContainer = tabbed;
            m_hPaneContainer = tabbed->GetSafeHwnd();
        }
    }
    // Nothing new joined: the container stays the one the filter pane is a tab of.
    if (!m_pPaneContainer)
        if (CTabbedPane* tabbed = filter->GetParentTabbedPane())
        {
            m_pPaneContainer = tabbed;
            m_hPaneContainer = tabbed->GetSafeHwnd();
        }
    if (first)
    {
        ShowPane(filter, TRUE, FALSE, FALSE);
        if (CTabbedPane* container = GetPaneContainer())
        {
            container->EnableGripper(global.bGrippers ? TRUE : FALSE);
            if (autoHide)
                container->SetAutoHideMode(TRUE, alignment & CBRS_ALIGN_ANY);
        }
    }
    QCoreApplication::processEvents();
    m_bPanesDocked = m_LibFilterPane.Get() ? TRUE : FALSE;
}

BOOL CVantrelAppWnd::CheckPaneNames(std::initializer_list<CString> names, const CString& jobNumber,
                                    const char* function)
{
    if (!PanesCheckNames(*this, names, function))
        return FALSE;
    if (PanesNameValid(jobNumber, true))
        return TRUE;
    SetError("Not a valid job number: " + jobNumber, 0, 0, 0, FALSE, FALSE);
    VANTREL_LOG("Not a valid job number: " + jobNumber, LOG_ERROR, function);
    return FALSE;
}

CVantrelPane* CVantrelAppWnd::EnsurePane(CFramePanePair& pair, const char* key)
{
    if (!pair.Get())
    {
        CVantrelPreferences::SetInt(key, 1, TRUE);
        CreatePanes();
        CVantrelPreferences::SetInt(key, 0, TRUE);
    }
    return pair.Get();
}

void CVantrelAppWnd::ShowDockingPane(CVantrelPane* pane)
{
    if (!pane)
        return;
    if (pane->IsAutoHideMode())
        pane->SetAutoHideMode(FALSE, 0);
    ShowPane(pane, TRUE, FALSE, TRUE);
}

void CVantrelAppWnd::ApplyShownFilterPane()
{
    if (CVantrelPane* pane = m_LibFilterPane.Get(); pane && pane->IsPaneShown())
        if (auto* filter = dynamic_cast<ILibFilterPane*>(pane))
            filter->Apply(FALSE);
}

void CVantrelAppWnd::ReopenLastSearch()
{
    if (CVantrelPreferences::GetInt("Reopen", 0) == 0)
        return;
    if (auto* filter = dynamic_cast<ISystemPane*>(m_LibFilterPane.Get()))
        filter->Search();
}

void CVantrelAppWnd::ShowFilterPane()
{
    CVantrelPane* pane = m_LibFilterPane.Get();
    if (!pane)
        return;
    if (auto* filter = dynamic_cast<ILibFilterPane*>(pane))
        filter->SyncWithSelection();
    ShowDockingPane(pane);
}

void CVantrelAppWnd::ShowGraphsPane()
{
    ShowDockingPane(EnsurePane(m_GraphsPane, "GraphsPane"));
}

void CVantrelAppWnd::ShowLinksPane()
{
    ShowDockingPane(EnsurePane(m_LinksPane, "WRKLNKPane"));
}

void CVantrelAppWnd::ShowIndexesPane()
{
    ShowDockingPane(EnsurePane(m_IndexesPane, "IndexesPane"));
}

void CVantrelAppWnd::ShowObjectLocksPane()
{
    ShowDockingPane(EnsurePane(m_ObjectLocksPane, "WRKOBJLCKPane"));
}

void CVantrelAppWnd::ShowObjectsPane()
{
    ShowDockingPane(EnsurePane(m_ObjectsPane, "WRKOBJPane"));
}

void CVantrelAppWnd::ShowOutputQueuesPane()
{
    ShowDockingPane(EnsurePane(m_OutputQueuesPane, "WRKOUTQPane"));
}

void CVantrelAppWnd::ShowSpoolFilesPane()
{
    ShowDockingPane(EnsurePane(m_SpooledFilesPane, "WRKSPLFPane"));
}

void CVantrelAppWnd::ShowTablesPane()
{
    ShowDockingPane(EnsurePane(m_TablesPane, "TablesPane"));
}

void CVantrelAppWnd::ShowUserProfilesPane()
{
    ShowDockingPane(EnsurePane(m_UsersPane, "WRKUSRPRFPane"));
}

// A work-with opener as a row: its pane and preference key, the fields its values go to
// in order, and whether a search opens a new window.
struct WorkWithPaneRow
{
    CMainFrame::CFramePanePair CVantrelAppWnd::*pair;
    const char* key;
    std::vector<SystemPaneField> fields;
    std::optional<BOOL> newWindow;
};

namespace
{
using F = SystemPaneField;
const WorkWithPaneRow kJobsRow{&CMainFrame::m_activeJobsPane,
                               "WRKACTJOBPane",
                               {F::JobName, F::JobUser, F::JobNumber, F::JobStatus, F::JobText4},
                               FALSE};
const WorkWithPaneRow kObjectsRow{
    &CVantrelAppWnd::m_ObjectsPane, "WRKOBJPane", {F::Library, F::Object, F::Type, F::ExtraCondition, F::Sort}, {}};
const WorkWithPaneRow kObjectRow{&CVantrelAppWnd::m_ObjectsPane, "WRKOBJPane", {F::Library, F::Object, F::Type}, TRUE};
const WorkWithPaneRow kObjectLocksRow{
    &CVantrelAppWnd::m_ObjectLocksPane, "WRKOBJLCKPane", {F::Library, F::Object, F::Type, F::Member}, TRUE};
const WorkWithPaneRow kLibraryLocksRow{
    &CVantrelAppWnd::m_ObjectLocksPane, "WRKOBJLCKPane", {F::Library, F::Object, F::Type}, TRUE};
const WorkWithPaneRow kLinksRow{&CVantrelAppWnd::m_LinksPane, "WRKLNKPane", {F::Path}, TRUE};
const WorkWithPaneRow kTablesRow{&CVantrelAppWnd::m_TablesPane, "TablesPane", {F::Library, F::Table}, {}};
const WorkWithPaneRow kIndexesRow{&CVantrelAppWnd::m_IndexesPane, "IndexesPane", {F::Library, F::Table}, {}};
const WorkWithPaneRow kUserProfilesRow{&CVantrelAppWnd::m_UsersPane, "WRKUSRPRFPane", {F::User}, TRUE};
} // namespace

void CVantrelAppWnd::RefreshSystemPanes()
{
    for (const PanesEntry& entry : kPanesTable)
        if (CVantrelPane* pane = (this->*entry.pair).Get(); pane && IsWindow(pane->GetSafeHwnd()))
            pane->ReloadSystems();
}

void CVantrelAppWnd::ReportPaneNotAvailable(CFramePanePair CVantrelAppWnd::*pair)
{
    CString title = "work-with";
    for (const PanesEntry& entry : kPanesTable)
        if (entry.pair == pair)
            title = entry.title;
    SetError(NotAvailableText("The " + title + " pane"), 0, 0, 0, FALSE, FALSE);
}

BOOL CVantrelAppWnd::OpenWorkWithPane(const WorkWithPaneRow& row, const CString& system,
                                      std::initializer_list<CString> values, bool search, bool systemAfterShow,
                                      std::initializer_list<std::pair<SystemPaneChoice, int>> choices)
{
    CVantrelPane* pane = EnsurePane(this->*row.pair, row.key);
    ISystemPane* target = PanesSystemPane(pane);
    if (!target)
    {
        ReportPaneNotAvailable(row.pair);
        return FALSE;
    }
    if (!systemAfterShow && !system.IsEmpty())
        target->SetSystem(system);
    auto value = values.begin();
    for (const SystemPaneField field : row.fields)
        target->SetField(field, value != values.end() ? *value++ : CString());
    for (const auto& [choice, chosen] : choices)
        target->SetChoice(choice, chosen);
    if (row.newWindow)
        target->SetNewWindow(*row.newWindow);
    target->UpdateData(FALSE);
    ShowDockingPane(pane);
    if (systemAfterShow)
        target->SetSystem(system);
    if (search)
        target->Search();
    return TRUE;
}

BOOL CVantrelAppWnd::WorkWithJobs(const CString& name, const CString& user, const CString& number,
                                  const CString& status, const CString& system, int listKind)
{
    // Lists of jobs pass the fixed-width pieces of a qualified job, blank-padded.
    CString jobName = name;
    CString jobUser = user;
    CString jobNumber = number;
    jobName.TrimRight();
    jobUser.TrimRight();
    jobNumber.TrimRight();
    if (!PanesCheckNames(*this, {jobName, jobUser, status}, "CVantrelAppWnd::WorkWithJobs"))
        return FALSE;
    // The jobs pane's own bookmarks carry "*ALL" for every number.
    if (jobNumber != "*ALL" && !PanesNameValid(jobNumber, true))
    {
        SetError("Not a valid job number: " + jobNumber, 0, 0, 0, FALSE, FALSE);
        return FALSE;
    }
    CString target = system;
    if (target.IsEmpty())
        target = m_strSystem;
    if (target.IsEmpty())
    {
        SetError("WorkWithJobs() failed because system not is not set", 0, 0, 0, FALSE, FALSE);
        return FALSE;
    }
    // The jobs pane takes its system once shown, and searches at once.
    return OpenWorkWithPane(kJobsRow, target, {jobName, jobUser, jobNumber, status, CString()}, true, true,
                            {{SystemPaneChoice::ListKind, listKind},
                             {SystemPaneChoice::SecondCombo, 0},
                             {SystemPaneChoice::JobsCheckBox, 0}});
}

BOOL CVantrelAppWnd::WorkWithObjects(const CString& library, const CString& system, const CString& object,
                                     const CString& type, BOOL newestFirst, const CString& extraCondition)
{
    if (!PanesCheckNames(*this, {library, object, type}, "CVantrelAppWnd::WorkWithObjects"))
        return FALSE;
    if (!PanesExtraConditionKnown(extraCondition))
    {
        VANTREL_LOG("Extra condition refused: " + extraCondition, LOG_ERROR, "CVantrelAppWnd::WorkWithObjects");
        return FALSE;
    }
    const CString sort = newestFirst ? "OBJCREATED DESC" : "OBJNAME";
    return OpenWorkWithPane(kObjectsRow, system, {library, object, type, extraCondition, sort}, !system.IsEmpty());
}

BOOL CVantrelAppWnd::WorkWithObject(const CString& object, const CString& library, const CString& type,
                                    const CString& system)
{
    if (!PanesCheckNames(*this, {object, library, type}, "CVantrelAppWnd::WorkWithObject"))
        return FALSE;
    return OpenWorkWithPane(kObjectRow, system, {library, object, type}, !system.IsEmpty() && !object.IsEmpty());
}

BOOL CVantrelAppWnd::WorkWithLibraryLocks(const CString& library, const CString& system)
{
    if (!PanesCheckNames(*this, {library}, "CVantrelAppWnd::WorkWithLibraryLocks"))
        return FALSE;
    return OpenWorkWithPane(kLibraryLocksRow, system, {"QSYS", library, "*LIB"}, !system.IsEmpty());
}

BOOL CVantrelAppWnd::WorkWithObjectLocks(const CString& library, const CString& object, const CString& type,
                                         const CString& member, const CString& system)
{
    if (!PanesCheckNames(*this, {library, object, type, member}, "CVantrelAppWnd::WorkWithObjectLocks"))
        return FALSE;
    const bool search = !library.IsEmpty() && !object.IsEmpty() && !type.IsEmpty() && !system.IsEmpty();
    return OpenWorkWithPane(kObjectLocksRow, system, {library, object, type, member}, search);
}

BOOL CVantrelAppWnd::WorkWithLinks(const CString& path, const CString& system)
{
    return OpenWorkWithPane(kLinksRow, system, {path}, !system.IsEmpty() && !path.IsEmpty());
}

BOOL CVantrelAppWnd::WorkWithTables(const CString& library, const CString& table, const CString& system)
{
    if (!PanesCheckNames(*this, {library, table}, "CVantrelAppWnd::WorkWithTables"))
        return FALSE;
    return OpenWorkWithPane(kTablesRow, system, {library, table},
                            (!library.IsEmpty() || !table.IsEmpty()) && !system.IsEmpty());
}

BOOL CVantrelAppWnd::WorkWithIndexes(const CString& library, const CString& file, const CString& system)
{
    if (!PanesCheckNames(*this, {library, file}, "CVantrelAppWnd::WorkWithIndexes"))
        return FALSE;
    return OpenWorkWithPane(kIndexesRow, system, {library, file},
                            (!library.IsEmpty() || !file.IsEmpty()) && !system.IsEmpty());
}

BOOL CVantrelAppWnd::WorkWithUserProfiles(const CString& user, const CString& system)
{
    if (!PanesCheckNames(*this, {user}, "CVantrelAppWnd::WorkWithUserProfiles"))
        return FALSE;
    return OpenWorkWithPane(kUserProfilesRow, system, {user}, !system.IsEmpty() && !user.IsEmpty());
}

void CVantrelAppWnd::FollowFolderSelection(const FolderSelection& folder)
{
    CVantrelPane* filter = m_LibFilterPane.Get();
    if (!folder.bValid || !filter || filter->IsAutoHideMode())
        return;
    const HWND focus = ::GetFocus();
    if (!folder.bHasParent)
        return;
    const bool fits = PanesFilterFits(folder);
    SetCurrentSystem(folder.strSystem, &folder, folder.nComponentType);
    if (fits)
        ShowFilterPane();
    else if (folder.nFolderType == kPanesGraphsFolderType)
        ShowGraphsPane();
    else
        for (const PanesFolderClass& entry : kPanesFolderClasses)
        {
            if (folder.strFolderClass != entry.folderClass)
                continue;
            if (entry.pair == PanesPair(&CMainFrame::m_activeJobsPane))
                ShowWRKACTJOBPane();
            else
                ShowDockingPane(EnsurePane(this->*entry.pair, entry.key));
            break;
        }
    if (focus && IsWindow(focus))
        if (CWnd* window = CWnd::FromHandle(focus))
            window->SetFocus();
}

void CVantrelAppWnd::SetCurrentSystem(const CString& system, const FolderSelection* folder, int componentType)
{
    if (system.IsEmpty())
        return;
    // The frame base's step: its current system and its own pane.
    SetSystemName(system);
    if (CVantrelPane* jobs = m_activeJobsPane.Get(); PanesShownIdle(jobs))
        if (ISystemPane* pane = PanesSystemPane(jobs))
        {
            pane->SetSystem(system);
            pane->UpdateData(FALSE);
        }
    if (componentType == 14 || componentType == 10)
        return;
    for (const PanesEntry& entry : kPanesTable)
    {
        if (entry.pair == PanesPair(&CMainFrame::m_activeJobsPane))
            continue;
        CVantrelPane* pane = (this->*entry.pair).Get();
        ISystemPane* target = PanesSystemPane(pane);
        if (!target || !PanesShownIdle(pane))
            continue;
        target->SetSystem(system);
        if (entry.pair == PanesPair(&CVantrelAppWnd::m_LinksPane) && folder &&
            folder->strFolderClass == "CFolderDQIFSRoot")
            target->SetField(SystemPaneField::Path, folder->strPath);
        target->UpdateData(FALSE);
    }
    CVantrelPane* pane = m_LibFilterPane.Get();
    auto* filter = dynamic_cast<ILibFilterPane*>(pane);
    if (!filter || !PanesShownIdle(pane))
        return;
    filter->SetSystem(system);
    CString second;
    if (componentType == 18 && folder)
        second = IntToString(folder->nFolderNumber);
    filter->SetRememberedTexts(CString(), second);
    if (componentType != -1)
        filter->SetComponent(GetComponentName(componentType));
    filter->UpdateData(FALSE);
}

void CVantrelAppWnd::UpdatePaneIcons(BOOL /*flag*/)
{
    const int icons = CVantrelPreferences::GetInt("Icons", 0);
    const bool large = icons == 1 || (icons == 0 && GetScreenDPI() > kPanesHighDpiAbove);
    const auto apply = [large](CVantrelPane* pane, UINT id)
    {
        if (!pane || !id)
            return;
        if (HICON icon = large ? LoadIcon(id) : LoadSmallIcon(id))
            pane->SetIcon(icon, large ? TRUE : FALSE);
    };
    apply(m_LibFilterPane.Get(), IDI_PANE_LIB_FILTER);
    for (const PanesEntry& entry : kPanesTable)
        apply((this->*entry.pair).Get(), entry.iconId);
    ApplyIconSize();
}

BOOL CVantrelAppWnd::OpenSystemPane(const SystemPaneRequest& request)
{
    const CString& system = request.m_strSystem;
    switch (request.m_kind)
    {
    case SystemPaneKind::ActiveJobs:
        return WorkWithJobs(request.m_strFilter, CString(), CString(), request.m_strStatus, system, 1);
    case SystemPaneKind::Object:
        return WorkWithObject(request.m_strObject, request.m_strLibrary, request.m_strType, system);
    case SystemPaneKind::Objects:
        // The menu's one extra condition lists the newest programs first.
        return WorkWithObjects(request.m_strLibrary, system, request.m_strObject, request.m_strType,
                               request.m_strExtra.IsEmpty() ? FALSE : TRUE, request.m_strExtra);
    case SystemPaneKind::Locks:
        if (request.m_strLibrary.IsEmpty())
        {
            ShowObjectLocksPane();
            return m_ObjectLocksPane.Get() ? TRUE : FALSE;
        }
        return WorkWithLibraryLocks(request.m_strLibrary, system);
    case SystemPaneKind::ObjectLocks:
    case SystemPaneKind::UserProfileLocks:
        return WorkWithObjectLocks(request.m_strLibrary, request.m_strObject, request.m_strType, request.m_strMember,
                                   system);
    case SystemPaneKind::IFS:
    case SystemPaneKind::Links:
        return WorkWithLinks(request.m_strObject, system);
    case SystemPaneKind::Users:
        return WorkWithUserProfiles(request.m_strObject, system);
    case SystemPaneKind::Tables:
        return WorkWithTables(request.m_strLibrary, request.m_strFilter, system);
    case SystemPaneKind::Indexes:
        return WorkWithIndexes(request.m_strLibrary, request.m_strObject, system);
    case SystemPaneKind::Graphs:
        ShowGraphsPane();
        return m_GraphsPane.Get() ? TRUE : FALSE;
    case SystemPaneKind::Filters:
        ShowFilterPane();
        return m_LibFilterPane.Get() ? TRUE : FALSE;
    case SystemPaneKind::OutputQueues:
        ShowOutputQueuesPane();
        return m_OutputQueuesPane.Get() ? TRUE : FALSE;
    case SystemPaneKind::SpoolFiles:
        ShowSpoolFilesPane();
        return m_SpooledFilesPane.Get() ? TRUE : FALSE;
    }
    return FALSE;
}

BOOL CVantrelAppWnd::IsSystemPaneVisible(SystemPaneKind kind) const
{
    const CFramePanePair* pair = nullptr;
    switch (kind)
    {
    case SystemPaneKind::ActiveJobs:
        pair = &m_activeJobsPane;
        break;
    case SystemPaneKind::Object:
    case SystemPaneKind::Objects:
        pair = &m_ObjectsPane;
        break;
    case SystemPaneKind::Locks:
    case SystemPaneKind::ObjectLocks:
    case SystemPaneKind::UserProfileLocks:
        pair = &m_ObjectLocksPane;
        break;
    case SystemPaneKind::IFS:
    case SystemPaneKind::Links:
        pair = &m_LinksPane;
        break;
    case SystemPaneKind::Users:
        pair = &m_UsersPane;
        break;
    case SystemPaneKind::Tables:
        pair = &m_TablesPane;
        break;
    case SystemPaneKind::Indexes:
        pair = &m_IndexesPane;
        break;
    case SystemPaneKind::Graphs:
        pair = &m_GraphsPane;
        break;
    case SystemPaneKind::Filters:
        pair = &m_LibFilterPane;
        break;
    case SystemPaneKind::OutputQueues:
        pair = &m_OutputQueuesPane;
        break;
    case SystemPaneKind::SpoolFiles:
        pair = &m_SpooledFilesPane;
        break;
    }
    CVantrelPane* pane = pair ? pair->Get() : nullptr;
    return pane && pane->IsPaneShown() && !pane->IsAutoHideMode() ? TRUE : FALSE;
}
