#pragma once
// The windows that the frames open for reports, copies and hosted wizard sheets come
// from the subsystems above the frames: each registers, under the run-time class name
// of its child frame, how to make the child frame, which view class its creation
// context names, which view becomes active and how its first update runs. Report
// definition copies come the same way, by the class name of the component's
// definition. The frames only look them up.
#include "CString.h"
#include "Win32Types.h"

#include <functional>

class CCSVGraphDocLink;
class CDocument;
class CMainFrame;
class CView;
class CVantrelMDIChildWndEx;
class CVantrelQueryDefinition;
class CWnd;
struct CRuntimeClass;

// The frames' report-window commands.
inline constexpr UINT ID_FRAME_NEW_SQL_VIEW = 32926;
inline constexpr UINT ID_FRAME_JOIN_HORZ = 38253;
inline constexpr UINT ID_FRAME_JOIN_VERT = 38249;
inline constexpr UINT ID_FRAME_NEW_DV_COPY = 37651;
inline constexpr UINT ID_FRAME_NEW_DV_MOVE = 37652;

// Class names of the report windows the frames open.
inline constexpr const char* kGraphWndClass = "CVantrelGraphWnd";
inline constexpr const char* kSQLChildWndClass = "CVantrelSQLChildWnd";
inline constexpr const char* kWizSheetWndClass = "CVantrelWizSheetView";
inline constexpr const char* kCSVGraphWndClass = "CVantrelCSVGraphWnd";

struct CReportWindowRequest
{
    CVantrelQueryDefinition* pDefinition = nullptr;
    // An SQL window for a tree table rather than a list.
    BOOL bTreeTable = FALSE;
    // An SQL window opens with its editor pane shown; a graph window keeps edit mode.
    BOOL bEditPane = FALSE;
    BOOL bEditMode = FALSE;
    // The hosted wizard sheet of a wizard-sheet window.
    CWnd* pSheet = nullptr;
    // The document of a CSV graph window.
    CCSVGraphDocLink* pCSVDocument = nullptr;
    // The document of a component window, with its component type and system.
    CDocument* pDocument = nullptr;
    int iComponentType = 0;
    CString strSystem;
};

// A graph view's compare flags: compare mode, synchronised scrolling, Y1 and Y2.
struct CViewCompareFlags
{
    BOOL bCompare = FALSE;
    BOOL bScroll = FALSE;
    BOOL bY1 = FALSE;
    BOOL bY2 = FALSE;
};

struct CReportWindowClass
{
    // A new child frame object, not yet created.
    std::function<CVantrelMDIChildWndEx*(const CReportWindowRequest&)> makeFrame;
    // The view class of the creation context.
    const CRuntimeClass* pViewClass = nullptr;
    // The view that becomes active once the child is loaded; null keeps the library's.
    std::function<CView*(CVantrelMDIChildWndEx&, const CReportWindowRequest&)> activeView;
    // The first update with the definition as document; FALSE when it failed. Null runs
    // the child's InitialUpdateFrame.
    std::function<BOOL(CVantrelMDIChildWndEx&, const CReportWindowRequest&)> initialUpdate;
    // A graph window's definition still has its graph definition; null: it has.
    std::function<BOOL(CVantrelMDIChildWndEx&)> hasGraphDefinition;
    // Whether the window is one of this class's windows.
    std::function<BOOL(CWnd* window)> isWindowOfClass;
    // In a merged window a joined window of this class becomes a column of new views of
    // these classes: an SQL window its editor over its table (or tree table), a graph
    // window its editor, its graph beside its legend, and its graph data. The views show
    // a copy of the definition the joined window shows.
    const CRuntimeClass* pEditorView = nullptr;
    const CRuntimeClass* pTableView = nullptr;
    const CRuntimeClass* pTreeTableView = nullptr;
    const CRuntimeClass* pGraphView = nullptr;
    const CRuntimeClass* pLegendView = nullptr;
    const CRuntimeClass* pGraphDataView = nullptr;
    std::function<CVantrelQueryDefinition*(CVantrelMDIChildWndEx&)> shownDefinition;
    std::function<BOOL(CVantrelMDIChildWndEx&)> showsTreeTable;
    // Moves and copies between frames: whether the window's data are still busy, and
    // the window's connection-in-use report for the operation.
    std::function<BOOL(CVantrelMDIChildWndEx&)> dataBusy;
    std::function<void(CVantrelMDIChildWndEx&, const CString& operation)> reportConnectionInUse;
    // Compare mode: a graph window's graph view takes the compare flag, the synchronised
    // scrolling and the Y1 and Y2 synchronisation; an SQL window's table view the first
    // two. The merged window hands its own graph views to the view's form.
    std::function<void(CVantrelMDIChildWndEx&, BOOL compare, BOOL scroll, BOOL y1, BOOL y2)> setCompareOptions;
    std::function<void(CView&, BOOL compare, BOOL scroll, BOOL y1, BOOL y2)> setViewCompareOptions;
    // A merged window's synchronisation: a graph view's compare flags, its redraw with its
    // data reloaded and its synchronised move to a position; a table view's current
    // record and its synchronised move to a record, which it does not pass on.
    std::function<CViewCompareFlags(CView&)> viewCompareFlags;
    std::function<void(CView&)> reloadView;
    std::function<void(CView&, long, long, long)> syncViewPosition;
    std::function<long(CView&)> viewRecord;
    std::function<void(CView&, long)> syncViewRecord;
    // Whether a graph view shows its legend; a merged window's resize sizes only those.
    std::function<BOOL(CView&)> viewShowsLegend;
    // A wizard-sheet window: the sheet's title and large icon.
    std::function<CString(CWnd* sheet)> sheetTitle;
    std::function<HICON(CWnd* sheet)> sheetIcon;
};

