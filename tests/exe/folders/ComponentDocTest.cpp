// The component document: its types' codes and names, titles of work-with and search
// results, and the server code's level read from the simulated host's QZKMVRM.
#include "AppHostSuite.h"
#include "VantrelComponentDoc.h"
#include "VantrelRPC.h"

#include <gtest/gtest.h>

namespace
{
class ComponentDocHostTest : public AppHostSuite
{
protected:
    void SetValue(const CString& value)
    {
        ASSERT_EQ(Run("QSYS/CHGDTAARA DTAARA(QZKMGUI/QZKMVRM) VALUE('" + value + "')"), 0);
    }
};
} // namespace

TEST(ComponentDocTest, TypesGiveCodesAndNames)
{
    CVantrelComponentDoc doc;
    EXPECT_EQ(doc.m_iComponentType, 1u);
    EXPECT_EQ(doc.m_strComponentCode, "VK");
    EXPECT_EQ(doc.m_strSystemType, "Halvos");
    EXPECT_TRUE(doc.IsHalvosSystem());

    ComponentDocInit init;
    init.m_iComponentType = 11;
    init.m_strSystemType = "Pellor";
    init.m_strSystemName = "VIOS1";
    doc.Initialize(init);
    EXPECT_EQ(doc.m_strComponentName, "Tirvane");
    EXPECT_FALSE(doc.IsHalvosSystem());
    EXPECT_FALSE(doc.SetPartitionFeatureFlags());
    // An empty system type keeps "Pellor", and with it the name.
    doc.SetComponentType(11, "");
    EXPECT_EQ(doc.m_strSystemType, "Pellor");
    EXPECT_EQ(doc.m_strComponentName, "Tirvane");
    doc.SetComponentType(11, "Halvos");
    EXPECT_EQ(doc.m_strComponentName, "Halvos Explorer");
    EXPECT_TRUE(doc.SetPartitionFeatureFlags());
    EXPECT_TRUE(doc.m_bVKFeatures && doc.m_bGVFeatures);

    doc.SetComponentType(2, "");
    EXPECT_EQ(doc.m_strComponentCode, "VK");
    EXPECT_EQ(doc.m_strComponentName, "QZGTOOLS");
    for (UINT type : {3u, 4u, 10u, 14u, 22u})
    {
        doc.SetComponentType(type, "");
        EXPECT_EQ(doc.m_strComponentCode, "ZR") << type;
    }
    doc.SetComponentType(99, "");
    EXPECT_EQ(doc.m_strComponentCode, "VK");
    EXPECT_EQ(doc.m_strComponentName, "Vantrel");
}

TEST(ComponentDocTest, InitializeKeepsWindowsItIsNotGiven)
{
    CVantrelComponentDoc doc;
    CWnd tree;
    doc.SetTreeWnd(&tree);
    ComponentDocInit init;
    init.m_bOption = TRUE;
    init.m_strFilter3 = "F3";
    doc.Initialize(init);
    EXPECT_EQ(doc.m_pTreeWnd, &tree);
    EXPECT_TRUE(doc.m_bOption);
    doc.SetComponentType(0, "");
    EXPECT_FALSE(doc.m_bOption);
    EXPECT_TRUE(doc.m_strFilter3.IsEmpty());
}

TEST(ComponentDocTest, SearchTitles)
{
    CVantrelComponentDoc doc;
    doc.m_strSystemName = "SYSA";
    struct Case
    {
        const char* kind;
        CString p1, p2, p3;
        CString title;
    };
    const Case cases[] = {
        {"GRAPHS", "CPU", "0_V7R5M0", "", "Graph Search: Name contains 'CPU', VRM=V7R5M0"},
        {"GRAPHS", "", "1", "", "Graph Search: Collection location only"},
        {"GRAPHS", "", "", "", "Graph Search:  All data"},
        {"GRAPHS", "", "0_", "SEL", "Graph Search: SQL contains 'SEL'"},
        {"TABLES", "", "", "", "SYSA: Table Search: Library: All, File: All"},
        {"WRKOUTQ", "Q1", "QGPL", "", "SYSA: WRKOUTQ Results: Library: QGPL, Output Queue: Q1"},
        {"WRKUSRPRF", "", "", "", "SYSA: WRKUSRPRF Results: All users"},
        {"WRKUSRPRF", "BOB", "", "", "SYSA: WRKUSRPRF Results: User: BOB"},
        {"OTHER", "A", "B", "C", ""},
    };
    for (const Case& c : cases)
    {
        doc.m_strWorkWithKind = c.kind;
        EXPECT_EQ(doc.BuildSearchTitle(c.p1, c.p2, c.p3, "", "", "", "", "", "", "P10"), c.title) << c.kind;
        EXPECT_EQ(doc.m_strTitle, c.title);
        EXPECT_EQ(doc.m_strWorkWithParm[9], "P10");
    }
}

