// The command-line parser: modes, viewinfo segments, key values and hostile tokens.
#include "VantrelCmdLineInfo.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace
{
CVantrelCmdLineInfo Parse(const std::string& token)
{
    CVantrelCmdLineInfo info;
    info.ParseParam(token.c_str(), FALSE, TRUE);
    return info;
}

struct ModeCase
{
    const char* token;
    int link, import, reportGen;
    size_t records;
    const char* firstType;
};

TEST(CmdLineInfo, EachTokenSetsOneModeOrNone)
{
    const ModeCase cases[] = {
        {"import[comp=VK,sys=S1]", 0, 1, 0, 0, ""},
        {"  import[comp=VK]", 0, 1, 0, 0, ""},
        {"ximport[comp=VK,sys=S1]", 0, 0, 0, 0, ""},
        {"Import[comp=VK]", 0, 0, 0, 0, ""},
        {"reportgen[comp=CS,sys=S1]", 0, 0, 1, 0, ""},
        {"x reportgen[comp=CS]", 0, 0, 0, 0, ""},
        {"import[type=A]viewinfo1[type=B]", 0, 1, 0, 0, ""},
        {"PELLOR", 0, 0, 0, 0, ""},
        {"vantrel:///viewinfo1%5Btype=CVantrelAppWnd,id=57600%5D", 1, 0, 0, 1, "CVantrelAppWnd"},
        {"vantrel:///viewinfo1[type=A,sys=S1]viewinfo2[type=B]viewinfo3[type=C]", 1, 0, 0, 3, "A"},
        {"vantrel:///ViewInfo1[type=A]", 0, 0, 0, 0, ""},
        {"vantrel:///viewinfo1[type=A]vantrel:///viewinfo1[type=B]", 1, 0, 0, 1, "A"},
        {"vantrel:///viewinfo1[type=A]xxVANTREL://viewinfo1[type=B]", 1, 0, 0, 1, "A"},
    };
    for (const ModeCase& c : cases)
    {
        SCOPED_TRACE(c.token);
        const CVantrelCmdLineInfo info = Parse(c.token);
        EXPECT_EQ(info.m_bLink, c.link);
        EXPECT_EQ(info.m_bImport, c.import);
        EXPECT_EQ(info.m_bReportGen, c.reportGen);
        ASSERT_EQ(info.m_arrViewInfo.size(), c.records);
        if (c.records > 0)
        {
            EXPECT_EQ(info.m_arrViewInfo[0].m_strType, CString(c.firstType));
        }
    }
}

TEST(CmdLineInfo, SegmentsKeepTheirOrderAndKeys)
{
    const CVantrelCmdLineInfo info =
        Parse("vantrel:///viewinfo1[type=CFolderVorsker,sys=SYS1,lib=PERFLIB,col=Q123,comp=CS,id=32863,page=2,"
              "SQRYCAT=Wait,SREFNO=14,GRAPHID=7,desc=Disk%20wait,olddata=1,job=QZDASOINIT,minCPU=2.5]"
              "viewinfo2[sys=@,lib=@,vrm=V7R5M0,summarized=1,perspective=3,user=BOB]");
    ASSERT_EQ(info.m_arrViewInfo.size(), 2u);
    const CCmdLineViewInfo& first = info.m_arrViewInfo[0];
    EXPECT_EQ(first.m_strType, CString("CFolderVorsker"));
    EXPECT_EQ(first.m_strSystem, CString("SYS1"));
    EXPECT_EQ(first.m_strLibrary, CString("PERFLIB"));
    EXPECT_EQ(first.m_strCollection, CString("Q123"));
    EXPECT_EQ(first.m_strComponentCode, CString("CS"));
    EXPECT_EQ(first.m_iComponentType, 5);
    EXPECT_EQ(first.m_iId, 32863);
    EXPECT_EQ(first.m_iPage, 2);
    EXPECT_EQ(first.m_strSQRYCAT, CString("Wait"));
    EXPECT_EQ(first.m_iSREFNO, 14);
    EXPECT_EQ(first.m_iGRAPHID, 7);
    EXPECT_EQ(first.m_strDesc, CString("Disk wait"));
    EXPECT_EQ(first.m_iOldData, 1);
    EXPECT_EQ(first.m_strJob, CString("QZDASOINIT"));
    EXPECT_EQ(first.m_strMinCPU, CString("2.5"));
    EXPECT_TRUE(first.m_strSegment.Find("viewinfo1[") == 0);
    EXPECT_EQ(first.m_strSegment.Find("viewinfo2"), -1);
    const CCmdLineViewInfo& second = info.m_arrViewInfo[1];
    EXPECT_EQ(second.m_strSystem, CString("@"));
    EXPECT_EQ(second.m_strLibrary, CString("@"));
    EXPECT_EQ(second.m_strVRM, CString("V7R5M0"));
    EXPECT_EQ(second.m_strSummarized, CString("1"));
    EXPECT_EQ(second.m_iPerspective, 3);
    EXPECT_EQ(second.m_strUser, CString("BOB"));
    EXPECT_EQ(second.m_strType, CString());
    EXPECT_EQ(second.m_iId, 0);
    // Without a bookmark's own text the whole token is the link text.
    EXPECT_EQ(second.m_strLinkText.Find("vantrel:///viewinfo1["), 0);
}

TEST(CmdLineInfo, KeyValues)
{
    struct Case
    {
        const char* segment;
        const char* key;
        const char* value;
    } cases[] = {
        {"viewinfo1[desc=Disk%20wait%20%20time,id=1]", "desc", "Disk wait  time"},
        {"viewinfo1[type=A,lib=LAST]", "lib", "LAST"},
        {"viewinfo1[type=A,lib=OPEN", "lib", "OPEN"},
        {"viewinfo1[sys=FIRST,lib=L]", "sys", "FIRST"},
        {"viewinfo1[sys=A,xsys=B,sys=C]", "sys", "C"},
        {"viewinfo1[lib=L,sys=A,sys=B]", "sys", "A"},
        {"viewinfo1[type=A]", "lib", ""},
        {"viewinfo1[Type=A]", "type", ""},
        {"viewinfo1[type=]", "type", ""},
        {"viewinfo1[obj=/home/a=b]", "obj", "/home/a=b"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.segment);
        EXPECT_EQ(CVantrelCmdLineInfo::GetParam(CString(c.segment), c.key), CString(c.value));
    }
}

TEST(CmdLineInfo, ComponentCodesAndNumbers)
{
    struct Case
    {
        const char* comp;
        int type;
    } cases[] = {{"", 1},    {"VK", 1},  {"GV", 0},  {"CS", 5},  {"BA", 11}, {"DE", 11},
                 {"OE", 11}, {"RS", 23}, {"KB", 19}, {"vk", -1}, {"XX", -1}, {"VK ", -1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.comp);
        const CVantrelCmdLineInfo info = Parse(std::string("viewinfo1[type=A,comp=") + c.comp + "]");
        ASSERT_EQ(info.m_arrViewInfo.size(), 1u);
        EXPECT_EQ(info.m_arrViewInfo[0].m_iComponentType, c.type);
        EXPECT_EQ(info.m_arrViewInfo[0].m_strComponentCode, CString(*c.comp ? c.comp : "VK"));
    }
    EXPECT_EQ(Parse("viewinfo1[type=A]").m_arrViewInfo[0].m_iComponentType, 1);

    struct Number
    {
        const char* id;
        int value;
    } numbers[] = {{"abc", 0}, {"", 0}, {"12x", 12}, {"-4", -4}, {" 7", 7}, {"99999999999", INT_MAX}};
    for (const Number& n : numbers)
    {
        SCOPED_TRACE(n.id);
        EXPECT_EQ(Parse(std::string("viewinfo1[type=A,id=") + n.id + "]").m_arrViewInfo[0].m_iId, n.value);
    }
}

TEST(CmdLineInfo, UnattendedRunParameters)
{
    CVantrelCmdLineInfo info;
    info.ParseParam("import[comp=CS,DBType=2,sys=S1,lib=PERFLIB,col=Q1,action=3,limitdays=30]", FALSE, TRUE);
    EXPECT_EQ(info.m_iImportComponentType, 5);
    EXPECT_EQ(info.m_iImportDBType, 2);
    EXPECT_EQ(info.m_strImportSystem, CString("S1"));
    EXPECT_EQ(info.m_strImportLibrary, CString("PERFLIB"));
    EXPECT_EQ(info.m_strImportCollection, CString("Q1"));
    EXPECT_EQ(info.m_iImportAction, 3);
    EXPECT_EQ(info.m_strImportLimitDays, CString("30"));

    info.ParseParam("reportgen[comp=VK,graphhistory=1,sys=S2,lib=VKLIB,col=<newest>,list=R1;R2]", FALSE, TRUE);
    EXPECT_EQ(info.m_bReportGen, 1);
    EXPECT_EQ(info.m_iReportGenComponentType, 1);
    EXPECT_EQ(info.m_iReportGenGraphHistory, 1);
    EXPECT_EQ(info.m_strReportGenSystem, CString("S2"));
    EXPECT_EQ(info.m_strReportGenLibrary, CString("VKLIB"));
    EXPECT_EQ(info.m_strReportGenCollection, CString("<newest>"));
    EXPECT_EQ(info.m_strReportGenList, CString("R1;R2"));

    // A reset keeps the report-generation run and forgets the links and the import.
    info.ParseParam("viewinfo1[type=A]", FALSE, TRUE);
    info.Reset();
    EXPECT_EQ(info.m_bLink, 0);
    EXPECT_EQ(info.m_bImport, 0);
    EXPECT_TRUE(info.m_arrViewInfo.empty());
    EXPECT_EQ(info.m_bReportGen, 1);
    EXPECT_EQ(info.m_strReportGenList, CString("R1;R2"));

    // A bookmark's own text becomes the records' link text.
    info.m_strLinkText = "Disk waits";
    info.ParseParam("vantrel:///viewinfo1[type=B]", FALSE, TRUE);
    ASSERT_EQ(info.m_arrViewInfo.size(), 1u);
    EXPECT_EQ(info.m_arrViewInfo[0].m_strLinkText, CString("Disk waits"));
}

TEST(CmdLineInfo, ATokenNamingAnExistingWindowSetFileIsTheSetToOpen)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("Jobs set.ZKM");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<<CVantrelDataViewerFrm_Start>>\r\n<<CVantrelDataViewerFrm_End>>\r\n");
    file.close();
    const std::string quoted = "\"" + path.toStdString() + "\"";
    for (const std::string& token : {path.toStdString(), quoted})
    {
        const CVantrelCmdLineInfo info = Parse(token);
        EXPECT_EQ(info.m_strShortcutFile.Q(), path) << token;
        EXPECT_EQ(info.m_bLink, 0);
    }
    EXPECT_TRUE(Parse(folder.filePath("missing.zkm").toStdString()).m_strShortcutFile.IsEmpty());
    EXPECT_TRUE(Parse(folder.path().toStdString()).m_strShortcutFile.IsEmpty());
}

