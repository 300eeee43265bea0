#pragma once
// The host object explorer's user paths: the main window and the demo host with the explorer
// installed, and the rows of the explorer list found and opened by real events.
#include "HostActionsUserPath.h"

#include "HostObjects.h"
#include "ListRowMouse.h"

#include <QtTest/QTest>

#include <vector>

class HostObjectsUserPath : public HostActionsUserPath
{
protected:
    void SetUp() override
    {
        HostActionsUserPath::SetUp();
        InstallHostObjects();
    }

    // Zyvanth → Halvos Explorer → Libraries.
    inline static const std::vector<QString> kLibrariesFolder = {"Zyvanth", "Halvos Explorer", "Libraries"};

    // The row of the list whose folder is of the class and named so (in any case), once the
    // list shows it.
    template <class Folder> int RowNamed(const CString& name)
    {
        int row = -1;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                if (m_list->IsListBusy())
                    return false;
                const auto& shown = m_list->GetFolderArray();
                for (size_t i = 0; i < shown.size() && row < 0; ++i)
                    if (dynamic_cast<Folder*>(shown[i]) && shown[i]->GetValue(0).CompareNoCase(name) == 0)
                        row = static_cast<int>(i);
                return row >= 0;
            },
            60000))
            << name.GetString() << " is listed\n"
            << Logged().right(2000).toStdString();
        return row;
    }
    void DoubleClickRow(int row)
    {
        CListCtrl& list = m_list->GetListCtrl();
        ListRowMouse::ClickRow(list, row);
        QTest::mouseDClick(ListRowMouse::Table(list)->viewport(), Qt::LeftButton, Qt::NoModifier,
                           ListRowMouse::RowCenter(list, row));
    }
};
