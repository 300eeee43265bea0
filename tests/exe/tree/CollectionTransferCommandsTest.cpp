// The commands that send a save file from one host to another, as golden texts.
#include "CollectionTransferCommands.h"
#include "TextHelpers.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

using namespace CollectionTransfer;

namespace
{
struct FtpCase
{
    const char* name;
    FtpSettings settings;
    const char* local;
    const char* remote;
    const char* user;
    const char* password;
    const char* expected;
};
} // namespace

TEST(CollectionTransferCommands, TheFTPCommandQuotesEveryValueAndAddsItsSubcommandsByAction)
{
    const std::vector<FtpCase> cases{
        {"host to host, ASP 1, release 7.5 with an application id",
         {1, true, "Default", "Default", "sx_ftp_client", "750", "1"},
         "/QSYS.LIB/QTEMP.LIB/ZKMDATA1.SAVF",
         "/QSYS.LIB/QZKMTMP.LIB/ZKMDATA1.SAVF",
         "USER1",
         "pw",
         "QZKMGUI/FTPFILE RMTSYS('B') LCLFIL('/QSYS.LIB/QTEMP.LIB/ZKMDATA1.SAVF') "
         "RMTFIL('/QSYS.LIB/QZKMTMP.LIB/ZKMDATA1.SAVF') USR('USER1') PWD('pw') CMD1('bin') CMD2('namefmt 1') "
         "PORT(21) SECCNN(*DFT) APPID(SX_FTP_CLIENT) "},
        {"release 7.1 gets no application id; secure port and implicit TLS; a name ASP adds CMD5",
         {1, true, "Secure", "Implicit", "SX_FTP_CLIENT", "710", "IASP1"},
         "/a",
         "/b",
         "U",
         "p",
         "QZKMGUI/FTPFILE RMTSYS('B') LCLFIL('/a') RMTFIL('/b') USR('U') PWD('p') CMD1('bin') CMD2('namefmt 1') "
         "PORT(990) SECCNN(*IMPLICIT)  CMD5('QUOTE RCMD SETASPGRP IASP1') "},
        {"ASP 40 is a number: no CMD5; a typed port as it is",
         {2, true, "2121", "None", "", "740", "40"},
         "/a",
         "/b",
         "U",
         "p",
         "QZKMGUI/FTPFILE RMTSYS('B') LCLFIL('/a') RMTFIL('/b') USR('U') PWD('p') CMD1('bin') CMD2('namefmt 1') "
         "PORT(2121) SECCNN(*NONE) "},
        {"support: mkdir of the remote folder (without the quotes of its blank), port 21 over SSL; quotes doubled",
         {3, true, "Secure", "None", "X", "750", "1"},
         "/QSYS.LIB/QZKMTMP.LIB/F.SAVF",
         "/tokvd/it's here/a b.savf",
         "o'neil",
         "p'$`;\"",
         "QZKMGUI/FTPFILE RMTSYS('B') LCLFIL('/QSYS.LIB/QZKMTMP.LIB/F.SAVF') RMTFIL('\"/tokvd/it''s here/a b.savf\"') "
         "USR('o''neil') PWD('p''$`;\"') CMD1('bin') CMD2('namefmt 1')  CMD4('mkdir \"/tokvd/it''s here\"') "
         "PORT(21) SECCNN(*SSL) "},
        {"secure drop: no mkdir", {4, true, "Secure", "SSL", "X", "750", "1"}, "/a", "/b", "U", "p",
         "QZKMGUI/FTPFILE RMTSYS('B') LCLFIL('/a') RMTFIL('/b') USR('U') PWD('p') CMD1('bin') CMD2('namefmt 1') "
         "PORT(21) SECCNN(*SSL) "},
        {"a line break cannot be sent", {1, false, "Default", "Default", "", "750", "1"}, "/a", "/b", "U",
         "p\r\nQUIT", ""},
        {"a port that is no number cannot be sent", {2, false, "21) CMD3(x", "Default", "", "750", "1"}, "/a", "/b",
         "U", "p", ""},
    };
    for (const FtpCase& c : cases)
    {
        const CString command = FTPFileCommand(c.settings, "B", c.local, c.remote, c.user, c.password);
        EXPECT_EQ(command, c.expected) << c.name;
        if (!command.IsEmpty())
        {
            EXPECT_EQ(MaskPasswords(command).Find(CString("PWD('") + c.password), -1) << c.name;
        }
    }
}

