#include "SysCollHostSuite.h"

#include "FolderZYVColFlags.h"
#include "ReportCatalog.h"
#include "ReportDefinitionServices.h"
#include "SqlDataManagerFactory.h"
#include "SysColl.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <gtest/gtest.h>

void SysCollHostSuite::StartDemoHost(const QString& release)
{
    HostSimFixture::Options options;
    options.demoSeed = 1;
    options.release = release;
    StartHost(options);
}

void SysCollHostSuite::SetUp()
{
    AppHostSuite::SetUp();
    CSqlDataManagerFactory::Install();
    InstallReportDefinitions();
    InstallSysColl();
}

void SysCollHostSuite::TearDown()
{
    if (m_bCatalogueAnswered)
        AnswerCatalogue(nullptr);
    m_bCatalogueAnswered = false;
    AppHostSuite::TearDown();
}

void SysCollHostSuite::AnswerCatalogue(CatalogueAnswer answer)
{
    m_bCatalogueAnswered = static_cast<bool>(answer);
    if (!answer)
        answer = [](bool, const CReportCatalogFilter&) { return CReportCatalogListPtr(); };
    ReportCatalogGetters getters;
    getters.graphs = [answer](CReportCatalogFilter filter)
    {
        CReportCatalogListPtr given = answer(true, filter);
        return given ? given : CReportCatalog::GetGraphCatalog(filter);
    };
    getters.reports = [answer](CReportCatalogFilter filter)
    {
        CReportCatalogListPtr given = answer(false, filter);
        return given ? given : CReportCatalog::GetReportCatalog(filter);
    };
    getters.developerMode = &CReportCatalog::GetDeveloperMode;
    getters.entries = [answer](bool graphs, CReportCatalogFilter filter)
    {
        CReportCatalogListPtr given = answer(graphs, filter);
        return given ? given : CReportCatalog::GetCatalogEntries(graphs, filter);
    };
    SetReportCatalogGetters(getters);
}

void SysCollHostSuite::HideCatalogueCategory(const CString& category)
{
    AnswerCatalogue(
        [category](bool, const CReportCatalogFilter& filter)
        {
            return filter.m_strComponentCode == "CS" && filter.m_strCategory == category
                       ? std::make_shared<const CReportCatalogList>()
                       : CReportCatalogListPtr();
        });
}

LookupRows SysCollHostSuite::Query(const CString& sql, const std::vector<CString>& parameters)
{
    LookupRows rows;
    EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem, sql, parameters, 1000, m_window.get(), rows)) << sql;
    return rows;
}

std::vector<SysCollHostSuite::DemoCollectionRow> SysCollHostSuite::DemoCollections()
{
    const LookupRows rows = Query("SELECT LIBNAME, COLNAME, FLAGS, SYSOSVRM, ENDTOD FROM QUSRSYS/QAZKMCOLS "
                                  "WHERE COLTYPE = 'CS' ORDER BY LIBNAME, STARTTOD DESC");
    std::vector<DemoCollectionRow> collections;
    for (size_t i = 0; i < rows.rows.size(); ++i)
    {
        auto value = [&](const char* column)
        {
            CString text = rows.Value(i, column);
            return text.TrimRight();
        };
        collections.push_back({value("LIBNAME"), value("COLNAME"), value("FLAGS"), value("SYSOSVRM"),
                               value("ENDTOD").IsEmpty()});
    }
    return collections;
}

SysCollHostSuite::DemoCollectionRow SysCollHostSuite::SummarisedCollection()
{
    for (const auto& row : DemoCollections())
    {
        CFolderZYVColFlags record;
        record.SetFlags(row.flags, "750", row.name);
        if (record.m_bSummarized)
            return row;
    }
    ADD_FAILURE() << "no summarised demo collection";
    return {};
}

std::unique_ptr<CFolderZYVCol> SysCollHostSuite::Folder(const DemoCollectionRow& row)
{
    auto folder = std::make_unique<CFolderZYVCol>(nullptr, row.library, row.name, kSystem, row.running);
    folder->SetOwnerWindow(m_window.get());
    folder->m_colInfo = CZYVColInfo(m_window.get(), kSystem, row.library, row.name);
    return folder;
}

std::vector<CString> SysCollHostSuite::HostStatements() const
{
    std::vector<CString> statements;
    for (const QString& line : QString::fromStdString(Control("statements")).split('\n', Qt::SkipEmptyParts))
        statements.emplace_back(line);
    return statements;
}

void SysCollHostSuite::ResetHostStatements() const
{
    Control("counter reset");
}
