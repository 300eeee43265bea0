// Copies of a report that a frame opens again: as a table, as a graph, or as a graph
// over a view of the graph's statement in the host job's QTEMP; and the join commands.
#include "MainFrm.h"

#include "AppWndLink.h"
#include "CView.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "MessageRouting.h"
#include "ReportDefinitionLink.h"
#include "ReportWindowClasses.h"
#include "StatementClauses.h"
#include "VantrelMergedDoc.h"
#include "VantrelMergedWnd.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPCMgr.h"
#include "VantrelWindowsManagerDlg.h"
#include "WinApp.h"

#include <algorithm>
#include <cstdlib>

// The remembered target of the numbered copy and move commands (MainFrmCompare.cpp).
extern CMainFrame* g_pCopyMoveTarget;
extern HWND g_hCopyMoveTarget;

namespace
{
constexpr const char* kCopyQtempRefusal = "This option not available for tables defined in library QTEMP";

bool IsCopyWordChar(QChar ch)
{
    return ch.isLetterOrNumber() || ch == QLatin1Char('_') || ch == QLatin1Char('$') || ch == QLatin1Char('#') ||
           ch == QLatin1Char('@');
}

// The code word that ends just before `at`, skipping blanks; empty when a non-word
// character comes first.
QString CopyWordBefore(const QString& mask, int at)
{
    int end = at;
    while (end > 0 && mask.at(end - 1).isSpace())
        --end;
    int start = end;
    while (start > 0 && IsCopyWordChar(mask.at(start - 1)))
        --start;
    return mask.mid(start, end - start);
}

// The statement with every table reference to the long name (qualified by the library,
// or right after FROM, JOIN or a comma of a FROM list) changed to the system name.
// Literals, comments and other words that contain the name stay.
CString ReplaceCopyTableReference(const CString& sql, const CString& library, const CString& longName,
                              const CString& systemName)
{
    const QString mask = StatementCodeMask(sql);
    const QString name = longName.Q().toUpper();
    const QString lib = library.Q().toUpper();
    QString text = sql.Q();
    for (int at = static_cast<int>(mask.lastIndexOf(name)); at >= 0;
         at = at == 0 ? -1 : static_cast<int>(mask.lastIndexOf(name, at - 1)))
    {
        const int end = at + static_cast<int>(name.size());
        if ((at > 0 && IsCopyWordChar(mask.at(at - 1))) || (end < mask.size() && IsCopyWordChar(mask.at(end))))
            continue;
        bool reference = false;
        if (at > 0 && (mask.at(at - 1) == QLatin1Char('/') || mask.at(at - 1) == QLatin1Char('.')))
            reference = CopyWordBefore(mask, at - 1) == lib;
        else
        {
            int before = at;
            while (before > 0 && mask.at(before - 1).isSpace())
                --before;
            const QString word = CopyWordBefore(mask, at);
            reference = word == QLatin1String("FROM") || word == QLatin1String("JOIN") ||
                        (before > 0 && mask.at(before - 1) == QLatin1Char(','));
        }
        if (reference)
            text.replace(at, end - at, systemName.Q());
    }
    return CString(text);
}

// The host's system name of the file when it is a usable object name, else "".
CString CopySystemNameOf(CVantrelRPC* session, const CString& library, const CString& file)
{
    const CString shortName = RetrieveShortName_QDBRTVSN(session, library, file);
    return IsValidSystemObjectName(shortName) ? shortName : CString();
}
} // namespace

namespace
{
// A table or graph copy of the definition, or null (after the refusal) for QTEMP.
CVantrelQueryDefinition* MakeFrameWindowCopy(CMainFrame& frame, CVantrelQueryDefinition* definition, bool graph,
                                        bool interactive)
{
    if (!definition || !definition->IsValid())
        return nullptr;
    if (definition->GetLibraryName().MakeUpper() == "QTEMP")
    {
        frame.SetError(kCopyQtempRefusal, 0, 0, 0, FALSE, TRUE);
        return nullptr;
    }
    CVantrelQueryDefinition* copy = CopyReportDefinition(definition);
    if (!copy)
        return nullptr;
    if (graph && definition->m_pGraphDefinition)
        if (std::shared_ptr<GraphDefinitionLink> link = GetGraphDefinitionLink())
            copy->SetGraphDefinition(link->Copy(definition->m_pGraphDefinition));
    copy->m_bInteractiveSQL = interactive;
    copy->m_bGraphMode = graph;
    return copy;
}
} // namespace

BOOL CMainFrame::OpenGraphCopy(CVantrelQueryDefinition* definition)
{
    if (!IsValidFrame())
        return FALSE;
    SetCompareMode(FALSE);
    CVantrelQueryDefinition* copy = MakeFrameWindowCopy(*this, definition, true, false);
    return copy && PostOpenReportWindow(GetSafeHwnd(), GetSafeHwnd(), copy);
}