TEST_F(ComponentDocHostTest, ServerLevelFromTheHostsDataArea)
{
    CVantrelComponentDoc doc;
    doc.m_strSystemName = kSystem;
    doc.SetComponentType(11, "");
    // A new host's level: its release, build and the build's time.
    ServerLevelRecord* level = doc.GetServerVRM(FALSE);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->m_iVRM, 750);
    EXPECT_EQ(level->m_strVRM, "V7R5M0");
    EXPECT_EQ(level->m_strSecond, "V7R5M0");
    EXPECT_EQ(level->m_strBuild, "01380");
    EXPECT_EQ(level->m_strBuildStamp, "2022-07-15-12.00.00");

    SetValue("V7R5M0   ABCDEF  12345 2024-03-01-10.00.00");
    const int reads = ProgramCalls("QWCRDTAA");
    // Cached: no host call.
    EXPECT_EQ(doc.GetServerVRM(FALSE)->m_strBuild, "01380");
    EXPECT_EQ(ProgramCalls("QWCRDTAA"), reads);
    level = doc.GetServerVRM(TRUE);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->m_iVRM, 750);
    EXPECT_EQ(level->m_strVRM, "V7R5M0");
    EXPECT_EQ(level->m_strSecond, "ABCDEF");
    EXPECT_EQ(level->m_strBuild, "12345");
    EXPECT_EQ(level->m_strBuildStamp, "2024-03-01-10.00.00");

    // 37 characters: the fields stay empty and the next call asks the host again.
    SetValue("V7R4M0   ABCDEF  12345 2024-03-01-10.");
    level = doc.GetServerVRM(TRUE);
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->m_strVRM.IsEmpty());
    EXPECT_TRUE(level->m_strBuild.IsEmpty());
    EXPECT_TRUE(level->m_strBuildStamp.IsEmpty());
    const int before = ProgramCalls("QWCRDTAA");
    EXPECT_NE(doc.GetServerVRM(FALSE), nullptr);
    EXPECT_EQ(ProgramCalls("QWCRDTAA"), before + 1);
    SetValue(CString("V7R5M0   V7R5M0  01380 2022-07-15-12.00.00"));
}

TEST_F(ComponentDocHostTest, NoConnectionGivesNoLevel)
{
    CVantrelComponentDoc doc;
    doc.m_strSystemName = "nosuchsys";
    EXPECT_EQ(doc.GetServerVRM(FALSE), nullptr);
}

namespace
{
// A host with every server library installed: each carries its own code's level.
class AllServerLibrariesDocTest : public ComponentDocHostTest
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.allServerLibraries = true;
        StartHost(options);
    }
};
} // namespace

TEST_F(AllServerLibrariesDocTest, EachComponentReadsItsServerLibrarysLevel)
{
    for (const UINT type : {0u, 1u, 5u, 7u, 11u})
    {
        CVantrelComponentDoc doc;
        doc.m_strSystemName = kSystem;
        doc.SetComponentType(type, "");
        const ServerLevelRecord* level = doc.GetServerVRM(TRUE);
        ASSERT_NE(level, nullptr) << type;
        EXPECT_EQ(level->m_strVRM, "V7R5M0") << type;
        EXPECT_EQ(level->m_strBuild, "01380") << type;
        EXPECT_EQ(level->m_strBuildStamp, "2022-07-15-12.00.00") << type;
    }

    // The job-wait library's own value: the Vorsker document reads it, the Explorer not.
    ASSERT_EQ(Run("QSYS/CHGDTAARA DTAARA(ROVADEZ/QZKMVRM) VALUE('V7R5M0   V7R5M0  01381 2023-01-02-03.04.05')"), 0);
    CVantrelComponentDoc jobWait;
    jobWait.m_strSystemName = kSystem;
    jobWait.SetComponentType(1, "");
    ASSERT_NE(jobWait.GetServerVRM(TRUE), nullptr);
    EXPECT_EQ(jobWait.GetServerVRM(FALSE)->m_strBuild, "01381");
    CVantrelComponentDoc explorer;
    explorer.m_strSystemName = kSystem;
    explorer.SetComponentType(11, "");
    ASSERT_NE(explorer.GetServerVRM(TRUE), nullptr);
    EXPECT_EQ(explorer.GetServerVRM(FALSE)->m_strBuild, "01380");
}