TEST(CollectionTransferCommands, TheASPDecidesTheLibraryAndRestoreForms)
{
    struct AspCase
    {
        const char* asp;
        bool number;
        bool usable;
        const char* create;
        const char* restore;
    };
    const std::vector<AspCase> cases{
        {"1", true, true, "CRTLIB L ASP(1) ASPDEV(*ASP)   AUT(*EXCLUDE) CRTAUT(*EXCLUDE) ",
         "RSTASP(1) RSTASPDEV(*SAVASPDEV) "},
        {"32", true, true, "CRTLIB L ASP(32) ASPDEV(*ASP)   AUT(*EXCLUDE) CRTAUT(*EXCLUDE) ",
         "RSTASP(32) RSTASPDEV(*SAVASPDEV) "},
        {"33", true, true, "CRTLIB L ASP(*ASPDEV) ASPDEV(33)   AUT(*EXCLUDE) CRTAUT(*EXCLUDE) ",
         "RSTASP(*SAVASP) RSTASPDEV(33) "},
        {"IASP1", false, true, "CRTLIB L ASP(*ASPDEV) ASPDEV(IASP1)   AUT(*EXCLUDE) CRTAUT(*EXCLUDE) ",
         "RSTASP(*SAVASP) RSTASPDEV(IASP1) "},
    };
    for (const AspCase& c : cases)
    {
        EXPECT_EQ(IsNumberASP(c.asp), c.number) << c.asp;
        EXPECT_EQ(IsUsableASP(c.asp), c.usable) << c.asp;
        EXPECT_EQ(CreateLibraryCommand("L", c.asp), c.create) << c.asp;
        EXPECT_EQ(RestoreParameters(c.asp), c.restore) << c.asp;
    }
    for (const char* refused : {"X) CMD(DLTLIB", "", "IASP 1", "0"})
        EXPECT_FALSE(IsUsableASP(refused)) << refused;
}

