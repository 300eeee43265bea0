#include "StoredProcedureMgrLink.h"

#include "ODBCDataManager.h"
#include "PathTemplates.h"
#include "VantrelQueryDefinition.h"

#include <mutex>

namespace
{
std::mutex g_factoryMutex;
StoredProcedureMgrFactory g_factory;

class CRoutineStatementRunner : public IStoredProcedureMgr
{
public:
    explicit CRoutineStatementRunner(const StoredProcedureMgrRequest& request)
        : m_strSeparator(request.namingSeparator), m_request(request)
    {
    }
    BOOL RunRoutineStatement(CODBCDataManager* manager, const CString& routine, const CString& parameters) override
    {
        if (!manager)
            return FALSE;
        return manager->ExecuteSQLStatement(RoutineCallStatement(m_strSeparator, routine, parameters), FALSE);
    }
    // The call on a data manager of its own over the request's system.
    BOOL RunAnalysis(const CString& routine, const CString& parameters, const CString&, const CString&) override
    {
        if (m_request.system.IsEmpty())
            return FALSE;
        CVantrelQueryDefinition definition(m_request.system, CString(), CString(), CString());
        CODBCDataManager manager(&definition, m_request.owner, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr,
                                 TRUE);
        if (!manager.CreateConnectionHandles(TRUE))
            return FALSE;
        return RunRoutineStatement(&manager, routine, parameters);
    }

    BOOL InitReportsLibrary(const CString& library) override
    {
        CString name = library;
        name.Trim();
        name.MakeUpper();
        if (m_request.system.IsEmpty() || name.IsEmpty() || IsProductLibrary(name))
            return FALSE;
        CVantrelQueryDefinition definition(m_request.system, CString(), CString(), CString());
        CODBCDataManager manager(&definition, m_request.owner, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr,
                                 TRUE);
        const CString sep = m_strSeparator;
        for (const char* table : kUserReportsTables)
        {
            // A table that is not there yet cannot be dropped; its creation is what counts.
            manager.ExecuteSQLStatement("DROP TABLE " + name + sep + table, TRUE);
            if (!manager.ExecuteSQLStatement("CREATE TABLE " + name + sep + table + " AS (SELECT * FROM " +
                                                 g_strServerLib + sep + table + ") WITH DATA",
                                             FALSE))
                return FALSE;
        }
        return TRUE;
    }

private:
    CString m_strSeparator;
    StoredProcedureMgrRequest m_request;
};
} // namespace

CString RoutineCallStatement(const CString& separator, const CString& routine, const CString& parameters)
{
    return "CALL " + g_strServerLib + separator + routine + " (" + parameters + ")";
}

void SetStoredProcedureMgrFactory(StoredProcedureMgrFactory factory)
{
    std::lock_guard<std::mutex> guard(g_factoryMutex);
    g_factory = std::move(factory);
}

std::unique_ptr<IStoredProcedureMgr> CreateStoredProcedureMgr(const StoredProcedureMgrRequest& request)
{
    StoredProcedureMgrFactory factory;
    {
        std::lock_guard<std::mutex> guard(g_factoryMutex);
        factory = g_factory;
    }
    if (factory)
        if (std::unique_ptr<IStoredProcedureMgr> manager = factory(request))
            return manager;
    return std::make_unique<CRoutineStatementRunner>(request);
}
