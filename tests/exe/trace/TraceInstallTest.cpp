// What the trace collections register at start: the folder makers, the flags decoder, the
// definition's copier and maker, and the data manager of component 0.
#include "Trace.h"

#include "ComponentDataManagers.h"
#include "ComponentDefinitions.h"
#include "DataViewCollectionProperties.h"
#include "FolderLinks.h"
#include "ExplorerViewClasses.h"
#include "FolderGavrex.h"
#include "FolderMakers.h"
#include "FolderPexColFlags.h"
#include "FolderPexLib.h"
#include "GavrexListView.h"
#include "GavrexTreeView.h"
#include "PexCollection.h"
#include "PexDataDefinition.h"
#include "PexDataManager.h"
#include "ReportWindowClasses.h"
#include "TraceSheetMakers.h"

#include "SheetFactories.h"
#include "TraceSheetMakers.h"

#include <gtest/gtest.h>

#include <memory>

TEST(TraceInstall, TheTraceClassesComeFromTheirRegistries)
{
    InstallTrace();
    FolderMakeArgs args;
    args.system = "SIMHOST";
    args.library = "PEXLAB";
    args.collection = "TRACE1";
    for (FolderRole role : {FolderRole::CollectionFolder, FolderRole::ActiveCollection})
    {
        args.active = role == FolderRole::ActiveCollection;
        std::unique_ptr<CFolder> made(CFolderMakers::Make(role, "GV", args));
        auto* collection = dynamic_cast<CPexCollection*>(made.get());
        ASSERT_NE(collection, nullptr);
        EXPECT_EQ(collection->GetCollectionName(), "TRACE1");
        EXPECT_EQ(collection->GetLibraryName(), "PEXLAB");
        EXPECT_EQ(collection->GetSystem(), "SIMHOST");
        EXPECT_EQ(collection->IsActive(), args.active);
    }
    // The component's root, its library folders and explorer views.
    std::unique_ptr<CFolder> root(CFolderMakers::Make(FolderRole::ComponentRoot, "GV", args));
    ASSERT_NE(dynamic_cast<CFolderGavrex*>(root.get()), nullptr);
    EXPECT_EQ(root->GetFolderType(), 200);
    const LibraryListEntry row("PEXLAB");
    args.row = &row;
    std::unique_ptr<CFolder> library(CFolderMakers::Make(FolderRole::LibraryFolder, "GV", args));
    ASSERT_NE(dynamic_cast<CFolderPexLib*>(library.get()), nullptr);
    EXPECT_EQ(library->GetColumnSetVersion(), "PexLib_24_10_10");
    const CExplorerViewClasses views = FindExplorerViewClasses(0);
    EXPECT_EQ(views.pTreeView, RUNTIME_CLASS(CGavrexTreeView));
    EXPECT_EQ(views.pListView, RUNTIME_CLASS(CGavrexListView));
    const std::unique_ptr<CFolderCollectionFlags> flags = CFolderMakers::MakeFlags("GV");
    EXPECT_NE(dynamic_cast<CFolderPexColFlags*>(flags.get()), nullptr);

    std::unique_ptr<CVantrelQueryDefinition> definition(CreateComponentDefinition(0));
    ASSERT_NE(dynamic_cast<CPexDataDefinition*>(definition.get()), nullptr);
    CDataManagerRequest request;
    request.pDefinition = definition.get();
    std::unique_ptr<CODBCDataManager> manager(CreateComponentDataManager(request));
    EXPECT_NE(dynamic_cast<CPexDataManager*>(manager.get()), nullptr);
    std::unique_ptr<CVantrelQueryDefinition> copy(CopyReportDefinition(definition.get()));
    EXPECT_NE(dynamic_cast<CPexDataDefinition*>(copy.get()), nullptr);
    // The collection's properties sheet, from the folders and from bookmarks.
    EXPECT_TRUE(static_cast<bool>(TraceSheetMakers::CollectionSheet()));
    EXPECT_TRUE(static_cast<bool>(GetTypedSheetFactory("CPexCollectionSheet")));
    // A report row's properties.
    EXPECT_TRUE(static_cast<bool>(TraceSheetMakers::ReportSheet()));
    // The data viewer's "Collection" of a trace report, and the host's sessions that library
    // analyses leave out.
    const CollectionPropertiesOpener opener = GetCollectionPropertiesOpener(0);
    ASSERT_TRUE(static_cast<bool>(opener));
    CVantrelQueryDefinition plain;
    EXPECT_FALSE(opener(plain, nullptr)) << "only a trace definition opens a trace collection";
    EXPECT_FALSE(static_cast<bool>(GetCollectionPropertiesOpener(1)));
    EXPECT_TRUE(static_cast<bool>(RetrievePexSessionsLink().Get()));
}

TEST(TraceInstall, WithoutSheetMakersNoSheetOpens)
{
    CPexDataDefinition definition("SIMHOST", "PEXLAB", "TRACE1");
    TraceSheetMakers::RegisterReportSheet({});
    EXPECT_EQ(definition.CreateReportPropSheet(nullptr, nullptr, 0, CString(), nullptr, CString(), nullptr), nullptr);
    int opened = 0;
    TraceSheetMakers::RegisterReportSheet(
        [&opened](const PexReportSheetArgs& args) -> CPropertySheet*
        {
            opened += args.definition ? 1 : 0;
            return nullptr;
        });
    definition.CreateReportPropSheet(nullptr, nullptr, 2, CString(), nullptr, CString(), nullptr);
    EXPECT_EQ(opened, 1);
    TraceSheetMakers::RegisterReportSheet({});
}
