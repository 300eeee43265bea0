#pragma once
// An owner dialog holding one of the installer's lists, and the list filled from a data
// manager's columns and cached rows; rows are selected by clicks on the list as a user does.
#include "ODBCDataManager.h"
#include "VantrelDlg.h"
#include "VirtualListCtrl.h"
#include "WindowStyles.h"

#include "ResourceSet.h"

#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>

class InstallerListOwnerDialog : public CVantrelDlg
{
public:
    static constexpr UINT kListId = 1001;

    explicit InstallerListOwnerDialog(const CString& system) : CVantrelDlg(0, system, nullptr, TRUE) {}
    BOOL Open()
    {
        resources::DialogTemplate dialog;
        dialog.rect = RECT{0, 0, 240, 120};
        dialog.caption = QStringLiteral("Rows");
        dialog.style = WS_POPUP | WS_CAPTION | WS_VISIBLE;
        dialog.controls.push_back(resources::DialogControlTemplate{
            kListId, QStringLiteral("SysListView32"), QString(), WS_CHILD | WS_VISIBLE | LVS_REPORT, 0,
            RECT{5, 5, 235, 115}});
        if (!CreateFromTemplate(dialog, nullptr, false) || !m_list.SubclassDlgItem(kListId, this))
            return FALSE;
        m_list.Init(this);
        return TRUE;
    }
    // The manager's columns, then `rows` rows of its cache (an empty row where it holds none).
    void Fill(const CODBCDataManager& manager, int rows)
    {
        m_list.DeleteAllItems();
        for (const ODBCColumnRecord& column : manager.GetColumns())
            m_list.AddColumn(column.m_strName.GetString(), LVCFMT_LEFT);
        for (int row = 0; row < rows; ++row)
        {
            const std::vector<CString> texts = manager.GetCachedRow(row);
            m_list.InsertItem(row, texts.empty() ? "" : texts[0].GetString());
            for (size_t column = 1; column < texts.size(); ++column)
                m_list.SetItemText(row, static_cast<int>(column), texts[column].GetString());
        }
    }
    // A click on the first row given, control-clicks on the others.
    void SelectRows(std::initializer_list<int> rows)
    {
        auto* view = qobject_cast<QAbstractItemView*>(m_list.GetWidget());
        if (!view)
            return;
        bool first = true;
        for (const int row : rows)
        {
            const QRect cell = view->visualRect(view->model()->index(row, 0));
            QTest::mouseClick(view->viewport(), Qt::LeftButton, first ? Qt::NoModifier : Qt::ControlModifier,
                              cell.center());
            first = false;
        }
    }
    CVirtualListCtrl m_list;
};
