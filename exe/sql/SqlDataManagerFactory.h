#pragma once
// The SQL layer's maker of the per-call helper object's ad-hoc queries.
#include "DataManagerLink.h"

class CSqlDataManagerFactory : public IDataManagerFactory
{
public:
    std::unique_ptr<IAdHocQuery> CreateAdHocQuery(const CString& system, HWND owner) override;
    // Frees the query on a worker once its statement has ended.
    void ReleaseWhenIdle(std::unique_ptr<IAdHocQuery> query) override;

    // Registers the one factory of the process.
    static void Install();
};
