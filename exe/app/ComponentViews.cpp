// The main window's component windows: the splitter frame over a component document for one system,
// with the host connections made ready and the component's server routines refreshed.
#include "VantrelAppWnd.h"

#include "AppLog.h"
#include "CMFCTabCtrl.h"
#include "CoreMessages.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "NumberText.h"
#include "ODBCConnection.h"
#include "PreferenceDefaults.h"
#include "RemoteDBCommand.h"
#include "ReportWindowClasses.h"
#include "SettingTexts.h"
#include "StoredProcedureMgrLink.h"
#include "SystemCache.h"
#include "TabbedChildWalk.h"
#include "TextHelpers.h"
#include "VantrelApp.h"
#include "VantrelComponentDoc.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "WindowRouting.h"
#include "Workstation.h"
#include "ZebrunHelper.h"

#include <QDir>
#include <QElapsedTimer>

#include <map>

namespace
{
constexpr const char* kSplitterChildWndClass = "CVantrelSplitterChildWnd";
constexpr UINT kComponentFrameResource = 4870;
constexpr DWORD kComponentChildStyle = 0x41CF0000; // WS_CHILD | WS_MAXIMIZE | WS_OVERLAPPEDWINDOW
constexpr int kRequestsComponent = 18;
constexpr int kMinimumVRM = 720;
constexpr int kKnowledgeBaseComponent = 19;
constexpr int kSSHExplorerComponent = 12;
constexpr int kConsoleComponent = 3;
constexpr int kPellorComponent = 10;
const char* const kProcedureFolder = "/QKVD/UserData/Vantrel/tmp/";
const char* const kOwnerCommand = "CALL PGM(QZKMGUI/CHGOBJOWN) PARM('QZKMGUI')";

const char* const kCommonRoutines =
    "QZKMRUNSQ2, GETNEXTTBL, QZKMCNVKF4, QZKMCNCSF4, QZKMCNQXF, QZKMCNGVF2, QZKMRUNDFU, QZKMDRPTBL, QZKMVKCRTA, "
    "QZKMVK61DL, QZKMRUNQSH, QZKMVKDLTM, QZKMQXDLTM, QZKMGVDLTM, QZKMVKGRIA, QZKMVKGMN3, QZKMGFTPD, QZKMQXGRI9, "
    "QZKMCSGRIA, QZKMGVGRI9, VAVEROVEVI, QZKMWRKOF, QZKMWRKLBF, QZKMWRKLF, QZKMCNBA2, QZKMVKTL, QZKMVKGAP, "
    "QZKMVKSUM3, QZKMVKSUMR, QZKMNMCRT2";
const char* const kCollectionRoutines = "QZKMCSCRT1, QZKMQXCRTA, QZKMCSSUM2, QZKMCSSUM3, QZKMENUMS, QZKMPCRM, "
                                        "QZKMPCRM0, QZKMPCRM1, QZKMCSPCR2";

// The component type and system of each open component window, and its stamp.
struct ComponentFrameInfo
{
    int type = 0;
    CString system;
    int stamp = 0;
};
std::map<HWND, ComponentFrameInfo> g_componentFrames;

CString ComponentRoutines(int type)
{
    switch (type)
    {
    case 9:
        return "PARSESIG, QZKMDBMONR";
    case 16:
        return "QZKMSYSTMP";
    case 5:
    case 1:
        return kCollectionRoutines;
    case 7:
        return CString(kCollectionRoutines) + ", QZKMQXDL, QZKMQXSUM1, QZKMQXSUM2";
    case 0:
        return "QZKMGVDALL, QZKMCRTFM, QZKMGVCRTA";
    case 19:
        return "QZKMKBCRT";
    default:
        return CString();
    }
}

// Brings the routines of the list up to date at once; the names that could not be created
// join `failed`.
void CreateRoutineList(IStoredProcedureMgr& manager, const CString& list, QStringList& failed)
{
    std::vector<CString> names;
    for (const QString& name : list.Q().split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!name.trimmed().isEmpty())
            names.emplace_back(name.trimmed());
    if (manager.CreateRoutineList(names, TRUE))
        return;
    // The list goes on past a routine it could not make; each that is not there yet is named.
    for (const CString& routine : names)
        if (!manager.CreateRoutine(routine))
            failed << routine.Q();
}

// The launch's warning about routines it could not create: the first few by name.
CString RoutineFailureText(const CString& prefix, const QStringList& failed)
{
    constexpr int kNamed = 5;
    CString text = prefix + IntToString(static_cast<int>(failed.size())) + " stored procedure" +
                   (failed.size() == 1 ? "" : "s") + " could not be created: " +
                   CString(failed.mid(0, kNamed).join(QStringLiteral(", ")));
    if (failed.size() > kNamed)
        text += " and " + IntToString(static_cast<int>(failed.size()) - kNamed) + " more";
    return text + ".  The window may show less than it should; the log names each one.";
}

CString LocalComponentFolder(int type)
{
    switch (type)
    {
    case 20:
        return CVantrelPreferences::GetString("SessionAppData", "");
    case 21:
        return CVantrelPreferences::GetString("BookmarkAppData", "");
    case 23:
        // The folder the Reports root lists, as the setting's Windows form maps here.
        return CVantrelPaths::MapWindowsPath(CVantrelPreferences::GetString("RGReportDir", "C:\\Vantrel\\reports"));
    default:
        return CVantrelPreferences::GetString("AppData", "");
    }
}

bool IsPartitionComponent(int type)
{
    return type == 3 || type == 10 || type == kSSHExplorerComponent;
}

bool IsPrecreatingType(int type)
{
    return type == 5 || type == 1 || type == 7 || type == 0 || type == 9;
}

void DiscardComponentFrame(CVantrelMDIChildWndEx* child)
{
    if (!child)
        return;
    child->m_bDeleteWithWindow = FALSE;
    if (IsWindow(child->GetSafeHwnd()))
        child->DestroyWindow();
    delete child;
}

CString BookmarkLine(const char* name, const CString& value)
{
    return CString("<") + name + "=" + value + ">*;\r\n";
}
} // namespace

