#pragma once
// The base of every data manager: its activity flags, owner windows, counters, paging
// and the row cache that owner-data lists read.
#include "CachedRow.h"
#include "DataManagerLink.h"
#include "RowCopyFormat.h"
#include "VantrelWindow.h"
#include "Win32Types.h"

#include <atomic>
#include <map>
#include <vector>

class IVantrelWindow;
class CComboBox;
class CListCtrl;
class CMainFrameLink;
struct LVITEM;
class CVantrelQueryDefinition;
class CCopyOptions;
class QIODevice;
class IOwnerDataList;

class CVirtualDataManager : public IDataManagerLink
{
public:
    static constexpr DWORD kSignature = 0x47444243;

    // Reads the rows per page for the data-source kind (0 host, 5 local catalogue, 6 notes).
    CVirtualDataManager(CVantrelQueryDefinition* definition, int dataSourceKind);
    ~CVirtualDataManager() override;
    CVirtualDataManager(const CVirtualDataManager&) = delete;
    CVirtualDataManager& operator=(const CVirtualDataManager&) = delete;

    // IDataManagerLink
    bool IsValidDataManager() const override;
    bool IsRunning() const final { return m_bRunning.load(); }
    bool IsCanceling() const override { return m_bCancelRequested.load() || m_bCancelWorkerActive.load(); }
    bool IsCanceled() const override { return m_bFailedOrCanceled.load(); }
    void CancelSQL(BOOL) override {}
    void SetCanceled(BOOL canceled) override { m_bFailedOrCanceled.exchange(canceled != FALSE); }
    void SetSystem(const CString& system) override;
    CString GetSystemName() const override { return m_strSystemName; }
    void Reset() override;

    // The most cached rows of any manager before a block fetch trims the cache to the
    // window it fetches: the preference MaxCacheSize, read once; the SQL preferences page
    // replaces it.
    static int MaxCacheSize;
    static void SetMaxCacheSize(int rows) { MaxCacheSize = rows; }
    // The item count of owner-data lists: the record count, at most 100,000,000.
    static constexpr long kMaxListItems = 100000000;
    long GetListItemCount() const;

    // Owner and list windows. The list window of an owner is found by its kind; the list
    // classes of the higher subsystems register how theirs is found.
    void SetOwner(IVantrelWindow* owner);
    void SetListWnd(IVantrelWindow* list);
    static IVantrelWindow* ResolveListWnd(IVantrelWindow* window);
    using ListWindowResolver = IVantrelWindow* (*)(IVantrelWindow* window);
    static void RegisterListWindowResolver(WindowKind kind, ListWindowResolver resolver);

    // The cached text; "" for row or column -1, a row without values (an empty entry is
    // made for it) or a column beyond the row's values.
    CString GetCachedValue(long row, int column);
    // Answers a list's display request from the cache; a text longer than the buffer
    // ends in "...".
    void FillDispInfo(LVITEM* item);
    // The column of a name (its field definition's, qualified or not); -1 when none.
    virtual int FindColumn(CString name) const;
    // 0 not sorted, 1 ascending, 2 descending.
    int GetSortState(int column) const;
    BOOL FillColumnCombo(CComboBox* combo, bool all) const;
    CString GetColumnCaptionByName(const CString& name) const;
    // The definition's columns for an owner-data list, captions unless the preference
    // HeadingType is 0 or less; what the definition's builder returns.
    int InsertListColumns(CListCtrl* list);

