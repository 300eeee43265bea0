#pragma once
// A sample-library dialog laid out by the resizer, and the fixture that loads the library.
#include "CDialog.h"
#include "MessageMap.h"
#include "ResourceLibrary.h"
#include "SampleResourceIds.h"
#include "VantrelResizer.h"

#include <QtCore/QCoreApplication>

#include <gtest/gtest.h>

class CResizedDlg : public CDialogEx, public CVantrelResizer
{
public:
    CResizedDlg() : CDialogEx(IDD_SAMPLE), CVantrelResizer(this, 0) {}

    int m_nLayouts = 0;
    // The window keeps at least its design size (the resizer's minimum track size).
    bool m_bKeepDesignSize = true;

protected:
    BOOL OnInitDialog() override
    {
        CDialogEx::OnInitDialog();
        InitResizer();
        return TRUE;
    }
    void InitResizeLayout(BOOL bFirstPass) override
    {
        m_grid.m_dRows = 20;
        CVantrelResizer::InitResizeLayout(bFirstPass);
        PlaceControl(IDC_SAMPLE_NAME, 0.02, 0, 0.04, 0.01, bFirstPass);
        PlaceControl(IDC_SAMPLE_NOTES, 0, 0, 1, 0.5, bFirstPass);
        PlaceControl(IDC_SAMPLE_KIND, 0, 0.5, 0.5, 0.5, bFirstPass);
        PlaceControl(IDC_SAMPLE_LIST, 0, 0.5, 1, 1, bFirstPass);
        PlaceControl(IDOK, 1, 1, 1, 1, bFirstPass);
        PlaceControl(IDCANCEL, 1, 1, 1, 1, bFirstPass);
        PlaceControl(4711, 0, 0, 1, 1, bFirstPass);
    }
    void OnGetMinMaxInfo(MINMAXINFO* info)
    {
        if (m_bKeepDesignSize)
            GetMinTrackSize(info);
    }
    void OnSize(UINT, int, int)
    {
        if (IsInitialised())
        {
            RepositionControls(TRUE);
            ++m_nLayouts;
        }
    }
    DECLARE_MESSAGE_MAP()
};

struct ResizerFixture : ::testing::Test
{
    static void SetUpTestSuite()
    {
        QString error;
        ASSERT_TRUE(
            resources::LoadResourceLibrary(QCoreApplication::applicationDirPath() + "/libVantrelSampleMRI.so", error))
            << error.toStdString();
    }
    static void TearDownTestSuite() { resources::UnloadResourceLibrary(); }

    static CRect ControlRect(CWnd& dialog, UINT id)
    {
        CRect rect;
        dialog.GetDlgItem(static_cast<int>(id))->GetWindowRect(&rect);
        dialog.ScreenToClient(&rect);
        return rect;
    }
    // Resizes the client area by dx, dy.
    static void Grow(CResizedDlg& dialog, int dx, int dy)
    {
        CRect window;
        dialog.GetWindowRect(&window);
        dialog.SetWindowPos(nullptr, 0, 0, window.Width() + dx, window.Height() + dy, SWP_NOMOVE | SWP_NOZORDER);
        QCoreApplication::processEvents();
    }
    // A hidden widget gets its resize events only once shown.
    static void Show(CResizedDlg& dialog)
    {
        dialog.ShowWindow(SW_SHOW);
        QCoreApplication::processEvents();
    }
    static void Laid(CResizedDlg& dialog)
    {
        dialog.RepositionControls(FALSE);
        QCoreApplication::processEvents();
    }
};
