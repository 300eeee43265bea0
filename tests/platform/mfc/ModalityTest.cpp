// Modality per owner: a dialog or file dialog modal on one top-level frame blocks that
// frame only; the other frame takes clicks and keys delivered through its QWindow.
#include "CButton.h"
#include "CDialog.h"
#include "CEdit.h"
#include "CFileDialogEx.h"
#include "MessageMap.h"
#include "ResourceLibrary.h"
#include "SampleResourceIds.h"
#include "WinApp.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>

#include <gtest/gtest.h>

namespace
{
constexpr UINT kButtonId = 200;
constexpr UINT kEditId = 201;

class CClickFrame : public CWnd
{
public:
    void Build(const char* title, int x)
    {
        ASSERT_TRUE(
            CreateEx(0, nullptr, title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(x, 40, x + 300, 240), nullptr, 0));
        ASSERT_TRUE(m_button.Create(nullptr, "Press", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 10, 110, 40),
                                    this, kButtonId));
        ASSERT_TRUE(
            m_edit.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 60, 210, 90), this, kEditId));
        QCoreApplication::processEvents();
    }
    // A click on the button and a key for the edit, both through the frame's QWindow.
    void ClickAndType()
    {
        QWindow* window = GetWidget()->windowHandle();
        ASSERT_NE(window, nullptr);
        QTest::mouseClick(window, Qt::LeftButton, {}, m_button.GetWidget()->mapTo(GetWidget(), QPoint(20, 10)));
        m_edit.GetWidget()->setFocus();
        QTest::keyClick(window, Qt::Key_K);
        QCoreApplication::processEvents();
    }
    CString EditText()
    {
        CString text;
        m_edit.GetWindowText(text);
        return text;
    }
    void OnPressed() { ++m_nClicks; }

    CButton m_button;
    CEdit m_edit;
    int m_nClicks = 0;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CClickFrame, CWnd)
ON_BN_CLICKED(kButtonId, OnPressed)
END_MESSAGE_MAP()

struct ModalityTest : ::testing::Test
{
    static void SetUpTestSuite()
    {
        QString error;
        ASSERT_TRUE(
            resources::LoadResourceLibrary(QCoreApplication::applicationDirPath() + "/libVantrelSampleMRI.so", error))
            << error.toStdString();
    }
    static void TearDownTestSuite() { resources::UnloadResourceLibrary(); }
    void SetUp() override
    {
        m_a.Build("A", 20);
        m_b.Build("B", 400);
    }
    // B takes the click and the key; A, blocked, takes neither.
    void ExpectOnlyBTakesInput()
    {
        m_a.ClickAndType();
        m_b.ClickAndType();
        EXPECT_EQ(m_a.m_nClicks, 0);
        EXPECT_EQ(m_a.EditText(), "");
        EXPECT_EQ(m_b.m_nClicks, 1);
        EXPECT_EQ(m_b.EditText(), "k");
    }
    CClickFrame m_a;
    CClickFrame m_b;
};
} // namespace

TEST_F(ModalityTest, DialogModalOnOneFrameLeavesTheOtherUsable)
{
    CDialog dialog(IDD_SAMPLE, &m_a);
    QTimer::singleShot(0,
                       [&]
                       {
                           EXPECT_EQ(dialog.GetWidget()->windowModality(), Qt::WindowModal);
                           ExpectOnlyBTakesInput();
                           dialog.EndDialog(IDOK);
                       });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    m_a.ClickAndType();
    EXPECT_EQ(m_a.m_nClicks, 1) << "A takes clicks once the dialog is gone";
    EXPECT_EQ(m_a.EditText(), "k");
}

TEST_F(ModalityTest, DialogWithoutParentIsModalToTheMainWindowElseToTheApplication)
{
    {
        CWinApp app;
        app.m_pMainWnd = &m_a;
        CDialog dialog(IDD_SAMPLE);
        QTimer::singleShot(0,
                           [&]
                           {
                               EXPECT_EQ(dialog.GetWidget()->windowModality(), Qt::WindowModal);
                               ExpectOnlyBTakesInput();
                               dialog.EndDialog(IDOK);
                           });
        EXPECT_EQ(dialog.DoModal(), IDOK);
    }
    CDialog dialog(IDD_SAMPLE);
    QTimer::singleShot(0,
                       [&]
                       {
                           EXPECT_EQ(dialog.GetWidget()->windowModality(), Qt::ApplicationModal);
                           dialog.EndDialog(IDCANCEL);
                       });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(ModalityTest, FileDialogOnOneFrameBlocksOnlyIt)
{
    CFileDialogEx dialog(TRUE, nullptr, nullptr, 0, "All files|*.*||", &m_a);
    bool shown = false;
    QTimer::singleShot(0,
                       [&]
                       {
                           auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                           shown = files != nullptr;
                           if (files)
                           {
                               EXPECT_EQ(files->windowModality(), Qt::WindowModal);
                               ExpectOnlyBTakesInput();
                               files->reject();
                           }
                       });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(shown);
}

TEST_F(ModalityTest, FileDialogGivesTheFocusBackToTheControlThatHadIt)
{
    m_a.m_edit.SetFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(CWnd::GetFocus(), &m_a.m_edit);
    CFileDialogEx dialog(TRUE, nullptr, nullptr, 0, "All files|*.*||", &m_a);
    QTimer::singleShot(0,
                       [&]
                       {
                           // The user works in the other frame while the dialog is up.
                           m_b.ClickAndType();
                           if (auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
                               files->reject();
                       });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    QCoreApplication::processEvents();
    EXPECT_EQ(CWnd::GetFocus(), &m_a.m_edit);
    m_a.ClickAndType();
    EXPECT_EQ(m_a.EditText(), "k");
}
