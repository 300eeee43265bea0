#pragma once
// The table information reports of the explorer list and its plain table opener. The
// list's command handler runs its busy check and guard around TableReportHelper.
#include "CString.h"

class IExplorerReportHost;

class CExplorerTableReports
{
public:
    explicit CExplorerTableReports(IExplorerReportHost& host) : m_host(host) {}

    // Commands 38230, 38233, 38234, 38238, 38240-38244 and 38246 on the first selected row.
    void TableReportHelper(int commandId);
    // "SELECT * FROM library/table" as a report on the list's system; true when a
    // data-viewer frame took it.
    bool OpenTableReport(CString library, CString table, CString description, CString orderBy);

private:
    IExplorerReportHost& m_host;
};
