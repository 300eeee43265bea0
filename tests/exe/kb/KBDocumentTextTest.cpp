// The knowledge-base document's texts: header cells by their markers (cells of tables
// inside a value included), the body file, the signed entry's one bottom anchor, picture
// sources, the table's detail text and the row statements a save sends.
#include "FolderKB.h"
#include "HostTimestamps.h"
#include "KBDocumentText.h"
#include "VantrelKBDocDlg.h"
#include "VantrelVKKBDocDlg.h"

#include <gtest/gtest.h>

#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

namespace
{
using namespace KBDocumentText;

const CString kDocument = CString("<!DOCTYPE html><table>") + "<td><font>Folder:" + kWideCell + "Ops</td>" +
                          "<td><font>" + kDetailMarker + "<table><tr><td>a</td><td>b</td></tr></table> rest</td>" +
                          "<td>after</td></table>";

TEST(KBDocumentText, SectionsEndAtTheCellThatClosesThem)
{
    EXPECT_EQ(ExtractSection(kDocument, CString("Folder:") + kWideCell, kCellEnd), CString("Ops"));
    EXPECT_EQ(ExtractSection(kDocument, kDetailMarker, kCellEnd),
              CString("<table><tr><td>a</td><td>b</td></tr></table> rest"));
    EXPECT_EQ(ExtractSection(kDocument, "Missing:", kCellEnd), CString());

    // A body with a table of its own is replaced whole: nothing of the old one stays behind.
    CString text = kDocument;
    ReplaceSection(text, kDetailMarker, kCellEnd, "<table><tr><td>new</td></tr></table>");
    EXPECT_EQ(ExtractSection(text, kDetailMarker, kCellEnd), CString("<table><tr><td>new</td></tr></table>"));
    EXPECT_EQ(text.Find("rest"), -1);
    EXPECT_GE(text.Find("<td>after</td>"), 0);
    CString unchanged = kDocument;
    ReplaceSection(unchanged, "Missing:", kCellEnd, "x");
    EXPECT_EQ(unchanged, kDocument);
}

TEST(KBDocumentText, TheBodyAndTheSignedEntryEndInOneBottomAnchorWhicheverFormTheyHeld)
{
    for (const char* anchor : {"<A \r\nname=bottom></A>", "<A \nname=bottom></A>", "<A name=bottom></A>",
                               "<A name=\"bottom\"></A>"})
    {
        const CString body = CString("<p>text</p>") + anchor;
        const CString file = BodyFileText(body);
        EXPECT_EQ(file, CString("<html><body>\r\n<p>text</p>\r\n") + kBottomAnchor + "</body></html>") << anchor;
        const CString signedText =
            SignedText("<html><body>" + body + "</BODY></html>", "ann", "2027-01-03-11.00.00.000");
        EXPECT_EQ(signedText.Q().count(QString(kBottomAnchor)), 1) << anchor;
        EXPECT_EQ(signedText.Q().count("bottom"), 1) << anchor;
        EXPECT_GE(signedText.Find(CString(kBottomAnchor) + "<br />"), 0);
        EXPECT_GE(signedText.Find("ann - 2027-01-03-11.00.00.000</font>"), 0);
        EXPECT_EQ(signedText.Right(14), CString("</body></html>"));
    }
    CString body;
    EXPECT_FALSE(BodyOf("<p>no body</p>", body));
    ASSERT_TRUE(BodyOf("<html><head></head><BODY class=\"x\"><p>b</p></BODY></HTML>", body));
    EXPECT_EQ(body, CString("<p>b</p>"));
}

TEST(KBDocumentText, FieldsAsTheTableAndTheListsTakeThem)
{
    const std::vector<CString> sources = ImageSources(
        "<p><IMG src=\".\\0\\D1\\I1.bmp\"> <img alt=\"x\" src=\"file:///tmp/p.png\" ><img src=noquotes></p>");
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_EQ(sources[0], CString(".\\0\\D1\\I1.bmp"));
    EXPECT_EQ(FileNameOf(sources[0]), CString("I1.bmp"));
    EXPECT_EQ(FileNameOf(sources[1]), CString("p.png"));

    const CString longBody = CString("it's") + CString('x', 25000);
    const CString detail = DetailForTable(longBody);
    EXPECT_EQ(detail.Find('\''), -1) << "apostrophes never reach the table";
    EXPECT_EQ(detail.GetLength(), 20479) << "cut to 20480 characters, then the apostrophe goes";
    // The table holds Latin-1: what lies past it goes in as a reference, whole at the cut.
    const struct
    {
        CString body;
        CString detail;
    } kTableTexts[] = {
        {"<b>QRO hash:</b> \xE2\x96\xBC", "<b>QRO hash:</b> &#9660;"},
        {"caf\xC3\xA9 \xF0\x9F\x98\x80", "caf\xC3\xA9 &#128512;"},
        {CString('x', 20475) + "\xC3\xA9\xE2\x82\xAC", CString('x', 20475) + "\xC3\xA9"},
        {CString('x', 20473) + "\xE2\x82\xAC", CString('x', 20473) + "&#8364;"},
    };
    for (const auto& text : kTableTexts)
        EXPECT_EQ(DetailForTable(text.body), text.detail) << text.body.Right(40).GetString();

    EXPECT_EQ(FixedWidthList("ABC DEF\r\nGHI", 3), CString("ABC\r\nDEF\r\nGHI\r\n"));
    EXPECT_EQ(FixedWidthList("ABCDEFGH", 3), CString("ABC\r\nDEF\r\n")) << "a shorter rest is dropped";
    EXPECT_EQ(PeopleField("  a, b "), CString("a; b"));
    for (const char* id : {"D1", "D20261201100000"})
        EXPECT_TRUE(IsDocumentId(id)) << id;
    for (const char* id : {"", "D", "d12", "D12/../x", "D1 2", "D1';rm"})
        EXPECT_FALSE(IsDocumentId(id)) << id;
}

TEST(KBDocumentText, TheRowStatementsKeepEveryValueInsideItsLiteral)
{
    CKBDocInfo info;
    info.SetField(1, "D123");
    info.SetField(26, "Ops' status");
    info.SetField(9, "http://x/?a='1'");
    info.m_strDefaultSystem = "SYS1";
    CVantrelKBDocDlg existing(&info, CVantrelHTMLDlg::kModeExisting, nullptr);
    existing.m_strFolder = "Pat's folder";
    existing.m_strOwner = "O'Brien";
    existing.m_strGeneralDescription = "<b> & 'x'";
    const CString update = existing.RowStatement("detail");
    EXPECT_GE(update.Find("TYPE = 'Pat''s folder'"), 0) << update.GetString();
    EXPECT_GE(update.Find("STATUS = 'Ops'' status'"), 0);
    EXPECT_GE(update.Find("REQUESTOR = 'O''Brien'"), 0);
    EXPECT_GE(update.Find("URL = 'http://x/?a=''1'''"), 0);
    EXPECT_GE(update.Find("WHERE DOCID = 'D123'"), 0);
    EXPECT_EQ(update.Find("<b>"), -1) << "the description is stored encoded";

    CKBDocInfo fresh;
    fresh.m_strDefaultSystem = "SYS1";
    fresh.SetField(16, "Q001");
    fresh.SetField(18, "12; DROP");
    fresh.SetField(19, "");
    fresh.SetField(22, "7");
    CVantrelVKKBDocDlg added(&fresh, CVantrelHTMLDlg::kModeNew, nullptr);
    EXPECT_EQ(added.GetDocumentId().Left(1), CString("D"));
    const CString insert = added.ContextStatement();
    EXPECT_GE(insert.Find("'Q001', 0, 0, '', '', 7)"), 0) << insert.GetString();
    EXPECT_EQ(insert.Find("DROP"), -1) << "numbers enter as numbers only";
    EXPECT_GE(added.RowStatement("d").Find("INSERT INTO QUSRSYS/QAZKMKB1"), 0);
    EXPECT_GE(added.RowStatement("d").Find("'Active'"), 0) << "a record without a status is active";
}

// The mail file's five lines, for a new document and for an update.
TEST(KBDocumentText, TheMailFileHoldsOwnerPartiesSubjectOneLineOfHtmlAndTheAttachment)
{
    MailParts parts;
    parts.owner = "Ann Smith";
    parts.parties = "Pat; John";
    parts.system = "SYS1";
    parts.documentId = "D1";
    parts.documentText = "<html><table border=\"0\" cellspacing=\"0\" cellpadding=\"0\">\r\n<tr><td width=\"144\">"
                         "<font color=\"#000080\">Folder:</font></td><td width=\"211\">Ops</td></tr>\r\n</table>"
                         "</html>";
    parts.mailBody = "<BODY>Queue <img src=\".\\0\\D1\\I1.bmp\"> and <img src=\"0\\D1\\I2.bmp\"></BODY>";
    parts.pictureFolder = "/cache/KB/SYS1/";
    parts.attachment = "/cache/KB/SYS1/D1.html";
    const CString label = "<FONT face=\"Calibri\" color=#000080 size=4>";
    const CString text = "<FONT face=\"Calibri\" color=#000000 size=3>";
    const CString header = CString("<table border=\"0\" cellspacing=\"0\" cellpadding=\"0\">") +
                           "<tr valign=\"top\"><td width=\"144\">" + label + "<B>Knowledge Base:</B>" + text +
                           "SYS1</font></td></tr>" + "<tr valign=\"top\"><td width=\"144\">" + label + "Doc ID:" + text +
                           "D1</font></td></tr>" + "<tr><td width=\"144\">" + label + "Folder:</font></td><td width=\"211\">" +
                           text + "Ops</td></tr></table>";
    const CString body = "Queue <img src=\"/cache/KB/SYS1/0/D1/I1.bmp\"> and <img src=\"/cache/KB/SYS1/0/D1/I2.bmp\">";
    struct Case
    {
        bool created;
        const char* description;
        const char* subject;
        const char* section;
    };
    const CString longText = CString('x', 80);
    for (const Case& c : {Case{true, "CPU\r\nqueues", "Vantrel KB document 'CPUqueues' created", "Details:"},
                          Case{false, longText.GetString(), "", "Last update:"}})
    {
        parts.created = c.created;
        parts.description = c.description;
        const CString subject =
            *c.subject ? CString(c.subject) : "Vantrel KB document '" + CString('x', 75) + "...' updated";
        const CString expected = "Ann Smith\r\nPat; John\r\n" + subject + "\r\n" + header + "<BR>" + label +
                                 "<B>Description:</B></font><BR>" + text +
                                 (c.created ? CString("CPUqueues") : longText) + "</font><BR>" + label + "<B>" +
                                 c.section + "</B></font><BODY>" + body + "</BODY>\r\n/cache/KB/SYS1/D1.html\r\n";
        EXPECT_EQ(MailFileText(parts), expected) << c.section;
    }
    parts.url = "http://x/";
    EXPECT_GE(MailFileText(parts).Find("URL:" + text + "<a href=\"http://x/\">http://x/</a></font></td></tr>"), 0);
}

// A request's mail: its database, id and build rows; its header table with "Interested
// Parties:", the release filler gone and every cell in the text font; the description with
// its apostrophes as typed; the body in the text font.
TEST(KBDocumentText, ARequestsMailNamesItsDatabaseIdAndBuildAndClosesEveryHeaderCellInItsFont)
{
    MailParts parts;
    parts.owner = "Ann Smith <ann@example.com>";
    parts.parties = "Pat <pat@example.com>";
    parts.system = "DEMO";
    parts.documentId = "D7";
    parts.description = "Legend's text & key";
    parts.documentText = "<table border=\"0\" cellspacing=\"0\" cellpadding=\"0\">\n<tr><td><font color=\"#000080\">"
                         "Interested Parties</font></td><td width=\"211\">Pat</td><td width=\"173\">"
                         "Halvos - R510, Halvos - R520   7.3</td></tr>\n</table>";
    parts.mailBody = "<BODY>See <img src=\"0\\D7\\I1.png\"></BODY>";
    parts.pictureFolder = "/cache/notes/v_dir/kelvreqs/";
    parts.attachment = "/cache/notes/v_dir/kelvreqs/D7.pdf";
    const CString label = "<FONT face=\"Calibri\" color=#000080 size=4>";
    const CString text = "<FONT face=\"Calibri\" color=#000000 size=3>";
    const CString row = "<tr valign=\"top\"><td width=\"144\">";
    const CString cell = "</font></td><td width=\"211\">";
    const CString table = CString("<table border=\"0\" cellspacing=\"0\" cellpadding=\"0\">") + row + label +
                          "<B>Request Database:</B>" + cell + text + "DEMO</font></td></tr>" + row + label + "Doc ID:" +
                          cell + text + "D7</font></td></tr>";
    const CString build = row + label + "Build:" + cell + text + "C0123</font></td></tr>";
    const CString header = "<tr><td>" + label + "Interested Parties:</font></font></td><td width=\"211\">" + text +
                           "Pat</font></td><td width=\"173\">" + text + "7.3</font></td></tr></table>";
    const CString description =
        "<BR>" + label + "<B>Description:</B></font><BR>" + text + "Legend's text &amp; key</font>";
    const CString body = text + "<BODY>See <img src=\"/cache/notes/v_dir/kelvreqs/0/D7/I1.png\"></BODY></font>";
    struct Case
    {
        bool created;
        const char* build;
        const char* subject;
        const char* section;
    };
    for (const Case& c : {Case{true, "C0123", "Vantrel request document 'Legend's text & key' created", "Details:"},
                          Case{false, "", "Vantrel request document 'Legend's text & key' updated", "Last update:"}})
    {
        parts.created = c.created;
        parts.build = c.build;
        const CString expected = "Ann Smith <ann@example.com>\r\nPat <pat@example.com>\r\n" + CString(c.subject) +
                                 "\r\n" + table + (*c.build ? build : CString()) + header + description + "<BR>" +
                                 label + "<B>" + c.section + "</B></font>" + body +
                                 "\r\n/cache/notes/v_dir/kelvreqs/D7.pdf\r\n";
        EXPECT_EQ(RequestMailFileText(parts), expected) << c.section;
    }
}

// The knowledge base's offset: the host's signed hours of its QUTCOFFSET less the PC's hours
// from UTC at the day, for host zones against PC zones in winter and summer.
TEST(KBOffsetHours, TheHostsSignedHoursLessThePCsInEveryZoneAndSeason)
{
    // The PC's offsets from UTC: Berlin +1 h in January and +2 h in July, Chicago -6 h and -5 h.
    constexpr int kBerlinWinter = 3600, kBerlinSummer = 7200, kChicagoWinter = -21600, kChicagoSummer = -18000;
    struct Case
    {
        const char* host; // Tokyo, New York in January and July, UTC
        int pc;
        int hours;
    };
    for (const Case& c : {Case{"+0900", kBerlinWinter, 8}, Case{"+0900", kBerlinSummer, 7},
                          Case{"-0500", kBerlinWinter, -6}, Case{"-0400", kBerlinSummer, -6},
                          Case{"+0000", kBerlinWinter, -1}, Case{"+0900", kChicagoWinter, 15},
                          Case{"+0900", kChicagoSummer, 14}, Case{"-0500", kChicagoWinter, 1},
                          Case{"-0400", kChicagoSummer, 1}, Case{"+0000", kChicagoSummer, 5}})
    {
        int hours = 99;
        ASSERT_TRUE(CFolderKB::OffsetHours(c.host, c.pc, hours)) << c.host;
        EXPECT_EQ(hours, c.hours) << c.host << " against " << c.pc;
    }
    // The first two digits are the hours; what is no offset gives none.
    int hours = 99;
    EXPECT_TRUE(CFolderKB::OffsetHours("+0530", 0, hours));
    EXPECT_EQ(hours, 5);
    EXPECT_TRUE(CFolderKB::OffsetHours("-1200", 3600, hours));
    EXPECT_EQ(hours, -13);
    EXPECT_TRUE(CFolderKB::OffsetHours("+1400", 0, hours));
    EXPECT_EQ(hours, 14);
    for (const char* none : {"", "abc", "+5", "0100"})
        EXPECT_FALSE(CFolderKB::OffsetHours(none, 0, hours)) << none;
}

// A document's cached copy is used while it was written no earlier than the host's change,
// the host's time moved to the PC's by the offset; an older copy is read from the host again.
TEST(KBOffsetHours, ACopyCachedBeforeTheHostsChangeIsReadAgainAndOneCachedAfterIsNot)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const CString file = CString(folder.filePath("D1.html"));
    const CString changed = "2026-07-15-12.00.00.000000";
    // The host's change in the PC's time for an offset.
    const auto hostChange = [&](int hours) { return static_cast<qint64>(ParseTimestampText(changed)) - hours * 3600; };
    EXPECT_FALSE(CVantrelHTMLDlg::IsCacheCurrent(file, changed, 0)) << "no copy yet";
    {
        QFile copy(file.Q());
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
        copy.write("<!DOCTYPE html>");
    }
    const struct
    {
        int hours;      // the host's hours ahead of the PC
        qint64 cached;  // seconds from the host's change, in the PC's time
        bool current;
    } cases[] = {{0, -60, false}, {0, 0, true},    {0, 60, true},       {9, -60, false}, {9, 60, true},
                 {-5, -60, false}, {-5, 60, true}, {9, 9 * 3600, true}, {-5, -5 * 3600, false}};
    for (const auto& c : cases)
    {
        QFile copy(file.Q());
        ASSERT_TRUE(copy.open(QIODevice::ReadWrite));
        ASSERT_TRUE(copy.setFileTime(QDateTime::fromSecsSinceEpoch(hostChange(c.hours) + c.cached),
                                     QFileDevice::FileModificationTime));
        copy.close();
        EXPECT_EQ(CVantrelHTMLDlg::IsCacheCurrent(file, changed, c.hours), c.current)
            << c.hours << " h, cached " << c.cached << " s from the change";
    }
    // A row without a change time keeps any copy.
    EXPECT_TRUE(CVantrelHTMLDlg::IsCacheCurrent(file, CString(), 9));
}
} // namespace
