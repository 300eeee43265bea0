// The main window's refresh of a host's address, as the ping program reports it.
#include "VantrelAppWnd.h"

#include "AppLog.h"
#include "ProgramRunner.h"
#include "VantrelPreferences.h"

namespace
{
constexpr DWORD kPingLimitMs = 5000;

// The text between the first opening mark and its closing one, when it is an address.
CString AddressBetween(const CString& output, char open, char close)
{
    const int start = output.Find(open);
    if (start < 0)
        return CString();
    const int end = output.Find(close, start + 1);
    if (end < 0)
        return CString();
    const CString address = output.Mid(start + 1, end - start - 1);
    if (address.IsEmpty() || address.SpanIncluding("0123456789abcdefABCDEF.:") != address)
        return CString();
    return address;
}
} // namespace

CString CVantrelAppWnd::ParsePingAddress(const CString& output)
{
    // Windows' ping names the address in brackets, Linux's in parentheses.
    const CString bracketed = AddressBetween(output, '[', ']');
    return bracketed.IsEmpty() ? AddressBetween(output, '(', ')') : bracketed;
}

CString CVantrelAppWnd::PingTarget(const CString& system)
{
    // The name of a connection need not resolve (the demo's does not); its address does.
    CString address = CVantrelPreferences::GetConnectionString(system, "IP Address", FALSE);
    address.Trim();
    return address.IsEmpty() ? system : address;
}

BOOL CVantrelAppWnd::RefreshIPAddress(const CString& system, CString& report, BOOL own)
{
    CString output;
    DWORD exitCode = 0;
    // One echo, one second; "--" keeps a name from being read as an option.
    if (!RunProcessCaptureOutput("ping", {"-c", "1", "-W", "1", "--", PingTarget(system)}, output, exitCode,
                                 kPingLimitMs))
    {
        VANTREL_LOG(system + " - ping could not run", LOG_ERROR, "CVantrelAppWnd::RefreshIPAddress");
        return FALSE;
    }
    const CString address = ParsePingAddress(output);
    if (address.IsEmpty())
        return FALSE;
    CVantrelPreferences::SetConnectionString(system, "IP Address", address, own);
    report += system + " - " + address + "  " + "\r\n";
    return TRUE;
}

int CVantrelAppWnd::RefreshIPAddress(const CString& system, CString& result, ULONGLONG)
{
    CString report;
    if (!RefreshIPAddress(system, report, FALSE))
    {
        result = "No address found for " + system;
        return -1;
    }
    result = report.Trim();
    return 0;
}
