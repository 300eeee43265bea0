// The object properties sheet on the real main window and the demo host, by real events: a
// job queue's row in a library's objects opens it with General, the queue's details and its
// Authorities, each read from the host's state; the page set follows the object's type and
// attribute exactly; an authorization list's page has the list management column.
#include "HostObjectsUserPath.h"

#include "AppPropertySheet.h"
#include "CTabCtrl.h"
#include "ComboDropDown.h"
#include "CompileIds.h"
#include "ComponentTypes.h"
#include "FolderBaseMember.h"
#include "HostReceivers.h"
#include "LibPropertiesIds.h"
#include "ListCommandIds.h"
#include "ListHostWindow.h"
#include "ModalDialogRun.h"
#include "NumberText.h"
#include "OdbcTestHelpers.h"
#include "ObjectPropertiesIds.h"
#include "VantrelCRTCLPGMDlg.h"
#include "VantrelLibPropertiesSheet.h"
#include "VantrelObjectPropertiesSheet.h"
#include "VirtualListCtrl.h"

#include <gtest/gtest.h>

#include <QtGui/QCursor>

#include <algorithm>
#include <map>
#include <memory>

namespace
{
class ObjectSheetUserPathTest : public HostObjectsUserPath
{
protected:
    void TearDown() override
    {
        for (CAppPropertySheet* sheet : CAppPropertySheet::GetModelessSheets())
            if ((dynamic_cast<CVantrelObjectPropertiesSheet*>(sheet) || dynamic_cast<CVantrelLibPropertiesSheet*>(sheet)) &&
                sheet->GetSafeHwnd())
                sheet->DestroyWindow();
        m_shown.reset();
        HostObjectsUserPath::TearDown();
    }
    static std::vector<CString> Captions(CPropertySheet& sheet)
    {
        std::vector<CString> captions;
        for (int i = 0; i < sheet.GetPageCount(); ++i)
            captions.push_back(sheet.GetPage(i)->GetCaption());
        return captions;
    }
    // The open sheet of the class, once one shows.
    template <class Sheet> static Sheet* OpenSheetOf()
    {
        Sheet* sheet = nullptr;
        PumpUntil(
            [&]
            {
                for (CAppPropertySheet* open : CAppPropertySheet::GetModelessSheets())
                    if (auto* found = dynamic_cast<Sheet*>(open); found && found->GetSafeHwnd())
                        sheet = found;
                return sheet != nullptr;
            },
            30000);
        return sheet;
    }
    static CVantrelObjectPropertiesSheet* OpenSheet() { return OpenSheetOf<CVantrelObjectPropertiesSheet>(); }
    static CVantrelLibPropertiesSheet* OpenLibSheet() { return OpenSheetOf<CVantrelLibPropertiesSheet>(); }
    // Runs of host statements holding the text since the last counter reset.
    int StatementRuns(const QString& text) const
    {
        const QString log = QString::fromStdString(Control("statements"));
        int runs = 0;
        for (const QString& line : log.split('\n'))
            runs += line.contains(text) ? 1 : 0;
        return runs;
    }
    // The page's tab clicked; whether its list then shows rows.
    static bool ShowPage(CAppPropertySheet& sheet, CVantrelObjectPage& page)
    {
        const int index = sheet.GetPageIndex(&page);
        CTabCtrl* tabs = sheet.GetTabControl();
        CRect tab;
        if (index < 0 || !tabs || !tabs->GetItemRect(index, &tab))
            return false;
        QTest::mouseClick(tabs->GetWidget(), Qt::LeftButton, {}, QPoint(tab.CenterPoint().x, tab.CenterPoint().y));
        return PumpUntil([&] { return page.m_bInitDone && page.m_list.GetSafeHwnd() && page.m_list.GetItemCount() > 0; },
                         30000);
    }
    // Column 0 to column 1 of the list's rows.
    static std::map<QString, QString> Rows(CListCtrl& list)
    {
        std::map<QString, QString> rows;
        for (int i = 0; i < list.GetItemCount(); ++i)
            rows[list.GetItemText(i, 0).Q()] = list.GetItemText(i, 1).Q();
        return rows;
    }
    // The user's row, its cells under the headings.
    static std::map<QString, QString> UserRow(CListCtrl& list, const CString& user)
    {
        std::map<QString, QString> cells;
        for (int i = 0; i < list.GetItemCount(); ++i)
            if (list.GetItemText(i, 0) == user)
                for (int c = 0; c < list.GetColumnCount(); ++c)
                    cells[HeadingOf(list, c)] = list.GetItemText(i, c).Q();
        return cells;
    }
    // The heading as one line (a long one shows on two).
    static QString HeadingOf(CListCtrl& list, int column)
    {
        QString heading = list.GetColumnHeading(column).Q();
        return heading.replace('\n', ' ');
    }
    static void ClickTab(CAppPropertySheet& sheet, int index)
    {
        CTabCtrl* tabs = sheet.GetTabControl();
        CRect tab;
        if (tabs && tabs->GetItemRect(index, &tab))
            QTest::mouseClick(tabs->GetWidget(), Qt::LeftButton, {}, QPoint(tab.CenterPoint().x, tab.CenterPoint().y));
    }
    // A sheet opened directly over the main window, as the call-stack lists open it.
    CVantrelObjectPropertiesSheet* ShowSheet(const CString& library, const CString& object, const CString& type,
                                             const CString& attribute = CString())
    {
        m_shown = std::make_unique<CVantrelObjectPropertiesSheet>(kSystem, library, object, type, attribute, CString(),
                                                                  nullptr, nullptr, 0);
        if (!m_shown->OpenPropertySheet(m_window.get(), &m_sheets))
            return nullptr;
        return m_shown.release();
    }

    // The object's sheet over the main window with the page's tab clicked and its list filled;
    // null, the test failed, when either did not come.
    template <class Page>
    CVantrelObjectPropertiesSheet* ShowSheetOnPage(const CString& library, const CString& object, const CString& type,
                                                   Page CVantrelObjectPropertiesSheet::*member)
    {
        CVantrelObjectPropertiesSheet* sheet = ShowSheet(library, object, type);
        if (!sheet || !ShowPage(*sheet, sheet->*member))
        {
            ADD_FAILURE() << library.GetString() << "/" << object.GetString() << " "
                          << (sheet ? (sheet->*member).m_strLastMessage.GetString() : "no sheet");
            return nullptr;
        }
        return sheet;
    }

    std::unique_ptr<CVantrelObjectPropertiesSheet> m_shown;
    SheetMap m_sheets;
};

const QStringList kAuthorityColumns = {"Object Operational", "Object Management", "Object Existence",
                                       "Object Alter",       "Object Reference",  "Data Read",
                                       "Data Add",           "Data Update",       "Data Delete",
                                       "Data Execute"};
} // namespace

// Titles and page sets by type and attribute; types compare exactly, and a sheet whose
// General page has not shown describes itself with an empty description.
TEST_F(ObjectSheetUserPathTest, ThePagesFollowTheTypeAndAttributeExactly)
{
    const struct
    {
        const char* library;
        const char* object;
        const char* type;
        const char* attribute;
        const char* title;
        std::vector<CString> pages;
    } cases[] = {
        {"QSYS", "QSYS", "*LIB", "", "QSYS Properties", {"General", "Authorities"}},
        {"qgpl", "x", "*dtaq", "", "QGPL/X *DTAQ Properties", {"General", "Authorities"}},
        {"QGPL", "X", "*DTAQ", "", "QGPL/X *DTAQ Properties", {"General", "Data Queue Details", "Authorities"}},
        {"QSYS", "QCMD", "*PGM", "", "QCMD *PGM Properties", {"General", "Program Details", "Authorities"}},
        {"APPLIB",
         "SRVA",
         "*SRVPGM",
         "",
         "APPLIB/SRVA *SRVPGM Properties",
         {"General", "Service Program Details", "Authorities"}},
        {"APPLIB",
         "MODA",
         "*MODULE",
         "",
         "APPLIB/MODA *MODULE Properties",
         {"General", "Module Details", "Authorities"}},
        {"APPLIB", "MODA", "*module", "", "APPLIB/MODA *MODULE Properties", {"General", "Authorities"}},
        {"L", "F", "*FILE", "DSPF", "L/F *FILE Properties", {"General", "Authorities"}},
        {"L", "F", "*FILE", "", "L/F *FILE Properties", {"General", "Authorities"}},
        {"L", "F", "*FILE", "LF", "L/F *FILE Properties", {"General", "File", "Fields", "Authorities"}},
        {"L", "F", "*FILE", "pf", "L/F *FILE Properties", {"General", "Authorities"}},
        {"L", "A", "*DTAARA", "", "L/A *DTAARA Properties", {"General", "Authorities"}},
        {"QSYS", "QBATCH", "*SBSD", "", "QBATCH *SBSD Properties", {"General", "Subsystem Details", "Authorities"}},
        {"L", "J", "*JOBD", "", "L/J *JOBD Properties", {"General", "Job Description Details", "Authorities"}},
        {"L", "Q", "*JOBQ", "", "L/Q *JOBQ Properties", {"General", "Job Queue Details", "Authorities"}},
        {"QSYS", "QBATCH", "*CLS", "", "QBATCH *CLS Properties", {"General", "Class Details", "Authorities"}},
        {"QSYS", "CRTLIB", "*CMD", "", "CRTLIB *CMD Properties", {"General", "Command Details", "Authorities"}},
        {"QSYS", "NWS1", "*NWSD", "", "NWS1 *NWSD Properties", {"General", "Details", "Authorities"}},
        {"L", "I", "*USRIDX", "", "L/I *USRIDX Properties", {"General", "User Index Details", "Authorities"}},
        {"L", "S", "*USRSPC", "", "L/S *USRSPC Properties", {"General", "Userspace Details", "Authorities"}},
    };
    CVantrelPreferences::SetInt("ExcludeSystemNames", 1, FALSE);
    for (const auto& c : cases)
    {
        CVantrelObjectPropertiesSheet sheet(kSystem, c.library, c.object, c.type, c.attribute, CString(), nullptr,
                                            nullptr, 0);
        EXPECT_EQ(sheet.GetCaptionText(), c.title) << c.type;
        EXPECT_EQ(Captions(sheet), c.pages) << c.library << "/" << c.object << " " << c.type;
        EXPECT_TRUE(sheet.DumpViewInfo().Q().startsWith("CVantrelObjectPropertiesSheet\r\n<m_strSystemName=" +
                                                         QString(kSystem) + ">*;\r\n<m_strLibraryName=" +
                                                         c.library + ">*;\r\n<m_strObjectName=" + c.object +
                                                         ">*;\r\n<m_strObjectType=" + c.type +
                                                         ">*;\r\n<m_strObjectTypeDesc=>*;\r\n<page="))
            << sheet.DumpViewInfo().GetString();
    }
    CVantrelPreferences::SetInt("ExcludeSystemNames", 0, FALSE);
}

