#include "SqlDataManagerFactory.h"

#include "Clock.h"
#include "ODBCDataManager.h"
#include "ThreadHelpers.h"
#include "VantrelQueryDefinition.h"

namespace
{
class CAdHocQuery : public IAdHocQuery
{
public:
    CAdHocQuery(const CString& system, HWND owner)
        : m_definition(system, CString(), CString(), CString()),
          m_manager(owner, &m_definition, FALSE, CString(), TRUE, TRUE, nullptr, nullptr, TRUE)
    {
    }
    // The manager goes first: it refers to the definition.
    ~CAdHocQuery() override = default;
    IDataManagerLink* GetDataManager() override { return &m_manager; }
    CODBCDataManager& Manager() { return m_manager; }

private:
    CVantrelQueryDefinition m_definition;
    CODBCDataManager m_manager;
};

UINT ReleaseProc(LPVOID parameter)
{
    std::unique_ptr<IAdHocQuery> query(static_cast<IAdHocQuery*>(parameter));
    while (query->GetDataManager()->IsRunning())
        Sleep(50);
    return 0;
}
} // namespace

std::unique_ptr<IAdHocQuery> CSqlDataManagerFactory::CreateAdHocQuery(const CString& system, HWND owner)
{
    return std::make_unique<CAdHocQuery>(system, owner);
}

void CSqlDataManagerFactory::ReleaseWhenIdle(std::unique_ptr<IAdHocQuery> query)
{
    if (!query)
        return;
    IAdHocQuery* raw = query.release();
    CThreadHandle thread = StartAutoDeleteThread(&ReleaseProc, raw);
    if (!thread)
    {
        // No worker: the query stays with its statement rather than be freed under it.
        return;
    }
}

void CSqlDataManagerFactory::Install()
{
    static CSqlDataManagerFactory factory;
    SetDataManagerFactory(&factory);
}
