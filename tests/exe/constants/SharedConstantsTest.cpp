#include "ModuleTexts.h"
#include "SharedConstants.h"

#include <gtest/gtest.h>

namespace
{
QStringList Names(const CString& list)
{
    QStringList names = list.Q().split(QStringLiteral(", "));
    EXPECT_EQ(names.last(), QString()) << "every name is followed by \", \"";
    names.removeLast();
    return names;
}
} // namespace

TEST(SharedConstants, FileListsHoldTheirNamesInOrder)
{
    const QStringList system = Names(g_strCollectionServicesFiles);
    ASSERT_EQ(system.size(), 55);
    EXPECT_EQ(system.first(), QStringLiteral("QAPMSYSTEM"));
    EXPECT_EQ(system.last(), QStringLiteral("QAPMXSVOL"));
    const QStringList trace = Names(g_strPexFiles);
    ASSERT_EQ(trace.size(), 37);
    EXPECT_EQ(trace.first(), QStringLiteral("QAYPEACT"));
    EXPECT_EQ(trace.last(), QStringLiteral("QAYPEVIO"));

    for (const QString& name : system)
        EXPECT_TRUE(IsListedFileName(g_strCollectionServicesFiles, CString(name))) << name.toStdString();
    for (const QString& name : trace)
        EXPECT_TRUE(IsListedFileName(g_strPexFiles, CString(name))) << name.toStdString();
}

TEST(SharedConstants, MembershipIsExact)
{
    for (const char* name : {"QAPMJOB", "APMSYSTEM", "qapmsystem", "QAPMSYSTEM ", "", "QAPMSYSTEM,", "QAYPEACT"})
        EXPECT_FALSE(IsListedFileName(g_strCollectionServicesFiles, name)) << name;
    EXPECT_TRUE(IsListedFileName(g_strCollectionServicesFiles, "QAPMJOBOS"));
    // QAPMPOOL follows QAPMPOOLT and QAPMPOOLB; each is its own entry.
    EXPECT_TRUE(IsListedFileName(g_strCollectionServicesFiles, "QAPMPOOL"));
    EXPECT_FALSE(IsListedFileName(g_strPexFiles, "QAPMSYSTEM"));
}

TEST(ModuleTexts, ComposedTextsAndPasswordCharacters)
{
    EXPECT_EQ(g_strInterfaceInUse + "CActiveJobPage::OnContextMenu",
              "Interface already in use.CActiveJobPage::OnContextMenu");
    EXPECT_EQ(g_strPasswordBadChars.GetLength(), 5);
    for (QChar ch : g_strPasswordBadChars.Q())
        EXPECT_TRUE(g_strPasswordCharsMessage.Q().contains(ch)) << ch.toLatin1();
    EXPECT_EQ(g_strPasswordCharsMessage, "Passwords cannot contain \" ; { } or = ");
}
