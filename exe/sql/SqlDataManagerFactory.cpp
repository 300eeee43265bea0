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
    void SetSQL(const CString& sql) override { m_definition.SetSQL(sql); }
    BOOL RetrieveAllRecordsIntoCache(int rowLimit, BOOL viaWorker) override
    {
        return m_manager.RetrieveAllRecordsIntoCache(FALSE, rowLimit, FALSE, FALSE, viaWorker ? TRUE : FALSE, -1);
    }
    BOOL IsEOF() override { return m_manager.IsEOF(); }
    void MoveNextRow() override { m_manager.MoveNextRow(); }
    BOOL GetFieldValue(const CString& column, CString& value) override
    {
        return m_manager.GetFieldValue(column, value);
    }
    BOOL GetFieldBytes(const CString& column, QByteArray& bytes) override
    {
        return m_manager.GetFieldBytes(column, bytes);
    }
    void SetMaxFieldBytes(const CString& bytes) override { m_manager.m_strMaxFieldBytes = bytes; }
    CString DownloadIFSFile(bool* cut = nullptr) override { return m_manager.DownloadIFSFile(cut); }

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
