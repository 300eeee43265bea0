#pragma once
// Tree-table reports in the data viewers of the real main window on a demo host: the
// catalogue's tree report of the running collection, optionally with another statement
// (and column captions), handed over as the report folders hand reports over.
#include "ReportWindowHostSuite.h"

#include "FieldDefCriteria.h"
#include "ListCtrlView.h"
#include "MainFrm.h"
#include "PumpUntil.h"
#include "VantrelDataViewerFrm.h"
#include "VantrelQueryDefinition.h"
#include "VantrelSQLChildWnd.h"
#include "VantrelTreeDataView.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>

class TreeTableHostSuite : public ReportWindowHostSuite
{
protected:
    // Schema, table type and table of the demo host's tables, with their column counts.
    static constexpr const char* kTypesTree =
        "SELECT TABLE_SCHEMA AS FULLNAME_0, TABLE_TYPE AS FULLNAME_1, TABLE_NAME AS FULLNAME_2, COLUMN_COUNT AS "
        "COLUMNS, 0 AS TREETABLEGRPCNT FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA IN ('QPFRDATA', 'QUSRSYS', 'QSYS2') "
        "ORDER BY 1, 2, 3";
    void SetUp() override
    {
        ReportWindowHostSuite::SetUp();
        RegisterTreeTableViewClass(RUNTIME_CLASS(CVantrelTreeDataView));
        RegisterSQLChildWindowClass();
    }
    void TearDown() override
    {
        RegisterTreeTableViewClass(nullptr);
        ReportWindowHostSuite::TearDown();
    }
    // The tree view of the frame's first SQL window once its tree is built.
    static CVantrelTreeDataView* LoadedTree(CMainFrame& frame)
    {
        CVantrelTreeDataView* tree = nullptr;
        PumpUntil(
            [&]
            {
                const std::vector<CVantrelSQLChildWnd*> windows = SQLWindows(frame);
                auto* view =
                    windows.empty() ? nullptr : dynamic_cast<CVantrelTreeDataView*>(windows.front()->GetTableView());
                if (view && !view->IsBusy() && view->GetListCtrl().GetItemCount() > 0)
                    tree = view;
                return tree != nullptr;
            },
            60000);
        return tree;
    }
    // Report 15 with the statement (and the captions) in place of its own; null: its own.
    CVantrelTreeDataView* Open(const char* sql = nullptr, const std::vector<CFieldDefCriteria>& fields = {})
    {
        m_frame = HandOver("15", 0,
                           [&](CVantrelQueryDefinition& definition)
                           {
                               if (sql)
                                   definition.SetSQL(sql);
                               for (const CFieldDefCriteria& field : fields)
                               {
                                   definition.AddFieldDefCriteria(field);
                                   definition.AddFieldDef(field);
                               }
                           });
        return m_frame ? LoadedTree(*m_frame) : nullptr;
    }
    static ListCtrlView* TableOf(CVantrelTreeDataView& tree)
    {
        return dynamic_cast<ListCtrlView*>(tree.GetListCtrl().GetWidget());
    }
    static int Level(CVantrelTreeDataView& tree, int row)
    {
        const int node = tree.NodeOfRow(row);
        return node < 0 ? -1 : tree.GetNodes()[static_cast<size_t>(node)].level;
    }

    // The mouse over a point of the viewport with no button held, as the window system moves it.
    static void Hover(QWidget* viewport, QPoint at)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), viewport->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QCoreApplication::processEvents();
    }

    CVantrelDataViewerFrm* m_frame = nullptr;
};
