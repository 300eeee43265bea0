// The CL command syntax, the commands' keyword rules and the QSH path confinement,
// without a daemon.
#include "ClCommand.h"
#include "CommandInterpreter.h"
#include "HostJob.h"
#include "QshInterpreter.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

namespace
{
TEST(ClCommandTest, ParsesNamesKeywordsQuotesAndQualifiedValues)
{
    ClCommand command;
    std::string error;
    ASSERT_TRUE(ParseClCommand("qsys/crtlib lib(mylib)  TEXT('It''s (mine)')", command, error)) << error;
    EXPECT_EQ(command.library, "QSYS");
    EXPECT_EQ(command.name, "CRTLIB");
    EXPECT_EQ(command.Value("LIB"), "MYLIB");
    EXPECT_EQ(command.Value("TEXT"), "It's (mine)");

    ASSERT_TRUE(ParseClCommand("CHKOBJ OBJ(*libl/QSYS) OBJTYPE(*LIB)", command, error)) << error;
    const ClQualifiedName name = ParseQualifiedName(command.Value("OBJ"));
    EXPECT_EQ(name.library, "*LIBL");
    EXPECT_EQ(name.name, "QSYS");
    EXPECT_EQ(ParseQualifiedName("OBJ").library, "*LIBL");

    ASSERT_TRUE(ParseClCommand("CALL PGM(QZKMGUI/INITJOB) PARM('a b' 'C' x)", command, error)) << error;
    const ClValue* parm = command.Find("PARM");
    ASSERT_NE(parm, nullptr);
    EXPECT_EQ(parm->elements, (std::vector<std::string>{"a b", "C", "X"}));
    EXPECT_EQ(parm->quoted, (std::vector<bool>{true, true, false}));

    ASSERT_TRUE(ParseClCommand("CRTLIB MYLIB *TEST", command, error)) << error;
    EXPECT_EQ(command.Value("LIB", 0), "MYLIB");
    EXPECT_EQ(command.Value("TYPE", 1), "*TEST");

    ASSERT_TRUE(ParseClCommand("SBMJOB CMD(CALL PGM(X))", command, error)) << error;
    EXPECT_EQ(command.Find("CMD")->elements, (std::vector<std::string>{"CALL", "PGM(X)"}));
}

// Every command of the interpreter lists the keywords it applies, so that any other keyword
// is refused before the command runs: here one no command has, on a job without a host.
TEST(ClCommandTest, EveryCommandRefusesAKeywordItDoesNotApply)
{
    const std::vector<std::string> commands = CommandInterpreter::Commands();
    ASSERT_FALSE(commands.empty());
    HostJob job;
    CommandInterpreter interpreter(job);
    for (const std::string& name : commands)
    {
        SCOPED_TRACE(name);
        EXPECT_TRUE(CommandInterpreter::IsCommand(name));
        EXPECT_TRUE(HasKeywordRules(name)) << "no keyword rule";
        const CommandOutcome outcome = interpreter.Run(name + " NOSUCHKWD(1)");
        EXPECT_FALSE(outcome.ok);
        ASSERT_FALSE(outcome.messages.empty());
        EXPECT_EQ(outcome.messages.front().id, "CPD0043");
        EXPECT_EQ(outcome.messageId, "CPF0006");
    }
}

TEST(ClCommandTest, AHexadecimalLiteralPassesItsBytes)
{
    ClCommand command;
    std::string error;
    ASSERT_TRUE(ParseClCommand("CALL PGM(QPMCCRBD) PARM('*CSFILE' x'00Ff0A' X 'X')", command, error)) << error;
    const ClValue* parm = command.Find("PARM");
    ASSERT_NE(parm, nullptr);
    ASSERT_EQ(parm->elements.size(), 4u);
    EXPECT_EQ(parm->elements[1], std::string("\x00\xff\x0a", 3));
    EXPECT_EQ(parm->hex, (std::vector<bool>{false, true, false, false})) << "a lone X and a quoted X stay text";
    EXPECT_EQ(parm->elements[2], "X");
}

TEST(ClCommandTest, RefusesMalformedCommands)
{
    const char* const malformed[] = {
        "",        "   ",   "CRTLIB LIB(A",   "CRTLIB LIB('A)",  "CRTLIB LIB(A) LIB(B)",
        "/CRTLIB", "A/B/C", "CRTLIB LIB(A))", "CRTLIB LIB(A) X", "CRTLIB(A)",
        "CALL PGM(P) PARM(X'0')", "CALL PGM(P) PARM(X'0G')", "CALL PGM(P) PARM(X'00)",
    };
    for (const char* text : malformed)
    {
        ClCommand command;
        std::string error;
        EXPECT_FALSE(ParseClCommand(text, command, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

class QshConfinementTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_root = m_folder.path() + QStringLiteral("/ifs");
        QDir().mkpath(m_root + QStringLiteral("/home"));
        QDir().mkpath(m_folder.path() + QStringLiteral("/outside"));
        ASSERT_TRUE(QFile::link(m_folder.path() + QStringLiteral("/outside"), m_root + QStringLiteral("/home/out")));
    }
    QTemporaryDir m_folder;
    QString m_root;
};

TEST_F(QshConfinementTest, PathsStayInsideTheFolder)
{
    QshInterpreter shell(m_root.toStdString());
    struct Case
    {
        const char* path;
        bool allowed;
    };
    const Case cases[] = {
        {"/home/a", true}, {"home/a", true},     {"/./home//a/", true},  {"/../x", false}, {"/home/../../x", false},
        {"..", false},     {"/home/out", false}, {"/home/out/f", false}, {"", false},
    };
    for (const Case& c : cases)
    {
        std::string local;
        std::string error;
        EXPECT_EQ(shell.LocalPath(c.path, local, error), c.allowed) << c.path << ": " << error;
        if (c.allowed)
        {
            EXPECT_EQ(local.rfind(m_root.toStdString(), 0), 0u) << local;
        }
    }
}

TEST_F(QshConfinementTest, CommandsRunWithoutAShell)
{
    QshInterpreter shell(m_root.toStdString());
    EXPECT_EQ(shell.Run("mkdir -p /home/x/y; touch /home/x/y/f && echo 'a b' >> /home/x/y/f").exitStatus, 0);
    QFile file(m_root + QStringLiteral("/home/x/y/f"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("a b\n"));
    EXPECT_EQ(shell.Run("chown QSYS /home/x").exitStatus, 0);
    EXPECT_EQ(shell.Run("chmod 750 /home/x").exitStatus, 0);
    EXPECT_EQ(QFileInfo(m_root + QStringLiteral("/home/x")).permissions() & QFileDevice::ExeOther, 0);

    // Nothing that a shell would expand or run gets through.
    for (const char* refused : {"echo $(id) >> /home/f", "ls /", "touch /home/*", "echo x > /home/f",
                                "echo x | tee /home/f", "mkdir /home/out/new", "rm -r /home/out", "rm -r /"})
        EXPECT_NE(shell.Run(refused).exitStatus, 0) << refused;
    EXPECT_TRUE(QFileInfo::exists(m_folder.path() + QStringLiteral("/outside")));
    EXPECT_EQ(shell.Run("rm -r /home/x").exitStatus, 0);
    EXPECT_FALSE(QFileInfo::exists(m_root + QStringLiteral("/home/x")));
}

// A directory's entries by "dir/" and an unquoted "*" (for any command), and mv, on names
// the shell words quote: exactly the named objects change.
TEST_F(QshConfinementTest, EntriesOfADirectoryAreRemovedAndObjectsMoved)
{
    QshInterpreter shell(m_root.toStdString());
    const QString odd = m_root + QStringLiteral("/home/it's a $x;y");
    ASSERT_TRUE(QDir().mkpath(odd + QStringLiteral("/sub")));
    ASSERT_TRUE(QDir().mkpath(m_root + QStringLiteral("/home/it's a $x;z")));
    for (const char* name : {"/a", "/b c", "/.hidden"})
    {
        QFile file(odd + QString::fromUtf8(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Without -r the files go and the directory stays, which fails the command.
    EXPECT_EQ(shell.Run("rm '/home/it'\\''s a $x;y/'*").exitStatus, 1);
    EXPECT_EQ(QDir(odd).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({".hidden", "sub"}));
    EXPECT_EQ(shell.Run("rm -r '/home/it'\\''s a $x;y/'*").exitStatus, 0);
    EXPECT_EQ(QDir(odd).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList({".hidden"}));
    EXPECT_TRUE(QFileInfo::exists(m_root + QStringLiteral("/home/it's a $x;z")));
    // Nothing left to match: the pattern stands and rm fails.
    EXPECT_NE(shell.Run("rm -r '/home/it'\\''s a $x;z/'*").exitStatus, 0);
    for (const char* refused : {"rm /home/a*", "rm /home/*x", "rm /home/*/a"})
        EXPECT_NE(shell.Run(refused).exitStatus, 0) << refused;
    // Another command takes the entries too; the hidden file is not one of them.
    const QString modes = m_root + QStringLiteral("/home/modes");
    ASSERT_TRUE(QDir().mkpath(modes));
    for (const char* name : {"/one", "/two", "/.kept"})
    {
        QFile file(modes + QString::fromUtf8(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    }
    EXPECT_EQ(shell.Run("chmod 600 /home/modes/*").exitStatus, 0);
    for (const char* name : {"/one", "/two"})
        EXPECT_EQ(QFile::permissions(modes + QString::fromUtf8(name)) & (QFile::ReadGroup | QFile::ReadOwner),
                  QFile::ReadOwner)
            << name;
    EXPECT_TRUE(QFile::permissions(modes + QStringLiteral("/.kept")) & QFile::ReadGroup);

    EXPECT_EQ(shell.Run("mv -f '/home/it'\\''s a $x;y/' '/home/moved dir'").exitStatus, 0);
    EXPECT_TRUE(QFileInfo(m_root + QStringLiteral("/home/moved dir/.hidden")).exists());
    EXPECT_FALSE(QFileInfo::exists(odd));
    // Into a directory that is there.
    EXPECT_EQ(shell.Run("mv '/home/moved dir/.hidden' '/home/it'\\''s a $x;z'").exitStatus, 0);
    EXPECT_TRUE(QFileInfo::exists(m_root + QStringLiteral("/home/it's a $x;z/.hidden")));
    EXPECT_NE(shell.Run("mv /home/none /home/other").exitStatus, 0);
}

TEST_F(QshConfinementTest, QuotedWordsKeepEveryCharacterAndDashesEndTheOptions)
{
    QshInterpreter shell(m_root.toStdString());
    const QString odd = m_root + QStringLiteral("/home/it's $x;*");
    QDir().mkpath(odd + QStringLiteral("/pictures"));
    QDir().mkpath(m_root + QStringLiteral("/-r"));
    // 'it'\''s' is the shell's way of writing an apostrophe inside a quoted word.
    EXPECT_EQ(shell.Run("rm -rf -- '/home/it'\\''s $x;*'").exitStatus, 0);
    EXPECT_FALSE(QFileInfo::exists(odd));
    EXPECT_TRUE(QFileInfo::exists(m_root + QStringLiteral("/home")));
    // Without "--" the path would be one more option and rm would have no operand.
    EXPECT_NE(shell.Run("rm -rf -r").exitStatus, 0);
    EXPECT_EQ(shell.Run("rm -rf -- -r").exitStatus, 0);
    EXPECT_FALSE(QFileInfo::exists(m_root + QStringLiteral("/-r")));
}
TEST_F(QshConfinementTest, SemicolonsRunOnAndAndsStopAtAFailure)
{
    QshInterpreter shell(m_root.toStdString());
    // rm of a missing file fails; after ";" touch runs anyway and its status is the line's.
    EXPECT_EQ(shell.Run("rm /home/keys; touch -C 819 /home/keys").exitStatus, 0);
    EXPECT_TRUE(QFileInfo::exists(m_root + QStringLiteral("/home/keys")));
    EXPECT_FALSE(QFileInfo::exists(m_root + QStringLiteral("/819"))) << "the CCSID is no path";
    EXPECT_NE(shell.Run("rm /home/none && touch /home/after").exitStatus, 0);
    EXPECT_FALSE(QFileInfo::exists(m_root + QStringLiteral("/home/after")));
    EXPECT_NE(shell.Run("touch /home/first; rm /home/none").exitStatus, 0) << "the last command's status";
    EXPECT_NE(shell.Run("touch -C x /home/f").exitStatus, 0);
}

TEST_F(QshConfinementTest, DoubleQuotesExpandTheJobsVariablesOnly)
{
    QshInterpreter shell(m_root.toStdString(), {{"LINE", "ssh-rsa AAAA it's $HOME `id` \\ x"}, {"N", "1"}});
    ASSERT_EQ(shell.Run("echo \"$LINE\" >> /home/keys; echo \"${N}-$UNSET-\\$N\" >> /home/keys").exitStatus, 0);
    QFile file(m_root + QStringLiteral("/home/keys"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("ssh-rsa AAAA it's $HOME `id` \\ x\n1--$N\n"))
        << "a value is text: nothing in it is expanded again";
    for (const char* refused : {"echo \"$(id)\" >> /home/f", "echo \"`id`\" >> /home/f", "echo $LINE >> /home/f",
                                "echo \"${LINE\" >> /home/f"})
        EXPECT_NE(shell.Run(refused).exitStatus, 0) << refused;
    EXPECT_FALSE(QFileInfo::exists(m_root + QStringLiteral("/home/f")));
}
} // namespace
