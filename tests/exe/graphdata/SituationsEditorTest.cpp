// The situations editor, offscreen on the program's template: the ID it proposes, the
// checks of OK with their texts, and the save as one unit of work in the user
// situations database.
#include "GraphCatalogFixture.h"

#include "ComponentTypes.h"
#include "ResourceLibrary.h"
#include "SituationCatalog.h"
#include "ModalDialogRun.h"
#include "UiIds.h"
#include "VantrelCStatic.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPreferences.h"
#include "VantrelSituationsEditorDlg.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <functional>

namespace
{
const char* const kVKStatement =
    "SELECT 80 AS ID, A.INTERVAL, A.TASKCOUNT, A.WAITTIME AS TOTAL FROM QTEMP/QAPYVKSTS_<<LIBNAME>>_<<MBRNAME>> A";

class SituationsEditorTest : public GraphCatalogFixture
{
protected:
    static void SetUpTestSuite()
    {
        QString error;
        ASSERT_TRUE(resources::LoadResourceLibrary(QCoreApplication::applicationDirPath() + "/libVantrelMRI.so", error))
            << error.toStdString();
    }
    static void TearDownTestSuite() { resources::UnloadResourceLibrary(); }
    void SetUp() override
    {
        GraphCatalogFixture::SetUp();
        const CString folder = CString(std::getenv("VANTREL_TEST_ROOT")) + "/data/";
        CVantrelPreferences::SetString("SituationPath", folder, TRUE);
        m_user = folder + "Situations.mdb";
        QFile::remove(m_user.Q());
        m_created.push_back(m_user);
    }
    void TearDown() override
    {
        QFile::setPermissions(m_user.Q(), QFile::ReadOwner | QFile::WriteOwner);
        GraphCatalogFixture::TearDown();
    }

