#include "StoredProcedureMgrLink.h"

#include "ODBCDataManager.h"
#include "PathTemplates.h"

#include <mutex>

namespace
{
std::mutex g_factoryMutex;
StoredProcedureMgrFactory g_factory;

class CRoutineStatementRunner : public IStoredProcedureMgr
{
public:
    explicit CRoutineStatementRunner(CString separator) : m_strSeparator(std::move(separator)) {}
    BOOL RunRoutineStatement(CODBCDataManager* manager, const CString& routine, const CString& parameters) override
    {
        if (!manager)
            return FALSE;
        return manager->ExecuteSQLStatement(RoutineCallStatement(m_strSeparator, routine, parameters), FALSE);
    }

private:
    CString m_strSeparator;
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
    return std::make_unique<CRoutineStatementRunner>(request.namingSeparator);
}
