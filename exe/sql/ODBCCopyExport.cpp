// Copy, export and find over the rows of the data manager's result.
#include "ODBCDataManager.h"

#include "AnsiText.h"
#include "CWnd.h"
#include "CopyOptions.h"
#include "IOwnedList.h"
#include "MainFrameLink.h"
#include "MessageCore.h"
#include "OwnerDataList.h"
#include "PreferenceDefaults.h"
#include "ProgressLink.h"
#include "TextHelpers.h"
#include "ThousandsOff.h"
#include "VantrelPreferences.h"
#include "WindowRouting.h"

#include <QtCore/QIODevice>

#include <climits>

namespace
{
constexpr long kCopyWindow = 400;
constexpr int kSelectedRowsLimit = 2000;

bool IsListKind(IVantrelWindow* window)
{
    const WindowKind kind = window->GetWindowKind();
    return kind == WindowKind::VirtualListCtrl || kind == WindowKind::VirtualListView;
}

void Redraw(HWND window, bool on)
{
    if (platform::IsMainThread() && IsWindow(window))
        SendMessage(window, WM_SETREDRAW, on ? TRUE : FALSE, 0);
}

CString WithLineEnd(const CString& line)
{
    return line.Right(1) == "\n" ? line : line + "\r\n";
}
} // namespace

BOOL CODBCDataManager::ShowProgress(QIODevice* file, const CString& title)
{
    m_pExportFile = file;
    if (!IsOwnerWindow() || !file)
    {
        m_pExportFile = nullptr;
        return FALSE;
    }
    // A forward-only cursor cannot go back to the rows the list has read: run it anew.
    if (!m_bScrollableFetch && m_lForwardRows > 0)
        OpenSingleStatement(m_strLastOpened);
    const bool unknownCount = IsPlaceholderCount();
    std::unique_ptr<IProgressWindow> progress = CreateProgressWindow(m_pOwnerWnd);
    m_pProgress = progress.get();
    if (progress)
    {
        progress->ShowOnTop();
        progress->SetRange(0, static_cast<int>(std::min<long>(m_lRecordCount, INT_MAX)));
        progress->SetText("Creating " + title + "...");
    }
    // The rows the fill writes take the list's shown columns and the definition's numbers.
    const CRowCopyFormat savedFormat = m_copyFormat;
    std::vector<CRowCopyFormat::Column> columns;
    int pixelsPerInch = 96;
    IOwnerDataList* list = dynamic_cast<IOwnerDataList*>(m_pListWnd);
    if (!list || !m_hListWnd || !IsWindow(m_hListWnd) || !list->GetCopyColumns(columns, pixelsPerInch))
        columns.assign(static_cast<size_t>(std::max(m_iColumnCount, 0)), CRowCopyFormat::Column{});
    for (size_t column = 0; column < columns.size(); ++column)
        columns[column].numeric = IsNumericField(static_cast<int>(column)) != FALSE;
    CString header = m_copyFormat.m_strHeaderPrefix;
    if (m_copyFormat.m_bHeaderWanted)
        header += GetHeaderText(-1, -1);
    m_copyFormat.SetColumns(std::move(columns), pixelsPerInch);
    WriteAnsiText(*file, header);
    if (progress)
        progress->StepIt();
    Redraw(m_hOwnerWnd, false);
    FreeCacheRows(-1, -1);
    // A placeholder count is no row count: the export runs to the end of the data.
    PrepareCache(0, unknownCount ? CODBCDataManager::kUnboundedRows : m_lRecordCount, TRUE, FALSE, FALSE);
    Redraw(m_hOwnerWnd, true);
    m_bExporting = false;
    WriteAnsiText(*file, m_copyFormat.m_strTrailer);
    m_copyFormat = savedFormat;
    FreeCacheRows(-1, -1);
    if (!m_bScrollableFetch)
        OpenSingleStatement(m_strLastOpened);
    // Backward: the window ends at row 30, so the list has its first 30 rows and no more.
    PrepareCache(0, 30, FALSE, TRUE, FALSE);
    m_pExportFile = nullptr;
    m_pProgress = nullptr;
    return TRUE;
}

