// The job-wait definition's identity texts, copies and saved text form.
#include "VorskDataDefinition.h"

#include "CMenu.h"
#include "ReportDefinitionServices.h"
#include "SqlTestSupport.h"
#include "VantrelDBConnectionMap.h"
#include "SourcePath.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>

namespace
{
class VorskDataDefinitionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_app = std::make_unique<SqlTestAppWnd>("", "");
        InstallReportDefinitions();
    }
    void TearDown() override
    {
        SetReportDefinitionLink(nullptr);
        CVantrelDBConnectionMap::DisconnectAll(CString());
        m_app.reset();
    }
    std::unique_ptr<SqlTestAppWnd> m_app;
};

TEST_F(VorskDataDefinitionTest, SetJobDescCases)
{
    const struct
    {
        const char* text;
        const char* key;
        const char* thread;
        const char* type;
    } cases[] = {
        {"QZDASOINIT / QUSER / 123456: 0000002A", "QZDASOINIT      QUSER     123456", "000000000000002A", ""},
        {"SMPOL001: 55", "SMPOL001", "0000000000000000", "T"},
        {"QZDASOINIT / QUSER / 123456", "QZDASOINIT / QUSER / 123456", "", ""},
        {"A VERY LONG JOB NAME OF MANY WORDS / USERPROFILE12 / 1: 1", "A VERY LONG JOB USERPROFIL1", "000000001", ""},
        // The colon before the second separator: nothing is read outside the text.
        {"X:Y / Z / W", "X:Y             Z         ", "00000000 / Z / W", ""},
        {"A / B / C:", "A               B         C", "00000000", ""},
        {"plain", "", "", ""},
    };
    for (const auto& c : cases)
    {
        CVorskDataDefinition definition;
        definition.SetJobDesc(c.text);
        EXPECT_EQ(definition.m_strJobInfo, c.key) << c.text;
        EXPECT_EQ(definition.m_strThreadID, c.thread) << c.text;
        EXPECT_EQ(definition.m_strTDEType, c.type) << c.text;
        EXPECT_EQ(definition.m_strJobDesc, c.text);
    }
    CVorskDataDefinition roundTrip;
    roundTrip.SetJobDesc("QZDASOINIT / QUSER / 123456: 0000002A");
    roundTrip.m_strJobDesc.Empty();
    EXPECT_EQ(roundTrip.GetJobDesc(), "QZDASOINIT / QUSER / 123456: 0000002A");
    EXPECT_EQ(roundTrip.GetGroupName(), "QZDASOINIT / QUSER / 123456: 0000002A");
}

TEST_F(VorskDataDefinitionTest, GetJobDescCases)
{
    const struct
    {
        const char* key;
        const char* thread;
        const char* taskCount;
        const char* text;
    } cases[] = {
        {"qzdasoinit      quser     123456", "000000000000002A", "", "QZDASOINIT / QUSER / 123456: 0000002A"},
        {"QZDASOINIT.QUSER     1234567", "2A", "", "QZDASOINIT / QUSER / 1234567: 2A"},
        {"QZDASOINITQUSER     123456", "", "", "QZDASOINIT / QUSER / 123456"},
        {"", "", "55", "Task count 55"},
        {"SMPOL001", "", "55", "SMPOL001: 55"},
        {"JOB/USER/1", "", "", "JOB/USER/1"},
        {"TASK: 9", "", "", "TASK: 9"},
    };
    for (const auto& c : cases)
    {
        CVorskDataDefinition definition;
        definition.m_strJobInfo = c.key;
        definition.m_strThreadID = c.thread;
        definition.m_strTaskCount = c.taskCount;
        EXPECT_EQ(definition.GetJobDesc(), c.text) << c.key;
        EXPECT_EQ(definition.m_strJobDesc, c.text) << c.key;
    }
    CVorskDataDefinition none;
    none.m_strTaskCount = "0";
    none.m_strJobDesc = "kept";
    EXPECT_EQ(none.GetJobDesc(), "");
    EXPECT_EQ(none.m_strJobDesc, "kept");
}