TEST(CmdLineInfo, LargeAndHostileTokens)
{
    const size_t kMB = 1 << 20;
    {
        // One value of 1 MB with no closing bracket.
        const CVantrelCmdLineInfo info = Parse("vantrel:///viewinfo1[type=A,desc=" + std::string(kMB, 'x'));
        ASSERT_EQ(info.m_arrViewInfo.size(), 1u);
        EXPECT_EQ(info.m_arrViewInfo[0].m_strDesc.GetLength(), static_cast<int>(kMB));
        EXPECT_EQ(info.m_arrViewInfo[0].m_strType, CString("A"));
    }
    {
        // The same key repeated through 1 MB: the first one counts.
        std::string token = "vantrel:///viewinfo1[type=A";
        for (int i = 0; token.size() < kMB; ++i)
            token += ",sys=S" + std::to_string(i);
        const CVantrelCmdLineInfo info = Parse(token + "]");
        ASSERT_EQ(info.m_arrViewInfo.size(), 1u);
        EXPECT_EQ(info.m_arrViewInfo[0].m_strSystem, CString("S0"));
    }
    {
        // Encoded brackets through a value become brackets, and the value still ends at the closing one.
        std::string token = "vantrel:///viewinfo1[type=A,desc=";
        while (token.size() < kMB)
            token += "%5B";
        const CVantrelCmdLineInfo info = Parse(token + "%5D");
        ASSERT_EQ(info.m_arrViewInfo.size(), 1u);
        EXPECT_EQ(info.m_arrViewInfo[0].m_strDesc.GetLength(), static_cast<int>((token.size() - 33) / 3));
        EXPECT_EQ(info.m_arrViewInfo[0].m_strDesc.Find(']'), -1);
    }
    {
        // Links pasted over and over: only the first stays.
        std::string token;
        while (token.size() < kMB)
            token += "VANTREL:///viewinfo1[type=A]";
        const CVantrelCmdLineInfo info = Parse(token);
        ASSERT_EQ(info.m_arrViewInfo.size(), 1u);
        EXPECT_EQ(info.m_arrViewInfo[0].m_strType, CString("A"));
    }
    {
        // Many segments in one link, each its own record.
        std::string token = "vantrel:///";
        for (int i = 0; i < 5000; ++i)
            token += "viewinfo" + std::to_string(i) + "[type=T" + std::to_string(i) + "]";
        const CVantrelCmdLineInfo info = Parse(token);
        ASSERT_EQ(info.m_arrViewInfo.size(), 5000u);
        EXPECT_EQ(info.m_arrViewInfo[4999].m_strType, CString("T4999"));
    }
    {
        // "import[" late in 1 MB without any segment adds nothing.
        const CVantrelCmdLineInfo info = Parse(std::string(kMB, 'a') + "import[comp=VK]");
        EXPECT_EQ(info.m_bImport, 0);
        EXPECT_TRUE(info.m_arrViewInfo.empty());
    }
}
} // namespace
