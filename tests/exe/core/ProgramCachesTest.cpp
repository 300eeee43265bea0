#include "CoreTestSupport.h"

#include "AppLog.h"
#include "DocumentOpener.h"
#include "ProgramCaches.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

using ProgramCachesTest = CoreTest;

TEST_F(ProgramCachesTest, ClearAllEmptiesEachCacheOnceAndLogsOnce)
{
    CVantrelLog::SetDebugLog(true);
    std::vector<CString> cleared;
    CProgramCaches::Register("first", [&] { cleared.push_back("first"); });
    CProgramCaches::Register("second", [&] { cleared.push_back("second"); });
    // A second registration replaces the first one of that name.
    CProgramCaches::Register("first", [&] { cleared.push_back("first again"); });
    CProgramCaches::ClearAll();
    CProgramCaches::Unregister("first");
    CProgramCaches::Unregister("second");
    EXPECT_EQ(cleared, (std::vector<CString>{"first again", "second"}));
    CVantrelLog::LogFlushTimer();
    EXPECT_EQ(LogText().count("GUI cache cleared"), 1);
    for (const CString& name : CProgramCaches::GetNames())
        EXPECT_TRUE(name != "first" && name != "second");
}

TEST_F(ProgramCachesTest, OnlyLinksAndExistingFilesAreOpened)
{
    const QString file = QDir::temp().filePath(QStringLiteral("opener-test.txt"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.close();
    struct Case
    {
        QString target;
        bool openable;
        QString handedOn;
    };
    const Case cases[] = {
        {QStringLiteral("https://example.com/a?b=c"), true, QStringLiteral("https://example.com/a?b=c")},
        {QStringLiteral("\"http://example.com\""), true, QStringLiteral("http://example.com")},
        {file, true, file},
        {QStringLiteral("file://") + file, true, file},
        {QStringLiteral("/no/such/file.txt"), false, {}},
        {QStringLiteral("javascript:alert(1)"), false, {}},
        {QStringLiteral("ftp://example.com/x"), false, {}},
        {QStringLiteral("relative/name.txt"), false, {}},
        {QStringLiteral("http://"), false, {}},
    };
    for (const Case& c : cases)
    {
        CString handedOn;
        EXPECT_EQ(IsOpenableTarget(CString(c.target), &handedOn), c.openable) << c.target.toStdString();
        if (c.openable)
        {
            EXPECT_EQ(handedOn, CString(c.handedOn));
        }
    }
}

TEST_F(ProgramCachesTest, OpenerFailureIsReported)
{
    std::vector<CString> opened;
    SetDocumentOpener(
        [&](const CString& target) -> DWORD
        {
            opened.push_back(target);
            return target.Find("bad") >= 0 ? 2 : 0;
        });
    EXPECT_EQ(OpenURLOrFile(nullptr, "https://example.com"), 1);
    EXPECT_EQ(OpenURLOrFile(nullptr, "https://example.com/bad"), 0);
    SetDocumentOpener(nullptr);
    EXPECT_EQ(opened, (std::vector<CString>{"https://example.com", "https://example.com/bad"}));
}