// A job queue's row in QGPL's objects: its Properties open the sheet, whose details page says
// the queue's subsystem is not active and counts the three jobs of the held queue at
// priority 5, and whose Authorities page shows the owner's *ALL, a *USE grant as exactly
// its three authorities, and the public's *CHANGE.
TEST_F(ObjectSheetUserPathTest, AJobQueuesPropertiesShowItsDetailsAndTheHostsAuthorities)
{
    const CString queue = "QGPL/QZKMNIGHT";
    const int row = ClickObjectRow("QGPL", "QZKMNIGHT");
    ASSERT_GE(row, 0);
    // The queue's subsystem is not active, so the jobs wait on the queue, which is then held.
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(Run("QSYS/SBMJOB CMD(QSYS/DLYJOB DLY(1)) JOB(NIGHT" + IntToString(i) + ") JOBQ(" + queue + ")"), 0);
    ASSERT_EQ(Run("HLDJOBQ JOBQ(" + queue + ")"), 0);
    ASSERT_EQ(Run("GRTOBJAUT OBJ(" + queue + ") OBJTYPE(*JOBQ) USER(TESTUSER) AUT(*USE)"), 0);
    ChooseFromRowMenu(row, ID_FOLDER_PROPERTIES);
    ASSERT_FALSE(HasFatalFailure());
    CVantrelObjectPropertiesSheet* sheet = OpenSheet();
    ASSERT_NE(sheet, nullptr) << Logged().right(2000).toStdString();
    EXPECT_EQ(Captions(*sheet), std::vector<CString>({"General", "Job Queue Details", "Authorities"}));

    ASSERT_TRUE(ShowPage(*sheet, sheet->m_pageJobQueue)) << sheet->m_pageJobQueue.m_strLastMessage.GetString();
    const auto details = Rows(sheet->m_pageJobQueue.m_list);
    EXPECT_EQ(details.at("Name"), "QZKMNIGHT");
    EXPECT_EQ(details.at("Library"), "QGPL");
    EXPECT_EQ(details.at("Text description "), "Vantrel night work");
    EXPECT_EQ(details.at("Job queue status"), "HELD");
    EXPECT_EQ(details.at("Subsystem name "), "-None active associated with this job queue-");
    EXPECT_EQ(details.count("  Library"), 0u);
    EXPECT_EQ(details.at("Number of jobs "), "3");
    EXPECT_EQ(details.at("Held jobs on queue with priority 5 "), "3");
    EXPECT_EQ(details.at("Released jobs on queue with priority 5 "), "0");
    EXPECT_EQ(Text(sheet->m_pageJobQueue, IDC_OBJECT_PATH), "/QSYS.LIB/QGPL.LIB/QZKMNIGHT.JOBQ");
    EXPECT_GE(sheet->m_pageJobQueue.m_list.GetColumnWidth(1), CVantrelObjectPageDetails::kMinimumValueWidth);

    CVantrelObjectPageAuthority& authority = sheet->m_pageAuthority;
    ASSERT_TRUE(ShowPage(*sheet, authority)) << authority.m_strLastMessage.GetString();
    CListCtrl& users = authority.m_list;
    EXPECT_EQ(HeadingOf(users, 2), "Object Operational");
    const CString owner = Text(authority, IDC_AUTHORITY_OWNER);
    EXPECT_FALSE(owner.IsEmpty());
    EXPECT_EQ(users.GetItemText(0, 0), owner);
    const auto granted = UserRow(users, "TESTUSER");
    ASSERT_FALSE(granted.empty());
    EXPECT_EQ(granted.at("Object Authority"), "*USE");
    for (const QString& column : kAuthorityColumns)
    {
        const bool held = column == "Object Operational" || column == "Data Read" || column == "Data Execute";
        EXPECT_EQ(granted.at(column), held ? "Yes" : "") << column.toStdString();
    }
    const auto ownerRow = UserRow(users, owner);
    EXPECT_EQ(ownerRow.at("Object Authority"), "*ALL");
    for (const QString& column : kAuthorityColumns)
        EXPECT_EQ(ownerRow.at(column), "Yes") << column.toStdString();
    EXPECT_EQ(UserRow(users, "*PUBLIC").at("Object Authority"), "*CHANGE");
    EXPECT_EQ(UserRow(users, "*PUBLIC").at("Object Existence"), "");
    EXPECT_EQ(users.GetItemImage(0), 0);
}

// An authorization list's page has "List Mgt", which its owner holds; a job description's
// details show its library list in one row.
TEST_F(ObjectSheetUserPathTest, AnAuthorizationListHasListManagementAndAJobDescriptionItsLibraries)
{
    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    CVantrelObjectPropertiesSheet* list = ShowSheet("QSYS", "ORDAUTL", "*AUTL");
    ASSERT_NE(list, nullptr);
    CVantrelObjectPageAuthority& authority = list->m_pageAuthority;
    ASSERT_TRUE(ShowPage(*list, authority)) << authority.m_strLastMessage.GetString();
    EXPECT_EQ(HeadingOf(authority.m_list, 2), "List Mgt");
    EXPECT_EQ(Text(authority, IDC_AUTHORITY_OWNER), "QSECOFR");
    EXPECT_EQ(UserRow(authority.m_list, "QSECOFR").at("List Mgt"), "Yes");
    EXPECT_EQ(UserRow(authority.m_list, "TESTUSER").at("List Mgt"), "");
    EXPECT_EQ(UserRow(authority.m_list, "TESTUSER").at("Object Authority"), "*CHANGE");
    list->DestroyWindow();

}

// An object with 1,500 authorities: the page reads the host's list in two slices of the user
// space and lists every user once, the owner first and the public last.
TEST_F(ObjectSheetUserPathTest, AnObjectWithFifteenHundredAuthoritiesListsEveryUser)
{
    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    constexpr int kGranted = 1498;
    ASSERT_EQ(Control("addprofile AUTU " + s_host->User() + " " + std::to_string(kGranted)), "ok");
    ASSERT_EQ(Run("CRTDTAARA DTAARA(QGPL/MANYAUT) TYPE(*CHAR) LEN(10)"), 0);
    std::vector<CString> users;
    for (int i = 1; i <= kGranted; ++i)
        users.push_back(CString::Formatted("AUTU%04d", i));
    for (size_t first = 0; first < users.size(); first += 50)
    {
        CString list;
        for (size_t i = first; i < std::min(users.size(), first + 50); ++i)
            list += (list.IsEmpty() ? "" : " ") + users[i];
        ASSERT_EQ(Run("GRTOBJAUT OBJ(QGPL/MANYAUT) OBJTYPE(*DTAARA) USER(" + list + ") AUT(*USE)"), 0);
    }
    CVantrelObjectPropertiesSheet* sheet = ShowSheet("QGPL", "MANYAUT", "*DTAARA");
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(Control("counter reset"), "ok");
    CVantrelObjectPageAuthority& authority = sheet->m_pageAuthority;
    ASSERT_TRUE(ShowPage(*sheet, authority)) << authority.m_strLastMessage.GetString();
    CListCtrl& list = authority.m_list;
    ASSERT_EQ(list.GetItemCount(), kGranted + 2);
    EXPECT_EQ(list.GetItemText(0, 0), Text(authority, IDC_AUTHORITY_OWNER));
    EXPECT_EQ(list.GetItemText(kGranted + 1, 0), "*PUBLIC");
    std::map<CString, CString> shown;
    for (int i = 1; i <= kGranted; ++i)
        shown[list.GetItemText(i, 0)] = list.GetItemText(i, 1);
    ASSERT_EQ(shown.size(), users.size());
    for (const CString& user : users)
        EXPECT_EQ(shown[user], "*USE") << user.GetString();
    EXPECT_EQ(UserRow(list, users.back()).at("Data Read"), "Yes");
    EXPECT_EQ(UserRow(list, users.back()).at("Data Add"), "");
    // The generic header, the header section's place, the section and the list's two slices.
    EXPECT_EQ(Control("counter program QUSRTVUS"), "QUSRTVUS 5");
    sheet->DestroyWindow();
    EXPECT_EQ(Run("DLTDTAARA DTAARA(QGPL/MANYAUT)"), 0);
}

// The details page of the demo's objects, each page's rows as the host holds the object; a
// program shows its name and library only.
TEST_F(ObjectSheetUserPathTest, TheDetailsPageShowsWhatTheHostHoldsOfEachType)
{
    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    // A user space in the QTEMP of the pages' host job, as large as the host says.
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(kSystem, m_list, error, 0);
    ASSERT_NE(session, nullptr) << error.GetString();
    CString space = "ORDWORK   QTEMP";
    ASSERT_TRUE(CreateUserSpace_QUSCRTUS(session, space, "QTEMP"));
    BYTE* text = nullptr;
    BYTE* raw = nullptr;
    ASSERT_TRUE(RetrieveUserSpaceAttributes_QUSRUSAT(session, space, &text, &raw));
    const QString size = FormatByteSize(ReadBinary4(raw, 8), true, false, true).Q();
    const struct
    {
        const char* library;
        const char* object;
        const char* type;
        CVantrelObjectPageDetails CVantrelObjectPropertiesSheet::*page;
        std::map<QString, QString> rows;
    } cases[] = {
        {"QGPL",
         "ORDENTRY",
         "*JOBD",
         &CVantrelObjectPropertiesSheet::m_pageJobDescription,
         {{"Text description", "Order entry batch work"},
          {"Job queue", "QBATCH"},
          {"Initial Library List", "USERLIB QGPL QTEMP"},
          {"Message logging:", ""},
          {"Job message queue maximum size ", "*SYSVAL"}}},
        {"USERLIB",
         "ORDERQ",
         "*DTAQ",
         &CVantrelObjectPropertiesSheet::m_pageDataQueue,
         {{"Type", "STANDARD"},
          {"Description", "Orders waiting for the invoice run"},
          {"Max message length", "100"},
          {"Current messages", "3"},
          {"Key length", "0"}}},
        {"userlib",
         "custidx",
         "*USRIDX",
         &CVantrelObjectPropertiesSheet::m_pageUserIndex,
         {{"Entry length attribute", "Fixed-length entries"}, {"Entries added", "3"}, {"Key length", "0"}}},
        {"QTEMP",
         "ORDWORK",
         "*USRSPC",
         &CVantrelObjectPropertiesSheet::m_pageUserSpace,
         {{"Size", size}, {"Automatic extendability", "Yes"}}},
        {"QSYS",
         "CRTLIB",
         "*CMD",
         &CVantrelObjectPropertiesSheet::m_pageCommand,
         {{"Program to process command ", "QLICRLIB"},
          {"  State used to call program", "*USER"},
          {"Mode(s) in which valid", "*PROD     *DEBUG    *SERVICE"},
          {"Where allowed to run ", "*BPGM     *IPGM     *EXEC     *INTERACT *BATCH"},
          {"Allow limited user ", "*NO"},
          {"Maximum positional parameters ", "2"},
          {"Threadsafe", "*NO"}}},
    };
    for (const auto& c : cases)
    {
        CVantrelObjectPropertiesSheet* sheet = ShowSheet(c.library, c.object, c.type);
        ASSERT_NE(sheet, nullptr) << c.type;
        CVantrelObjectPageDetails& page = sheet->*c.page;
        ASSERT_TRUE(ShowPage(*sheet, page)) << c.type << " " << page.m_strLastMessage.GetString();
        const auto rows = Rows(page.m_list);
        EXPECT_EQ(rows.at("Name"), c.object) << c.type;
        for (const auto& [caption, value] : c.rows)
        {
            ASSERT_EQ(rows.count(caption), 1u) << c.type << " " << caption.toStdString();
            EXPECT_EQ(rows.at(caption), value) << c.type << " " << caption.toStdString();
        }
        sheet->DestroyWindow();
    }
    CVantrelObjectPropertiesSheet* sheet = ShowSheet("QSYS", "QCMD", "*PGM");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(Captions(*sheet), std::vector<CString>({"General", "Program Details", "Authorities"}));
    sheet->DestroyWindow();
}