CVantrelMDIChildWndEx* CVantrelAppWnd::CreateComponentView(CWnd* parent, const CString& system, int type, BYTE option,
                                                           const CString& user, CVantrelComponentDoc* document,
                                                           const CString& library, const CString& collection,
                                                           const CString& folderText, const CString& givenType)
{
    static const char* const kFunction = "CVantrelAppWnd::CreateComponentView";
    const CString prefix = system + " (0) - ";
    // Taken at once, so that an opening that fails leaves no view for the next one.
    const CString pendingView = m_strPendingView;
    m_strPendingView.Empty();
    m_strLaunchWarning.Empty();
    const auto refuse = [&](const CString& text) -> CVantrelMDIChildWndEx*
    {
        SetError(prefix + text, 0, 0, 0, FALSE, TRUE);
        return nullptr;
    };

    // A partition's window checks its console connection, not a host sign-on.
    const bool partition = IsPartitionComponent(type);
    CString checkedUser;
    CString checkedPassword;
    if (partition)
    {
        if (CString(system).Trim().IsEmpty() || !IsSSHConnectionAvailable(system))
            return refuse("Can't create component view.  No partition connection to " + system);
    }
    // A partition is never a Halvos system, whatever the opener says: its folders would list
    // it as a host. Its connection's type tells, when it has one.
    CString systemType = givenType;
    if (partition)
    {
        if (systemType == "Halvos")
        {
            const ConnectionInfoPtr info = GetConnectionInfo(system);
            systemType = info && info->m_strType != "Halvos" ? info->m_strType : CString();
        }
    }
    else if (system.IsEmpty() || !CheckConnectionForWindow(this, system, checkedUser, checkedPassword, TRUE, TRUE, 0))
        return refuse("Can't create component view.  No connection");
    if (!parent || !IsWindow(parent->GetSafeHwnd()))
        return refuse("Can't create component view.  Parent window provided not valid");
    SetCompareMode(FALSE);
    // The new window starts from the filter that is on screen.
    ApplyShownFilterPane();

    CVantrelComponentDoc naming;
    naming.SetComponentType(static_cast<UINT>(type), systemType);
    CString name = naming.m_strComponentName;
    const bool local = naming.IsLocalComponent() == TRUE;
    if (local)
        name += " - " + LocalComponentFolder(type);
    else if (HadPreviousCrash())
        SetError("A previous crash was detected.  To view screenshots from previous sessions, use the View -> Session "
                 "History menu option.",
                 0, 0, 0, FALSE, TRUE);
    else
        SetError(prefix + "Creating component view", 0, 0, 0, FALSE, TRUE);

    if (type == kRequestsComponent)
    {
        CString upper = system;
        upper.Trim();
        upper.MakeUpper();
        CString internal = GetInternalSystemName();
        internal.MakeUpper();
        if (internal.IsEmpty() || upper.Find(internal) < 0)
            return refuse("The " + name + " component cannot be opened on this system");
    }
    const BOOL quiet =
        CVantrelPreferences::GetInt("ShowSQLScriptsAtStartup", PreferenceDefaults::kShowSQLScriptsAtStartup) == 0
            ? TRUE
            : FALSE;

    CString analysisSystem;
    if (!local && !partition)
        analysisSystem = system;
    // A console's or Pellor server's window keeps its analysis tables on a host of the user's
    // choice; the SSH Explorer needs none.
    if (type == kConsoleComponent || type == kPellorComponent)
    {
        const std::unique_ptr<CZebrunHelper> helper = CreateZebrunHelper(GetSafeHwnd(), system, type);
        if (!helper)
            return refuse("No connection");
        if (CVantrelPreferences::GetInt("DontShowSetAnalysisDBWindow", 0) == 0)
        {
            VANTREL_LOG("Creating modal dialog", LOG_INFO, kFunction);
            if (!helper->AskAnalysisDatabase(parent->GetSafeHwnd(), type))
            {
                ShowReadyMessage(this);
                return nullptr;
            }
        }
        if (CVantrelPreferences::GetInt("AnalysisDBType", 0) == 0)
        {
            analysisSystem = helper->GetDefaultAnalysisSystem(system, systemType);
            TrimUpper(analysisSystem);
        }
    }

    if (!analysisSystem.IsEmpty())
    {
        QElapsedTimer clock;
        clock.start();
        CString errorText;
        CODBCConnection* connection = CVantrelDBConnectionMap::ODBCConnectMulti(
            GetSafeHwnd(), GetSafeHwnd(), analysisSystem, errorText, 0, "", "", 0, "", TRUE);
        if (!connection || !connection->IsConnected())
            return refuse("Failed to establish ODBC connection to " + analysisSystem + ".  " + errorText);
        CVantrelRPC* session = CVantrelRPCMgr::GetConnection(analysisSystem, GetSafeHwnd(), errorText, 0);
        if (!session)
            return refuse("Failed to establish RPC connection to " + analysisSystem + ".  " + errorText);
        VANTREL_LOG(analysisSystem + " - " + analysisSystem + " CVantrelDBConnectionMap::ODBCConnect took " +
                        IntToString(static_cast<int>(clock.elapsed())) + " ms",
                    LOG_INFO, kFunction);
        const CString release = GetServerVRM(session);
        if (release.IsEmpty())
            return refuse("No connection");
        if (TextToInt(release) < kMinimumVRM)
            return refuse("Halvos systems running versions older than 7.2 (V7R2) cannot be used.");

        const CString state = CSystemCache::GetCHKINSTALL(analysisSystem);
        BOOL lastSet = state.GetLength() >= 5 && state[4] == '1' ? TRUE : FALSE;
        // Without an install state the procedures' work folder tells.
        if (state.IsEmpty())
            lastSet = session->RunCommand(analysisSystem, CString("QSYS/DSPLNK OBJ('") + kProcedureFolder + "')") == 0
                          ? TRUE
                          : FALSE;
        QDir().mkpath((GetExeDir() + "/FTP").Q());

        StoredProcedureMgrRequest request;
        request.owner = dynamic_cast<IVantrelWindow*>(parent);
        request.ownerHandle = parent->GetSafeHwnd();
        request.system = analysisSystem;
        request.release = release;
        request.componentType = type;
        request.quiet = quiet;
        request.lastSet = lastSet;
        QElapsedTimer loading;
        loading.start();
        std::unique_ptr<IStoredProcedureMgr> manager = CreateStoredProcedureMgr(request);
        VANTREL_LOG(analysisSystem + " - " + analysisSystem + " Loading stored procedure list took " +
                        IntToString(static_cast<int>(loading.elapsed())) + " ms",
                    LOG_INFO, kFunction);
        bool more = manager != nullptr;
        if (manager && !manager->CreateRoutine("QZKMIODBC"))
            more = ShowMessageBox(parent->GetSafeHwnd(),
                                  "An error occurred while trying to a load stored procedure QZKMIODBC. Continue "
                                  "loading stored procedures?",
                                  MB_YESNO, "Continue loading stored procedures?", 0, 0, FALSE) != ID_MESSAGE_BAR_NO;
        if (more)
        {
            if (CVantrelPreferences::GetInt("CVantrelLibFilterPane_m_iVerify", 1) == 1)
            {
                QStringList failed;
                CreateRoutineList(*manager, kCommonRoutines, failed);
                if (std::unique_ptr<IStoredProcedureMgr> own = CreateStoredProcedureMgr(request))
                {
                    CreateRoutineList(*own, ComponentRoutines(type), failed);
                    if (type == kKnowledgeBaseComponent && !FileExists(session, "QUSRSYS", "QAZKMKBFLD"))
                        own->CallProcedure("QZKMKBCRT", "'QZKMGUI', 'VANTREL'", "Tables created successfully");
                }
                if (!failed.isEmpty())
                {
                    m_strLaunchWarning = RoutineFailureText(prefix, failed);
                    SetError(m_strLaunchWarning, 0, 0, 0, FALSE, TRUE);
                }
            }
            VANTREL_LOG(analysisSystem + "Initializing stored procedures took " +
                            IntToString(static_cast<int>(clock.elapsed())),
                        LOG_INFO, kFunction);
            if (CVantrelPreferences::GetInt("UpdateQZKMGUIOwner", 0) == 1)
            {
                if (quiet)
                    session->RunCommand(analysisSystem, kOwnerCommand);
                else if (CRemoteDBCommand::GetCommandCount() > 0)
                    CRemoteDBCommand::AddCLCommand(analysisSystem, kOwnerCommand,
                                                   "Object owner for all objects in QZKMGUI set to QSECOFR");
            }
        }
    }
    CRemoteDBCommand::StartThread();

    CString title = MakeWindowTitle(local ? CString() : system, name);
    if (!library.IsEmpty())
        title += "  Library: " + library;
    if (!collection.IsEmpty())
        title += "  Collection: " + collection + "*";
    title = NextWindowNumber() + " " + title;

    std::unique_ptr<CVantrelComponentDoc> created;
    CVantrelComponentDoc* doc = document;
    if (!doc)
    {
        created = std::make_unique<CVantrelComponentDoc>();
        ComponentDocInit init;
        init.m_iComponentType = static_cast<UINT>(type);
        init.m_bOption = option;
        init.m_strSystemName = system;
        init.m_strUserName = user;
        init.m_strLibraryFilter = library;
        init.m_strCollectionFilter = collection;
        init.m_strFilter3 = folderText;
        init.m_strSystemType = systemType;
        created->Initialize(init);
        doc = created.get();
    }
    if (!pendingView.IsEmpty())
    {
        doc->m_strWorkWithKind = pendingView;
        if (pendingView == "TABLES" || pendingView == "GRAPHS")
            title = NextWindowNumber() + " " +
                    doc->BuildSearchTitle(pendingView, system, library, collection, folderText, "", "", "", "", "");
    }

    const int stamp = NextComponentWindowStamp();
    CReportWindowRequest request;
    request.pDocument = doc;
    request.iComponentType = type;
    request.strSystem = system;
    const CReportWindowClass* windowClass = FindReportWindowClass(kSplitterChildWndClass);
    CVantrelMDIChildWndEx* child = windowClass && windowClass->makeFrame ? windowClass->makeFrame(request) : nullptr;
    CCreateContext context;
    context.m_pNewViewClass = windowClass ? windowClass->pViewClass : nullptr;
    context.m_pCurrentDoc = doc;
    context.m_pCurrentFrame = this;
    if (child)
        child->m_bDeleteWithWindow = FALSE;
    if (!child || !child->LoadFrame(kComponentFrameResource, kComponentChildStyle, this, &context, title, 0))
    {
        VANTREL_LOG("Cannot create component view", LOG_ERROR, kFunction);
        DiscardComponentFrame(child);
        return nullptr;
    }
    child->m_bDeleteWithWindow = TRUE;
    child->SetTitle(title.GetString());
    child->SetWindowText(title.GetString());
    created.release(); // the frame's first update takes the document
    g_componentFrames[child->GetSafeHwnd()] = {type, system, stamp};

    CString state = "ComponentView\r\n";
    state += BookmarkLine("m_iComponentType", IntToString(type));
    state += BookmarkLine("m_strSystemName", system);
    state += BookmarkLine("m_strUserName", user);
    state += BookmarkLine("m_strLibraryFilter", library);
    state += BookmarkLine("m_strCollectionFilter", collection);
    NotifyWindowStateChanged(child->GetSafeHwnd(), state);
    if (windowClass->initialUpdate)
        windowClass->initialUpdate(*child, request);
    else
        child->InitialUpdateFrame(doc, TRUE);
    child->ShowWindow(SW_SHOW);
    CMDIClientAreaWnd& area = GetClientArea();
    if (area.IsMDITabbedGroup() && area.GetMDITabGroups().size() > 1)
    {
        // The new window joins the active group first, then moves one group back.
        area.UpdateTabs(TRUE);
        if (area.GetActiveChild() == child)
            area.MDITabMoveToNextGroup(FALSE);
    }

    CString trimmed = system;
    trimmed.Trim();
    if (IsPrecreatingType(type) && !trimmed.IsEmpty() && !analysisSystem.IsEmpty())
    {
        auto* app = dynamic_cast<CVantrelApp*>(AfxGetApp());
        const ConnectionInfoPtr info = GetConnectionInfo(system);
        if (app && info && !info->m_bPrecreating)
        {
            auto* parms = new SignonParms;
            parms->m_strSystem = system;
            parms->m_strUserID = user;
            parms->m_strPassword = info->m_strPassword;
            parms->m_bNeedPassword = 1;
            parms->m_hWndOwner = GetSafeHwnd();
            // Marked before the worker starts, so that an opening right after this one starts no second.
            info->m_bPrecreating = 1;
            if (!app->StartStartupThread(&CVantrelAppWnd::PrecreateConnectionsProc, parms))
            {
                info->m_bPrecreating = 0;
                VANTREL_LOG(system + " - the precreation worker did not start", LOG_ERROR, kFunction);
                delete parms;
            }
        }
    }
    NotifyWindowOpened(child);
    return child;
}