CString CODBCDataManager::GetItemText(QIODevice* file, IVantrelWindow* listWindow, int columnMode)
{
    if (!listWindow)
        return CString();
    const WindowKind kind = listWindow->GetWindowKind();
    auto* list = dynamic_cast<IOwnerDataList*>(listWindow);
    if (!list || (kind != WindowKind::VirtualListCtrl && kind != WindowKind::VirtualListView &&
                  kind != WindowKind::TreeListView))
        return CString();
    // Every row of a result whose count is a placeholder: read to its end first, so
    // that the list's selection covers them all.
    if (IsPlaceholderCount() && CVantrelPreferences::GetInt("CopyAll", 0) && m_bOnDemandCache)
    {
        PrepareCache(0, CODBCDataManager::kUnboundedRows, FALSE, FALSE, TRUE);
        if (auto* owned = dynamic_cast<IOwnedList*>(listWindow))
            owned->SetItemCount(static_cast<int>(GetRecordCount()));
    }
    list->SelectAll();
    return FetchRows(file, listWindow, columnMode);
}

CString CODBCDataManager::CopySelectedRows(QIODevice* file, IVantrelWindow* listWindow, int firstColumn, int lastColumn,
                                           int limit, const CString& progressText)
{
    auto* list = dynamic_cast<IOwnerDataList*>(listWindow);
    CMainFrameLink* frame = GetOwningMainFrame(listWindow);
    const bool copyAll = CVantrelPreferences::GetInt("CopyAll", 0) != 0;
    const bool tree = listWindow->GetWindowKind() == WindowKind::TreeListView;
    CThousandsOff thousands;
    const int selected = list->GetSelectedCount();
    const int count = limit > 0 ? std::min(selected, limit) : selected;
    std::unique_ptr<IProgressWindow> progress = CreateProgressWindow(listWindow);
    if (progress && copyAll)
    {
        progress->SetRange(0, count / static_cast<int>(kCopyWindow) + 1);
        progress->SetText(progressText);
        progress->ShowOnTop();
    }
    CString text;
    if (m_copyFormat.m_bHeaderWanted)
    {
        text = m_copyFormat.m_strHeaderPrefix + GetHeaderText(firstColumn, lastColumn);
        if (file)
            WriteAnsiText(*file, text);
    }
    int sinceStep = 0;
    for (int row = list->GetNextSelected(-1); row >= 0; row = list->GetNextSelected(row))
    {
        if (limit > 0 && !tree && row >= limit)
            break;
        if (m_bOnDemandCache && copyAll && !IsRowInCache(row))
        {
            if (limit > 0 && tree && row >= limit)
                break;
            const CString fetching = CString::Formatted("Fetching rows [%d-%d of %ld]...", row,
                                                        row + static_cast<int>(kCopyWindow), static_cast<long>(count));
            if (progress)
                progress->SetText(fetching);
            if (frame)
                frame->SetError(fetching, 2, 0, 0, FALSE, FALSE);
            PrepareCache(row, row + kCopyWindow);
        }
        // The copy ends at the first row the cache does not hold (the end of the data,
        // or a row that was not fetched).
        if (!IsRowInCache(row))
            break;
        const CString line = WithLineEnd(GetRowText(row, firstColumn, lastColumn));
        text += line;
        if (file)
            WriteAnsiText(*file, line);
        if (copyAll && ++sinceStep > kCopyWindow)
        {
            sinceStep = 0;
            if (progress)
            {
                progress->StepIt();
                progress->PumpMessages();
                if (progress->IsCancelled())
                    break;
            }
        }
    }
    return text;
}

CString CODBCDataManager::FetchRows(QIODevice* file, IVantrelWindow* listWindow, int columnMode)
{
    auto* list = dynamic_cast<IOwnerDataList*>(listWindow);
    if (!list || !GetOwningMainFrame(listWindow) || list->GetNextSelected(-1) < 0)
        return CString();
    if (IsListKind(listWindow))
        SetCopyOptions(list->GetCopyOptions());
    int first = -1;
    int last = -1;
    if (CVantrelPreferences::GetInt("CopyVisible", PreferenceDefaults::kCopyVisible) && columnMode == -1)
    {
        first = list->GetFirstVisibleColumn();
        last = list->GetLastVisibleColumn();
    }
    return CopySelectedRows(file, listWindow, first, last, -1, "Copying/Exporting rows...");
}