// A display device's details: the console's job first, a second sign-on at the device as
// "Job name/user/number 2", and no such row once that job has ended.
TEST_F(ObjectSheetUserPathTest, ADisplayDevicesDetailsListEveryJobSignedOnAtIt)
{
    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    const std::string signedOn = Control("signon QPADEV0001 " + s_host->User());
    ASSERT_EQ(signedOn.rfind("ok ", 0), 0u) << signedOn;
    const QStringList job = QString::fromStdString(signedOn.substr(3)).split('/');
    ASSERT_EQ(job.size(), 3);
    const QString second = job[2].leftJustified(10) + job[1].leftJustified(10) + job[0];
    const auto rows = [&]
    {
        std::map<QString, QString> shown;
        CVantrelObjectPropertiesSheet* sheet =
            ShowSheetOnPage("QSYS", "QPADEV0001", "*DEVD", &CVantrelObjectPropertiesSheet::m_pageCommunication);
        if (sheet)
        {
            shown = Rows(sheet->m_pageCommunication.m_list);
            sheet->DestroyWindow();
        }
        return shown;
    };
    auto shown = rows();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown["Type"], "*DEVD");
    EXPECT_EQ(shown["Current Status"], "ACTIVE");
    EXPECT_EQ(shown["Job name "], "QPADEV0001");
    EXPECT_EQ(shown["User name "], "QSECOFR");
    EXPECT_EQ(shown["Job number"], "000007");
    EXPECT_EQ(shown["Job name/user/number 1"], "QPADEV0001QSECOFR   000007");
    EXPECT_EQ(shown["Job name/user/number 2"], second);
    EXPECT_EQ(shown.count("Job name/user/number 3"), 0u);
    EXPECT_EQ(shown["Date information retrieved"].size(), 7);

    ASSERT_EQ(Run(CString("ENDJOB JOB(") + (job[0] + "/" + job[1] + "/" + job[2]).toStdString().c_str() + ")"), 0);
    shown = rows();
    EXPECT_EQ(shown["Job name/user/number 1"], "QPADEV0001QSECOFR   000007");
    EXPECT_EQ(shown.count("Job name/user/number 2"), 0u);
}

// A table's Fields page: both columns of its primary key say "Yes", a packed 7, 2 field shows
// its digits and decimals and its 4 bytes, and the one format's length and count come from
// the host.
TEST_F(ObjectSheetUserPathTest, TheFieldsPageShowsTheRecordFormatAndItsKeyFields)
{
    std::string failure;
    ASSERT_TRUE(RunStatements(s_host->DefaultConnectionString(),
                              {"CREATE TABLE QGPL/ORDLINES (ORDNO INTEGER NOT NULL, LINENO INTEGER NOT NULL, "
                               "AMOUNT DECIMAL(7, 2), NOTE VARCHAR(20), PRIMARY KEY(ORDNO, LINENO))"},
                              failure))
        << failure;
    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    CVantrelObjectPropertiesSheet* sheet = ShowSheet("QGPL", "ORDLINES", "*FILE", "PF");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(Captions(*sheet), std::vector<CString>({"General", "File", "Fields", "Authorities"}));
    CVantrelObjectPageFields& fields = sheet->m_pageFields;
    ASSERT_TRUE(ShowPage(*sheet, fields)) << fields.m_strLastMessage.GetString();
    EXPECT_EQ(fields.m_comboFormats.GetCount(), 1);
    EXPECT_EQ(Text(fields, IDC_FIELDS_FORMAT), "ORDLINES");
    EXPECT_EQ(Text(fields, IDC_FIELDS_COUNT), "4");
    // 4 + 4 + 4 + 22 bytes.
    EXPECT_EQ(Text(fields, IDC_FIELDS_LENGTH), "34");
    EXPECT_FALSE(Text(fields, IDC_FIELDS_LEVEL).IsEmpty());
    const auto row = [&](const CString& name) { return UserRow(fields.m_list, name); };
    EXPECT_EQ(row("ORDNO").at("Primary Key?"), "Yes");
    EXPECT_EQ(row("LINENO").at("Primary Key?"), "Yes");
    EXPECT_EQ(row("AMOUNT").at("Primary Key?"), "");
    EXPECT_EQ(row("AMOUNT").at("Type"), "Packed decimal");
    EXPECT_EQ(row("AMOUNT").at("Length"), "7, 2");
    EXPECT_EQ(row("AMOUNT").at("Buffer Length"), "4");
    EXPECT_EQ(row("AMOUNT").at("Buffer Position"), "9");
    EXPECT_EQ(row("AMOUNT").at("Allow Null"), "*YES");
    EXPECT_EQ(row("ORDNO").at("Allow Null"), "*NO");
    EXPECT_EQ(row("NOTE").at("Type"), "Character");
    EXPECT_EQ(row("NOTE").at("Length"), "22");
    EXPECT_EQ(row("NOTE").at("Field Data CCSID"), "37");
}

// A library row's Properties: the library sheet's Authorities page lists the library's own
// grants, read as those of the object QSYS/<library> *LIB, and OK with a new description
// changes the library's text on the host; the sheet's bookmark opens it again on its page.
TEST_F(ObjectSheetUserPathTest, ALibrarysPropertiesListItsAuthoritiesChangeItsTextAndReopenFromABookmark)
{
    int row = -1;
    CString library;
    OpenLibraries(row, library);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Run("GRTOBJAUT OBJ(" + library + ") OBJTYPE(*LIB) USER(TESTUSER) AUT(*USE)"), 0);
    ChooseFromRowMenu(row, ID_FOLDER_PROPERTIES);
    ASSERT_FALSE(HasFatalFailure());
    CVantrelLibPropertiesSheet* sheet = OpenLibSheet();
    ASSERT_NE(sheet, nullptr) << Logged().right(2000).toStdString();
    // The folder's report pages follow the sheet's own.
    const std::vector<CString> captions = Captions(*sheet);
    ASSERT_GE(captions.size(), 2u);
    ASSERT_GE(captions.size(), 3u);
    EXPECT_EQ(std::vector<CString>(captions.begin(), captions.begin() + 3),
              std::vector<CString>({"General", "Cross check", "Authorities"}));
    // The collection library's cross check: each collection file holds as many collections as
    // QAPMCONF names; its statement losing the link three times, the data manager's rerun and
    // the page's second attempt still bring the rows.
    CVantrelLibPageCrossCheck& check = sheet->m_pageCrossCheck;
    ASSERT_EQ(Control("dropstatement 3 QAPMCONF"), "ok");
    ClickTab(*sheet, 1);
    ASSERT_TRUE(PumpUntil([&] { return check.m_bInitDone && !check.m_list.IsListBusy() && check.m_list.GetItemCount() > 0; },
                          30000))
        << check.m_strLastMessage.GetString();
    EXPECT_EQ(HeadingOf(check.m_list, 0).toUpper(), "FILENAME");
    bool configuration = false;
    for (int i = 0; i < check.m_list.GetItemCount(); ++i)
        if (check.m_list.GetItemText(i, 0).Trim() == "QAPMCONF")
        {
            configuration = true;
            EXPECT_EQ(check.m_list.GetItemText(i, 1).Trim(), check.m_list.GetItemText(i, 2).Trim());
        }
    EXPECT_TRUE(configuration);
    EXPECT_EQ(Control("dropstatement 0 QAPMCONF"), "ok");
    CVantrelObjectPageAuthority& authority = sheet->m_pageAuthority;
    ASSERT_TRUE(ShowPage(*sheet, authority)) << authority.m_strLastMessage.GetString();
    EXPECT_EQ(Text(authority, IDC_OBJECT_PATH), "/QSYS.LIB/" + library + ".LIB");
    const auto granted = UserRow(authority.m_list, "TESTUSER");
    ASSERT_FALSE(granted.empty());
    EXPECT_EQ(granted.at("Object Authority"), "*USE");
    EXPECT_EQ(granted.at("Data Read"), "Yes");
    EXPECT_EQ(granted.at("Data Add"), "");
    EXPECT_EQ(UserRow(authority.m_list, "*PUBLIC").at("Object Authority"), "*CHANGE");

    EXPECT_EQ(sheet->DumpViewInfo(), "CVantrelLibPropertiesSheet\r\n<m_strSystemName=" + sheet->m_strSystemName +
                                         ">*;\r\n<m_strLibraryName=" + library + ">*;\r\n<m_strDescription=" +
                                         sheet->m_pageGeneral.m_strDescription + ">*;\r\n<page=2>*;\r\n");
    const CString bookmark = sheet->GetBookmarkText();
    EXPECT_EQ(bookmark, "vantrel:///viewinfo1[type=CVantrelLibPropertiesSheet,sys=" + sheet->m_strSystemName +
                            ",lib=" + library + ",comp=" + GetComponentCode(sheet->m_nComponentType) + ",page=2]");

    // Back on General, a description with an apostrophe typed and OK: the host keeps it as typed.
    CTabCtrl* tabs = sheet->GetTabControl();
    CRect tab;
    ASSERT_TRUE(tabs->GetItemRect(0, &tab));
    QTest::mouseClick(tabs->GetWidget(), Qt::LeftButton, {}, QPoint(tab.CenterPoint().x, tab.CenterPoint().y));
    ASSERT_TRUE(PumpUntil([&] { return sheet->m_pageGeneral.m_bInitDone && sheet->GetActiveIndex() == 0; }, 30000));
    Type(sheet->m_pageGeneral, IDC_LIB_DESCRIPTION, "Ops' lib");
    const HWND handle = sheet->GetSafeHwnd();
    CWnd* ok = sheet->m_pageGeneral.GetDlgItem(IDOK);
    ASSERT_NE(ok, nullptr);
    QTest::mouseClick(ok->GetWidget(), Qt::LeftButton, {}, ok->GetWidget()->rect().center());
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(handle) || !IsWindowVisible(handle); }, 15000))
        << Logged().right(2000).toStdString();
    EXPECT_EQ(HostValue("SELECT OBJTEXT FROM TABLE(QSYS2.OBJECT_STATISTICS('QSYS', '*LIB')) X WHERE OBJNAME = " +
                            SqlLiteral(library),
                        "OBJTEXT"),
              "Ops' lib");

    // The bookmark taken on the Authorities page opens the sheet there again.
    ProgramTestApp().m_pMainWnd = m_window.get();
    ASSERT_TRUE(ProgramTestApp().OpenBookmarkLink(bookmark, "Library properties"));
    CVantrelLibPropertiesSheet* reopened = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            reopened = dynamic_cast<CVantrelLibPropertiesSheet*>(m_window->FindOpenSheet("CVantrelLibPropertiesSheet"));
            return reopened && reopened->m_pageAuthority.m_bInitDone;
        },
        30000))
        << Logged().right(1500).toStdString();
    EXPECT_EQ(reopened->GetActiveIndex(), 2);
    EXPECT_EQ(reopened->m_strLibraryName, library);
    EXPECT_FALSE(UserRow(reopened->m_pageAuthority.m_list, "TESTUSER").empty());
    // The bookmark names no component the sheet keeps: the first one's cross check runs on the
    // library, every file against the library's fullest one.
    CVantrelLibPageCrossCheck& first = reopened->m_pageCrossCheck;
    ClickTab(*reopened, 1);
    ASSERT_TRUE(PumpUntil([&] { return first.m_bInitDone && !first.m_list.IsListBusy() && first.m_list.GetItemCount() > 0; },
                          30000))
        << first.m_strLastMessage.GetString();
    ASSERT_EQ(static_cast<CListCtrl&>(first.m_list).GetColumnCount(), 4);
    EXPECT_EQ(HeadingOf(first.m_list, 3).toUpper().remove(' ').remove('_'), "MOSTCOLLECTIONS");
    for (int i = 0; i < first.m_list.GetItemCount(); ++i)
        EXPECT_LE(first.m_list.GetItemText(i, 1).Trim().Q().toInt(), first.m_list.GetItemText(i, 3).Trim().Q().toInt())
            << first.m_list.GetItemText(i, 0).GetString();

    // A component whose catalogue has no cross check: the refresh finds no statement to run.
    CVantrelLibPageCrossCheck none(kSystem, library, 13);
    EXPECT_FALSE(none.Refresh());
}

