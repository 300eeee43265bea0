#pragma once
// The system-collection window on the demo host for the collection transfer dialog's
// user paths: a clean remote-command queue around each test, and typing into the
// dialog's edits and editable combo boxes as a user does.
#include "ComponentWindowUserPath.h"

#include "FolderCollection.h"
#include "FolderZYVLib.h"
#include "PumpUntil.h"
#include "QueueRuns.h"
#include "RemoteCommand.h"
#include "RemoteCommandQueue.h"
#include "SysColl.h"
#include "SysCollTestSupport.h"
#include "TypeIntoControl.h"
#include "ZYVListView.h"
#include "ZYVTreeView.h"

#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

class TransferDialogUserPath : public ComponentWindowUserPath<CZYVTreeView, CZYVListView>
{
protected:
    static constexpr int kSysCollType = 5;
    TransferDialogUserPath() : ComponentWindowUserPath(kSysCollType) {}
    // The demo host with its FTP server, which the downloads come from.
    static void SetUpTestSuite() { StartDemoHost(false, true); }
    void SetUp() override
    {
        ComponentWindowUserPath::SetUp();
        InstallSysColl();
        ResetSysCollFilters(kSystem);
        CFolderCollection::FreeMenuCache();
        CRemoteCommandQueue::Install().Clear();
    }
    void TearDown() override
    {
        PumpUntil([] { return !CRemoteCommand::m_bRunning; }, 60000);
        CRemoteCommandQueue::Install().Clear();
        ComponentWindowUserPath::TearDown();
    }

    // The row of QPFRDATA's first ended collection in the list, the library opened in the
    // tree; -1 when none shows.
    int EndedCollectionRow()
    {
        Open({"Zyvanth"});
        Open({"Zyvanth", "Libraries"});
        Open({"Zyvanth", "Libraries", "Qpfrdata"});
        int row = -1;
        PumpUntil(
            [&]
            {
                auto* library = dynamic_cast<CFolderZYVLib*>(m_list->GetCurrentFolder());
                if (!library || library->GetLibraryName() != "QPFRDATA" || m_list->IsListBusy())
                    return false;
                const auto& shown = m_list->GetFolderArray();
                for (size_t i = 0; i < shown.size() && row < 0; ++i)
                    if (auto* collection = dynamic_cast<CFolderCollection*>(shown[i]);
                        collection && !collection->IsActive())
                        row = static_cast<int>(i);
                return row >= 0;
            },
            60000);
        return row;
    }

    // The queue holds entries and every one has run.
    static bool AllRan() { return AllQueuedRan<CRemoteCommand>(); }

    // The control emptied and typed into; an editable combo box through its edit.
    static void Type(CWnd& dialog, int id, const QString& text) { TypeIntoControl(dialog, id, text); }
};
