// The tree's commands on host objects on a demo host: a copy or move chosen from an
// object's context menu through its dialog lands on the host; a selection moved off the
// object while the dialog ran queues nothing; graphs only over files; a new member added
// at once; the folder clipboard replaced by the copied folder's records.
#include "TreeCommandsFixture.h"

#include "FolderBaseObject.h"
#include "FolderClipboard.h"
#include "ModalDialogRun.h"
#include "ObjectTargetIds.h"
#include "VantrelCopyObjectsDlg.h"
#include "VantrelAddMbrDlg.h"
#include "VantrelInputDlg.h"
#include "VantrelMoveObjectsDlg.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

namespace
{
// A folder that puts one record of its own on the clipboard.
class ClipboardFolder : public CFolder
{
public:
    explicit ClipboardFolder(CFolder* parent) : CFolder(parent, CString()) { SetValue(0, "CLIP"); }
    BOOL BuildList() override { return TRUE; }
    void CopyToFolderClipboard() override
    {
        FolderCopyRecord record;
        record.system = GetSystem();
        record.name = "CLIP";
        GetFolderClipboard().records.push_back(record);
    }
};

class TreeObjectCommandsHostTest : public TreeCommandsHostTest
{
protected:
    void TearDown() override
    {
        ObjectGraphEditorLink().Set(nullptr);
        TreeCommandsHostTest::TearDown();
    }
    CFolderBaseObject* AddObject(const CString& library, const CString& name, const CString& type,
                                 const CString& attribute)
    {
        CFolder* root = m_tree->GetRootFolder();
        auto* object = new CFolderBaseObject(root, library, name, type, attribute, "Test object", name, "1", "0");
        object->SetValue(0, name);
        root->AddChild(object, -1);
        m_tree->OnUpdate(nullptr, 0, object);
        return object;
    }
    // A real right click on the folder's item, the command chosen from its menu.
    void ChooseOnItem(CFolder* folder, UINT command, PopupItemStates& states)
    {
        const HTREEITEM item = folder->GetTreeItem();
        Tree().SelectItem(item);
        Tree().EnsureVisible(item);
        CRect label;
        ASSERT_TRUE(Tree().GetItemRect(item, label, TRUE));
        ChooseFromNextPopup(command, &states);
        RightClickThroughWindow(Widget()->viewport(), Widget()->viewport()->mapFrom(
                                                          Widget(), QPoint(label.CenterPoint().x, label.CenterPoint().y)));
    }
    // Types the library into the dialog's field and clicks OK.
    static void AnswerLibrary(CVantrelCopyObjectsDlg& dialog, const char* library)
    {
        auto* combo = qobject_cast<QComboBox*>(dialog.GetDlgItem(static_cast<int>(IDC_OBJ_LIBRARY))->GetWidget());
        ASSERT_NE(combo, nullptr);
        ASSERT_NE(combo->lineEdit(), nullptr);
        combo->lineEdit()->setFocus();
        QTest::keyClicks(combo->lineEdit(), library);
        ClickDialogControl(dialog, IDOK);
    }
    static void Retype(CWnd* control, const QString& text)
    {
        QWidget* widget = control->GetWidget();
        if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit())
            widget = combo->lineEdit();
        QTest::mouseClick(widget, Qt::LeftButton);
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(widget, Qt::Key_Delete);
        QTest::keyClicks(widget, text);
    }
    int TableCount(const CString& library, const CString& table)
    {
        return Count("SELECT COUNT(*) AS N FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = '" + library +
                     "' AND TABLE_NAME = '" + table + "'");
    }
};
} // namespace

