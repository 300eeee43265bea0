// Bookmark links and the unattended report generation: the records of the command line
// or of a picked bookmark opened in order, the connection list a link toggles, and one
// collection's reports handed to the report generator.
#include "VantrelAppWnd.h"

#include "AppLog.h"
#include "AppPropertySheet.h"
#include "CListCtrl.h"
#include "CMDIChildWnd.h"
#include "ComponentTypes.h"
#include "ExplorerTreePane.h"
#include "FolderLinks.h"
#include "FrameCommandHooks.h"
#include "MessageRouting.h"
#include "Quoting.h"
#include "ReportGeneratorLink.h"
#include "ReportWindowClasses.h"
#include "SheetFactories.h"
#include "SingleValueQuery.h"
#include "TextHelpers.h"
#include "VantrelConnectionListView.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelQueryDefinition.h"

#include <memory>

namespace
{
constexpr const char* kOpenersFunction = "CVantrelApp::OpenCmdLineProperties";
constexpr const char* kOpenersAllSystemsSelect =
    "This bookmark applies to all systems.  You must select one in order to open it from here, or right-click a tab "
    "within an already open interface associated with it.";
constexpr const char* kOpenersAllSystemsText = "This bookmark applies to all systems.  Right-click a tab or folder "
                                               "within an already open interface associated with it.";
constexpr const char* kOpenersFailed = "Bookmark failed to open";

// A link's id names a command only inside the command range; anything else sends nothing.
bool OpenersIsCommandId(int id)
{
    return id > 0 && id <= 0xFFFF;
}

bool OpenersIsOneOf(const CString& type, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (type == name)
            return true;
    return false;
}

bool OpenersIsSheetType(const CString& type)
{
    return OpenersIsOneOf(type, {"CVorskPropertiesSheet", "CZYVPropertiesSheet", "CVantrelLibPropertiesSheet",
                                 "CAppPropertiesSheet", "CPexCollectionSheet"});
}

bool OpenersIsComponentRoot(const CString& type)
{
    return OpenersIsOneOf(
        type, {"CFolderPlanCache", "CFolderVorsker", "CFolderJVM", "CFolderQuexil", "CFolderZYV", "CFolderGavrex"});
}

CString OpenersUpperTrimmed(CString text)
{
    text.Trim();
    text.MakeUpper();
    return text;
}
} // namespace

