#pragma once
// The whole SQL statement behind the statement box of the job-wait interval SQL page,
// whose box may show it shortened. The page (of the job-wait interval sheets) gives
// what the lookup reads of itself and its sheet and shows the result.
#include "CString.h"

class IVantrelWindow;

class ISWIntervalReportPageSQL
{
public:
    virtual ~ISWIntervalReportPageSQL() = default;
    // The page, as the owner window of the lookup's data manager.
    virtual IVantrelWindow* GetPageWindow() = 0;
    // Of the page's report definition.
    virtual CString GetSystemName() const = 0;
    virtual CString GetCollectionName() const = 0;
    virtual CString GetLibraryName() const = 0;
    // Of the sheet: the task count and the interval of the thread whose intervals it shows.
    virtual CString GetTaskCount() const = 0;
    virtual CString GetInterval() const = 0;
    // The longer of the two statement lengths the page read; 0 when it read none.
    virtual int GetStatementLength() const = 0;
    // Puts the statement into the page's statement view.
    virtual void ShowStatement(const CString& statement) = 0;
};

// The statement length the lookup binds its text column with when the page read none.
inline constexpr int kDefaultStatementLength = 32000;

// Reads the statement's pieces in order from the per-collection table that the
// interval sheet creates in QTEMP, each followed by "\r\n"; empty when there is no
// connection, no row or no text. The task count and interval go to the host as
// parameter values; library and collection must be host object names.
CString LoadFullIntervalStatement(ISWIntervalReportPageSQL& page);