// A cross check whose statement the host refuses: on a live link it runs once and the page
// shows the host's message; after a lost link it runs once more and no more.
TEST_F(ObjectSheetUserPathTest, ARefusedCrossCheckRunsOnceOnALiveLinkAndOnceMoreAfterALostOne)
{
    int row = -1;
    CString library;
    OpenLibraries(row, library);
    ASSERT_FALSE(HasFatalFailure());
    const CString user = s_host->User().c_str();
    ASSERT_EQ(Run("GRTOBJAUT OBJ(QSYS2/SYSPARTITIONSTAT) OBJTYPE(*FILE) USER(" + user + ") AUT(*EXCLUDE)"), 0);
    const std::shared_ptr<void> regrant(
        nullptr, [&](void*) { Run("RVKOBJAUT OBJ(QSYS2/SYSPARTITIONSTAT) OBJTYPE(*FILE) USER(" + user + ") AUT(*ALL)"); });
    ChooseFromRowMenu(row, ID_FOLDER_PROPERTIES);
    ASSERT_FALSE(HasFatalFailure());
    CVantrelLibPropertiesSheet* sheet = OpenLibSheet();
    ASSERT_NE(sheet, nullptr) << Logged().right(2000).toStdString();
    ASSERT_EQ(Control("counter reset"), "ok");
    CVantrelLibPageCrossCheck& check = sheet->m_pageCrossCheck;
    ClickTab(*sheet, 1);
    ASSERT_TRUE(PumpUntil([&] { return check.m_bInitDone && !check.m_list.IsListBusy(); }, 30000));
    EXPECT_NE(check.m_strLastMessage.Find("SQL0551"), -1) << check.m_strLastMessage.GetString() << "|" << Logged().right(1500).toStdString();
    EXPECT_EQ(check.m_list.GetItemCount(), 0);
    EXPECT_EQ(StatementRuns("SYSPARTITIONSTAT"), 1);

    // The first run loses its link: the second, on a new one, is refused and is the last.
    ASSERT_EQ(Control("counter reset"), "ok");
    ASSERT_EQ(Control("dropstatement 1 SYSPARTITIONSTAT"), "ok");
    EXPECT_TRUE(check.Refresh());
    ASSERT_TRUE(PumpUntil([&] { return !check.m_list.IsListBusy() && Control("dropstatement left") == "0"; }, 30000));
    PumpUntil([&] { return !check.m_list.IsListBusy() && StatementRuns("SYSPARTITIONSTAT") > 0; }, 30000);
    EXPECT_EQ(StatementRuns("SYSPARTITIONSTAT"), 1);
    EXPECT_NE(check.m_strLastMessage.Find("SQL0551"), -1) << check.m_strLastMessage.GetString() << "|" << Logged().right(1500).toStdString();
}

// A program the host made from a source member: the General page's first fill adds the
// Source page last, once, which shows the member's type and text and its lines in sequence
// order through the alias; the demo's own program, from the explorer, shows them also when
// the command link drops.
TEST_F(ObjectSheetUserPathTest, AProgramMadeFromSourceGetsItsSourcePageLastAndOnce)
{
    ASSERT_EQ(Run("QSYS/CRTBNDRPG PGM(QGPL/SRCPGM) SRCFILE(USERLIB/QRPGLESRC) SRCMBR(ORDENTRY)"), 0);
    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    CVantrelObjectPropertiesSheet* sheet = ShowSheet("QGPL", "SRCPGM", "*PGM");
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return sheet->m_pageGeneral.m_bInitDone; }, 30000));
    EXPECT_EQ(Captions(*sheet), std::vector<CString>({"General", "Program Details", "Authorities", "Source"}));
    // A refresh of the General page adds nothing more.
    sheet->m_pageGeneral.DoInit();
    EXPECT_EQ(sheet->GetPageCount(), 4);
    CVantrelObjectPageSource& source = sheet->m_pageSource;
    ASSERT_TRUE(ShowPage(*sheet, source)) << source.m_strLastMessage.GetString();
    EXPECT_EQ(Text(source, IDC_OBJECT_PATH), "USERLIB/QRPGLESRC.ORDENTRY");
    EXPECT_EQ(Text(source, IDC_SOURCE_TYPE), "RPGLE");
    EXPECT_EQ(Text(source, IDC_SOURCE_TEXT), "Order entry");
    ASSERT_TRUE(PumpUntil([&] { return !source.m_list.IsListBusy() && source.m_list.GetItemCount() == 4; }, 30000))
        << source.m_list.GetItemCount();
    QStringList lines;
    for (int i = 0; i < source.m_list.GetItemCount(); ++i)
        lines << source.m_list.GetItemText(i, 1).Trim().Q();
    EXPECT_EQ(lines, QStringList({"**free", "ctl-opt dftactgrp(*no);", "dcl-f ORDERS usage(*update);", "*inlr = *on;"}));
    EXPECT_EQ(source.m_list.GetItemText(0, 2).Trim(), "260101");
    sheet->DestroyWindow();

    // The demo's own program from its row in USERLIB's objects, the member description's answer
    // lost with the command link: the lines come through the data manager's connection all the
    // same.
    const int row = ClickObjectRow("USERLIB", "ORDENTRY");
    ASSERT_GE(row, 0);
    ASSERT_EQ(Control("dropafter QZKMGETMD"), "ok");
    ChooseFromRowMenu(row, ID_FOLDER_PROPERTIES);
    ASSERT_FALSE(HasFatalFailure());
    sheet = OpenSheet();
    ASSERT_NE(sheet, nullptr) << Logged().right(2000).toStdString();
    ASSERT_TRUE(PumpUntil([&] { return sheet->GetPageIndex(&sheet->m_pageSource) >= 0; }, 30000));
    EXPECT_EQ(Captions(*sheet), std::vector<CString>({"General", "Program Details", "Authorities", "Source"}));
    CVantrelObjectPageSource& again = sheet->m_pageSource;
    ASSERT_TRUE(ShowPage(*sheet, again)) << again.m_strLastMessage.GetString();
    EXPECT_TRUE(PumpUntil([&] { return !again.m_list.IsListBusy() && again.m_list.GetItemCount() == 4; }, 30000))
        << again.m_list.GetItemCount();
    EXPECT_EQ(again.m_list.GetItemText(3, 1).Trim(), "*inlr = *on;");
    EXPECT_EQ(Control("dropafter"), "ok");
}

// An object whose description names no source file never gets a Source page.
TEST_F(ObjectSheetUserPathTest, AnObjectWithoutSourceGetsNoSourcePage)
{
    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    CVantrelObjectPropertiesSheet* sheet = ShowSheet("QGPL", "QZKMNIGHT", "*JOBQ");
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return sheet->m_pageGeneral.m_bInitDone; }, 30000));
    EXPECT_EQ(sheet->GetPageIndex(&sheet->m_pageSource), -1);
    EXPECT_EQ(Captions(*sheet), std::vector<CString>({"General", "Job Queue Details", "Authorities"}));
}

// A call-stack row's program command, chosen from the row's menu by a right click, opens the
// object properties sheet of that program, which the host has, through the sheet's factory.
TEST_F(ObjectSheetUserPathTest, ACallStackRowsProgramCommandOpensTheProgramsSheet)
{
    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    ListHostWindow host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 500, 300), nullptr, 0));
    CVirtualListCtrl list;
    ASSERT_TRUE(list.Create(nullptr, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 480, 280), &host, 2348));
    list.Init(&host);
    list.m_nListKind = 2;
    list.SetSystem(kSystem);
    for (const char* heading : {"Level", "Program", "Statement", "Procedure", "Module"})
        list.InsertColumn(list.CListCtrl::GetColumnCount(), heading, LVCFMT_LEFT, 90);
    list.SetItemText(list.InsertItem(0, "1"), 1, "QSYS/QUSRJOBI");
    list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    auto* view = dynamic_cast<ListCtrlView*>(list.GetWidget());
    ASSERT_NE(view, nullptr);
    const QPoint at = view->visualRect(view->model()->index(0, 1)).center();
    QWidget* top = view->viewport()->window();
    ChooseFromNextPopup(ID_LIST_CALL_STACK_PROGRAM);
    QCursor::setPos(view->viewport()->mapToGlobal(at));
    QTest::mouseClick(top->windowHandle(), Qt::RightButton, Qt::NoModifier, view->viewport()->mapTo(top, at));
    CVantrelObjectPropertiesSheet* sheet = OpenSheet();
    ASSERT_NE(sheet, nullptr) << Logged().right(1500).toStdString();
    EXPECT_EQ(sheet->m_strLibraryName, "QSYS");
    EXPECT_EQ(sheet->m_strObjectName, "QUSRJOBI");
    EXPECT_EQ(sheet->m_strObjectType, "*PGM");
    EXPECT_TRUE(sheet->GetCaptionText().Q().startsWith("QUSRJOBI *PGM Properties")) << sheet->GetCaptionText().GetString();
    // Over a list, the sheet starts with the row's quick view.
    const std::vector<CString> captions = Captions(*sheet);
    EXPECT_NE(std::find(captions.begin(), captions.end(), "General"), captions.end());
    EXPECT_EQ(captions.back(), "Authorities");
    sheet->DestroyWindow();
    host.DestroyWindow();
}