    // Columns the owner marks for its heading to show them (blue).
    void SetColumnMarked(int column, bool marked);
    BOOL IsColumnMarked(int column) const;
    // True while any activity flag is set.
    virtual BOOL IsBusy() const;
    // Empties the cache window and the counters before a run (-1, -1: all).
    void ResetRowCounters(long first, long last);
    // Frees every cached row outside first..last; (-1, -1) empties the cache.
    void FreeCacheRows(long first, long last);
    // Before a block fetch of rows first..last: a cache holding more than MaxCacheSize
    // rows keeps only that window. Every data manager trims by this one rule.
    void TrimCacheBeforeFetch(long first, long last);
    // The rows first..last-1 a fill makes, in order, found by one walk along the cache: the
    // rows without an entry or with an empty one, and with refill every row.
    void FindRowsToFill(long first, long last, bool refill, std::vector<CRowCachePlace>& places);
    // The fill's rows, built in the order of places, put into the cache.
    void StoreFilledRows(const std::vector<CRowCachePlace>& places, std::vector<CCachedRow>& built);
    BOOL IsRowInCache(long row) const;
    // Whether the hint, taken from this manager, still names its row's entry (asked for
    // every cell a list paints).
    bool HintHolds(const CRowCacheHint& hint) const
    {
        return hint.manager == this && hint.serial == m_nSerial &&
               hint.freed == m_nCacheRowsFreed.load(std::memory_order_relaxed) && hint.cached == m_mapRowCache.size();
    }
    // The hint for the row's entry as the cache stands now.
    CRowCacheHint HintFor(long row, CRowCacheMap::iterator entry) const
    {
        return CRowCacheHint{this, m_nSerial, m_nCacheRowsFreed.load(std::memory_order_relaxed), m_mapRowCache.size(),
                             row, entry};
    }
    int GetCachedRowCount() const { return static_cast<int>(m_mapRowCache.size()); }
    // The record count, or the rows fetched when that is set and smaller.
    long GetRecordCount() const;

    // Row walking over the cache.
    void MoveFirstRow() { m_lCurrentRow = 0; }
    BOOL IsEOF() const;
    void MoveNextRow();
    // The result's column of a name, matched without case; -1 when none.
    int FindColumnName(const CString& column) const;
    // FALSE, with the text empty, when no column has that name.
    virtual BOOL GetFieldValue(const CString& column, CString& value, long row = -1, int flag = 0);
    // FALSE for a column outside the column count.
    virtual BOOL GetCellText(int column, CString& text, long row = -1, int flag = 0);
    virtual BOOL GetCachedText(int column, CString& text, long row);
    // The cached row, found as GetCachedText finds it; null when it is not cached. It stands
    // until the cache changes.
    const CCachedRow* CachedRowAt(long row);
    // The heading kind of the list columns: the preference HeadingType.
    virtual int GetHeadingType(int column);

    // Copy formatting of rows: the options' markup replaces the current one (null
    // changes nothing).
    void SetCopyOptions(const CCopyOptions* options);
    // The caption of the column's field definition, else its name; with the name
    // appended when asked and different.
    CString GetColumnCaption(int column, BOOL withName) const;
    // Copy texts of a block of the list window's rows: cached values where the cache holds
    // the row, the list's own texts otherwise; "" when the list window is gone or is not
    // one of the two list classes. lastCol -1: the list's last column.
    CString BuildHeadingText(int firstCol, int lastCol);
    CString BuildRowText(long row, int firstCol, int lastCol, bool single);
    virtual CString GetCopyText(int firstCol, long firstRow, int lastCol, long lastRow);
    // The same text, also written to the file (when given) heading first, then row by row.
    virtual CString ExportText(QIODevice* file, int firstCol, long firstRow, int lastCol, long lastRow);
    // The list window's columns into the copy format (widths, numeric flags); FALSE when
    // the list window is not a list.
    BOOL TakeListColumns(CRowCopyFormat& format) const;
    // The whole-result exports' header line and rows: through the builders above while the
    // list window is a list, else the definition's captions and every cached column.
    CString GetHeaderText(int first, int last);
    CString GetRowText(long row, int first, int last);
    // The column holds numbers by its field definition.
    BOOL IsNumericField(int column) const;
    // A record count of 10000 that stands for "more than one block, count unknown".
    static constexpr long kPlaceholderCount = 10000;
    void SetPlaceholderCount();
    // A real count of 10000 clears it; any other count makes it stale by itself.
    void SetKnownRecordCount(long count);
    BOOL IsPlaceholderCount() const { return m_bPlaceholderCount && m_lRecordCount == kPlaceholderCount; }