TEST_F(TreeObjectCommandsHostTest, CopyAndMoveFromTheObjectsMenuThroughTheDialogLandOnTheHost)
{
    struct Case
    {
        const char* object;
        UINT command;
        Queued queued;
        int leftInSource;
    };
    const std::vector<Case> cases = {
        {"CPYME", ID_TREE_COPY_OBJECTS,
         {"QSYS/CRTDUPOBJ OBJ(CPYME) FROMLIB(USERLIB) OBJTYPE(*FILE) TOLIB(OBJTGT) NEWOBJ(CPYME) DATA(*YES) ",
          "Created duplicate object CPYME in library OBJTGT"},
         1},
        {"MOVME", ID_TREE_MOVE_OBJECTS,
         {"QSYS/MOVOBJ OBJ(USERLIB/MOVME) OBJTYPE(*FILE) TOLIB(OBJTGT) ", "Moved object MOVME to OBJTGT"}, 0},
    };
    ASSERT_EQ(Run("QSYS/CRTLIB LIB(OBJTGT)"), 0);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.object);
        PumpUntil([] { return !CRemoteCommand::m_bRunning; }, 60000);
        CRemoteCommandQueue::Install().Clear();
        ASSERT_EQ(Run(CString("QSYS/CRTPF FILE(USERLIB/") + c.object + ") RCDLEN(80)"), 0);
        CFolderBaseObject* object = AddObject("USERLIB", c.object, "*FILE", "PF");
        PopupItemStates states;
        bool answered = false;
        const auto answer = [&](CVantrelCopyObjectsDlg& dialog)
        {
            answered = true;
            AnswerLibrary(dialog, "objtgt");
        };
        if (c.command == ID_TREE_MOVE_OBJECTS)
            AnswerModalDuring<CVantrelMoveObjectsDlg>([&](CVantrelMoveObjectsDlg& d) { answer(d); },
                                                      [&] { ChooseOnItem(object, c.command, states); });
        else
            AnswerModalDuring<CVantrelCopyObjectsDlg>(answer, [&] { ChooseOnItem(object, c.command, states); });
        EXPECT_TRUE(states.enabled[c.command]);
        ASSERT_TRUE(answered) << "no dialog";
        ASSERT_TRUE(PumpUntil([] { return CRemoteCommand::GetCommandCount() > 0; }, 10000));
        EXPECT_EQ(RemoteQueue(), (std::vector<Queued>{c.queued}));
        ExpectRemoteQueueRan();
        EXPECT_EQ(TableCount("OBJTGT", c.object), 1);
        EXPECT_EQ(TableCount("USERLIB", c.object), c.leftInSource);
    }
}

TEST_F(TreeObjectCommandsHostTest, ASelectionMovedOffTheObjectDuringTheDialogQueuesNothing)
{
    ASSERT_EQ(Run("QSYS/CRTLIB LIB(OBJTGT2)"), 0);
    CFolderBaseObject* object = AddObject("USERLIB", "STAYS", "*FILE", "PF");
    Tree().SelectItem(object->GetTreeItem());
    bool answered = false;
    AnswerModalDuring<CVantrelCopyObjectsDlg>(
        [&](CVantrelCopyObjectsDlg& dialog)
        {
            answered = true;
            Tree().SelectItem(m_tree->GetRootItem());
            AnswerLibrary(dialog, "OBJTGT2");
        },
        [&] { m_tree->SendMessage(WM_COMMAND, ID_TREE_COPY_OBJECTS, 0); });
    ASSERT_TRUE(answered);
    EXPECT_EQ(m_tree->GetSelectedFolder(), m_tree->GetRootFolder());
    EXPECT_TRUE(RemoteQueue().empty());
    EXPECT_FALSE(CRemoteCommand::m_bRunning);
}

TEST_F(TreeObjectCommandsHostTest, AGraphIsCreatedOnlyOverPhysicalAndLogicalFiles)
{
    struct Case
    {
        const char* type;
        const char* attribute;
        bool graphed;
    };
    const std::vector<Case> cases = {
        {"*FILE", "PF", true}, {"*FILE", "LF", true}, {"*FILE", "VIEW", true},
        {"*FILE", "SAVF", false}, {"*PGM", "CLLE", false}, {"*DTAARA", "", false},
    };
    std::vector<CString> graphed;
    ObjectGraphEditorLink().Set([&](CFolderBaseObject& object) { graphed.push_back(object.m_strObjectName); });
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.type) + " " + c.attribute);
        graphed.clear();
        CFolderBaseObject* object = AddObject("USERLIB", "GRAPHED", c.type, c.attribute);
        Tree().SelectItem(object->GetTreeItem());
        m_tree->SendMessage(WM_COMMAND, ID_TREE_CREATE_GRAPH, 0);
        EXPECT_EQ(graphed, c.graphed ? std::vector<CString>{"GRAPHED"} : std::vector<CString>{});
    }
    // A folder that is no object is left alone as well.
    graphed.clear();
    Tree().SelectItem(m_tree->GetRootItem());
    m_tree->SendMessage(WM_COMMAND, ID_TREE_CREATE_GRAPH, 0);
    EXPECT_TRUE(graphed.empty());
}

