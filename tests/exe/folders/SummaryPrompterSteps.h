#pragma once
// Answers the next analysis prompter as a user does: once it has listed its analyses, the
// boxes are clicked so that the named routines alone are ticked, "Run as a host job" when asked, then OK (or
// Cancel), with a last step of the caller's before it when given. What the prompter offered is kept.
#include "CListCtrl.h"
#include "ListCellDelegate.h"
#include "ListCtrlView.h"
#include "NextModalDialog.h"
#include "SummaryPrompterIds.h"
#include "VantrelSummaryPrompterDlg.h"

#include <QtTest/QTest>

#include <functional>
#include <memory>
#include <vector>

struct SummaryPrompterAnswer
{
    bool shown = false;
    CString title;
    std::vector<CString> offered;
    // The rows ticked when the prompter was shown.
    std::vector<CString> tickedWhenShown;
};

inline void AnswerNextSummaryPrompter(const std::vector<CString>& ticked, bool batch, bool ok,
                                      std::shared_ptr<SummaryPrompterAnswer> answer,
                                      std::function<void(CVantrelSummaryPrompterDlg&)> beforeClose = nullptr)
{
    OnNextModal<CVantrelSummaryPrompterDlg>(
        [](CVantrelSummaryPrompterDlg& dialog) { return dialog.m_bInitDone != FALSE; },
        [ticked, batch, ok, answer, beforeClose](CVantrelSummaryPrompterDlg& dialog)
        {
            answer->shown = true;
            dialog.GetWindowText(answer->title);
            CListCtrl* list = dialog.GetAnalysesList();
            const int programColumn = CVantrelSummaryPrompterDlg::kProgramColumn;
            auto* view = list ? dynamic_cast<ListCtrlView*>(list->GetWidget()) : nullptr;
            for (int row = 0; view && row < list->GetItemCount(); ++row)
            {
                const CString program = list->GetItemText(row, programColumn);
                answer->offered.push_back(program);
                if (list->GetCheck(row))
                    answer->tickedWhenShown.push_back(program);
                // Rows ticked beforehand (the stored choice) are clicked off unless named.
                const bool wanted = std::find(ticked.begin(), ticked.end(), program) != ticked.end();
                if (wanted == (list->GetCheck(row) != FALSE))
                    continue;
                const QModelIndex index = view->model()->index(row, 0);
                view->scrollTo(index);
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                                  ListCellDelegate::CheckBoxRect(view->visualRect(index), view).center());
            }
            if (batch)
            {
                QWidget* box = dialog.GetDlgItem(static_cast<int>(IDC_SUMMARY_RUN_AS_JOB))->GetWidget();
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
            }
            if (beforeClose)
                beforeClose(dialog);
            QWidget* button = dialog.GetDlgItem(ok ? IDOK : IDCANCEL)->GetWidget();
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        });
}