    // Identity and owner.
    DWORD m_dwSignature = kSignature;
    CVantrelQueryDefinition* m_pDefinition;
    HWND m_hOwnerWnd = nullptr;
    IVantrelWindow* m_pOwnerWnd = nullptr;
    HWND m_hOwnerFrame = nullptr;
    IVantrelWindow* m_pListWnd = nullptr;
    HWND m_hListWnd = nullptr;
    CMainFrameLink* m_pOwnerFrame = nullptr;
    CString m_strSystemName;
    CString m_strLibraryName;
    CString m_strFileName;
    CString m_strMemberName;
    CString m_strLogPrefix;
    int m_iDataSourceKind;
    int m_iConnectionIndex = 0;

    // Activity flags, single bytes written atomically.
    std::atomic<bool> m_bRunning{false};
    std::atomic<bool> m_bCancelWorkerActive{false};
    std::atomic<bool> m_bCancelRequested{false};
    // Counts the user's cancel requests: a step that starts afresh clears only the cancels
    // made before it began.
    std::atomic<unsigned> m_uCancelRequests{0};
    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bFailedOrCanceled{false};
    std::atomic<bool> m_bHandlesRecreated{false};
    std::atomic<bool> m_bReconnecting{false};
    std::atomic<bool> m_bFetching{false};
    std::atomic<bool> m_bFilling{false};
    BYTE m_bWaitForWorker = FALSE;
    std::atomic<bool> m_bConnected{false};
    std::atomic<bool> m_bInvalidCursor{false};

    // Counters and paging.
    int m_iRowSetSize = 0;
    int m_iColumnCount = 0;
    long m_lRecordCount = 0;
    long m_lRecordCountCopy = 0;
    long m_lTotalFetched = 0;
    long m_lCurrentRow = 0;
    // The most rows the definition asks for; -1 none.
    long m_lRowLimit = -1;
    long m_lPageNumber = 0;
    long m_lPageCount = 0;
    long m_lRowsPerPage = 0;
    BYTE m_bCacheOption = 0;
    BYTE m_bLayoutOption = 0;
    // Rows are fetched as the owner asks for them; off, PrepareCache does nothing.
    BOOL m_bOnDemandCache = TRUE;
    BOOL m_bPlaceholderCount = FALSE;
    // The owner leaves its columns' widths alone until it clears this.
    BOOL m_bSizingHeld = FALSE;
    // Bulk fetches report their progress in the frame's message bar.
    BOOL m_bBulkProgress = TRUE;
    // The owner shows the results in its controls when the run ends.
    BOOL m_bResultsToControls = FALSE;
    CRowCopyFormat m_copyFormat;

    // The result's columns as the last build bound them.
    long m_lColumnLengthSum = 0;
    int m_iLastColumnCount = 0;
    BOOL m_bColumnLayoutChanged = FALSE;

    // Row cache: row number to its cell texts; the result's column names in order.
    // Used only through the cache, under the same rule as the cache itself.
    CRowCacheNodePool m_rowCachePool;
    CRowCacheMap m_mapRowCache{&m_rowCachePool};
    // Counts the times FreeCacheRows took rows out of the cache: while it and the cache's
    // size stay, a row found there before is still the same entry.
    std::atomic<unsigned long> m_nCacheRowsFreed{0};
    // Tells this manager from one made later at the same address.
    const unsigned long long m_nSerial = NextSerial();
    std::vector<CString> m_vecColumnNames;
    std::vector<bool> m_vecColumnMarks;

private:
    static unsigned long long NextSerial();
    IOwnerDataList* GetCopyList() const;
};