// Registers (or, with an empty makeFrame, forgets) the window class of that name.
void RegisterReportWindowClass(const CString& frameClass, const CReportWindowClass& windowClass);
const CReportWindowClass* FindReportWindowClass(const CString& frameClass);
// The registered class whose windows include this one, with its name; null when none.
const CReportWindowClass* FindReportWindowClassOf(CWnd* window, CString* frameClass = nullptr);

// A copy of a report definition of the component's own class, from a valid source (never
// null); the caller owns it. Null leaves the copy to a plain CVantrelQueryDefinition.
using DefinitionCopier = std::function<CVantrelQueryDefinition*(CVantrelQueryDefinition* source)>;
void RegisterDefinitionCopier(const CString& definitionClass, DefinitionCopier copier);
// The copy by the source's kind: component type 5 "CZYVDataDefinition", type 1 of the
// job-wait class "CVorskDataDefinition", type 0 "CPexDataDefinition", type 7
// "CQuexilDataDefinition", type 3 of the console class "CTovkDataDefinition"; any other,
// or one whose class registered nothing, a plain CVantrelQueryDefinition copy. A copy for a merged window's graph column also knows type
// 16 "CTmpStgDataDefinition", 9 "CPlanCacheDataDefinition", 8 "CDBMONDataDefinition" and
// 22 "CFrestelDataDefinition".
CVantrelQueryDefinition* CopyReportDefinition(CVantrelQueryDefinition* source, bool joined = false);

// A property sheet joined into a merged window becomes a new sheet of its class, made
// anew or copied from the joined one, with the merged window as parent; the subsystem
// of each sheet class that can be joined registers how. Null: the class cannot.
class CAppPropertySheet;
using SheetJoiner = std::function<CAppPropertySheet*(CAppPropertySheet& source, CWnd* parent)>;
void RegisterSheetJoiner(const CString& sheetClass, SheetJoiner joiner);
const SheetJoiner* FindSheetJoiner(const CString& sheetClass);

// The system chosen for a new SQL editor (parent, initial system, prompt, title, option,
// system kind); FALSE when cancelled. The connection list registers the dialog.
using SystemSelectionPrompt = std::function<BOOL(CWnd* parent, CString& system, const CString& prompt,
                                                 const CString& title, int option, const CString& kind)>;
void SetSystemSelectionPrompt(SystemSelectionPrompt prompt);
const SystemSelectionPrompt& GetSystemSelectionPrompt();

// The program-wide window sequence number: the next one.
int NextWindowSequenceNumber();