CMDIChildWnd* CVantrelAppWnd::CreateComponentView(CDocument* document)
{
    auto* doc = dynamic_cast<CVantrelComponentDoc*>(document);
    if (!doc)
        return nullptr;
    return CreateComponentView(this, doc->m_strSystemName, static_cast<int>(doc->m_iComponentType), 0,
                               doc->m_strUserName, nullptr, doc->m_strLibraryFilter, CString(), CString(),
                               doc->m_strSystemType);
}

CVantrelMDIChildWndEx* CVantrelAppWnd::OpenTablesView(const CString& system, const CString& library,
                                                      const CString& collection, const CString& folderText)
{
    m_strPendingView = "TABLES";
    return CreateComponentView(this, system, 11, 0, "", nullptr, library, collection, folderText, "Halvos");
}

CVantrelMDIChildWndEx* CVantrelAppWnd::OpenGraphsView(const CString& system, const CString& library,
                                                      const CString& collection, const CString& folderText)
{
    m_strPendingView = "GRAPHS";
    return CreateComponentView(this, system, 11, 0, "", nullptr, library, collection, folderText, "Halvos");
}

CVantrelMDIChildWndEx* CVantrelAppWnd::ReopenOutputView(CVantrelComponentDoc* document)
{
    if (!document)
        return nullptr;
    m_strPendingView = document->m_strWorkWithKind == "WRKOUTQ" ? "WRKOUTQ" : "WRKSPLF";
    return CreateComponentView(this, document->m_strSystemName, 11, 0, "", document, "", "", "", "Halvos");
}

