#pragma once
// A real data-viewer frame that keeps the definitions it is asked to open, the list as a
// window of that frame, a double of the list over the test's folders, and collection
// folders of the kinds the openers take.
#include "ExplorerReportHostDouble.h"

#include "../frames/FrameTestSupport.h"
#include "FolderCollection.h"
#include "VantrelQueryDefinition.h"

#include <memory>
#include <vector>

class OpenerTestCollection : public CFolderCollection
{
public:
    OpenerTestCollection(const char* library, const char* collection, int componentType)
        : CFolderCollection(nullptr, library, collection)
    {
        m_strCollectionLib = library;
        m_strCollectionName = collection;
        m_strVRM = "750";
        EditDocument().SetComponentType(componentType, CString());
        SetSystemName("SIMHOST", CString());
    }
    BOOL BuildList() override { return TRUE; }
};

class OpenerListWindow : public IVantrelWindow
{
public:
    HWND GetWindowHandle() const override { return m_hWnd; }
    WindowKind GetWindowKind() const override { return WindowKind::Other; }
    HWND m_hWnd = nullptr;
};

class ExplorerOpenerTest : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        m_frame = MakeFrame(0);
        ASSERT_TRUE(m_frame);
        m_frame->m_onReport = [this](CVantrelQueryDefinition* definition) { m_reports.emplace_back(definition); };
        m_list.m_hWnd = m_frame->GetSafeHwnd();
        m_host.m_listWindow = &m_list;
        m_host.m_mainFrame = m_frame.get();
        m_host.m_viewer = m_frame.get();
    }
    void TearDown() override
    {
        if (m_frame)
            m_frame->DestroyWindow();
        FrameTest::TearDown();
    }
    // An analysis output table row of the collection.
    std::unique_ptr<OpenerTestCollection> OutputTable(const char* library, const char* collection, const char* table)
    {
        auto folder = std::make_unique<OpenerTestCollection>(library, collection, 5);
        folder->m_bSQLTable = true;
        folder->m_strSQLObjectName = table;
        return folder;
    }

    std::unique_ptr<TestMainFrame> m_frame;
    OpenerListWindow m_list;
    ExplorerReportHostDouble m_host;
    std::vector<std::unique_ptr<CVantrelQueryDefinition>> m_reports;
};