// The data queue's statement losing its link: each attempt of the page is the data manager's
// run and its own rerun, and the page makes the link again and tries once more; three lost
// links still show the host's rows, four leave the identity rows only.
TEST_F(ObjectSheetUserPathTest, TheDetailsStatementIsRunOnceMoreAfterALostLink)
{
    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    for (const int drops : {3, 4})
    {
        SCOPED_TRACE(drops);
        ASSERT_EQ(Control("dropstatement " + std::to_string(drops) + " DATA_QUEUE_INFO"), "ok");
        CVantrelObjectPropertiesSheet* sheet = ShowSheet("USERLIB", "ORDERQ", "*DTAQ");
        ASSERT_NE(sheet, nullptr);
        CVantrelObjectPageDetails& page = sheet->m_pageDataQueue;
        ASSERT_TRUE(ShowPage(*sheet, page));
        ASSERT_TRUE(PumpUntil([&] { return page.m_bInitDone; }, 30000));
        const auto rows = Rows(page.m_list);
        if (drops == 3)
            EXPECT_EQ(rows.count("Current messages") ? rows.at("Current messages") : QString(), "3");
        else
            EXPECT_EQ(rows.size(), 2u) << "Name and Library only";
        sheet->DestroyWindow();
    }
}

namespace
{
// The texts of one column of the list, top to bottom.
std::vector<CString> IleColumn(CListCtrl& list, int column)
{
    std::vector<CString> texts;
    for (int i = 0; i < list.GetItemCount(); ++i)
        texts.push_back(list.GetItemText(i, column));
    return texts;
}

// The headings as one line each (a long one shows on two).
QStringList IleHeadings(CListCtrl& list)
{
    QStringList headings;
    for (int c = 0; c < list.GetColumnCount(); ++c)
    {
        QString heading = list.GetColumnHeading(c).Q();
        headings.push_back(heading.replace('\n', ' '));
    }
    return headings;
}

// The kind picked in the page's box by a click; the list once its columns are those of the kind.
void PickIleKind(CVantrelObjectPageIle& page, const CString& kind, const CString& firstHeading)
{
    ComboDropDown::Pick(page, IDC_ILE_KIND, kind);
    CListCtrl& list = page.m_list;
    EXPECT_TRUE(
        PumpUntil([&] { return list.GetColumnCount() > 0 && IleHeadings(list).front() == firstHeading.Q(); }, 30000))
        << kind.GetString() << ": " << IleHeadings(list).join('|').toStdString();
}
} // namespace

// APPLIB's PGMA from its row in the library's objects: the Program Details page opens on
// its general information (an ILE program whose entry module is MODA), offers the seven
// kinds, and lists its two modules in binding order.
TEST_F(ObjectSheetUserPathTest, AnIleProgramsRowShowsItsDetailsAndModulesInBindingOrder)
{
    const int row = ClickObjectRow("APPLIB", "PGMA");
    ASSERT_GE(row, 0);
    ChooseFromRowMenu(row, ID_FOLDER_PROPERTIES);
    ASSERT_FALSE(HasFatalFailure());
    CVantrelObjectPropertiesSheet* sheet = OpenSheet();
    ASSERT_NE(sheet, nullptr) << Logged().right(2000).toStdString();
    EXPECT_EQ(Captions(*sheet), std::vector<CString>({"General", "Program Details", "Authorities"}));
    CVantrelObjectPageProgram& page = sheet->m_pageProgram;
    ASSERT_TRUE(ShowPage(*sheet, page)) << page.m_strLastMessage.GetString();
    EXPECT_EQ(Text(page, IDC_OBJECT_PATH), "/QSYS.LIB/APPLIB.LIB/PGMA.PGM");
    const auto general = Rows(page.m_list);
    EXPECT_EQ(general.at("Type of program"), "ILE program");
    EXPECT_EQ(general.at("Text description"), "Order processing");
    EXPECT_EQ(general.at("  Program entry procedure module"), "MODA");
    EXPECT_EQ(general.at("  Number of modules"), "2");
    EXPECT_EQ(general.at("  Activation group attribute"), "QILE");
    EXPECT_EQ(general.count("  Update program automatic storage area (PASA)"), 0u);
    EXPECT_EQ(general.count("Program SQL information"), 0u);
    EXPECT_EQ(page.m_list.GetItemText(page.m_list.GetItemCount() - 1, 0), "  Storage model");

    EXPECT_EQ(ComboDropDown::DropDown(page, IDC_ILE_KIND),
              std::vector<CString>({"General information", "Size information", "Modules", "Service programs",
                                    "Activation group exports", "Activation group imports", "Copyright information"}));
    ComboDropDown::CloseDropDown(page, IDC_ILE_KIND);
    PickIleKind(page, "Modules", "Module");
    EXPECT_EQ(IleHeadings(page.m_list), QStringList({"Module", "Library", "Attribute", "Creation Date",
                                                      "Optimization Level", "Debug Data"}));
    EXPECT_EQ(IleColumn(page.m_list, 0), std::vector<CString>({"MODA", "MODB"}));
    EXPECT_EQ(IleColumn(page.m_list, 1), std::vector<CString>({"APPLIB", "APPLIB"}));
    EXPECT_EQ(IleColumn(page.m_list, 2), std::vector<CString>({"CLE", "CLE"}));

    // A kind the program has nothing of: only its column.
    PickIleKind(page, "Copyright information", "Copyright");
    EXPECT_EQ(IleHeadings(page.m_list), QStringList({"Copyright"}));
    EXPECT_EQ(page.m_list.GetItemCount(), 0);
}

// A service program's exported procedures and signature, read through the host's lists in
// chunks; a module's procedures with its entry point, and BIGMOD's entries as far as the
// one 500,000-byte piece holds them whole.
TEST_F(ObjectSheetUserPathTest, AServiceProgramsExportsAndAModulesProceduresComeFromTheHost)
{
    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    CVantrelObjectPropertiesSheet* service =
        ShowSheetOnPage("APPLIB", "SRVA", "*SRVPGM", &CVantrelObjectPropertiesSheet::m_pageServiceProgram);
    ASSERT_NE(service, nullptr);
    CVantrelObjectPageServiceProgram& page = service->m_pageServiceProgram;
    const auto general = Rows(page.m_list);
    EXPECT_EQ(general.at("Number of modules"), "3");
    EXPECT_EQ(general.at("Activation group attribute"), "*CALLER");
    EXPECT_EQ(general.at("Text description"), "Pricing services");
    const CString signature = general.at("Current export signature").toStdString().c_str();
    EXPECT_EQ(signature.GetLength(), 16);

    PickIleKind(page, "Procedure exports", "Procedure");
    EXPECT_EQ(IleHeadings(page.m_list), QStringList({"Procedure", "ARGOPT"}));
    const std::vector<CString> exports = IleColumn(page.m_list, 0);
    // SRVM1's two, SRVM2's one and BIGMOD's regular procedures (every 400th is an entry point).
    ASSERT_EQ(exports.size(), 3u + 1600u - 4u);
    EXPECT_EQ(exports[0], "CustomerName");
    EXPECT_EQ(exports[1], "CustomerAddress");
    EXPECT_EQ(exports[2], "PriceOf");
    EXPECT_TRUE(exports.back().Q().startsWith("big_procedure_1600_"));

    PickIleKind(page, "Signatures", "Signature");
    EXPECT_EQ(IleColumn(page.m_list, 0), std::vector<CString>({signature}));
    PickIleKind(page, "Modules", "Module");
    EXPECT_EQ(static_cast<CListCtrl&>(page.m_list).GetColumnCount(), 17);
    EXPECT_EQ(IleColumn(page.m_list, 0), std::vector<CString>({"SRVM1", "SRVM2", "BIGMOD"}));
    EXPECT_EQ(IleColumn(page.m_list, 7), std::vector<CString>({"2", "1", "1600"})) << "Procedures";
    service->DestroyWindow();

    CVantrelObjectPropertiesSheet* module =
        ShowSheetOnPage("APPLIB", "MODA", "*MODULE", &CVantrelObjectPropertiesSheet::m_pageModule);
    ASSERT_NE(module, nullptr);
    CVantrelObjectPageModule& moda = module->m_pageModule;
    EXPECT_EQ(Rows(moda.m_list).at("Program entry procedure name"), "main");
    EXPECT_EQ(Rows(moda.m_list).at("Number of exported defined symbols"), "1");
    PickIleKind(moda, "Procedures", "Procedure name");
    EXPECT_EQ(IleColumn(moda.m_list, 0), std::vector<CString>({"main", "calc"}));
    EXPECT_EQ(IleColumn(moda.m_list, 1), std::vector<CString>({"Entry point", "Regular"}));
    PickIleKind(moda, "Exports", "Exported defined symbol name");
    EXPECT_EQ(IleColumn(moda.m_list, 0), std::vector<CString>({"calc"}));
    EXPECT_EQ(IleColumn(moda.m_list, 1), std::vector<CString>({"Procedure"}));
    module->DestroyWindow();

    CVantrelObjectPropertiesSheet* big =
        ShowSheetOnPage("APPLIB", "BIGMOD", "*MODULE", &CVantrelObjectPropertiesSheet::m_pageModule);
    ASSERT_NE(big, nullptr);
    PickIleKind(big->m_pageModule, "Procedures", "Procedure name");
    // Each entry is its 48 fixed bytes and its 300-character name.
    const int whole = CVantrelObjectPageIle::kModulePiece / (48 + 300);
    ASSERT_EQ(big->m_pageModule.m_list.GetItemCount(), whole);
    EXPECT_TRUE(big->m_pageModule.m_list.GetItemText(whole - 1, 0).Q().startsWith("big_procedure_1436_"));
    big->DestroyWindow();
}