CVantrelMDIChildWndEx* CVantrelAppWnd::FindComponentView(const CString& system, int type)
{
    for (auto it = g_componentFrames.begin(); it != g_componentFrames.end();)
        it = IsWindow(it->first) ? std::next(it) : g_componentFrames.erase(it);
    const auto matches = [&](CWnd* window) -> CVantrelMDIChildWndEx*
    {
        auto* child = dynamic_cast<CVantrelMDIChildWndEx*>(window);
        if (!child || !IsWindow(child->GetSafeHwnd()) || child->m_bToBeDestroyed)
            return nullptr;
        const auto found = g_componentFrames.find(child->GetSafeHwnd());
        if (found == g_componentFrames.end() || found->second.type != type ||
            found->second.system.CompareNoCase(system) != 0)
            return nullptr;
        return child;
    };
    CMDIClientAreaWnd& area = GetClientArea();
    if (area.IsMDITabbedGroup() || area.AreMDITabs())
        return FirstTabbedChildWhere(area, matches, TabStripOrder::FromLast);
    CVantrelMDIChildWndEx* latest = nullptr;
    int latestStamp = 0;
    for (const auto& [window, info] : g_componentFrames)
        if (CVantrelMDIChildWndEx* child = matches(CWnd::FromHandle(window)); child && info.stamp > latestStamp)
        {
            latest = child;
            latestStamp = info.stamp;
        }
    return latest;
}
