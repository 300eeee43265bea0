// The tree-table view's column filter dialog, shown modally and answered by real keys
// and clicks.
#include "DialogTestSupport.h"

#include "ColumnDialogIds.h"
#include "ResourceIds.h"
#include "VantrelColumnFilterDlg.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

namespace
{
struct ColumnFilterDlgTest : DialogFixture
{
    // Runs the step on the dialog once its initialisation is done, inside its modal loop.
    static void OnShown(CVantrelColumnFilterDlg& dialog, std::function<void()> step)
    {
        auto* poll = new QTimer;
        poll->setInterval(20);
        QObject::connect(poll, &QTimer::timeout, poll,
                         [poll, &dialog, step]
                         {
                             if (!dialog.GetSafeHwnd() || !dialog.m_bInitDone)
                                 return;
                             poll->stop();
                             poll->deleteLater();
                             step();
                         });
        poll->start();
    }
    static QWidget* Control(CVantrelColumnFilterDlg& dialog, UINT id)
    {
        CWnd* control = dialog.GetDlgItem(static_cast<int>(id));
        return control ? control->GetWidget() : nullptr;
    }
    static std::vector<int> Codes(CVantrelColumnFilterDlg& dialog)
    {
        std::vector<int> codes;
        for (int index = 0; index < dialog.m_wndOperator.GetCount(); ++index)
            codes.push_back(static_cast<int>(dialog.m_wndOperator.GetItemData(index)));
        return codes;
    }
    static CString Text(CVantrelColumnFilterDlg& dialog, UINT id)
    {
        CString text;
        dialog.GetDlgItemText(static_cast<int>(id), text);
        return text;
    }
};
} // namespace

TEST_F(ColumnFilterDlgTest, NumericColumnsOfferNineOperatorsAndOthersEight)
{
    const struct
    {
        BOOL numeric;
        std::vector<int> codes;
    } cases[] = {{TRUE, {0, 5, 1, 2, 3, 4, 8, 9, 10}}, {FALSE, {0, 5, 9, 10, 11, 12, 14, 15}}};
    for (const auto& c : cases)
    {
        CVantrelColumnFilterDlg dialog("Job name", c.numeric, nullptr);
        std::vector<int> offered;
        CString caption;
        CString prompt;
        OnShown(dialog,
                [&]
                {
                    offered = Codes(dialog);
                    dialog.GetWindowText(caption);
                    prompt = Text(dialog, IDC_COLUMN_FILTER_PROMPT);
                    QTest::mouseClick(Control(dialog, IDCANCEL), Qt::LeftButton);
                });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(offered, c.codes) << c.numeric;
        EXPECT_EQ(caption, "Filter on Job name");
        EXPECT_EQ(prompt, "Show only rows where Job name");
    }
}

TEST_F(ColumnFilterDlgTest, ThePresetOperatorIsSelectedWhenOfferedAndOkHandsBackTheChoice)
{
    // A "less than" preset on a text column is not offered: the first entry stays.
    CVantrelColumnFilterDlg text("Subsystem", FALSE, nullptr);
    text.m_iOperator = 1;
    int selected = -1;
    OnShown(text,
            [&]
            {
                selected = text.m_wndOperator.GetCurSel();
                QTest::mouseClick(Control(text, IDCANCEL), Qt::LeftButton);
            });
    text.DoModal();
    EXPECT_EQ(selected, 0);

    CVantrelColumnFilterDlg number("CPU %", TRUE, nullptr);
    number.m_iOperator = 3;
    CString presetExample;
    CString rangeExample;
    OnShown(number,
            [&]
            {
                presetExample = Text(number, IDC_FILTER_EXAMPLE);
                QWidget* combo = Control(number, IDC_FILTER_OPERATOR);
                combo->setFocus();
                // From "greater than" (index 4) down to the range (index 6).
                QTest::keyClick(combo, Qt::Key_Down);
                QTest::keyClick(combo, Qt::Key_Down);
                rangeExample = Text(number, IDC_FILTER_EXAMPLE);
                QWidget* value = Control(number, IDC_FILTER_VALUE);
                value->setFocus();
                QTest::keyClicks(value, "5 20");
                QTest::mouseClick(Control(number, IDOK), Qt::LeftButton);
            });
    EXPECT_EQ(number.DoModal(), IDOK);
    EXPECT_EQ(presetExample, "57");
    EXPECT_EQ(rangeExample, "1 10");
    EXPECT_EQ(number.m_iOperator, 8);
    EXPECT_EQ(number.m_strValue, "5 20");
    CString rangeName;
    rangeName.LoadString(IDS_FILTER_OP_RANGE);
    EXPECT_EQ(number.m_strOperatorText, rangeName);
}

TEST(ColumnFilterExamples, EachOperatorShowsAValueOfItsKind)
{
    EXPECT_EQ(CVantrelColumnFilterDlg::ExampleText(6, TRUE, "x"), "");
    EXPECT_EQ(CVantrelColumnFilterDlg::ExampleText(9, TRUE, ""), "1 3 6 8 10");
    EXPECT_EQ(CVantrelColumnFilterDlg::ExampleText(10, FALSE, ""), "QSYS TSTLIB MYLIB");
    EXPECT_EQ(CVantrelColumnFilterDlg::ExampleText(16, FALSE, ""), "MYSTRING");
    EXPECT_EQ(CVantrelColumnFilterDlg::ExampleText(-1, FALSE, "kept"), "kept");
}