TEST_F(VorskDataDefinitionTest, PrepareJobIdentityMakesKeys)
{
    const struct
    {
        const char* job;
        const char* taskCount;
        int groupType;
        const char* key;
        const char* desc;
    } cases[] = {
        {"QZDASOINIT/QUSER/123456", "12", 0, "QZDASOINIT      QUSER     123456",
         "QZDASOINIT / QUSER / 123456: 0000002A"},
        {"QZDASOINITQUSER     123456", "12", 1, "QZDASOINIT      QUSER     123456",
         "QZDASOINIT / QUSER / 123456: 0000002A"},
        {"JOB/USER", "12", 0, "JOB             USER            ", "JOB / USER /       : 0000002A"},
        {"SMPOL001", "77", 0, "", "SMPOL001: 77"},
        {"QZDASOINIT/QUSER/123456", "12", 5, "", ""},
    };
    for (const auto& c : cases)
    {
        CVorskDataDefinition definition;
        definition.m_iJobGroupType = c.groupType;
        definition.m_strTaskCount = c.taskCount;
        definition.PrepareJobIdentity(c.job, "000000000000002A");
        if (*c.key)
        {
            EXPECT_EQ(definition.m_strJobInfo, c.key) << c.job;
        }
        EXPECT_EQ(definition.m_strJobDesc, c.desc) << c.job;
        if (c.groupType == 0)
        {
            EXPECT_EQ(definition.GetSelectedJobKey(), c.taskCount) << c.job;
        }
    }
}

void Fill(CVorskDataDefinition& d)
{
    d.m_strSystemName = "DEMO";
    d.m_strLibraryName = "VKLIB";
    d.m_strMemberName = "Q123000001";
    d.m_strReportCategory = "DTL";
    d.m_strCurInterval = "3";
    d.m_strSelectedInterval = "4";
    d.m_strCurTimeStart = "2026-12-01-10.00.00.000000";
    d.m_strCurTimeEnd = "2026-12-01-11.00.00.000000";
    d.SetJobDesc("QZDASOINIT / QUSER / 123456: 0000002A");
    d.m_strTDEType = "S";
    d.m_strStackRRN = "17";
    d.m_strTaskCount = "88";
    d.m_strUserSpace = "QCALLSTACK";
    d.m_strTBTAddress = "8000000000001234";
    d.m_strCollectingJob = "QPYVKCOL / QSYS / 000111";
    d.m_strCollectionDesc = "Busy afternoon";
    d.m_strPgmName = "PGMA";
    d.m_strModName = "MODA";
    d.m_strProcName = "procA";
    d.m_strOffset = "0040";
    d.m_arrStackSelection = {"007ABCD"};
    d.m_strHolderTaskCount = "99";
    d.m_strIntervalTimeSlice = "15";
    d.m_bCallStackAvailable = 0;
    d.m_bSummarized = true;
}

TEST_F(VorskDataDefinitionTest, CopyCarriesWhatADrillDownInherits)
{
    CVorskDataDefinition source;
    Fill(source);
    std::unique_ptr<CVorskDataDefinition> copy(source.Clone());
    const struct
    {
        const char* member;
        CString CVorskDataDefinition::*field;
        bool carried;
    } cases[] = {
        {"m_strCurInterval", &CVorskDataDefinition::m_strCurInterval, true},
        {"m_strSelectedInterval", &CVorskDataDefinition::m_strSelectedInterval, true},
        {"m_strCurTimeStart", &CVorskDataDefinition::m_strCurTimeStart, true},
        {"m_strCurTimeEnd", &CVorskDataDefinition::m_strCurTimeEnd, true},
        {"m_strJobInfo", &CVorskDataDefinition::m_strJobInfo, true},
        {"m_strJobDesc", &CVorskDataDefinition::m_strJobDesc, true},
        {"m_strTaskCount", &CVorskDataDefinition::m_strTaskCount, true},
        {"m_strStackRRN", &CVorskDataDefinition::m_strStackRRN, true},
        {"m_strThreadID", &CVorskDataDefinition::m_strThreadID, true},
        {"m_strTBTAddress", &CVorskDataDefinition::m_strTBTAddress, true},
        {"m_strPgmName", &CVorskDataDefinition::m_strPgmName, true},
        {"m_strModName", &CVorskDataDefinition::m_strModName, true},
        {"m_strProcName", &CVorskDataDefinition::m_strProcName, true},
        {"m_strOffset", &CVorskDataDefinition::m_strOffset, true},
        {"m_strCollectingJob", &CVorskDataDefinition::m_strCollectingJob, true},
        {"m_strCollectionDesc", &CVorskDataDefinition::m_strCollectionDesc, true},
        {"m_strTDEType", &CVorskDataDefinition::m_strTDEType, true},
        {"m_strUserSpace", &CVorskDataDefinition::m_strUserSpace, false},
        {"m_strIntervalTimeSlice", &CVorskDataDefinition::m_strIntervalTimeSlice, false},
        {"m_strHolderTaskCount", &CVorskDataDefinition::m_strHolderTaskCount, false},
    };
    for (const auto& c : cases)
    {
        if (c.carried)
        {
            EXPECT_EQ((*copy).*c.field, source.*c.field) << c.member;
        }
        else
        {
            EXPECT_TRUE(((*copy).*c.field).IsEmpty()) << c.member;
        }
    }
    EXPECT_TRUE(copy->m_arrStackSelection.empty());
    EXPECT_EQ(copy->m_bCallStackAvailable, 1);
    EXPECT_EQ(copy->m_iComponentType, 1);
    EXPECT_STREQ(copy->GetRuntimeClass()->m_lpszClassName, "CVorskDataDefinition");

    std::unique_ptr<CVantrelQueryDefinition> created(source.CreateNewDefinition());
    EXPECT_NE(dynamic_cast<CVorskDataDefinition*>(created.get()), nullptr);
    std::unique_ptr<CObject> dynamic(RUNTIME_CLASS(CVorskDataDefinition)->CreateObject());
    auto* made = dynamic_cast<CVorskDataDefinition*>(dynamic.get());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->m_iComponentType, 1);
    EXPECT_EQ(made->m_bCallStackAvailable, 1);
}