    // Runs the dialog modal with the step applied once it has initialised; its result.
    static INT_PTR Run(CVantrelSituationsEditorDlg& dialog, const std::function<void(CVantrelSituationsEditorDlg&)>& step)
    {
        return RunModalWithStep(dialog, step);
    }
    static void Click(CVantrelSituationsEditorDlg& dialog, UINT id) { ClickDialogControl(dialog, id); }
    static CString Text(CVantrelSituationsEditorDlg& dialog, int id)
    {
        CString text;
        dialog.GetDlgItem(id)->GetWindowText(text);
        return text;
    }
    static void Type(CVantrelSituationsEditorDlg& dialog, int id, const CString& text)
    {
        dialog.GetDlgItem(id)->SetWindowText(text);
    }
    static CString Message(CVantrelSituationsEditorDlg& dialog)
    {
        auto* bar = dynamic_cast<CVantrelCStatic*>(dialog.GetDlgItem(ID_MESSAGE_BAR));
        return bar && bar->IsWindowVisible() ? bar->GetText() : CString();
    }
    // Fills a valid VK situation of the ID into the controls.
    static void FillValid(CVantrelSituationsEditorDlg& dialog, const CString& id)
    {
        Type(dialog, 4141, id);
        Type(dialog, 4073, "Long socket waits");
        Type(dialog, 4074, "Sockets wait; it's long");
        Type(dialog, 4075, "Check the network's latency");
        CString sql = kVKStatement;
        sql.Replace("80 AS ID", id + " AS ID");
        Type(dialog, 4333, sql);
    }
    void UserRows(const char* script) { UserSituations(m_user, script); }
    std::vector<std::vector<CString>> UserTable(const char* sql)
    {
        std::vector<std::vector<CString>> rows;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(m_user.ToStdString().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            return rows;
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
        while (statement && sqlite3_step(statement) == SQLITE_ROW)
        {
            std::vector<CString> row;
            for (int i = 0; i < sqlite3_column_count(statement); ++i)
                row.push_back(CString(reinterpret_cast<const char*>(sqlite3_column_text(statement, i))));
            rows.push_back(row);
        }
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return rows;
    }
    static int VK() { return ComponentType("VK"); }
    CVantrelSituationsEditorDlg Editor(const CString& id = CString())
    {
        return CVantrelSituationsEditorDlg("SYS", "PERFLIB", "Q001", "750", VK(), nullptr, id);
    }

    CString m_user;
};
} // namespace

TEST_F(SituationsEditorTest, NewSituationsProposeTheNextUserID)
{
    CVantrelSituationsEditorDlg first("SYS", "PERFLIB", "Q001", "750", VK(), nullptr, CString());
    CString caption;
    int examples = 0;
    Run(first,
        [&](CVantrelSituationsEditorDlg& shown)
        {
            EXPECT_EQ(Text(shown, 4141), "75");
            shown.GetWindowText(caption);
            examples = shown.m_cbExamples.GetCount();
        });
    EXPECT_TRUE(QFile::exists(m_user.Q())) << "the first use copies the template";
    EXPECT_EQ(caption.Find(GetComponentName(VK()) + " Situations Editor"), 0);
    EXPECT_EQ(examples, 7) << "the maker's statements of release 750: situation 7 ends at 730";

    QFile::remove(m_user.Q());
    CVantrelDBConnectionMap::DisconnectAll(CString());
    UserRows("INSERT INTO SITUATIONS(ID, COMPID, NAME) VALUES (76, 'VK', 'a'), (80, 'VK', 'b'), (120, 'CS', 'c');");
    CVantrelSituationsEditorDlg next("SYS", "PERFLIB", "Q001", "750", VK(), nullptr, CString());
    Run(next, [&](CVantrelSituationsEditorDlg& shown) { EXPECT_EQ(Text(shown, 4141), "81"); });
}

TEST_F(SituationsEditorTest, OKRefusesWhatCannotBeSavedWithItsText)
{
    const CString idText = "The ID must be between 75 and 150 for for user-defined situations";
    const CString vkColumns = "The SQL statement must return columns: ID, TASKCOUNT, TOTAL, INTERVAL.";
    const struct
    {
        const char* id;
        int control;
        CString text;
        CString expected;
    } cases[] = {
        {"151", 0, "", idText},
        {"0", 0, "", idText},
        {"12x", 0, "", idText},
        {"12 OR 1=1", 0, "", idText},
        {"80", 4333,
         "SELECT 80 AS ID, A.TASKCOUNT, A.WAITTIME AS TOTAL FROM QTEMP/QAPYVKSTS_<<LIBNAME>>_<<MBRNAME>> A "
         "WHERE A.INTERVAL > 0",
         vkColumns},
        {"80", 4333, "SELECT 80 as id, A.INTERVAL, A.TASKCOUNT, A.WAITTIME AS TOTAL FROM QTEMP/X A",
         "The 1st column in the SQL statement must be '80 AS ID'."},
        {"80", 4073, CString(QString(256, QChar('n'))), "The name cannot be blank or greater than 255 characters long."},
        {"80", 4075, "", "Resolution description cannot be blank"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.id + std::string(" ") + c.expected.ToStdString());
        CVantrelSituationsEditorDlg dialog = Editor();
        CString shown;
        const INT_PTR result = Run(dialog,
                                   [&](CVantrelSituationsEditorDlg& editor)
                                   {
                                       FillValid(editor, c.id);
                                       if (c.control)
                                           Type(editor, c.control, c.text);
                                       Click(editor, IDOK);
                                       shown = Message(editor);
                                   });
        EXPECT_EQ(result, IDCANCEL) << "the dialog stayed open";
        EXPECT_EQ(shown, c.expected);
    }
    EXPECT_TRUE(UserTable("SELECT ID FROM SITUATIONS").empty()) << "nothing was stored";
}

TEST_F(SituationsEditorTest, SavingReplacesTheUserRowInOneUnitOfWork)
{
    UserRows("INSERT INTO SITUATIONS(ID, COMPID, NAME) VALUES (80, 'VK', 'old'), (80, 'VK', 'older'),"
             "(80, 'CS', 'other component');");
    for (int i = 0; i < 2; ++i)
    {
        CVantrelSituationsEditorDlg dialog = Editor();
        const INT_PTR result = Run(dialog,
                                   [&](CVantrelSituationsEditorDlg& editor)
                                   {
                                       FillValid(editor, "80");
                                       Type(editor, 4073, CString("Long socket wait's ") + char('0' + i));
                                       Click(editor, IDOK);
                                   });
        EXPECT_EQ(result, IDOK);
    }
    const auto rows = UserTable("SELECT ID, COMPID, NAME, PROBDESC, KVDDEFINED, FILTERABLE, SQLSTMT FROM SITUATIONS "
                                "ORDER BY COMPID");
    ASSERT_EQ(rows.size(), 2u) << "one row of the ID and component, the other component's kept";
    EXPECT_EQ(rows[0][2], "other component");
    EXPECT_EQ(rows[1][2], "Long socket wait's 1") << "an apostrophe in the name is stored as typed";
    EXPECT_EQ(rows[1][3], "Sockets wait; its long") << "apostrophes leave the problem text";
    EXPECT_EQ(rows[1][4], "0");
    EXPECT_EQ(rows[1][5], "0");
    EXPECT_EQ(rows[1][6].Find("80 AS ID"), 7);

    // The saved row is read back by an edit of the situation and listed by the catalogue.
    CSituationCatalog catalog(VK(), "750");
    ASSERT_TRUE(catalog.Load(m_app.get()));
    ASSERT_EQ(catalog.m_mapSituations.count("VK80"), 1u);
    EXPECT_TRUE(catalog.m_mapSituations.at("VK80").m_bUserDefined);
    CVantrelSituationsEditorDlg reopened = Editor("80");
    Run(reopened, [&](CVantrelSituationsEditorDlg& shown) { EXPECT_EQ(Text(shown, 4073), "Long socket wait's 1"); });

    // An insert that fails after the delete leaves the earlier row.
    CVantrelDBConnectionMap::DisconnectAll(CString());
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(m_user.ToStdString().c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db,
                               "CREATE TRIGGER NOINSERT BEFORE INSERT ON SITUATIONS BEGIN "
                               "SELECT RAISE(ABORT, 'refused'); END;",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    CVantrelSituationsEditorDlg failing = Editor();
    CString shown;
    const INT_PTR result = Run(failing,
                               [&](CVantrelSituationsEditorDlg& editor)
                               {
                                   FillValid(editor, "80");
                                   Click(editor, IDOK);
                                   shown = Message(editor);
                               });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(shown, "Unable to save the situation to Situations.mdb");
    const auto kept = UserTable("SELECT NAME FROM SITUATIONS WHERE COMPID = 'VK'");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0][0], "Long socket wait's 1");

