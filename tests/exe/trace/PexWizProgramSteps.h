#pragma once
// The add-programs dialogs' steps in the trace wizards' tests: drop-down lists opened by
// keys and items picked by clicks, the dialog's four boxes typed, a page row's six cells.
#include "CListCtrl.h"
#include "CWnd.h"
#include "ComboDropDown.h"
#include "PexWizAddPgmsDlg.h"
#include "PumpUntil.h"

#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

struct PexWizProgramSteps : ComboDropDown
{
    static void Fields(CPexWizAddPgmsDlg& dialog, const std::vector<const char*>& texts)
    {
        const int ids[] = {PexWizPgmIds::kLibrary, PexWizPgmIds::kProgram, PexWizPgmIds::kModule,
                           PexWizPgmIds::kProcedure};
        for (size_t i = 0; i < texts.size() && i < 4; ++i)
            TypeInto(dialog.GetDlgItem(ids[i]), texts[i]);
    }
    static std::vector<CString> Row(CListCtrl& list, int row)
    {
        std::vector<CString> texts;
        for (int column = 0; column < 6; ++column)
            texts.push_back(list.GetItemText(row, column));
        return texts;
    }
    static void TypeInto(CWnd* box, const char* text)
    {
        ASSERT_NE(box, nullptr);
        QWidget* widget = box->GetWidget();
        QTest::mouseClick(widget, Qt::LeftButton);
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(widget, Qt::Key_Delete);
        QTest::keyClicks(widget, text);
    }
};
