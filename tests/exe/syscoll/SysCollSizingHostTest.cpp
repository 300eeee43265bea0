// The sizing service's page of a system collection: the releases it knows, the protection and
// partition answers, and the page written from a demo collection's figures on the host.
#include "SysCollHostSuite.h"

#include "DocumentOpener.h"
#include "FolderZYVCol.h"
#include "TextHelpers.h"

#include <QtCore/QFile>
#include <QtCore/QXmlStreamReader>

#include <gtest/gtest.h>

namespace
{
TEST(SysCollSizing, ReleasesProtectionsAndPartitionsGiveTheServicesAnswers)
{
    const char* const versions[][2] = {{"V7R5", "7.5"}, {"V7R1", "7.1"}, {"V5R4", "5.4"}, {"V5R3", "V5R3"},
                                       {"V4R5", ""},    {"V7R", ""},     {"", ""}};
    for (const auto& version : versions)
        EXPECT_EQ(CFolderZYVCol::SizingVersion(version[0]), version[1]) << version[0];
    EXPECT_EQ(CFolderZYVCol::SizingProtection("1", "0", ""), "RAID5");
    EXPECT_EQ(CFolderZYVCol::SizingProtection("1", "1", ""), "RAID6");
    EXPECT_EQ(CFolderZYVCol::SizingProtection("1", "0", "M"), "Mirrored") << "a mirrored parity unit";
    EXPECT_EQ(CFolderZYVCol::SizingProtection("0", "0", " "), "None");

    CZYVColInfo info(nullptr, "S", "L", "C");
    struct Case
    {
        const char* count;
        const char* shared;
        const char* capped;
        int value;
    } cases[] = {{"1", "Yes", "Yes", 0}, {"4", "No", "", 1}, {"4", "Yes", "Yes", 2},
                 {"4", "Yes", "No", 3},  {"4", "Yes", "", 0}, {"4", "", "Yes", 0}};
    for (const Case& c : cases)
    {
        info.m_strPartitionCount = c.count;
        info.m_strSharedProcessors = c.shared;
        info.m_strCapped = c.capped;
        EXPECT_EQ(CFolderZYVCol::SizingPartitionValue(info), c.value) << c.count << c.shared << c.capped;
    }
    EXPECT_TRUE(CFolderZYVCol::SizingTimeFilter("", "2026-01-01-00.00.00.000000").IsEmpty());
    const CString filter = CFolderZYVCol::SizingTimeFilter("2026-01-01-10.00.00.000000", "O'X");
    EXPECT_NE(filter.Find(">= '2026-01-01-10.00.00.000000' "), -1) << filter.ToStdString();
    EXPECT_NE(filter.Find("<= 'O''X' "), -1) << "the time stays one literal";
    // Every divisor of the two statements is guarded: a unit that wrote nothing keeps its row.
    for (const CString& sql : {CFolderZYVCol::SizingProcessorStatement(CString()),
                               CFolderZYVCol::SizingDiskStatement(CString())})
    {
        EXPECT_EQ(sql.Find("/SUM("), -1) << sql.ToStdString();
        EXPECT_EQ(sql.Find("/ SUM("), -1) << sql.ToStdString();
        EXPECT_EQ(sql.Find("DTETIM"), -1) << "no time condition without a range";
    }
}

TEST(SysCollSizing, AHostTextWithAnApostropheOrAngleStaysInsideItsCellAndTheHiddenValue)
{
    CFolderZYVCol folder(nullptr, "LIB", "COL", "SYS", false);
    folder.m_colInfo.m_strSystemName = "O'B<R&";
    CFolderZYVCol::SizingFigures figures;
    figures.cpu = "12.5";
    figures.disks.push_back({"6B22", "", "10.0", "RAID5", "30", "100.0", "4096", "50.0", "3072"});
    const QString page = folder.SizingPageHTML(figures, "7.5", CString(), CString(), "May 06, 2024").Q();
    EXPECT_TRUE(page.contains("<TR><TD>System Collected On:</TD><TD>O&#39;B&lt;R&amp;</TD></TR>")) << page.toStdString();
    const QString start = "name=\"oemdata\" value='";
    const int from = page.indexOf(start);
    const int end = page.indexOf("'>", from + start.size());
    QString xml = page.mid(from + start.size(), end - from - start.size());
    xml.replace("&quot;", "\"").replace("&lt;", "<").replace("&gt;", ">").replace("&#39;", "'").replace("&amp;", "&");
    QXmlStreamReader reader(xml);
    QString system;
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("System"))
            system = reader.attributes().value("Name").toString();
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString() << "\n" << xml.toStdString();
    EXPECT_EQ(system, "O'B<R&");
    EXPECT_TRUE(page.endsWith("</form>\n</body>\n</html>\n"));
}

