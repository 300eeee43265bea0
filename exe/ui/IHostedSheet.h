#pragma once
// What the view that hosts a sheet in an MDI child asks of it, for a property sheet and a
// wizard alike: its SQL work and the cancel of it, busy and closing, the data manager the
// view's close and reconnect use, the list of its active page and the page's refresh.
#include "Win32Types.h"

class CODBCDataManager;
class CVirtualListCtrl;

class IHostedSheet
{
public:
    virtual ~IHostedSheet() = default;
    virtual BOOL IsHostedSQLRunning() = 0;
    // Cancels SQL on the way; TRUE when a cancel is under way or was just asked.
    virtual BOOL CancelHostedSQL() = 0;
    virtual BOOL IsHostedBusy() const = 0;
    // The sheet closes itself: its host gives way without asking.
    virtual BOOL IsClosingHost() const = 0;
    // The active page's data manager, else the sheet's own.
    virtual CODBCDataManager* GetHostedDataManager() = 0;
    // The manager of a page whose statement runs, else null.
    virtual CODBCDataManager* GetRunningPageDataManager() = 0;
    virtual CVirtualListCtrl* GetHostedPageList() = 0;
    virtual void RefreshHostedPage() = 0;
};