// An OPM program (the host's QCMD, bound of no modules) keeps "General information" only;
// a selection while the page is busy is refused with the handler's name, the list unchanged.
TEST_F(ObjectSheetUserPathTest, AnOpmProgramKeepsGeneralInformationOnlyAndABusyPageRefusesASelection)
{
    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    CVantrelObjectPropertiesSheet* sheet =
        ShowSheetOnPage("QSYS", "QCMD", "*PGM", &CVantrelObjectPropertiesSheet::m_pageProgram);
    ASSERT_NE(sheet, nullptr);
    CVantrelObjectPageProgram& page = sheet->m_pageProgram;
    const auto rows = Rows(page.m_list);
    EXPECT_EQ(rows.at("Type of program"), "OPM program");
    EXPECT_EQ(rows.at("  Update program automatic storage area (PASA)"), "*UPDPASA");
    EXPECT_EQ(rows.at("  Clear program automatic storage area (PASA)"), "*NOCLRPASA");
    EXPECT_EQ(rows.count("ILE information"), 0u);
    EXPECT_EQ(ComboDropDown::DropDown(page, IDC_ILE_KIND), std::vector<CString>({"General information"}));
    ComboDropDown::CloseDropDown(page, IDC_ILE_KIND);
    sheet->DestroyWindow();

    CVantrelObjectPropertiesSheet* module =
        ShowSheetOnPage("APPLIB", "MODB", "*MODULE", &CVantrelObjectPropertiesSheet::m_pageModule);
    ASSERT_NE(module, nullptr);
    CVantrelObjectPageModule& modb = module->m_pageModule;
    const int shown = modb.m_list.GetItemCount();
    modb.SetBusy(TRUE, FALSE);
    ComboDropDown::Pick(modb, IDC_ILE_KIND, "Procedures");
    PumpUntil([&] { return modb.m_strLastMessage.Find("Interface already in use.") >= 0; }, 10000);
    EXPECT_EQ(modb.m_strLastMessage, "Interface already in use.CVantrelObjectPageModule::OnSelectionChanged");
    EXPECT_TRUE(Logged().contains("Interface already in use.CVantrelObjectPageModule::OnSelectionChanged"));
    EXPECT_EQ(modb.m_list.GetItemCount(), shown);
    EXPECT_EQ(modb.m_list.GetColumnHeading(0), "Description");
    modb.SetBusy(FALSE, FALSE);
    module->DestroyWindow();
}

// A CL program the host's bound compiler made from USERLIB's STARTAPP: its Program Details
// list the one module the host recorded, named after the program, whose procedure is the
// entry point; made again by the same command it still binds that one module, and made
// again by the OPM compiler it binds none.
TEST_F(ObjectSheetUserPathTest, ABoundClProgramListsTheModuleItsCompilerRecorded)
{
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(Run("QSYS/CRTBNDCL PGM(QGPL/STARTAPP) SRCFILE(USERLIB/QCLSRC) SRCMBR(STARTAPP) REPLACE(*YES)"), 0);
    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    CVantrelObjectPropertiesSheet* sheet =
        ShowSheetOnPage("QGPL", "STARTAPP", "*PGM", &CVantrelObjectPropertiesSheet::m_pageProgram);
    ASSERT_NE(sheet, nullptr);
    CVantrelObjectPageProgram& page = sheet->m_pageProgram;
    const auto general = Rows(page.m_list);
    EXPECT_EQ(general.at("Type of program"), "ILE program");
    EXPECT_EQ(general.at("Program attribute"), "CLLE");
    EXPECT_EQ(general.at("Source file"), "QCLSRC");
    EXPECT_EQ(general.at("  Member"), "STARTAPP");
    EXPECT_EQ(general.at("  Number of modules"), "1");
    PickIleKind(page, "Modules", "Module");
    EXPECT_EQ(IleColumn(page.m_list, 0), std::vector<CString>({"STARTAPP"}));
    EXPECT_EQ(IleColumn(page.m_list, 1), std::vector<CString>({"QGPL"}));
    sheet->DestroyWindow();

    // Made again by the OPM compiler from a CLP member: it binds nothing any more.
    ASSERT_EQ(Run("QSYS/ADDPFM FILE(USERLIB/QCLSRC) MBR(STARTOPM) SRCTYPE(CLP)"), 0);
    ASSERT_EQ(Run("QSYS/CRTCLPGM PGM(QGPL/STARTAPP) SRCFILE(USERLIB/QCLSRC) SRCMBR(STARTOPM) REPLACE(*YES)"), 0);
    sheet = ShowSheetOnPage("QGPL", "STARTAPP", "*PGM", &CVantrelObjectPropertiesSheet::m_pageProgram);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(Rows(sheet->m_pageProgram.m_list).at("Type of program"), "OPM program");
    EXPECT_EQ(ComboDropDown::DropDown(sheet->m_pageProgram, IDC_ILE_KIND),
              std::vector<CString>({"General information"}));
    ComboDropDown::CloseDropDown(sheet->m_pageProgram, IDC_ILE_KIND);
    sheet->DestroyWindow();
}

// The binder over the demo's modules: a service program of SRVM2 and SRVM1 exports their
// procedures in binding order under its own signature, a program of MODB and MODA binds both
// in that order with the activation group, storage model and update option given; what the
// binder cannot make is refused and leaves no object.
TEST_F(ObjectSheetUserPathTest, TheBinderMakesProgramsOfExistingModulesAndRefusesWhatItCannotBind)
{
    const char* const refused[] = {
        "QSYS/CRTPGM PGM(QGPL/NOENTRY) MODULE(APPLIB/MODB) REPLACE(*YES)",
        "QSYS/CRTPGM PGM(QGPL/NOMOD) MODULE(APPLIB/MODA APPLIB/NOSUCH) REPLACE(*YES)",
        "QSYS/CRTPGM PGM(QGPL/NEWGRP) MODULE(APPLIB/MODA) ACTGRP(*NEW) STGMDL(*INHERIT)",
        "QSYS/CRTSRVPGM SRVPGM(QGPL/NOSRC) MODULE(APPLIB/SRVM1)",
    };
    for (const char* command : refused)
    {
        EXPECT_NE(Run(command), 0) << command;
        const CString name = CString(command).Mid(CString(command).Find("QGPL/") + 5).SpanExcluding(")");
        EXPECT_NE(Run("QSYS/CHKOBJ OBJ(QGPL/" + name + ") OBJTYPE(" +
                      (CString(command).Find("CRTSRVPGM") >= 0 ? "*SRVPGM" : "*PGM") + ")"),
                  0)
            << command;
    }
    ASSERT_EQ(Run("QSYS/CRTSRVPGM SRVPGM(QGPL/MYSRV) MODULE(APPLIB/SRVM2 APPLIB/SRVM1) EXPORT(*ALL)  DETAIL(*NONE) "
                  "ALWUPD(*NO) REPLACE(*YES) "),
              0);
    ASSERT_EQ(Run("QSYS/CRTPGM PGM(QGPL/MYPGM) MODULE(APPLIB/MODB APPLIB/MODA) DETAIL(*NONE) ALWUPD(*NO) "
                  "REPLACE(*YES) TEXT('Bound by hand') ACTGRP(WORKGRP) STGMDL(*TERASPACE)"),
              0);
    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    CVantrelObjectPropertiesSheet* service =
        ShowSheetOnPage("QGPL", "MYSRV", "*SRVPGM", &CVantrelObjectPropertiesSheet::m_pageServiceProgram);
    ASSERT_NE(service, nullptr);
    CVantrelObjectPageServiceProgram& page = service->m_pageServiceProgram;
    EXPECT_EQ(Rows(page.m_list).at("Number of modules"), "2");
    EXPECT_EQ(Rows(page.m_list).at("Activation group attribute"), "*CALLER");
    const CString signature = Rows(page.m_list).at("Current export signature").toStdString().c_str();
    EXPECT_EQ(signature.GetLength(), 16);
    PickIleKind(page, "Procedure exports", "Procedure");
    EXPECT_EQ(IleColumn(page.m_list, 0), std::vector<CString>({"PriceOf", "CustomerName", "CustomerAddress"}));
    PickIleKind(page, "Modules", "Module");
    EXPECT_EQ(IleColumn(page.m_list, 0), std::vector<CString>({"SRVM2", "SRVM1"}));
    EXPECT_EQ(IleColumn(page.m_list, 1), std::vector<CString>({"APPLIB", "APPLIB"}));
    service->DestroyWindow();
    CVantrelObjectPropertiesSheet* srva =
        ShowSheetOnPage("APPLIB", "SRVA", "*SRVPGM", &CVantrelObjectPropertiesSheet::m_pageServiceProgram);
    ASSERT_NE(srva, nullptr);
    EXPECT_NE(CString(Rows(srva->m_pageServiceProgram.m_list).at("Current export signature").toStdString().c_str()),
              signature);
    srva->DestroyWindow();

    CVantrelObjectPropertiesSheet* program =
        ShowSheetOnPage("QGPL", "MYPGM", "*PGM", &CVantrelObjectPropertiesSheet::m_pageProgram);
    ASSERT_NE(program, nullptr);
    const auto general = Rows(program->m_pageProgram.m_list);
    EXPECT_EQ(general.at("Type of program"), "ILE program");
    EXPECT_EQ(general.at("  Number of modules"), "2");
    EXPECT_EQ(general.at("  Activation group attribute"), "WORKGRP");
    EXPECT_EQ(general.at("  Storage model"), "*TERASPACE");
    EXPECT_EQ(general.at("  Allow update"), "*NO");
    PickIleKind(program->m_pageProgram, "Modules", "Module");
    EXPECT_EQ(IleColumn(program->m_pageProgram.m_list, 0), std::vector<CString>({"MODB", "MODA"}));
    program->DestroyWindow();

    // The compile dialog's module and program steps: the SQL precompiler's module keeps the
    // procedures of its source, so the program binds it, also when bound again.
    ASSERT_EQ(Run("QSYS/ADDPFM FILE(USERLIB/QRPGLESRC) MBR(SQLMOD) SRCTYPE(SQLRPGLE)"), 0);
    ASSERT_EQ(Run("QSYS/CRTSQLRPGI OBJ(QGPL/SQLMOD) SRCFILE(USERLIB/QRPGLESRC) SRCMBR(SQLMOD) COMMIT(*NONE) "
                  "OUTPUT(*NONE) REPLACE(*YES) DBGVIEW(*NONE) OBJTYPE(*MODULE)"),
              0);
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(Run("QSYS/CRTPGM PGM(QGPL/SQLMOD) MODULE(*PGM) DETAIL(*NONE) ALWUPD(*NO) REPLACE(*YES) "), 0);
    Run("QSYS/RMVM FILE(USERLIB/QRPGLESRC) MBR(SQLMOD)");
    program = ShowSheetOnPage("QGPL", "SQLMOD", "*PGM", &CVantrelObjectPropertiesSheet::m_pageProgram);
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(Rows(program->m_pageProgram.m_list).at("  Program entry procedure module"), "SQLMOD");
    EXPECT_EQ(Rows(program->m_pageProgram.m_list).at("  Activation group attribute"), "QILE");
    PickIleKind(program->m_pageProgram, "Modules", "Module");
    EXPECT_EQ(IleColumn(program->m_pageProgram.m_list, 0), std::vector<CString>({"SQLMOD"}));
    EXPECT_EQ(IleColumn(program->m_pageProgram.m_list, 1), std::vector<CString>({"QGPL"}));
    program->DestroyWindow();
}

