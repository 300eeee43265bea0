// What the disk collections register at start: the folder makers, the definition's copier
// and maker, the data manager of component 7 and the component's views.
#include "Disk.h"

#include "ComponentDataManagers.h"
#include "ComponentDefinitions.h"
#include "ExplorerViewClasses.h"
#include "FolderMakers.h"
#include "FolderQuexil.h"
#include "FolderQuexilCol.h"
#include "FolderQuexilLib.h"
#include "FolderQuexilUserReport.h"
#include "FolderQuexilVantrelReport.h"
#include "LibraryLists.h"
#include "QuexilDataDefinition.h"
#include "QuexilDataManager.h"
#include "QuexilListView.h"
#include "QuexilTreeView.h"
#include "QXColPropertiesSheet.h"
#include "SheetFactories.h"
#include "ReportWindowClasses.h"

#include <gtest/gtest.h>

#include <memory>

TEST(DiskInstall, TheDiskClassesComeFromTheirRegistries)
{
    InstallDisk();
    FolderMakeArgs args;
    args.system = "SIMHOST";
    args.library = "QXDISK";
    args.collection = "QXQ1";
    for (FolderRole role : {FolderRole::CollectionFolder, FolderRole::ActiveCollection})
    {
        args.active = role == FolderRole::ActiveCollection;
        std::unique_ptr<CFolder> made(CFolderMakers::Make(role, "QX", args));
        auto* collection = dynamic_cast<CFolderQuexilCol*>(made.get());
        ASSERT_NE(collection, nullptr);
        EXPECT_EQ(collection->m_strCollectionName, "QXQ1");
        EXPECT_EQ(collection->m_strCollectionLib, "QXDISK");
        EXPECT_EQ(collection->GetSystem(), "SIMHOST");
        EXPECT_EQ(collection->IsActive(), args.active);
        EXPECT_EQ(collection->GetFolderType(), args.active ? 291 : 292);
        EXPECT_NE(dynamic_cast<IDiskCollectionFolder*>(made.get()), nullptr);
    }
    std::unique_ptr<CFolder> root(CFolderMakers::Make(FolderRole::ComponentRoot, "QX", args));
    ASSERT_NE(dynamic_cast<CFolderQuexil*>(root.get()), nullptr);
    EXPECT_EQ(root->GetFolderType(), 290);
    CString title;
    EXPECT_EQ(root->GetViewInfo(title), "type=CFolderQuexil,sys=SIMHOST,comp=QX");
    LibraryListEntry row;
    row.m_strTexts[0] = "QXDISK";
    args.row = &row;
    std::unique_ptr<CFolder> library(CFolderMakers::Make(FolderRole::LibraryFolder, "QX", args));
    EXPECT_NE(dynamic_cast<CFolderQuexilLib*>(library.get()), nullptr);
    args.parent = root.get();
    std::unique_ptr<CFolder> product(CFolderMakers::Make(FolderRole::ProductReport, "QX", args));
    EXPECT_NE(dynamic_cast<CFolderQuexilVantrelReport*>(product.get()), nullptr);
    std::unique_ptr<CFolder> user(CFolderMakers::Make(FolderRole::UserReport, "QX", args));
    EXPECT_NE(dynamic_cast<CFolderQuexilUserReport*>(user.get()), nullptr);

    std::unique_ptr<CVantrelQueryDefinition> definition(CreateComponentDefinition(7));
    ASSERT_NE(dynamic_cast<CQuexilDataDefinition*>(definition.get()), nullptr);
    CDataManagerRequest request;
    request.pDefinition = definition.get();
    std::unique_ptr<CODBCDataManager> manager(CreateComponentDataManager(request));
    EXPECT_NE(dynamic_cast<CQuexilDataManager*>(manager.get()), nullptr);
    std::unique_ptr<CVantrelQueryDefinition> copy(CopyReportDefinition(definition.get()));
    EXPECT_NE(dynamic_cast<CQuexilDataDefinition*>(copy.get()), nullptr);
    const CExplorerViewClasses views = FindExplorerViewClasses(7);
    EXPECT_EQ(views.pTreeView, RUNTIME_CLASS(CQuexilTreeView));
    EXPECT_EQ(views.pListView, RUNTIME_CLASS(CQuexilListView));

    // The properties sheet by class name, on a report's definition of the collection.
    const TypedSheetFactory factory = GetTypedSheetFactory("CQXColPropertiesSheet");
    ASSERT_TRUE(factory);
    CQuexilDataDefinition report(nullptr, "SIMHOST", "QXDISK", "QAPYQXSTAT", "QXQ1");
    report.WizData().m_strJobText = "Qpyqxcol/Qsys/300037";
    SheetRequest sheetRequest;
    sheetRequest.m_pDefinition = &report;
    sheetRequest.m_bRowFlag = TRUE;
    std::unique_ptr<CAppPropertySheet> made(factory(nullptr, sheetRequest));
    auto* sheet = dynamic_cast<CQXColPropertiesSheet*>(made.get());
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->m_bActive);
    EXPECT_EQ(sheet->GetCaptionText(), "QX QXDISK/QXQ1 Properties - SIMHOST");
    EXPECT_EQ(sheet->m_pCollectionDefinition->WizData().m_strJobText, "Qpyqxcol/Qsys/300037");
    EXPECT_EQ(sheet->m_pageGen.GetHeaderText(), "QXDISK/QXQ1");
    EXPECT_EQ(sheet->GetPageCount(), 3);
}