class SysCollSizingHostTest : public SysCollHostSuite
{
protected:
    static void SetUpTestSuite() { StartDemoHost(QString()); }
    void SetUp() override
    {
        SysCollHostSuite::SetUp();
        SetDocumentOpener([this](const CString& target)
                          {
                              m_opened.push_back(target);
                              return DWORD{0};
                          });
        for (const auto& row : DemoCollections())
            if (row.library == "QPFRDATA" && !row.running)
            {
                m_row = row;
                break;
            }
    }
    void TearDown() override
    {
        SetDocumentOpener({});
        SysCollHostSuite::TearDown();
    }
    // The page the last launch opened.
    QString OpenedPage()
    {
        if (m_opened.empty() || m_opened.back().Left(8) != "file:///")
            return QString();
        QFile file(m_opened.back().Mid(8).Q());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    std::vector<CString> m_opened;
    DemoCollectionRow m_row;
};

TEST_F(SysCollSizingHostTest, ThePageCarriesTheCollectionsFiguresAndAFormWhoseXMLParses)
{
    ASSERT_FALSE(m_row.name.IsEmpty());
    const CString member = "(" + m_row.name + ")";
    const LookupRows cpu =
        Query("SELECT SUM(SYSPTU)/SUM(DOUBLE(SYSCTA)) * 100 AS CPU FROM QPFRDATA/QAPMSYSTEM " + member);
    const LookupRows groups = Query("SELECT COUNT(*) AS N FROM (SELECT DISTINCT DMFLAG, DSRDT, DSPS, DSTYPE FROM "
                                    "QPFRDATA/QAPMDISK " + member + ") X");
    ASSERT_EQ(cpu.rows.size(), 1u);
    ASSERT_EQ(groups.rows.size(), 1u);
    const int groupCount = TextToInt(CString(groups.Value(0, "N")).Trim());
    ASSERT_GT(groupCount, 2);

    auto folder = Folder(m_row);
    folder->LaunchSizingService(CString(), CString());
    ASSERT_EQ(m_opened.size(), 1u) << Logged().right(2000).toStdString();
    const QString page = OpenedPage();
    ASSERT_FALSE(page.isEmpty()) << m_opened.back().ToStdString();
    EXPECT_TRUE(page.contains("<TR><TD>Version:</TD><TD>7.5</TD></TR>")) << "the demo host is V7R5M0";
    EXPECT_TRUE(page.contains("<TR><TD>Collection:</TD><TD>" + m_row.name.Q() + "</TD></TR>"));
    EXPECT_FALSE(page.contains("Start time:"));
    const int cpuAt = page.indexOf("<TR><TD>Average CPU utilization</TD><TD>");
    ASSERT_GE(cpuAt, 0);
    const QString shown = page.mid(cpuAt + 40, page.indexOf("</TD>", cpuAt + 40) - cpuAt - 40);
    EXPECT_NEAR(shown.toDouble(), TextToDouble(CString(cpu.Value(0, "CPU")).Trim()), 1e-6) << shown.toStdString();
    for (const char* protection : {"RAID5", "RAID6", "Mirrored"})
        EXPECT_TRUE(page.contains(QString("</TD><TD>") + protection + "</TD><TD>")) << protection;

    // The hidden field's value is one XML document with a disk group per row.
    const QString start = "name=\"oemdata\" value='";
    const int from = page.indexOf(start);
    ASSERT_GE(from, 0);
    const int end = page.indexOf("'>", from + start.size());
    QString xml = page.mid(from + start.size(), end - from - start.size());
    EXPECT_FALSE(xml.contains('\'')) << "the value cannot end early";
    xml.replace("&quot;", "\"").replace("&lt;", "<").replace("&gt;", ">").replace("&#39;", "'").replace("&amp;", "&");
    QXmlStreamReader reader(xml);
    QStringList names;
    QString version;
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement)
        {
            if (reader.name() == QLatin1String("DiskConfig"))
                names << reader.attributes().value("name").toString();
            if (reader.name() == QLatin1String("OperatingSystem"))
                version = reader.attributes().value("version").toString();
        }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    EXPECT_EQ(version, "7.5");
    ASSERT_EQ(names.size(), groupCount);
    for (int i = 0; i < groupCount; ++i)
        EXPECT_EQ(names[i], QString("Group %1").arg(i + 1));

