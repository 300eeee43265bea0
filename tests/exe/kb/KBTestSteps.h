#pragma once
// Steps the knowledge base's window tests share: the demo host with its FTP server, the
// knowledge base installed over a cache folder of the test's own, the document dialogs
// found, typed into and read.
#include "AppHostSuite.h"
#include "HostSimFixture.h"
#include "InstallKnowledgeBase.h"
#include "KBCaches.h"
#include "KnowledgeBaseLink.h"
#include "SqlDataManagerFactory.h"
#include "Partitions.h"
#include "PumpUntil.h"
#include "RemoteCommand.h"
#include "RemoteCommandQueue.h"
#include "SystemCache.h"
#include "VantrelDlg.h"
#include "VantrelHTMLDlg.h"
#include "VantrelPreferences.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <string>

namespace KBTestSteps
{
inline HostSimFixture::Options DemoHostOptions()
{
    HostSimFixture::Options options;
    options.demoSeed = 1;
    options.allServerLibraries = true;
    // Saved documents reach the host's IFS through its own FTP server.
    options.ftpServer = true;
    return options;
}

// As the program's start installs it, for the host's system, with the cache in the folder.
inline void Install(const CString& system, uint16_t ftpPort, const QString& cacheFolder)
{
    InstallKnowledgeBase();
    InstallPartitions();
    CRemoteCommandQueue::Install().Clear();
    CSystemCache::SetDefaultSystem(system, CString());
    CVantrelPreferences::SetString("VantrelKBPath", CString(cacheFolder), FALSE);
    CVantrelPreferences::SetConnectionString(system, "FTPMethod", "WININET (unsecure)", FALSE);
    CVantrelPreferences::SetConnectionString(system, "FTPPort", CString::Formatted("%u", ftpPort), FALSE);
}

template <class Dialog> Dialog* OpenDialog()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* dialog = dynamic_cast<Dialog*>(CWnd::FromWidget(top)); dialog && dialog->GetSafeHwnd() && top->isVisible())
            return dialog;
    return nullptr;
}

inline void Uninstall()
{
    // One at a time, found again each time: a dialog's end can take other windows with it.
    for (;;)
    {
        CVantrelHTMLDlg* open = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if ((open = dynamic_cast<CVantrelHTMLDlg*>(CWnd::FromWidget(top))) != nullptr)
                break;
        if (!open)
            break;
        open->DestroyWindow();
    }
    PumpUntil([] { return !CRemoteCommand::m_bRunning.load(); }, 60000);
    CRemoteCommandQueue::Install().Clear();
    RegisterKBDocumentOpener(KBDocumentOpener());
    SetKnowledgeBaseUserPicker(nullptr);
    SetKnowledgeBaseListReaders(nullptr, nullptr);
    CVantrelDlg::SetKnowledgeBaseAvailable(false);
    FreeKBCaches();
    CVantrelPreferences::SetString("VantrelKBPath", "", FALSE);
}

// The field's text replaced by typing, as a user selects it and types over it.
inline void TypeInto(CWnd& dialog, int id, const QString& text)
{
    QWidget* widget = dialog.GetDlgItem(id)->GetWidget();
    if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit())
        widget = combo->lineEdit();
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, widget->height() / 2));
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(widget, text);
}

inline CString HtmlOf(CVantrelHTMLDlg& dialog)
{
    CString html;
    dialog.HtmlControl().GetDocumentHTML(html);
    return html;
}

inline QString HostFile(HostSimFixture& host, const CString& id)
{
    return host.IfsDirectory() + "/QKVD/UserData/Vantrel/KB/" + id.Q() + ".html";
}

// The remote command queue's records, for a failure's message.
inline std::string QueueText()
{
    std::string text;
    for (int i = 0; i < CRemoteCommand::GetCommandCount(); ++i)
    {
        const CommandInfo info = CRemoteCommand::GetCommandInfoAt(i);
        text += "\n" + info.m_strCommand.ToStdString() + " | " + info.m_strStatus.ToStdString() + " | " +
                info.m_strErrorText.ToStdString();
    }
    return text;
}

// A mail program in the folder that records the one argument it is started with; the
// record is written whole, then renamed, so it shows only once it holds the path. The
// program's path, "" when it could not be written.
inline QString RecordingMailProgram(const QTemporaryDir& folder, const QString& recorded)
{
    const QString program = folder.filePath("mailer.sh");
    QFile script(program);
    if (!script.open(QIODevice::WriteOnly))
        return QString();
    script.write(("#!/bin/sh\nprintf '%s' \"$1\" > '" + recorded + ".part' && mv '" + recorded + ".part' '" +
                  recorded + "'\n")
                     .toUtf8());
    script.close();
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return program;
}
} // namespace KBTestSteps
