#pragma once
// The real main window on a demo host (seed 1) with the system collections installed: a
// folder of any demo collection, queries on the host and its statement log.
#include "AppHostSuite.h"
#include "CodeLookups.h"
#include "FolderZYVCol.h"
#include "ReportCatalogLink.h"

#include <functional>

#include <memory>
#include <vector>

class SysCollHostSuite : public AppHostSuite
{
protected:
    static void StartDemoHost(const QString& release);
    void SetUp() override;
    void TearDown() override;

    struct DemoCollectionRow
    {
        CString library;
        CString name;
        CString flags;
        CString release;
        bool running = false;
    };
    // Every system collection the collections table lists, newest first in each library.
    std::vector<DemoCollectionRow> DemoCollections();
    // The demo collection whose summary tables exist.
    DemoCollectionRow SummarisedCollection();
    LookupRows Query(const CString& sql, const std::vector<CString>& parameters = {});
    // A folder of the collection, its flags read as the library list reads them.
    std::unique_ptr<CFolderZYVCol> Folder(const DemoCollectionRow& row);
    // The host's statements since the last reset.
    std::vector<CString> HostStatements() const;
    void ResetHostStatements() const;
    // The catalogue answers the lookups through the function, which gets whether graphs are
    // asked and returns null for the real answer; the real catalogue is back after the test.
    using CatalogueAnswer = std::function<CReportCatalogListPtr(bool graphs, const CReportCatalogFilter& filter)>;
    void AnswerCatalogue(CatalogueAnswer answer);
    // The real catalogue without the component's entries of one category.
    void HideCatalogueCategory(const CString& category);

private:
    bool m_bCatalogueAnswered = false;
};