void CVantrelAppWnd::OpenViewInfoRecords(std::vector<CCmdLineViewInfo>& records)
{
    const auto fail = [this]() { SetError(kOpenersFailed, 0, 0, 0, FALSE, TRUE); };
    for (CCmdLineViewInfo& record : records)
    {
        if (record.m_strSystem == "@")
        {
            if (record.m_strLibrary == "@")
            {
                SetError(kOpenersAllSystemsText, 0, 0, 0, FALSE, TRUE);
                return;
            }
            if (record.m_strCollection != "@")
            {
                CString system;
                const SystemSelectionPrompt& prompt = GetSystemSelectionPrompt();
                if (!prompt || !prompt(this, system, kOpenersAllSystemsSelect, "System selection", 0, "Halvos"))
                    return;
                record.m_strSystem = system;
            }
        }

        const CString& type = record.m_strType;
        if (type == "CVantrelAppWnd")
        {
            BringWindowToTop();
            ShowWindow(SW_SHOW);
            if (OpenersIsCommandId(record.m_iId))
                SendMessage(WM_COMMAND, static_cast<WPARAM>(record.m_iId), 0);
            return;
        }
        if (type == "CVantrelConnectionListView")
        {
            CreateConnections();
            CWnd* frame = GetHalvosConnectionsFrame();
            if (!frame)
                return fail();
            frame->BringWindowToTop();
            frame->ShowWindow(SW_SHOW);
            if (!OpenersIsCommandId(record.m_iId))
                return;
            const std::vector<CString> names = SplitDelimitedString(record.m_strSystem, ';');
            if (!names.empty())
            {
                auto* child = dynamic_cast<CFrameWnd*>(frame);
                auto* view = child ? dynamic_cast<CVantrelConnectionListView*>(child->GetActiveView()) : nullptr;
                if (!view)
                    return fail();
                CListCtrl& list = view->GetListCtrl();
                list.SetItemState(-1, 0, LVIS_SELECTED);
                // Names from a link select only rows they name exactly.
                for (int row = 0; row < list.GetItemCount(); ++row)
                {
                    const CString text = list.GetItemText(row, 0);
                    for (const CString& name : names)
                        if (text == name)
                        {
                            list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
                            break;
                        }
                }
            }
            frame->SendMessage(WM_COMMAND, static_cast<WPARAM>(record.m_iId), 0);
            return;
        }
        if (type == "CVantrelUpdateHistorySheet")
        {
            ShowUpdateHistory();
            return;
        }
        if (type == "CVantrelPreferencesSheet")
        {
            // The frame's one modeless sheet: an open one comes forward, else it opens.
            OnEditPreferences();
            for (const auto& [handle, sheet] : GetOpenSheets())
                // The sheet knows its pages by row; a row it lacks shows its first page.
                if (IsWindow(handle) && sheet && sheet->IsKindOf(PreferencesSheetClass()))
                    sheet->SetActivePageIndex(record.m_iPage);
            return;
        }
        if (type == "CVantrelShowDfnSheet")
        {
            VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, kOpenersFunction);
            const auto sheet = DefinitionSheetLink().Get();
            if (!sheet || !sheet(this, record.m_strSystem, GetComponentType(record.m_strComponentCode),
                                 record.m_strDefinition, nullptr))
                fail();
            return;
        }
        if (type == "CFTPReportPropSheet")
        {
            VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, kOpenersFunction);
            const TypedSheetFactory factory = GetTypedSheetFactory(type);
            SheetRequest request;
            request.m_strSystem = record.m_strSystem;
            request.m_strPath = record.m_strFolder;
            request.m_strFileName = record.m_strFile;
            request.m_nStartPage = record.m_iPage;
            request.m_iComponentType = record.m_iTypeNumber >= 0 ? record.m_iTypeNumber : record.m_iComponentType;
            request.m_strSystemType = record.m_iPartition ? "Partition" : "Halvos";
            CAppPropertySheet* sheet = factory && !request.m_strFileName.IsEmpty() ? factory(this, request) : nullptr;
            if (!sheet || !sheet->OpenPropertySheet(this, &GetOpenSheets()))
            {
                delete sheet;
                fail();
            }
            continue;
        }
        if (record.OpensPane())
        {
            if (!OpenLinkPane(record))
                fail();
            return;
        }

        // Group B: the links after it still open.
        auto definition = std::make_unique<CVantrelQueryDefinition>();
        definition->SetCollectionAndLibrary(record.m_strCollection, record.m_strLibrary);
        definition->m_strSystemName = record.m_strSystem;
        definition->SetReportOSVRM(record.m_strVRM);
        definition->m_strReportCategory = record.m_strSQRYCAT;
        definition->m_strReportSubType = record.m_strSQRYCATSUB;
        if (OpenersIsSheetType(type))
        {
            VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, kOpenersFunction);
            const TypedSheetFactory factory = GetTypedSheetFactory(type);
            if (!factory)
            {
                VANTREL_LOG("No sheet of " + type + " in the program", LOG_ERROR, kOpenersFunction);
                continue;
            }
            SheetRequest request;
            request.m_strSystem = record.m_strSystem;
            request.m_pDefinition = definition.get();
            request.m_nStartPage = record.m_iPage;
            // A bookmark names a host's sheet.
            request.m_iComponentType = record.m_iComponentType;
            request.m_strSystemType = "Halvos";
            CAppPropertySheet* sheet = factory(this, request);
            if (!sheet || !sheet->OpenPropertySheet(this, &GetOpenSheets()))
            {
                delete sheet;
                fail();
            }
            continue;
        }
        if (type == "CFolderHalvosExplorer")
        {
            // A host explorer window; its view word ("GRAPHS", "WRKSPLF") picks its root.
            CString view = record.m_strView;
            view.MakeUpper();
            const bool word = !view.IsEmpty() && view.SpanIncluding("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == view;
            m_strPendingView = word ? view : CString();
            CVantrelMDIChildWndEx* child = CreateComponentView(this, record.m_strSystem, 11, 0, m_strCurrentUser,
                                                               nullptr, CString(), CString(), CString(), "Halvos");
            m_strPendingView.Empty();
            if (!child)
                fail();
            continue;
        }
        if (OpenersIsComponentRoot(type))
        {
            CVantrelMDIChildWndEx* child = FindComponentView(record.m_strSystem, record.m_iComponentType);
            if (!child)
                child = CreateComponentView(this, record.m_strSystem, record.m_iComponentType, 0, m_strCurrentUser,
                                            nullptr, record.m_strLibrary, CString(), CString(), "Halvos");
            if (!child)
                continue;
            child->BringWindowToTop();
            child->ShowWindow(SW_SHOW);
            CWnd* treeWnd = child->GetActiveView();
            auto* tree = dynamic_cast<IExplorerTreePane*>(treeWnd);
            if (tree)
                tree->SelectRoot(FALSE);
            if (OpenersIsCommandId(record.m_iId))
            {
                if (treeWnd)
                    treeWnd->SendMessage(WM_COMMAND, static_cast<WPARAM>(record.m_iId), 0);
            }
            else if (tree && !record.m_strLibrary.IsEmpty())
                tree->SelectLibraryFolder(record.m_strLibrary);
            continue;
        }
        if (!CreateNewDataViewer(record.m_strSystem, CString(), record.m_strLibrary, record.m_strCollection, 1, 1))
            VANTREL_LOG("No data viewer for " + type, LOG_ERROR, kOpenersFunction);
    }
}