TEST_F(TreeObjectCommandsHostTest, AddMemberAddsTheNamedMemberToThePhysicalFileOnTheHost)
{
    ASSERT_EQ(Run("QSYS/CRTPF FILE(USERLIB/MBRFILE) RCDLEN(80) MAXMBRS(*NOMAX)"), 0);
    CFolderBaseObject* file = AddObject("USERLIB", "MBRFILE", "*FILE", "PF");
    PopupItemStates states;
    bool answered = false;
    AnswerModalDuring<CVantrelAddMbrDlg>(
        [&](CVantrelAddMbrDlg& dialog)
        {
            answered = true;
            // The member name's field, the first of the dialog's two.
            QWidget* edit = nullptr;
            for (QWidget* child : dialog.GetWidget()->findChildren<QLineEdit*>())
                if (child->isVisible() && !edit)
                    edit = child;
            ASSERT_NE(edit, nullptr);
            edit->setFocus();
            QTest::keyClicks(edit, "NEWMBR");
            ClickDialogControl(dialog, IDOK);
        },
        [&] { ChooseOnItem(file, ID_TREE_ADD_MEMBER, states); });
    EXPECT_TRUE(states.enabled[ID_TREE_ADD_MEMBER]);
    ASSERT_TRUE(answered);
    EXPECT_EQ(Run("QSYS/CHKOBJ OBJ(USERLIB/MBRFILE) OBJTYPE(*FILE) MBR(NEWMBR)"), 0);
    EXPECT_NE(Run("QSYS/CHKOBJ OBJ(USERLIB/MBRFILE) OBJTYPE(*FILE) MBR(OTHER)"), 0);

    // Only a physical file takes a member: a logical one says so and asks nothing.
    CFolderBaseObject* logical = AddObject("USERLIB", "MBRFILE", "*FILE", "LF");
    Tree().SelectItem(logical->GetTreeItem());
    const size_t before = m_window->GetMessageBarTexts().size();
    bool asked = AnswerModalDuring<CVantrelAddMbrDlg>([](CVantrelAddMbrDlg&) {},
                                                     [&] { m_tree->SendMessage(WM_COMMAND, ID_TREE_ADD_MEMBER, 0); });
    EXPECT_FALSE(asked);
    const std::vector<CString> shown = m_window->GetMessageBarTexts();
    ASSERT_GT(shown.size(), before);
    EXPECT_NE(shown.back().Find("Add Member option is not available for *FILE LF"), -1) << shown.back().GetString();
}

TEST_F(TreeObjectCommandsHostTest, TheFolderCopyReplacesTheClipboardInCopyMode)
{
    FolderClipboard& clipboard = GetFolderClipboard();
    clipboard.records = {FolderCopyRecord{"OLD", "OLDLIB", "OLD", "*FILE", 753}};
    clipboard.mode = 0;
    auto* folder = new ClipboardFolder(m_tree->GetRootFolder());
    m_tree->GetRootFolder()->AddChild(folder, -1);
    m_tree->OnUpdate(nullptr, 0, folder);
    Tree().SelectItem(folder->GetTreeItem());
    m_tree->OnFolderCopy();
    ASSERT_EQ(clipboard.records.size(), 1u);
    EXPECT_EQ(clipboard.records[0].name, "CLIP");
    EXPECT_EQ(clipboard.records[0].system, kSystem);
    EXPECT_EQ(clipboard.mode, FolderClipboard::kCopy);

    // A folder without records of its own leaves the clipboard empty, still in copy mode.
    clipboard.mode = 0;
    Tree().SelectItem(m_tree->GetRootItem());
    m_tree->OnFolderCopy();
    EXPECT_TRUE(clipboard.records.empty());
    EXPECT_EQ(clipboard.mode, FolderClipboard::kCopy);
    clipboard = FolderClipboard();
}

