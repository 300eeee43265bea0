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
#include "TraceCollectionDefinition.h"
#include "TraceResourceIds.h"
#include "TraceSheetMakers.h"

#include "CMenu.h"
#include "ResourceLibraryEnvironment.h"
#include "SheetFactories.h"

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
    // The trace graph view hands its selected event and record to the trace definition.
    auto* traceView = dynamic_cast<ITraceCollectionDefinition*>(definition.get());
    ASSERT_NE(traceView, nullptr);
    traceView->SetSelectedEvent("6", "1", "42", TRUE);
    auto* trace = static_cast<CPexDataDefinition*>(definition.get());
    EXPECT_EQ(trace->m_strQTITY, "6");
    EXPECT_EQ(trace->m_strQTISTY, "1");
    EXPECT_EQ(trace->m_strQRECN, "42");
    EXPECT_TRUE(trace->m_bCallStackAvailable);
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

TEST(TraceInstall, TheCollectionsTextsAndMenusAreInTheResourceLibrary)
{
    for (UINT id : {IDS_PEX_COLLECTION_UNAVAILABLE, IDS_PEX_STATS_FLAT, IDS_PEX_STATS_FLAT_NO_VARIANT,
                    IDS_PEX_STATS_FLAT_VARIANT, IDS_PEX_STATS_RESERVED, IDS_PEX_STATS_HIER, IDS_PEX_RESERVED,
                    IDS_PEX_PROFILE, IDS_PEX_STATS, IDS_PEX_TRACE})
    {
        CString text;
        EXPECT_TRUE(text.LoadString(id)) << id;
        EXPECT_FALSE(text.IsEmpty()) << id;
    }
    for (UINT id : {IDR_MENU_PEX_ENDING, IDR_MENU_PEX_ACTIVE, IDR_MENU_PEX_SUSPENDED, IDR_MENU_PEX_NO_DATA,
                    IDR_MENU_PEX_COLLECTION, IDR_MENU_PEX_MGTCOL, IDR_MENU_PEX_SQL_TABLE, IDR_MENU_PEX_SQL_INDEX})
    {
        CMenu menu;
        ASSERT_TRUE(menu.LoadMenu(id)) << id;
        CMenu* popup = menu.GetSubMenu(0);
        ASSERT_NE(popup, nullptr) << id;
        EXPECT_GT(popup->GetMenuItemCount(), 0) << id;
    }
}
