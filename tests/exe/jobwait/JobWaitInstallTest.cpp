// What the program's start registers for job-wait collections.
#include "JobWait.h"

#include "ComponentDataManagers.h"
#include "ComponentDefinitions.h"
#include "FolderMakers.h"
#include "FolderVorskFlags.h"
#include "FolderVorskSection.h"
#include "FolderVorskerUserReport.h"
#include "FolderVorskerVantrelReport.h"
#include "ReportWindowClasses.h"
#include "SqlTestSupport.h"
#include "VorskDataDefinition.h"
#include "VorskDataManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
TEST(JobWaitInstallTest, DefinitionsCopiesManagersAndFlagsOfJobWaitCollections)
{
    SqlTestAppWnd app("", "");
    InstallJobWait();
    std::unique_ptr<CVantrelQueryDefinition> made(CreateComponentDefinition(CVorskDataDefinition::kComponentType));
    auto* definition = dynamic_cast<CVorskDataDefinition*>(made.get());
    ASSERT_NE(definition, nullptr);
    std::unique_ptr<CVantrelQueryDefinition> other(CreateComponentDefinition(0));
    EXPECT_EQ(dynamic_cast<CVorskDataDefinition*>(other.get()), nullptr);

    definition->m_strTaskCount = "12";
    definition->m_strUserSpace = "QCALLSTACK";
    std::unique_ptr<CVantrelQueryDefinition> copy(CopyReportDefinition(definition));
    auto* vorsk = dynamic_cast<CVorskDataDefinition*>(copy.get());
    ASSERT_NE(vorsk, nullptr) << "the frames copy job-wait definitions as their own class";
    EXPECT_EQ(vorsk->m_strTaskCount, "12");
    EXPECT_TRUE(vorsk->m_strUserSpace.IsEmpty());

    CDataManagerRequest request;
    request.pDefinition = definition;
    request.iDataSourceKind = 5;
    std::unique_ptr<CODBCDataManager> manager(CreateComponentDataManager(request));
    EXPECT_NE(dynamic_cast<CVorskDataManager*>(manager.get()), nullptr);

    EXPECT_NE(dynamic_cast<CFolderVorskFlags*>(CFolderMakers::MakeFlags("VK").get()), nullptr);

    // The lists of other folders make job-wait report and section folders by role.
    CReportCatalogEntry entry;
    FolderMakeArgs args;
    args.entry = &entry;
    args.folderType = CFolderSection::kReportSection;
    std::unique_ptr<CFolder> product(CFolderMakers::Make(FolderRole::ProductReport, "VK", args));
    EXPECT_NE(dynamic_cast<CFolderVorskerVantrelReport*>(product.get()), nullptr);
    std::unique_ptr<CFolder> user(CFolderMakers::Make(FolderRole::UserReport, "VK", args));
    EXPECT_NE(dynamic_cast<CFolderVorskerUserReport*>(user.get()), nullptr);
    std::unique_ptr<CFolder> section(CFolderMakers::Make(FolderRole::Section, "VK", args));
    EXPECT_NE(dynamic_cast<CFolderVorskSection*>(section.get()), nullptr);
}
} // namespace