TEST_F(TreeObjectCommandsHostTest, TheObjectDialogsTakeOnlyValidNamesAndUpperCaseThem)
{
    ASSERT_EQ(Run("QSYS/CRTLIB LIB(OBJTGT3)"), 0);
    struct Case
    {
        const char* what;
        bool move;
        size_t count;
        const char* library;
        const char* name; // nullptr: left as the dialog starts it
        const char* refusal; // nullptr: OK closes
        const char* newName;
    };
    const Case cases[] = {
        {"one copy, names upper-cased", false, 1, " objtgt3 ", "newone", nullptr, "NEWONE"},
        {"one copy keeps the object's name", false, 1, "OBJTGT3", nullptr, nullptr, "ONE"},
        {"empty new name", false, 1, "OBJTGT3", "", "The object name specified is not valid.", nullptr},
        {"new name beginning with a digit", false, 1, "OBJTGT3", "1ONE", "The object name specified is not valid.",
         nullptr},
        {"copy library not a name", false, 1, "1BAD", nullptr, "The copy to library is invalid", nullptr},
        {"two copies: no new name", false, 2, "OBJTGT3", nullptr, nullptr, ""},
        {"move library not a name", true, 1, "A'B", nullptr, "The move to library is invalid", nullptr},
        {"move", true, 1, "objtgt3", nullptr, nullptr, ""},
    };
    CFolder* root = m_tree->GetRootFolder();
    CFolderBaseObject first(root, "USERLIB", "ONE", "*FILE", "PF", "", "ONE", "1", "0");
    CFolderBaseObject second(root, "USERLIB", "TWO", "*PGM", "CLLE", "", "TWO", "", "");
    first.SetValue(0, "ONE");
    second.SetValue(0, "TWO");
    for (const Case& c : cases)
    {
        std::vector<IFolderListItem*> objects{&first};
        if (c.count == 2)
            objects.push_back(&second);
        std::unique_ptr<CVantrelCopyObjectsDlg> dialog;
        if (c.move)
            dialog = std::make_unique<CVantrelMoveObjectsDlg>(kSystem, objects, nullptr, m_tree);
        else
            dialog = std::make_unique<CVantrelCopyObjectsDlg>(kSystem, objects, nullptr, m_tree);
        CString refusal;
        bool open = false;
        bool nameShown = false;
        const INT_PTR result = RunModalWithStep<CVantrelCopyObjectsDlg>(
            *dialog,
            [&](CVantrelCopyObjectsDlg& d)
            {
                CWnd* name = d.GetDlgItem(static_cast<int>(IDC_OBJ_NAME));
                nameShown = name && name->IsWindowVisible();
                Retype(d.GetDlgItem(static_cast<int>(IDC_OBJ_LIBRARY)), c.library);
                if (c.name)
                    Retype(name, c.name);
                ClickDialogControl(d, IDOK);
                open = d.GetSafeHwnd() && d.IsWindowVisible();
                refusal = open ? d.m_strLastError : CString();
            });
        EXPECT_EQ(nameShown, !c.move && c.count == 1) << c.what;
        if (c.refusal)
        {
            EXPECT_TRUE(open) << c.what;
            EXPECT_EQ(refusal, c.refusal) << c.what;
            EXPECT_NE(result, IDOK) << c.what;
            continue;
        }
        EXPECT_EQ(result, IDOK) << c.what << ": " << refusal.ToStdString();
        EXPECT_EQ(dialog->m_strTargetLibrary, "OBJTGT3") << c.what;
        EXPECT_EQ(dialog->m_strNewName, c.newName) << c.what;
    }
}