// Compile from the members' menu into a new library: the CL member becomes a program whose
// Program Details list the one module the host recorded; the C member's compile fails in the
// queue with the host's "not found" and leaves no object.
TEST_F(ObjectSheetUserPathTest, AMemberCompiledFromItsMenuShowsItsModuleAndACMemberFailsInTheQueue)
{
    constexpr UINT kCompile = 37685;
    ASSERT_EQ(Run("QSYS/CRTLIB LIB(CDETLIB)"), 0);
    ASSERT_EQ(Run("QSYS/ADDPFM FILE(USERLIB/QCLSRC) MBR(CPROG) SRCTYPE(C)"), 0);
    const struct
    {
        const char* member;
        bool compiles;
    } members[] = {{"STARTAPP", true}, {"CPROG", false}};
    for (const auto& m : members)
    {
        CRemoteCommandQueue::Install().Clear();
        OpenObject("Userlib", "Qclsrc");
        ASSERT_FALSE(HasFatalFailure());
        const int row = RowNamed<CFolderBaseMember>(m.member);
        ASSERT_GE(row, 0) << m.member;
        ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
        const auto ran = OnNextDialog<CVantrelCRTCLPGMDlg>(
            [](CVantrelCRTCLPGMDlg& dialog)
            {
                Type(dialog, IDC_CRT_LIBRARIES, "CDETLIB");
                ClickDialogControl(dialog, IDOK);
            });
        ChooseFromRowMenu(row, kCompile);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(PumpUntil([&] { return *ran; }, 30000)) << m.member;
        EXPECT_EQ(DrainedQueue(), std::vector<bool>({m.compiles})) << m.member;
        ASSERT_EQ(CRemoteCommand::GetCommandCount(), 1) << m.member;
        const CommandInfo info = CRemoteCommand::GetCommandInfoAt(0);
        if (!m.compiles)
        {
            EXPECT_EQ(info.m_strCommand.Left(18), "QSYS/CRTBNDC PGM(C") << info.m_strCommand.GetString();
            EXPECT_TRUE((info.m_strStatus + " " + info.m_strErrorText).Find("not found") >= 0)
                << info.m_strStatus.GetString() << " / " << info.m_strErrorText.GetString();
        }
        EXPECT_EQ(HostObjects({"CDETLIB"}, m.member),
                  m.compiles ? QStringList({"CDETLIB/" + CString(m.member).Q() + " *PGM"}) : QStringList())
            << m.member;
    }
    CRemoteCommandQueue::Install().Clear();
    EXPECT_EQ(Run("QSYS/RMVM FILE(USERLIB/QCLSRC) MBR(CPROG)"), 0);

    const int row = ClickObjectRow("CDETLIB", "STARTAPP");
    ASSERT_GE(row, 0);
    ChooseFromRowMenu(row, ID_FOLDER_PROPERTIES);
    ASSERT_FALSE(HasFatalFailure());
    CVantrelObjectPropertiesSheet* sheet = OpenSheet();
    ASSERT_NE(sheet, nullptr) << Logged().right(2000).toStdString();
    CVantrelObjectPageProgram& page = sheet->m_pageProgram;
    ASSERT_TRUE(ShowPage(*sheet, page)) << page.m_strLastMessage.GetString();
    EXPECT_EQ(Rows(page.m_list).at("Type of program"), "ILE program");
    EXPECT_EQ(Rows(page.m_list).at("  Number of modules"), "1");
    PickIleKind(page, "Modules", "Module");
    EXPECT_EQ(IleColumn(page.m_list, 0), std::vector<CString>({"STARTAPP"}));
    EXPECT_EQ(IleColumn(page.m_list, 1), std::vector<CString>({"CDETLIB"}));
    sheet->DestroyWindow();
}

// A call-stack row's view-module command: the sheet of the row's module opens on its
// Module Details page, filled with what the host says of the module.
TEST_F(ObjectSheetUserPathTest, ACallStackRowsModuleCommandOpensTheModuleDetails)
{
    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    ListHostWindow host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 500, 300), nullptr, 0));
    CVirtualListCtrl list;
    ASSERT_TRUE(list.Create(nullptr, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 480, 280), &host, 2348));
    list.Init(&host);
    list.m_nListKind = 2;
    list.SetSystem(kSystem);
    for (const char* heading : {"Level", "Program", "Statement", "Procedure", "Module"})
        list.InsertColumn(list.CListCtrl::GetColumnCount(), heading, LVCFMT_LEFT, 90);
    const int row = list.InsertItem(0, "1");
    list.SetItemText(row, 1, "APPLIB/PGMA");
    list.SetItemText(row, 3, "main");
    list.SetItemText(row, 4, "APPLIB/MODA");
    list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    auto* view = dynamic_cast<ListCtrlView*>(list.GetWidget());
    ASSERT_NE(view, nullptr);
    const QPoint at = view->visualRect(view->model()->index(0, 4)).center();
    QWidget* top = view->viewport()->window();
    ChooseFromNextPopup(ID_LIST_CALL_STACK_MODULE);
    QCursor::setPos(view->viewport()->mapToGlobal(at));
    QTest::mouseClick(top->windowHandle(), Qt::RightButton, Qt::NoModifier, view->viewport()->mapTo(top, at));
    CVantrelObjectPropertiesSheet* sheet = OpenSheet();
    ASSERT_NE(sheet, nullptr) << Logged().right(1500).toStdString();
    EXPECT_EQ(sheet->m_strObjectType, "*MODULE");
    CVantrelObjectPageModule& page = sheet->m_pageModule;
    ASSERT_TRUE(PumpUntil(
        [&] { return sheet->GetActivePage() == &page && page.m_bInitDone && page.m_list.GetItemCount() > 0; }, 30000));
    EXPECT_EQ(Rows(page.m_list).at("Program entry procedure name"), "main");
    sheet->DestroyWindow();
    host.DestroyWindow();
}

