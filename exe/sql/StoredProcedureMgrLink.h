#pragma once
// The stored-procedure manager of the report-generation subsystem, as the folders below
// it call it. The program registers its manager at start; without one the manager here
// only runs a routine statement as "CALL QZKMGUI/" routine " (" parameters ")" on the
// caller's data manager.
#include "CString.h"
#include "Win32Types.h"

#include <functional>
#include <memory>

class CODBCDataManager;
class IVantrelWindow;

class IStoredProcedureMgr
{
public:
    virtual ~IStoredProcedureMgr() = default;
    // Runs a routine of the server library on the data manager's connection.
    virtual BOOL RunRoutineStatement(CODBCDataManager* manager, const CString& routine, const CString& parameters) = 0;
    // Creates in the server library the routines of the component's local routine table
    // whose program name matches the pattern ("QZKMVK%"); FALSE while the report-generation
    // subsystem has registered no manager that creates them.
    virtual BOOL CreateRoutines(const CString& /*programPattern*/) { return FALSE; }
    // Creates or refreshes one named routine of the server library; FALSE while no
    // manager that creates routines is registered.
    virtual BOOL CreateRoutine(const CString& /*routine*/) { return FALSE; }
    // Calls a routine of the server library with the parameter text; TRUE when the call ran,
    // the expected text being its completion message. FALSE while no manager that calls
    // routines is registered.
    virtual BOOL CallProcedure(const CString& /*routine*/, const CString& /*parameters*/,
                               const CString& /*expectedText*/)
    {
        return FALSE;
    }
};

struct StoredProcedureMgrRequest
{
    IVantrelWindow* owner = nullptr; // null on a worker thread, which gives the handle
    HWND ownerHandle = nullptr;
    CString system;
    CString release;
    int componentType = 0;
    CString namingSeparator = "/";
    // Routine statements run without showing in the SQL command queue.
    BOOL quiet = FALSE;
    // The server library's install state marks the last routine set as present.
    BOOL lastSet = FALSE;
};

// "CALL QZKMGUI" separator routine " (" parameters ")".
CString RoutineCallStatement(const CString& separator, const CString& routine, const CString& parameters);

using StoredProcedureMgrFactory = std::function<std::unique_ptr<IStoredProcedureMgr>(const StoredProcedureMgrRequest&)>;
void SetStoredProcedureMgrFactory(StoredProcedureMgrFactory factory);
std::unique_ptr<IStoredProcedureMgr> CreateStoredProcedureMgr(const StoredProcedureMgrRequest& request);