    // A range: its rows on the page and only its intervals measured.
    const LookupRows times = Query("SELECT MIN(DTETIM) AS F, MAX(DTETIM) AS T FROM QPFRDATA/QAPMSYSTEM " + member);
    auto timestamp = [](CString t)
    {
        t.Trim();
        return "20" + t.Mid(0, 2) + "-" + t.Mid(2, 2) + "-" + t.Mid(4, 2) + "-" + t.Mid(6, 2) + "." + t.Mid(8, 2) +
               "." + t.Mid(10, 2) + ".000000";
    };
    const CString first = timestamp(times.Value(0, "F"));
    folder->LaunchSizingService(first, first);
    ASSERT_EQ(m_opened.size(), 2u);
    const QString ranged = OpenedPage();
    EXPECT_TRUE(ranged.contains("<TR><TD>Start time:</TD><TD>" + first.Q() + "</TD></TR>"));
    const LookupRows one = Query("SELECT SYSPTU * 100 / DOUBLE(SYSCTA) AS CPU FROM QPFRDATA/QAPMSYSTEM " + member +
                                 " WHERE DTETIM = ?", {CString(times.Value(0, "F")).Trim()});
    ASSERT_EQ(one.rows.size(), 1u);
    const int at = ranged.indexOf("<TR><TD>Average CPU utilization</TD><TD>") + 40;
    EXPECT_NEAR(ranged.mid(at, ranged.indexOf("</TD>", at) - at).toDouble(),
                TextToDouble(CString(one.Value(0, "CPU")).Trim()), 1e-6);
}

TEST_F(SysCollSizingHostTest, AUnitGroupThatWroteNothingInTheRangeKeepsItsRow)
{
    ASSERT_FALSE(m_row.name.IsEmpty());
    const CString member = "(" + m_row.name + ")";
    const LookupRows groups = Query("SELECT COUNT(*) AS N FROM (SELECT DISTINCT DMFLAG, DSRDT, DSPS, DSTYPE FROM "
                                    "QPFRDATA/QAPMDISK " + member + ") X");
    ASSERT_EQ(groups.rows.size(), 1u);
    const int groupCount = TextToInt(CString(groups.Value(0, "N")).Trim());
    const LookupRows first = Query("SELECT MIN(INTNUM) AS I FROM QPFRDATA/QAPMSYSTEM " + member);
    ASSERT_EQ(first.rows.size(), 1u);
    const CString interval = CString(first.Value(0, "I")).Trim();
    const LookupRows time = Query("SELECT DTETIM FROM QPFRDATA/QAPMSYSTEM " + member + " WHERE INTNUM = " + interval);
    ASSERT_EQ(time.rows.size(), 1u);
    const CString t = CString(time.Value(0, "DTETIM")).Trim();
    const CString stamp = "20" + t.Mid(0, 2) + "-" + t.Mid(2, 2) + "-" + t.Mid(4, 2) + "-" + t.Mid(6, 2) + "." +
                          t.Mid(8, 2) + "." + t.Mid(10, 2) + ".000000";

    // The mirrored units wrote nothing in the first interval: their writes are set aside and
    // put back after the page is written.
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CREATE ALIAS QGPL/H89BDSK FOR QPFRDATA/QAPMDISK" + member,
                                          m_window.get()));
    const CString where = " WHERE INTNUM = " + interval + " AND DMFLAG = 'M'";
    const LookupRows kept = Query("SELECT DSARM, DSWRTS, DSBLKW FROM QGPL/H89BDSK" + where);
    ASSERT_FALSE(kept.rows.empty());
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "UPDATE QGPL/H89BDSK SET DSWRTS = 0, DSBLKW = 0" + where,
                                          m_window.get()));
    auto folder = Folder(m_row);
    folder->LaunchSizingService(stamp, stamp);
    for (size_t i = 0; i < kept.rows.size(); ++i)
        EXPECT_TRUE(RunStatementOnDataManager(
            kSystem,
            "UPDATE QGPL/H89BDSK SET DSWRTS = " + CString(kept.Value(i, "DSWRTS")).Trim() +
                ", DSBLKW = " + CString(kept.Value(i, "DSBLKW")).Trim() + where + " AND DSARM = '" +
                CString(kept.Value(i, "DSARM")).Trim() + "'",
            m_window.get()));
    EXPECT_TRUE(RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/H89BDSK", m_window.get()));

    ASSERT_EQ(m_opened.size(), 1u) << Logged().right(2000).toStdString();
    const QString page = OpenedPage();
    EXPECT_TRUE(page.contains("<TR><TD>Start time:</TD><TD>" + stamp.Q() + "</TD></TR>"));
    EXPECT_TRUE(page.contains("</TD><TD>Mirrored</TD><TD>")) << "the group that wrote nothing is listed";
    EXPECT_EQ(page.count("DiskConfig name="), groupCount);
}

TEST_F(SysCollSizingHostTest, AReleaseTheServiceDoesNotKnowWritesNoPage)
{
    auto folder = Folder(m_row);
    folder->m_colInfo.m_strModel = "8286";
    folder->m_colInfo.m_strVersion = "V4R5M0";
    const size_t before = m_window->GetMessageBarTexts().size();
    folder->LaunchSizingService(CString(), CString());
    EXPECT_TRUE(m_opened.empty());
    const std::vector<CString> texts = m_window->GetMessageBarTexts();
    ASSERT_EQ(texts.size(), before + 1);
    EXPECT_EQ(texts.back(), "The Launch Quorvel function is not supported at V4R5");
}
} // namespace