    // A read-only database refuses the save the same way.
    CVantrelDBConnectionMap::DisconnectAll(CString());
    QFile::setPermissions(m_user.Q(), QFile::ReadOwner);
    CVantrelSituationsEditorDlg readOnly = Editor();
    Run(readOnly,
        [&](CVantrelSituationsEditorDlg& editor)
        {
            FillValid(editor, "80");
            Click(editor, IDOK);
            shown = Message(editor);
        });
    EXPECT_EQ(shown, "Unable to save the situation to Situations.mdb");
    EXPECT_EQ(UserTable("SELECT NAME FROM SITUATIONS WHERE COMPID = 'VK'").size(), 1u);
}

TEST_F(SituationsEditorTest, MakersSituationIsReadOnlyAndColoursAndFiltersFollowTheForm)
{
    CVantrelSituationsEditorDlg dialog = Editor("5");
    CSituationRecord expected;
    Run(dialog,
        [&](CVantrelSituationsEditorDlg& shown)
        {
            EXPECT_EQ(Text(shown, 4073), "Journal waits above 10 percent of run time");
            EXPECT_FALSE(shown.m_cbExamples.IsWindowEnabled());
            EXPECT_EQ(Text(shown, 4106), "3000000");
            // A colour chosen as pure red is kept without blanks.
            CVantrelSituationsEditorDlg::SetColorChooser(
                [](COLORREF& color)
                {
                    color = RGB(255, 0, 0);
                    return true;
                });
            Click(shown, 1047);
            CVantrelSituationsEditorDlg::SetColorChooser(nullptr);
            EXPECT_EQ(Text(shown, 1773), "255,0,0");
            // A marker without a filter value blocks the hits run.
            Type(shown, 4106, "");
            Click(shown, 1157);
            EXPECT_EQ(Message(shown), "The SQL statement contains a <<FILTER>> parameter but the filter value field "
                                      "is blank.  A value must be given in order to continue.");
            EXPECT_FALSE(shown.m_pHitsDataManager);
        });
}