BOOL CMainFrame::OpenTableCopy(CVantrelQueryDefinition* definition, BOOL bInteractive)
{
    if (!IsValidFrame())
        return FALSE;
    SetCompareMode(FALSE);
    CVantrelQueryDefinition* copy = MakeFrameWindowCopy(*this, definition, false, bInteractive != FALSE);
    return copy && PostOpenReportWindow(GetSafeHwnd(), GetSafeHwnd(), copy);
}

BOOL CMainFrame::OpenReportAgain(CVantrelQueryDefinition* definition)
{
    if (!IsValidFrame() || !definition)
        return FALSE;
    CVantrelQueryDefinition* copy =
        MakeFrameWindowCopy(*this, definition, definition->m_bGraphMode, definition->m_bInteractiveSQL);
    return copy && PostOpenReportWindow(GetSafeHwnd(), GetSafeHwnd(), copy);
}

BOOL CMainFrame::CreateViewFromGraph(CVantrelQueryDefinition* definition)
{
    if (!IsValidFrame())
        return FALSE;
    SetCompareMode(FALSE);
    if (!definition || !definition->IsValid())
        return FALSE;
    if (definition->GetLibraryName().MakeUpper() == "QTEMP")
    {
        SetError(kCopyQtempRefusal, 0, 0, 0, FALSE, TRUE);
        return FALSE;
    }
    if (definition->m_vecOfCollections.size() > 1)
    {
        SetError("This option not available from graphs defined over multiple collections.", 0, 0, 0, FALSE, TRUE);
        return FALSE;
    }
    CString errorText;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(m_strSystem, this, errorText, 0);
    if (!session)
        return FALSE;
    for (const CTableRef& table : definition->m_vecTableRefs)
    {
        CString file = table.m_strTable;
        const CString systemName = CopySystemNameOf(session, table.m_strTableLibrary, file);
        if (!systemName.IsEmpty())
            file = systemName;
        if (!FileExists(session, table.m_strTableLibrary, file))
            continue;
        CString qualified = file.Left(10);
        while (qualified.GetLength() < 10)
            qualified += " ";
        qualified += table.m_strTableLibrary;
        BYTE* text = nullptr;
        BYTE* raw = nullptr;
        if (RetrieveFileInformation_QDBRTVFD(session, qualified, "FILD0100", "0", &text, &raw, TRUE) && raw &&
            ReadBinary2(raw, 47) > 1)
        {
            SetError("This option is not available from graphs defined over multi-member database files.", 0, 0, 0,
                     FALSE, TRUE);
            return FALSE;
        }
    }

    CVantrelQueryDefinition* copy = MakeFrameWindowCopy(*this, definition, true, false);
    if (!copy)
        return FALSE;

    CString statement = copy->m_strSQL;
    CString ordering;
    const CStatementClauses clauses = ScanStatementClauses(statement);
    if (clauses.iUpperOrderBy >= 0)
    {
        ordering = statement.Mid(clauses.iUpperOrderBy);
        statement = statement.Left(clauses.iUpperOrderBy);
    }
    else if (clauses.iLimitAt >= 0 && statement.Mid(clauses.iLimitAt).Left(1) == ";")
        statement = statement.Left(clauses.iLimitAt);
    statement.TrimRight();
    for (const CTableRef& table : copy->m_vecTableRefs)
    {
        const CString systemName = CopySystemNameOf(session, table.m_strTableLibrary, table.m_strTable);
        if (!systemName.IsEmpty() && systemName.CompareNoCase(table.m_strTable) != 0)
            statement = ReplaceCopyTableReference(statement, table.m_strTableLibrary, table.m_strTable, systemName);
    }
    const CString viewName = MakeTimeBasedObjectName("V", FALSE).Left(10);
    const CString createSQL = "CREATE VIEW QTEMP/" + viewName + " AS (" + statement + ") ";
    const CString newSQL = "SELECT * FROM QTEMP/" + viewName + " " + ordering;
    copy->SetCollectionAndLibrary(viewName, "QTEMP");
    copy->m_strFileName = viewName;
    copy->ResetSQL();
    copy->SetSQL(newSQL);
    copy->SetCreateViewSQL(createSQL);
    // The view lives in QTEMP of the job that reads it: it is made there, just before.
    copy->m_vecPreSQLStatements.insert(copy->m_vecPreSQLStatements.begin(), createSQL);
    return PostOpenReportWindow(GetSafeHwnd(), GetSafeHwnd(), copy);
}