namespace
{
// The File page of USERLIB's SQL table ORDERS (keyed by its primary key) and of its SQL view
// ORDERSV, row by row as the host describes them: the physical block or the logical one, the
// create commands' defaults, and the keyed section only for the keyed file.
const std::vector<std::pair<QString, QString>> kCapabilityRows = {
    {"", ""},
    {"  File capability/operation flags:", ""},
    {"    Allow read operation", "*YES"},
    {"    Allow write operation", "*YES"},
    {"    Allow update operation", "*YES"},
    {"    Allow delete operation ", "*YES"},
    {"    Multiple CCSIDs", "*NO"},
    {"    Allow null value key indicator ", "*NO"},
    {"    Allow null value data ", "*NO"},
    {"    Variable length data ", "*NO"},
    {"    Date/time/timestamp data", "*NO"},
    {"    Graphic data", "*NO"},
    {"    Primary key", "*NO"},
    {"    Unique constraint", "*NO"},
    {"    Null values cause duplicates", "*YES"},
    {"", ""},
    {"  Complex object flags:", ""},
    {"    User-defined type fields", "*NO"},
    {"    Large object fields", "*NO"},
    {"    Datalink fields", "*NO"},
    {"    Uses user-defined functions", "*NO"},
    {"    Datalink field with file link control", "*NO"},
};
std::vector<std::pair<QString, QString>> Joined(std::initializer_list<std::vector<std::pair<QString, QString>>> parts)
{
    std::vector<std::pair<QString, QString>> rows;
    for (const auto& part : parts)
        rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}
const std::vector<std::pair<QString, QString>> kPhysicalFileRows = Joined({
    {
        {"Library:", "USERLIB"},
        {"File:", "ORDERS"},
        {"File Description Header:", ""},
        {"  Type of file", "Physical"},
        {"  File type", "*DATA"},
        {"  Auxiliary storage pool ID", "1"},
        {"", ""},
        {"Data Base File Attributes:", ""},
        {"  File level identifier", "2F61DE6BBF7B2"},
        {"  File text description", "Customer orders"},
        {"  Distributed file", "*NO"},
        {"  DBCS or Graphic data", "*NO"},
        {"  DBCS or Graphic literals", "*NO"},
        {"  Number of record formats", "1"},
        {"  Record format level check ", "*NO"},
        {"  Public authority", "*CHANGE"},
        {"  Maximum number of fields", "4"},
        {"  Maximum record length ", "28"},
        {"  Maximum members", "*NOMAX"},
        {"  Number of members", "1"},
        {"    Initial number of records ", "0"},
        {"    Increment number of records ", "0"},
        {"    Maximum number of increments ", "0"},
        {"    Reuse deleted records ", "*NO"},
        {"  Number of constraints ", "0"},
        {"  Number of triggers", "0"},
        {"  Allocate storage", "*NO"},
        {"  Contiguous storage", "*NO"},
        {"  SQL table indicator", "*YES"},
        {"  File generic key length", "0"},
        {"  File generic key field count", "0"},
        {"  Maximum file wait time", "*IMMED"},
        {"  Maximum record wait time", "60"},
        {"  Records to force a write", "*NONE"},
        {"  CCSID for text description", "37"},
        {"  Program described file", "*NO"},
    },
    kCapabilityRows,
    {
        {"", ""},
        {"  File version, release, mod level", "V7R5M0"},
        {"", ""},
        {"Access Path Description:", ""},
        {"  Access path", "Keyed sequence"},
        {"  Sort sequence", "*HEX"},
        {"  Access path size", "*MAX4GB"},
        {"  Access path recovery", "*NO"},
        {"  Access path journaled", "*NO"},
        {"", ""},
        {"  Keyed sequence access path description:", ""},
        {"    Number of key fields", "1"},
        {"    Maximum key length for the file", "4"},
        {"    Alternate collating sequence", "*NO"},
        {"    Force keyed access path", "*NO"},
        {"    Contains floating point keys", "*NO"},
        {"    Access path maintenance (MAINT)", "*IMMED"},
    },
});
const std::vector<std::pair<QString, QString>> kSqlViewRows = Joined({
    {
        {"Library:", "USERLIB"},
        {"File:", "ORDERSV"},
        {"File Description Header:", ""},
        {"  Type of file", "Logical"},
        {"  File type", "*DATA"},
        {"  Auxiliary storage pool ID", "1"},
        {"", ""},
        {"Data Base File Attributes:", ""},
        {"  File level identifier", "397D43E47767E"},
        {"  File text description", "Large orders"},
        {"  Distributed file", "*NO"},
        {"  DBCS or Graphic data", "*NO"},
        {"  DBCS or Graphic literals", "*NO"},
        {"  Number of record formats", "1"},
        {"  Record format level check ", "*NO"},
        {"  Public authority", "*CHANGE"},
        {"  Maximum number of fields", "3"},
        {"  Maximum record length ", "18"},
        {"  Maximum members", "1"},
        {"  Number of members", "1"},
        {"  Select/omit logical file", "*NO"},
        {"  Total number of select/omit statements", "0"},
        {"  Join logical file", "*NO"},
        {"  Dynamic selection", "*NO"},
        {"  SQL view", "*YES"},
        {"  SQL index", "*NO"},
        {"  CCSID for select/omit constants", "0"},
        {"  With check option", "*NO"},
        {"  File generic key length", "0"},
        {"  File generic key field count", "0"},
        {"  Maximum file wait time", "*IMMED"},
        {"  Maximum record wait time", "60"},
        {"  Records to force a write", "*NONE"},
        {"  CCSID for text description", "37"},
        {"  Program described file", "*NO"},
    },
    kCapabilityRows,
    {
        {"    PF has large object field(s)", "*NO"},
        {"    PF has a datalink field", "*NO"},
        {"", ""},
        {"  File version, release, mod level", "V7R5M0"},
        {"", ""},
        {"Access Path Description:", ""},
        {"  Access path", "Arrival sequence"},
        {"  Sort sequence", "*HEX"},
        {"  Access path size", "*MAX4GB"},
        {"  Access path recovery", "*NO"},
        {"  Access path journaled", "*NO"},
    },
});

// USERLIB's keyed logical file of three formats: the logical block of a file that is no SQL
// view, the widest format's field count and length, and the keyed section of the longest key
// (ORDCUS's CUSTNO and ORDDATE, 8 + 10 bytes).
const std::vector<std::pair<QString, QString>> kKeyedLogicalRows = Joined({
    {
        {"Library:", "USERLIB"},
        {"File:", "ORDKEYL"},
        {"File Description Header:", ""},
        {"  Type of file", "Logical"},
        {"  File type", "*DATA"},
        {"  Auxiliary storage pool ID", "1"},
        {"", ""},
        {"Data Base File Attributes:", ""},
        {"  File level identifier", "49AE9BBBA6316"},
        {"  File text description", "Orders and history by key"},
        {"  Distributed file", "*NO"},
        {"  DBCS or Graphic data", "*NO"},
        {"  DBCS or Graphic literals", "*NO"},
        {"  Number of record formats", "3"},
        {"  Record format level check ", "*NO"},
        {"  Public authority", "*CHANGE"},
        {"  Maximum number of fields", "4"},
        {"  Maximum record length ", "28"},
        {"  Maximum members", "1"},
        {"  Number of members", "1"},
        {"  Select/omit logical file", "*NO"},
        {"  Total number of select/omit statements", "0"},
        {"  Join logical file", "*NO"},
        {"  Dynamic selection", "*NO"},
        {"  SQL view", "*NO"},
        {"  SQL index", "*NO"},
        {"  CCSID for select/omit constants", "0"},
        {"  File generic key length", "0"},
        {"  File generic key field count", "0"},
        {"  Maximum file wait time", "*IMMED"},
        {"  Maximum record wait time", "60"},
        {"  Records to force a write", "*NONE"},
        {"  CCSID for text description", "37"},
        {"  Program described file", "*NO"},
    },
    kCapabilityRows,
    {
        {"    PF has large object field(s)", "*NO"},
        {"    PF has a datalink field", "*NO"},
        {"", ""},
        {"  File version, release, mod level", "V7R5M0"},
        {"", ""},
        {"Access Path Description:", ""},
        {"  Access path", "Keyed sequence"},
        {"  Sort sequence", "*HEX"},
        {"  Access path size", "*MAX4GB"},
        {"  Access path recovery", "*NO"},
        {"  Access path journaled", "*NO"},
        {"", ""},
        {"  Keyed sequence access path description:", ""},
        {"    Number of key fields", "2"},
        {"    Maximum key length for the file", "18"},
        {"    Alternate collating sequence", "*NO"},
        {"    Force keyed access path", "*NO"},
        {"    Contains floating point keys", "*NO"},
        {"    Access path maintenance (MAINT)", "*IMMED"},
    },
});

std::vector<std::pair<QString, QString>> RowList(CListCtrl& list)
{
    std::vector<std::pair<QString, QString>> rows;
    for (int i = 0; i < list.GetItemCount(); ++i)
        rows.emplace_back(list.GetItemText(i, 0).Q(), list.GetItemText(i, 1).Q());
    return rows;
}
} // namespace

TEST_F(ObjectSheetUserPathTest, TheFilePageDescribesEachKindOfFileAsTheHostHoldsIt)
{
    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    const struct
    {
        const char* file;
        const char* attribute;
        const std::vector<std::pair<QString, QString>>* golden;
    } cases[] = {{"ORDERS", "PF", &kPhysicalFileRows}, {"ORDERSV", "LF", &kSqlViewRows}, {"ORDERSL", "LF", nullptr}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.file);
        CVantrelObjectPropertiesSheet* sheet = ShowSheet("USERLIB", c.file, "*FILE", c.attribute);
        ASSERT_NE(sheet, nullptr);
        CVantrelObjectPageFile& page = sheet->m_pageFile;
        ASSERT_TRUE(ShowPage(*sheet, page)) << page.m_strLastMessage.GetString();
        if (c.golden)
        {
            EXPECT_EQ(RowList(page.m_list), *c.golden);
        }
        else
        {
            // A logical file that is no SQL view: the logical block without the view's rows.
            const std::map<QString, QString> rows = Rows(page.m_list);
            EXPECT_EQ(rows.at("  Type of file"), "Logical");
            EXPECT_EQ(rows.at("  SQL view"), "*NO");
            EXPECT_EQ(rows.count("  With check option"), 0u);
            EXPECT_EQ(rows.count("  Number of triggers"), 0u);
        }
        sheet->DestroyWindow();
    }
}

// USERLIB's keyed logical file of three record formats, from its row in the library's
// objects: the Fields page lists the formats in order, and each chosen one shows its own
// length, count and fields from its based-on file; the File page describes a keyed logical
// file of three formats; the based-on files name it as their dependent.
TEST_F(ObjectSheetUserPathTest, AKeyedLogicalFileOfThreeFormatsShowsEachFormatAndItsAccessPath)
{
    const int row = ClickObjectRow("USERLIB", "ORDKEYL");
    ASSERT_GE(row, 0);
    ChooseFromRowMenu(row, ID_FOLDER_PROPERTIES);
    ASSERT_FALSE(HasFatalFailure());
    CVantrelObjectPropertiesSheet* sheet = OpenSheet();
    ASSERT_NE(sheet, nullptr) << Logged().right(2000).toStdString();
    EXPECT_EQ(Captions(*sheet), std::vector<CString>({"General", "File", "Fields", "Authorities"}));

    CVantrelObjectPageFields& fields = sheet->m_pageFields;
    ASSERT_TRUE(ShowPage(*sheet, fields)) << fields.m_strLastMessage.GetString();
    std::vector<CString> formats;
    for (int i = 0; i < fields.m_comboFormats.GetCount(); ++i)
    {
        CString name;
        fields.m_comboFormats.GetLBText(i, name);
        formats.push_back(name);
    }
    EXPECT_EQ(formats, std::vector<CString>({"ORDHDR", "ORDHST", "ORDCUS"}));
    const struct
    {
        const char* format;
        const char* length;
        const char* count;
        std::vector<CString> names;
        const char* amountLength; // of AMOUNT, where the format has it
    } cases[] = {
        // 4 + 8 + 10 + 6 bytes.
        {"ORDHDR", "28", "4", {"ORDNO", "CUSTNO", "ORDDATE", "AMOUNT"}, "11, 2"},
        {"ORDHST", "18", "3", {"ORDNO", "CUSTNO", "AMOUNT"}, "11, 2"},
        {"ORDCUS", "22", "3", {"CUSTNO", "ORDDATE", "ORDNO"}, nullptr},
    };
    std::vector<CString> levels;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.format);
        if (Text(fields, IDC_FIELDS_FORMAT) != c.format)
            ComboDropDown::Pick(fields, IDC_FIELDS_FORMAT, c.format);
        ASSERT_TRUE(PumpUntil([&] { return Text(fields, IDC_FIELDS_FORMAT) == c.format &&
                                           IleColumn(fields.m_list, 0) == c.names; },
                              30000))
            << Text(fields, IDC_FIELDS_FORMAT).GetString();
        EXPECT_EQ(Text(fields, IDC_FIELDS_LENGTH), c.length);
        EXPECT_EQ(Text(fields, IDC_FIELDS_COUNT), c.count);
        levels.push_back(Text(fields, IDC_FIELDS_LEVEL));
        // The first field starts the record's buffer.
        EXPECT_EQ(UserRow(fields.m_list, c.names.front()).at("Buffer Position"), "1");
        if (c.amountLength)
        {
            EXPECT_EQ(UserRow(fields.m_list, "AMOUNT").at("Length"), c.amountLength);
            EXPECT_EQ(UserRow(fields.m_list, "AMOUNT").at("Buffer Length"), "6");
        }
        // A logical file's keys are no primary key of its own.
        for (const CString& name : c.names)
            EXPECT_EQ(UserRow(fields.m_list, name).at("Primary Key?"), "") << name.GetString();
    }
    EXPECT_NE(levels[0], levels[1]);
    EXPECT_NE(levels[1], levels[2]);

    CVantrelObjectPageFile& file = sheet->m_pageFile;
    ASSERT_TRUE(ShowPage(*sheet, file)) << file.m_strLastMessage.GetString();
    EXPECT_EQ(RowList(file.m_list), kKeyedLogicalRows);

    // Both based-on files list the logical file among their dependents.
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(kSystem, m_list, error, 0);
    ASSERT_NE(session, nullptr) << error.GetString();
    for (const char* based : {"ORDERS", "ORDHIST"})
    {
        std::vector<CString> dependents;
        UserSpaceList list;
        ASSERT_TRUE(ListDatabaseRelations_QDBLDBR(session, list, "DBRL0100", PadOrTruncate(based, 10) + "USERLIB   ",
                                                  ""))
            << based;
        ReadUserSpaceList(session, list.m_strSpace, list.m_iStart, list.m_iCount, list.m_iSize,
                          [&](const BYTE* text, const BYTE*)
                          {
                              dependents.push_back(ReadFixedText(text, 20, 10) + "/" + ReadFixedText(text, 40, 1));
                              return true;
                          });
        DeleteUserSpace_DLTUSRSPC(session, list.m_strSpace);
        EXPECT_EQ(std::count(dependents.begin(), dependents.end(), CString("ORDKEYL/D")), 1) << based;
    }
}
