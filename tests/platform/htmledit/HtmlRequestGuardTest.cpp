// What a view of host HTML may load, decided by URL and by the file's real place.
#include "HtmlRequestGuard.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
TEST(HtmlRequestGuardTest, AllowsDataUrlsAndFilesBelowItsFoldersOnly)
{
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath("doc/0/D1"));
    ASSERT_TRUE(QDir(root.path()).mkpath("other"));
    ASSERT_TRUE(QFile::link(root.filePath("other"), root.filePath("doc/0/out")));
    CHtmlRequestGuard guard;
    guard.SetAllowedFolders({root.filePath("doc")});
    const struct
    {
        QString url;
        bool allowed;
    } kCases[] = {
        {"data:image/png;base64,AAAA", true},
        {QUrl::fromLocalFile(root.filePath("doc/0/D1/I1.bmp")).toString(), true},
        {QUrl::fromLocalFile(root.filePath("doc/D1.html")).toString(), true},
        {"file://" + root.path() + "/doc/../other/x.png", false},
        {QUrl::fromLocalFile(root.filePath("doc/0/out/x.png")).toString(), false},
        {QUrl::fromLocalFile(root.filePath("docs/x.png")).toString(), false},
        {"http://127.0.0.1/x.png", false},
        {"https://example.com/x.png", false},
        {"ftp://example.com/x.png", false},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(guard.Allows(QUrl(c.url)), c.allowed) << c.url.toStdString();
}
} // namespace