CVantrelMDIChildWndEx* CMainFrame::CreateJoinedWindow(std::vector<CVantrelMDIChildWndEx*>* pWindows, BOOL bHorizontal,
                                                      BOOL bBatched)
{
    if (!AfxGetApp())
        return nullptr;
    if (!pWindows)
    {
        SetError("Cannot join windows, NULL window provided", 0, 0, 0, FALSE, TRUE);
        return nullptr;
    }
    // A join limit below 2 leaves too few windows: refused like a too short list.
    const int limit = std::atoi(CVantrelPreferences::GetString("TabbedMaxJoin", "2").Q().toLatin1().constData());
    std::vector<CVantrelMDIChildWndEx*> windows = *pWindows;
    if (static_cast<unsigned>(limit) < windows.size())
        windows.resize(static_cast<size_t>(limit));
    // A merged window shows at most six: a larger or negative limit joins the first six.
    if (windows.size() > CVantrelMergedWnd::kMaxJoinedWindows)
        windows.resize(CVantrelMergedWnd::kMaxJoinedWindows);
    if (windows.size() < 2)
    {
        SetError("Cannot join windows.  Less than 2 windows exist or were selected", 0, 0, 0, FALSE, TRUE);
        return nullptr;
    }
    if (bBatched)
        BeginBatchedRedraw();
    SetCompareMode(FALSE);
    const auto endBatch = [this, bBatched]
    {
        if (bBatched)
            EndBatchedRedraw();
    };
    CString title;
    std::vector<CWnd*> objects;
    std::vector<HWND> handles;
    for (CVantrelMDIChildWndEx* window : windows)
    {
        if (!window || !IsWindow(window->GetSafeHwnd()))
        {
            SetError("Cannot created joined window.  One or more windows are in an invalid.", 0, 0, 0, FALSE, TRUE);
            endBatch();
            return nullptr;
        }
        CString text;
        window->GetWindowText(text);
        title += (title.IsEmpty() ? CString() : CString(" / ")) + text;
        objects.push_back(window);
        handles.push_back(window->GetSafeHwnd());
    }
    auto* document = new CVantrelMergedDoc;
    document->m_bVertical = bHorizontal != FALSE;
    document->SetJoinedWindows(&objects, &handles);
    CCreateContext context;
    context.m_pCurrentDoc = document;
    CView* firstView = windows.front()->GetActiveView();
    context.m_pNewViewClass = firstView ? firstView->GetRuntimeClass() : nullptr;
    context.m_pCurrentFrame = this;
    const int sequence = NextWindowSequenceNumber();
    auto* merged = new CVantrelMergedWnd;
    merged->m_strPositionKey = "MergedView";
    merged->m_nWindowNumber = sequence;
    if (!merged->LoadFrame(4867, 0x41CF0000, this, &context, title, -1))
    {
        // The object goes with its window when one was made, else here.
        merged->m_bDeleteWithWindow = FALSE;
        if (IsWindow(merged->GetSafeHwnd()))
            merged->DestroyWindow();
        delete merged;
        delete document;
        endBatch();
        return nullptr;
    }
    merged->m_bDeleteWithWindow = TRUE;
    merged->m_pMergedDocument.reset(document);
    // Only windows shown in a pane are replaced: a join that would leave fewer than two
    // makes nothing and closes nothing.
    if (merged->m_vecPanedWindows.size() < 2)
    {
        merged->DestroyWindow();
        SetError("Cannot join windows.  Less than 2 windows exist or were selected", 0, 0, 0, FALSE, TRUE);
        endBatch();
        return nullptr;
    }
    if (merged->m_vecPanedWindows.size() != handles.size())
    {
        title.Empty();
        for (size_t i = 0; i < handles.size(); ++i)
            if (std::find(merged->m_vecPanedWindows.begin(), merged->m_vecPanedWindows.end(), handles[i]) !=
                merged->m_vecPanedWindows.end())
            {
                CString text;
                objects[i]->GetWindowText(text);
                title += (title.IsEmpty() ? CString() : CString(" / ")) + text;
            }
    }
    merged->SetTitle(title.GetString());
    merged->SetWindowText(title.GetString());
    merged->InitialUpdateFrame(document, TRUE);
    merged->ShowFrame(SW_SHOW);
    for (HWND handle : merged->m_vecPanedWindows)
        if (IsWindow(handle))
            ::SendMessage(handle, WM_CLOSE, 0, 0);
    merged->m_bLayoutLive = true;
    merged->LayoutPanes();
    endBatch();
    NotifyWindowOpened(merged);
    return merged;
}

void CMainFrame::OnJoinHorz()
{
    RunGuarded("CMainFrame::OnJoinHorz", [this] { JoinWindows(1, nullptr, 1); });
}

