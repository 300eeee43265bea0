#pragma once
// The real main window signed on to a demo host, with the program's report definitions
// and SQL windows installed: catalogue reports are handed to its data viewers as the
// report folders hand them, and the tests drive the windows that open by real events.
#include "AppHostSuite.h"

#include <QtCore/QString>

#include <functional>
#include <vector>

class CAppPropertySheet;
class CMainFrame;
class CVantrelDataView;
class CVantrelDataViewerFrm;
class CVantrelSQLChildWnd;
class ListCtrlView;
class QAbstractItemModel;
class QAction;

class ReportWindowHostSuite : public AppHostSuite
{
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    static std::vector<CVantrelSQLChildWnd*> SQLWindows(CMainFrame& frame);
    // File > Report of windows > HTML of the active window with its full content, by
    // clicks on the frame's menu bar: the report file that would open, "" when none did.
    static CString ActiveWindowHtmlReport(CMainFrame& frame);
    // Closes the data viewers the test opened, their reports' managers with them.
    static void CloseDataViewers();
    // The running system collection of the demo host.
    CString RunningCollection();
    // The runs of "Jobs by CPU" (report 3), by the host's own statement log.
    int JobsByCPURuns();
    // The catalogue's system-collection report of that id over the running collection,
    // handed to the main window's data viewer; the frame that takes it. A number of -1
    // takes an existing frame when the preference lets it. A maker gives the definition
    // class a component of its own would make.
    CVantrelDataViewerFrm* HandOver(const CString& reportId, int number = 0,
                                    const std::function<void(CVantrelQueryDefinition&)>& adjust = {},
                                    const std::function<CVantrelQueryDefinition*()>& make = {});
    // Types the text into the frame's record box and presses Enter.
    static void TypeRecord(CVantrelDataViewerFrm& frame, const char* text);
    // The first SQL window of the frame once its table holds its rows.
    static CVantrelSQLChildWnd* LoadedWindow(CMainFrame& frame);
    // The first loaded SQL window of any data viewer, once one shows; null after the time.
    static CVantrelSQLChildWnd* LoadedViewerWindow(int ms = 30000);
    // A loaded SQL window of any data viewer other than the given one.
    static CVantrelSQLChildWnd* OtherLoadedWindow(CVantrelSQLChildWnd* report);
    static QAbstractItemModel* Model(CVantrelDataView& view);
    static ListCtrlView* Table(CVantrelDataView& view);
    // A right click on a row of the table (the first unless told); in the menu that shows,
    // the submenu of that text is opened and the first item the test accepts is clicked. The
    // menu's command ids, submenus included, go to ids when given.
    static bool ChooseFromRowMenu(ListCtrlView& table, const QString& submenu,
                                  const std::function<bool(QAction*)>& target, std::vector<unsigned>* ids = nullptr,
                                  int tableRow = 0);
    // The property sheet shown within 15 s, else null.
    static CAppPropertySheet* ShownSheet();
    // A click on the sheet's tab of that caption; FALSE when it has none.
    static bool ClickSheetTabByCaption(CAppPropertySheet& sheet, const QString& caption);
};