BOOL CVantrelAppWnd::FindReportCollection(const CString& system, int componentType, CString& library,
                                          CString& collection)
{
    const CString code = SqlLiteral(GetComponentCode(componentType));
    const CString where = " FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = " + code +
                          " AND UPPER(TRIM(LIBNAME)) = " + SqlLiteral(OpenersUpperTrimmed(library));
    CString found;
    if (!RetrieveFirstValue(system, GetSafeHwnd(),
                            "SELECT TRIM(LIBNAME) AS LIBNAME" + where + " FETCH FIRST 1 ROWS ONLY", 1, "LIBNAME",
                            found) ||
        found.IsEmpty())
    {
        SetError(system + " - Library " + library + " not found", 0, 0, 0, FALSE, TRUE);
        return FALSE;
    }
    library = found;
    // The collections list newest first, as the library's folder shows them.
    CString sql = "SELECT TRIM(COLNAME) AS COLNAME" + where;
    const CString wanted = OpenersUpperTrimmed(collection);
    if (wanted != "<NEWEST>")
        sql += " AND UPPER(TRIM(COLNAME)) = " + SqlLiteral(wanted);
    sql += " ORDER BY STARTTOD DESC FETCH FIRST 1 ROWS ONLY";
    found.Empty();
    if (!RetrieveFirstValue(system, GetSafeHwnd(), sql, 1, "COLNAME", found) || found.IsEmpty())
    {
        SetError(system + " - Library " + library + ", Collection " + collection + " not found", 0, 0, 0, FALSE, TRUE);
        return FALSE;
    }
    collection = found;
    return TRUE;
}

BOOL CVantrelAppWnd::GenerateCollectionReports(const ReportGenerationRequest& wanted)
{
    ReportGenerationRequest request = wanted;
    if (!FindReportCollection(request.m_strSystem, request.m_iComponentType, request.m_strLibrary,
                              request.m_strCollection))
        return FALSE;
    SetError(request.m_strSystem + " - Generating reports for " + request.m_strLibrary + "/" + request.m_strCollection +
                 " list " + request.m_strReportList,
             2, 0, 0, FALSE, TRUE);
    IReportGenerator* generator = GetReportGenerator();
    if (!generator)
        VANTREL_LOG("No report generator is registered", LOG_ERROR, "CVantrelApp::StartReportGenerator");
    const BOOL ok = generator && generator->GenerateReports(request);
    if (ok)
        SetError(request.m_strSystem + " - Generated reports OK", 1, 0, 0, FALSE, TRUE);
    else
        SetError(request.m_strSystem + " - Generated reports FAILED", 0, 0, 0, FALSE, TRUE);
    return ok;
}

void CVantrelAppWnd::ToggleConnectionList()
{
    if (CWnd* frame = GetHalvosConnectionsFrame())
    {
        NotifyWindowClosed(frame);
        frame->DestroyWindow();
        m_HalvosConnectionsFrame.Clear();
        return;
    }
    CreateConnections();
    auto* frame = dynamic_cast<CVantrelMDIChildWndEx*>(GetHalvosConnectionsFrame());
    if (!frame)
        return;
    frame->ShowWindow(SW_SHOW);
    MDIActivate(frame);
    GetClientArea().UpdateTabs(TRUE);
    NotifyWindowOpened(frame);
}