CString ReadGolden(const char* name)
{
    QFile file(QString::fromStdString(SourcePath(VANTREL_JOBWAIT_GOLDEN_DIR "/")) + name);
    if (!file.open(QIODevice::ReadOnly))
        return CString();
    return CString(QString::fromUtf8(file.readAll()));
}

TEST_F(VorskDataDefinitionTest, DumpMatchesGoldenAndRestores)
{
    CVorskDataDefinition source;
    Fill(source);
    const CString dump = source.DumpViewInfo();
    CString own = dump.Mid(dump.Find("<m_strJobInfo="));
    own.Replace("\r\n", "\n");
    EXPECT_EQ(own, ReadGolden("vorsk-dump.txt"));

    CVorskDataDefinition restored;
    ASSERT_TRUE(restored.RestoreViewInfo(dump));
    EXPECT_EQ(restored.m_strJobInfo, source.m_strJobInfo);
    EXPECT_EQ(restored.m_strUserSpace, "QCALLSTACK");
    EXPECT_EQ(restored.m_bCallStackAvailable, 0);
    EXPECT_TRUE(restored.m_bSummarized);
    EXPECT_TRUE(restored.m_strStackRRN.IsEmpty()) << "not persisted";
    EXPECT_TRUE(restored.m_strTDEType.IsEmpty()) << "not persisted";
    EXPECT_EQ(restored.DumpViewInfo(), dump);

    CVorskDataDefinition empty;
    const CString emptyDump = empty.DumpViewInfo();
    EXPECT_EQ(emptyDump.Find("m_strUserSpace"), -1);
    CVorskDataDefinition back;
    back.m_strUserSpace = "old";
    back.RestoreViewInfo(emptyDump);
    EXPECT_TRUE(back.m_strUserSpace.IsEmpty());
}

TEST_F(VorskDataDefinitionTest, ContextMenuAndOptionalData)
{
    const struct
    {
        const char* file;
        UINT menu;
    } menus[] = {{"QAZKMVKAJ01", 6386}, {"QAZKMVKAJ", 6386}, {"XQAZKMVKAJ", 5050}, {"QAPYVKTDE", 5050}};
    for (const auto& m : menus)
    {
        CVorskDataDefinition definition;
        definition.m_strFileName = m.file;
        EXPECT_EQ(definition.GetContextMenuResourceID(), m.menu) << m.file;
        CMenu loaded;
        EXPECT_TRUE(loaded.LoadMenu(definition.GetContextMenuResourceID())) << "in the resource library";
    }
    CVorskDataDefinition definition;
    definition.m_strCategoryVersionSQL = "SQRYVER IN (0, 37, 41, 47)";
    EXPECT_TRUE(definition.HasIntervalSummary());
    EXPECT_TRUE(definition.HasSQLStatements());
    EXPECT_TRUE(definition.HasHostVariables());
    EXPECT_FALSE(definition.HasOpenCursors());
    EXPECT_FALSE(definition.HasPreparedStatementAreas());
}
} // namespace