CString CODBCDataManager::GetSelectedRowsText(int mode, IVantrelWindow* listWindow, const CString& outputFormat)
{
    auto* list = dynamic_cast<IOwnerDataList*>(listWindow);
    if (!list || !GetOwningMainFrame(listWindow) || !IsOwnerWindow())
        return CString();
    int first = -1;
    int last = -1;
    if (CVantrelPreferences::GetInt("CopyVisible", PreferenceDefaults::kCopyVisible))
    {
        first = list->GetFirstVisibleColumn();
        last = list->GetLastVisibleColumn();
    }
    const bool tree = listWindow->GetWindowKind() == WindowKind::TreeListView;
    if (IsListKind(listWindow))
    {
        if (mode == 1)
        {
            if (CVantrelPreferences::GetInt("CopyAll", 0))
                list->SelectAll();
            else
                list->SelectCachedRows();
        }
    }
    else if (!tree || mode == 1)
        return CString();
    CCopyOptions options;
    if (CVantrelPreferences::GetOutputFormat(options, outputFormat))
        SetCopyOptions(&options);
    if (list->GetNextSelected(-1) < 0)
        return CString();
    return CopySelectedRows(nullptr, listWindow, first, last, kSelectedRowsLimit,
                            tree ? "Copying/Exporting rows..." : "Copying/Exporting selected rows...");
}

long CODBCDataManager::FindInRows(const CFindRequest& request)
{
    if (!IsOwnerWindow() || !m_pOwnerWnd)
        return -1;
    CString search = request.m_strText;
    if (search.GetLength() >= 2 && search.Left(1) == "'" && search.Right(1) == "'")
        search = search.Mid(1, search.GetLength() - 2);
    auto* list = dynamic_cast<IOwnerDataList*>(m_pOwnerWnd);
    if (!list || !IsListKind(m_pOwnerWnd))
        return -1;
    if (!request.m_bMatchCase)
        search.MakeUpper();
    std::vector<std::pair<int, int>>& results = list->GetFindResults();
    int& current = list->GetCurrentFindResult();
    const int step = request.m_iDirection == 1 ? 1 : -1;
    if (request.m_bFindNext)
    {
        if (current >= 0 && !results.empty() && search == m_strLastFind)
        {
            const int size = static_cast<int>(results.size());
            current = ((current + step) % size + size) % size;
            list->ShowFindResult(current);
            return current;
        }
        results.clear();
        current = -1;
    }
    if (request.m_hFindWindow && IsWindow(request.m_hFindWindow))
    {
        if (CWnd* findWindow = CWnd::FromHandle(request.m_hFindWindow))
            findWindow->BringWindowToTop();
    }
    const bool noFetch = request.m_bNoFetch || request.m_bNoFetchList;
    const long count = GetRecordCount();
    for (long row = request.m_lStartRow; row >= 0 && row <= count - 1; row += step)
    {
        if (!IsRowInCache(row))
        {
            if (noFetch)
            {
                if (current >= 0)
                    list->ShowFindResult(current);
                return request.m_lStartRow;
            }
            PrepareCache(row, row + m_iMaxRowsetSize);
            if (!IsRowInCache(row))
                return row;
        }
        const CCachedRow& cells = m_mapRowCache[row];
        for (int column = 0; column < static_cast<int>(cells.size()); ++column)
        {
            if (request.m_iColumn != -1 && column != request.m_iColumn)
                continue;
            CString value = cells[static_cast<size_t>(column)];
            if (!request.m_bMatchCase)
                value.MakeUpper();
            const int at = value.Find(search);
            const bool match =
                value == search || (!request.m_bWholeValue && (request.m_bStartOnly ? at == 0 : at >= 0));
            if (!match)
                continue;
            results.emplace_back(static_cast<int>(row), column);
            if (current < 0)
                current = static_cast<int>(results.size()) - 1;
        }
    }
    if (current >= 0)
        list->ShowFindResult(current);
    m_strLastFind = search;
    return current;
}