namespace
{
// A scratch folder with the files a command works on; the command runs there by sh, with
// PATH led by the folder.
class ShellRun
{
public:
    ShellRun() { EXPECT_TRUE(m_dir.isValid()); }
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    void Write(const QString& name, const QByteArray& content, QFile::Permissions permissions = {}) const
    {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        if (permissions)
            file.setPermissions(permissions);
    }
    QByteArray Read(const QString& name) const
    {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    int Run(const CString& command) const
    {
        QProcess shell;
        shell.setWorkingDirectory(m_dir.path());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("PATH", m_dir.path() + ":" + environment.value("PATH"));
        environment.insert("HOME", "/home/nobody-here");
        shell.setProcessEnvironment(environment);
        shell.start("sh", {"-c", command.Q()});
        if (!shell.waitForFinished(30000))
            return -1;
        return shell.exitCode();
    }

private:
    QTemporaryDir m_dir;
};
} // namespace

// The tar command holds exactly the chosen files, whatever their names; run by sh, the
// archive lists them and nothing else.
TEST(CollectionTransferCommands, TheTarCommandArchivesExactlyTheChosenPaths)
{
    ShellRun shell;
    const std::vector<QString> names{"plain.nmon", "with blank.txt", "it's.log", "$HOME;`x`.tgz"};
    std::vector<CString> paths;
    for (const QString& name : names)
    {
        shell.Write(name, name.toUtf8());
        paths.push_back(CString(shell.Path(name)));
    }
    shell.Write("not chosen", "x");
    const CString command = TarCommand(CString(shell.Path("out it's.TaR")), paths);
    ASSERT_EQ(command.Left(9), "tar -cvf ");
    ASSERT_EQ(shell.Run(command), 0) << command.GetString();
    QProcess list;
    list.start("tar", {"-tf", shell.Path("out it's.TaR")});
    ASSERT_TRUE(list.waitForFinished(30000));
    QStringList listed = QString::fromUtf8(list.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QStringList expected;
    for (const CString& path : paths)
        expected << path.Q().mid(1); // tar keeps member names without the leading "/"
    listed.sort();
    expected.sort();
    EXPECT_EQ(listed, expected);
    EXPECT_TRUE(TarCommand("a.tar", {"/tmp/x\ny"}).IsEmpty()) << "a line break would start a second command";
}

// The partition's ftp script reaches ftp as typed: by sh with a recording ftp on PATH, its
// options and input are exactly the script, nothing of it expanded.
TEST(CollectionTransferCommands, TheFtpScriptReachesFtpUnexpandedWithItsOptionsAndModes)
{
    struct ScriptCase
    {
        const char* name;
        const char* port;
        const char* security;
        bool mkdir;
        const char* options;
    };
    const std::vector<ScriptCase> cases{
        {"port 990, security default: -s", "990", "Default", true, "-n -v -s ftp.example"},
        {"port 21 with SSL: -s as well", "21", "SSL", false, "-n -v -s ftp.example"},
        {"secure port by name", "Secure", "None", false, "-n -v -s ftp.example"},
        {"plain", "Default", "Default", false, "-n -v ftp.example"},
    };
    ShellRun shell;
    shell.Write("ftp", "#!/bin/sh\nprintf '%s\\n' \"$@\" > ftp.args\ncat > ftp.input\n",
                QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    for (const ScriptCase& c : cases)
    {
        PartitionFtp ftp;
        ftp.server = "ftp.example";
        ftp.user = "o'neil";
        ftp.password = "pa$$ `w` $HOME;'x'";
        ftp.path = "/up/$HOME/it's";
        ftp.port = c.port;
        ftp.security = c.security;
        ftp.createSubDir = c.mkdir;
        ftp.files = {{"/home/padmin/a b.NMON", "a b.NMON"}, {"/home/padmin/x.tgz", "x.tgz"}};
        const CString command = PartitionFtpCommand(ftp);
        ASSERT_FALSE(command.IsEmpty()) << c.name;
        ASSERT_EQ(shell.Run(command), 0) << c.name << ": " << command.GetString();
        // One argument a line.
        EXPECT_EQ(shell.Read("ftp.args"), QByteArray(c.options).replace(' ', '\n') + "\n") << c.name;
        QByteArray expected = "quote USER o'neil\nquote PASS pa$$ `w` $HOME;'x'\nquote site namefmt 1\n";
        if (c.mkdir)
            expected += "mkdir /up/$HOME/it's\n";
        expected += "cd /up/$HOME/it's\nascii\ntype\nput /home/padmin/a b.NMON a b.NMON\nbin\ntype\n"
                    "put /home/padmin/x.tgz x.tgz\nbye\n";
        EXPECT_EQ(shell.Read("ftp.input"), expected) << c.name;
        EXPECT_EQ(MaskPasswords(command).Find("pa$$"), -1) << c.name << ": " << MaskPasswords(command).GetString();
    }
    PartitionFtp broken;
    broken.server = "h";
    broken.password = "a\nquote SITE x";
    EXPECT_TRUE(PartitionFtpCommand(broken).IsEmpty());
}

// The local path of a download: a missing folder is made, a folder the user cannot write to
// or a path below a file is refused with its text.
TEST(CollectionTransferCommands, ALocalDownloadPathIsMadeOrRefusedWithItsReason)
{
    ShellRun shell;
    shell.Write("a file", "x");
    ASSERT_TRUE(QDir().mkdir(shell.Path("locked")));
    QFile::setPermissions(shell.Path("locked"), QFile::ReadOwner | QFile::ExeOwner);
    const bool privileged = QFileInfo(shell.Path("locked")).isWritable();
    struct PathCase
    {
        QString path;
        CString problem;
    };
    std::vector<PathCase> cases{
        {shell.Path("new/deeper/"), ""},
        {shell.Path("new2/x.savf"), ""},
        {shell.Path("a file"), ""},
        {shell.Path("a file/below/"), "The path specified does not exist and could not be created."},
    };
    if (!privileged)
        cases.push_back({shell.Path("locked/x.savf"),
                         CString("User lacks authority to write to ") + CString(shell.Path("locked"))});
    for (const PathCase& c : cases)
        EXPECT_EQ(CheckPathWritable(CString(c.path)), c.problem) << c.path.toStdString();
    EXPECT_TRUE(QFileInfo(shell.Path("new/deeper")).isDir());
    EXPECT_TRUE(QFileInfo(shell.Path("new2")).isDir());
    EXPECT_FALSE(QFileInfo::exists(shell.Path("new2/.vantrel-write-check"))) << "the probe goes again";
    QFile::setPermissions(shell.Path("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