void CMainFrame::OnJoinVert()
{
    RunGuarded("CMainFrame::OnJoinVert", [this] { JoinWindows(0, nullptr, 1); });
}

void CMainFrame::OnMdiNewDVCopy()
{
    RunGuarded("CMainFrame::OnMdiNewDVCopy", [this] { MoveCopyWindows(TRUE, FALSE, TRUE); });
}

void CMainFrame::OnMdiNewDVMove()
{
    RunGuarded("CMainFrame::OnMdiNewDVMove", [this] { MoveCopyWindows(FALSE, FALSE, TRUE); });
}

void CMainFrame::MoveCopyWindows(BOOL bCopy, BOOL bToTarget, BOOL bCollect)
{
    SetCompareMode(FALSE);
    if (bCollect)
        CollectManagerSelection();
    CMainFrame* target = nullptr;
    if (bToTarget)
    {
        target = g_pCopyMoveTarget && IsWindow(g_hCopyMoveTarget) && g_pCopyMoveTarget->GetSafeHwnd() == g_hCopyMoveTarget
                     ? g_pCopyMoveTarget
                     : nullptr;
        if (!target)
        {
            SetError("No Data Viewers selected.", 0, 0, 0, FALSE, TRUE);
            return;
        }
    }
    else if (CVantrelAppWndLink* app = GetAppWnd())
        target = dynamic_cast<CMainFrame*>(
            app->CreateNewDataViewer(m_strSystem, m_strDataViewerKey, CString(), CString(), 1, 0));
    if (IsValidFrame())
        SetFocus();
    CVantrelWindowsManagerDlg* manager = GetWindowsManager();
    if (manager && manager->IsWindowVisible())
    {
        if (m_vecManagerWindows.empty())
            SetError("Nothing selected in the Window Manager", 0, 0, 0, FALSE, TRUE);
        else if (m_vecManagerWindows.size() == m_vecManagerHandles.size())
        {
            g_bSuppressManagerUpdates = true;
            for (size_t i = 0; i < m_vecManagerWindows.size(); ++i)
                if (IsWindow(m_vecManagerHandles[i]) && m_vecManagerWindows[i]->GetSafeHwnd() == m_vecManagerHandles[i])
                    MoveCopyWindow(bCopy, target, m_vecManagerWindows[i]);
            g_bSuppressManagerUpdates = false;
            if (CVantrelWindowsManagerDlg* still = GetWindowsManager(); still && still->IsWindowVisible() && target &&
                                                                        IsWindow(target->GetSafeHwnd()))
                still->SetOwnerFrame(target);
        }
        return;
    }
    CVantrelMDIChildWndEx* active = GetActiveChild();
    MoveCopyWindow(bCopy, target, active && IsWindow(active->GetSafeHwnd()) ? active : nullptr);
}

void CMainFrame::MoveCopyWindow(BOOL bCopy, CMainFrame* pTarget, CVantrelMDIChildWndEx* pWindow)
{
    if (!pWindow || (pTarget && (pTarget->m_iFrameKind != 0 || !pTarget->IsValidFrame())))
        return;
    CString windowClassName;
    const CReportWindowClass* windowClass = FindReportWindowClassOf(pWindow, &windowClassName);
    const bool graph = windowClassName == kGraphWndClass;
    CVantrelQueryDefinition* definition =
        windowClass && (graph || windowClassName == kSQLChildWndClass) && windowClass->shownDefinition
            ? windowClass->shownDefinition(*pWindow)
            : nullptr;
    if (!definition)
    {
        SetError("Option not yet implemented or supported for this type of view.", 0, 0, 0, FALSE, TRUE);
        return;
    }
    if (!pTarget)
    {
        SetError("Unable to create new Data Viewer", 0, 0, 0, FALSE, TRUE);
        return;
    }
    if (windowClass->dataBusy && windowClass->dataBusy(*pWindow))
    {
        if (windowClass->reportConnectionInUse)
            windowClass->reportConnectionInUse(*pWindow, "MoveToNewDVHelper2");
        return;
    }
    if (bCopy)
    {
        if (graph)
            pTarget->OpenGraphCopy(definition);
        else
            pTarget->OpenTableCopy(definition, FALSE);
    }
    else
    {
        // The source goes only once its copy's window exists in the target.
        CVantrelQueryDefinition* copy = MakeFrameWindowCopy(*pTarget, definition, graph, false);
        CMDIChildWnd* moved = copy ? pTarget->CreateReportWindow(copy) : nullptr;
        if (moved && IsWindow(moved->GetSafeHwnd()))
        {
            NotifyWindowClosed(pWindow);
            pWindow->DestroyWindow();
        }
    }
    if (pTarget->IsValidFrame())
        pTarget->ShowWindow(SW_SHOW);
}
