// How the IFS folders read their paths and the host's listing rows: directory and full
// paths, the parent directory, entry names, link kinds, the statement's literal and order,
// and the splitting of a file-system listing's lines.
#include "IfsListing.h"
#include "FolderDQCore.h"
#include "FolderDQDir.h"
#include "FolderDQFile.h"
#include "ShellListing.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
struct RootFolder : CFolder
{
    RootFolder() : CFolder(nullptr, "SYS1") {}
    BOOL BuildList() override { return TRUE; }
};
} // namespace

TEST(IfsPaths, NodesDeriveTheirDirectoryAndFullPaths)
{
    RootFolder root;
    auto* var = new CFolderDQDir(&root, CFolderDQCore::kDirectoryType, "var", nullptr);
    root.AddChild(var, -1);
    var->SetPath("/var/", false);
    auto* logs = new CFolderDQDir(var, CFolderDQCore::kDirectoryType, "logs", nullptr);
    var->AddChild(logs, -1);
    EXPECT_EQ(logs->GetDirPath(), "/var/logs/");
    auto* nmon = new CFolderDQFile(logs, CFolderDQCore::kFileType, "a.nmon", nullptr);
    logs->AddChild(nmon, -1);
    EXPECT_EQ(nmon->GetFolderType(), CFolderDQCore::kNmonFileType);
    EXPECT_EQ(nmon->GetFullPath(), "/var/logs/a.nmon");
    EXPECT_EQ(nmon->GetDirectoryPath(), "/var/logs/");
    // ".NMON" at the first position is no nmon file.
    auto* text = new CFolderDQFile(logs, CFolderDQCore::kFileType, "NMON.txt", nullptr);
    logs->AddChild(text, -1);
    EXPECT_EQ(text->GetFolderType(), CFolderDQCore::kFileType);

    const struct
    {
        const char* path;
        const char* resolved;
        const char* directory;
    } cases[] = {
        {"dir", "", "/dir/"},
        {"", "", ""},
        {"~", "/home/u/", "/home/u/"},
        // The rest of a "~" path is kept.
        {"~/sub/", "/home/u", "/home/u/sub/"},
        {"/x/~y/", "/home/u/", "/x/~y/"},
    };
    for (const auto& c : cases)
    {
        CFolderDQDir node(&root, CFolderDQCore::kDirectoryType, "n", nullptr);
        node.SetPath(c.path, false);
        node.SetResolvedDir(c.resolved);
        EXPECT_EQ(node.GetDirPath(), c.directory) << c.path;
        EXPECT_EQ(node.GetDirPath(), c.directory) << c.path << " again";
    }
    CFolderDQDir nmonDir(&root, CFolderDQCore::kDirectoryType, "n", nullptr);
    nmonDir.SetPath("/d/x.nmon/", false);
    EXPECT_EQ(nmonDir.GetFullPath(), "/d/x.nmon");
    CFolderDQDir up(&root, CFolderDQCore::kDirectoryType, "n", nullptr);
    up.SetPath("/", true);
    EXPECT_TRUE(up.IsParentLink());
    EXPECT_EQ(up.GetValue(0), "..");
}

TEST(IfsListingRows, NamesParentsAndNodeKindsComeFromTheRow)
{
    const struct
    {
        const char* path;
        const char* name;
    } names[] = {{"/home/o'brien", "o'brien"}, {"/a/b/", "b"}, {"/x", "x"}, {"plain", "plain"}};
    for (const auto& c : names)
        EXPECT_EQ(IfsListing::EntryName(c.path), c.name) << c.path;

    const struct
    {
        const char* directory;
        const char* parent;
    } parents[] = {{"/", ""}, {"/home/", "/"}, {"/a/b/", "/a/"}, {"dir/", ""}, {"", ""}};
    for (const auto& c : parents)
        EXPECT_EQ(IfsListing::ParentDirectory(c.directory), c.parent) << c.directory;

    EXPECT_TRUE(IfsListing::IsSameDirectory("/home", "/home/"));
    EXPECT_TRUE(IfsListing::IsSameDirectory("/home/", "/home"));
    EXPECT_FALSE(IfsListing::IsSameDirectory("/home/a", "/home/"));
    EXPECT_FALSE(IfsListing::IsSameDirectory("", ""));

    using IfsListing::Node;
    const struct
    {
        const char* type;
        const char* target;
        Node node;
    } kinds[] = {
        {"*DIR", "", Node::Directory},       {"*FLR", "", Node::Directory},
        {"*LIB", "", Node::Directory},       {"*DDIR", "", Node::Directory},
        {"*STMF", "", Node::File},           {"*PGM", "", Node::File},
        {"*SYMLNK", "/usr/bin", Node::Link}, {"*SYMLNK", "", Node::Link},
        {"*SYMLNK", "/a", Node::File},       {"*SYMLNK", "/QSYS.LIB/A.LIB/F.FILE/M.MBR", Node::File},
    };
    for (const auto& c : kinds)
        EXPECT_EQ(IfsListing::NodeFor(c.type, c.target), c.node) << c.type << " " << c.target;
}

TEST(IfsListingStatement, ThePathIsALiteralAndTheOrderFollowsTheFolder)
{
    const CString sql = IfsListing::Statement("/home/o'brien/", CString(), "PATH2 ", true);
    EXPECT_GE(sql.Find("START_PATH_NAME => '/home/o''brien/'"), 0) << sql.ToStdString();
    EXPECT_GE(sql.Find("SUBTREE_DIRECTORIES => 'NO'"), 0);
    EXPECT_TRUE(sql.Q().endsWith(" ORDER BY OBJECT_TYPE, PATH2")) << sql.ToStdString();

    const CString filtered = IfsListing::Statement("/", "OBJECT_OWNER = 'QSYS'", "PATH2 DESC", false);
    EXPECT_GE(filtered.Find("WHERE PATH2 NOT IN('/') AND OBJECT_OWNER = 'QSYS' ORDER BY PATH2 DESC"), 0)
        << filtered.ToStdString();
    EXPECT_LT(IfsListing::Statement("/", CString(), CString(), false).Find("ORDER BY"), 0);
}

TEST(IfsSplitText, TokensAreTrimmedAndTheLastTakesTheRest)
{
    const struct
    {
        const char* text;
        int maximum;
        std::vector<CString> tokens;
    } cases[] = {
        {"a: b :c", 99, {"a", "b", "c"}},
        {"a:b:c:d", 2, {"a", "b:c:d"}},
        {"", 99, {}},
        {"/home:/dev/hd1:jfs2", 99, {"/home", "/dev/hd1", "jfs2"}},
    };
    for (const auto& c : cases)
    {
        std::vector<CString> tokens;
        CFolderDQCore::SplitText(tokens, c.text, ":", c.maximum);
        EXPECT_EQ(tokens, c.tokens) << c.text;
    }
}

TEST(QsysPaths, ProgramsAndMembersComeFromTheLibraryFileSystemsPaths)
{
    CString library;
    CString object;
    CString member;
    EXPECT_TRUE(QsysPaths::ProgramOf("/QSYS.LIB/MYLIB.LIB/PGM1.PGM", library, object));
    EXPECT_EQ(library, "MYLIB");
    EXPECT_EQ(object, "PGM1");
    EXPECT_TRUE(QsysPaths::ProgramOf("/QSYS.LIB/QCMD.PGM", library, object));
    EXPECT_EQ(library, "QSYS");
    EXPECT_EQ(object, "QCMD");
    // No name the host could take: nothing opens.
    for (const char* path : {"/QSYS.LIB/MY LIB.LIB/P.PGM", "/home/x/data.pgm", "/QSYS.LIB/A.LIB/P';X.PGM"})
        EXPECT_FALSE(QsysPaths::ProgramOf(path, library, object)) << path;

    ASSERT_TRUE(QsysPaths::MemberOf("/QSYS.LIB/MYLIB.LIB/MYFILE.FILE/MBR1.MBR", library, object, member));
    EXPECT_EQ(library, "MYLIB");
    EXPECT_EQ(object, "MYFILE");
    EXPECT_EQ(member, "MBR1");
    EXPECT_EQ(QsysPaths::MemberAliasStatement(library, object, member),
              "CREATE OR REPLACE ALIAS QTEMP/MYFILE_MYLIB_MBR1 FOR MYLIB/MYFILE(MBR1)");
    EXPECT_EQ(QsysPaths::MemberSelectStatement(library, object, member), "SELECT * FROM QTEMP/MYFILE_MYLIB_MBR1");
    for (const char* path : {"/QSYS.LIB/MYLIB.LIB/MYFILE.FILE", "/QSYS.LIB/L.LIB/F.FILE/M);DROP.MBR"})
        EXPECT_FALSE(QsysPaths::MemberOf(path, library, object, member)) << path;
}

TEST(IfsCommands, PathsAreCLLiteralsAndShellWordsInsideThem)
{
    EXPECT_EQ(IfsCommands::RemoveLink("/a/it's"), "QSYS/RMVLNK OBJLNK('/a/it''s')");
    EXPECT_EQ(IfsCommands::RemoveDirectory("/a/b c/"), "QSYS/RMVDIR DIR('/a/b c/') SUBTREE(*ALL)");
    EXPECT_EQ(IfsCommands::MakeDirectory("/a/-x"), "QSYS/MKDIR DIR('/a/-x')");
    EXPECT_EQ(IfsCommands::ClearDirectory("/a/$x"), "QSYS/QSH CMD('rm ''/a/$x/''*')");
    EXPECT_EQ(IfsCommands::Move("/a/it's", "/a/b;c"), "QSYS/QSH CMD('mv ''/a/it''\\''''s'' ''/a/b;c''')");
}

TEST(ShellListingCommand, TheDirectoryIsOneShellWordAndTheStagesFollowTheOptions)
{
    EXPECT_EQ(ShellListing::Command("/tmp/it's a $x;y/", 5000, false, false),
              "ls -ltu '/tmp/it'\\''s a $x;y/' | head -5000 | awk '{print "
              "$1\",\"$2\",\"$3\",\"$4\",\"$5\",\"$6\",\"$7\",\"$8\",\"$9\",\"$10\",\"$11\",\"$12\",\"$13\",\"$14}'");
    EXPECT_EQ(ShellListing::Command("/x/", 0, true, true),
              "ls -ltua '/x/' | sed -n 's/  */,/gp' | sed 's/$/,,,,,,,,,,/'");
    EXPECT_EQ(ShellListing::Command("/x/", -1, false, true).Find("head"), -1);
    EXPECT_EQ(ShellListing::ClearDirectory("/a/b c"), "rm '/a/b c/'*");
    EXPECT_EQ(ShellListing::RemoveTree("/a/-x/"), "rm -r '/a/-x/'");
    EXPECT_EQ(ShellListing::Move("/a/it's", "/a/b"), "mv -f '/a/it'\\''s' '/a/b'");
    EXPECT_EQ(ShellListing::MakeDirectory("/a/$HOME"), "mkdir -p '/a/$HOME'");
}

// Lines of every shape: the parser's rules as written, and never a field past a line.
TEST(ShellListingParse, EachLineBecomesAnEntryOrIsSkipped)
{
    const CString output = "total 12\n"
                           "-rw-r--r--,1,u,g,1536,Jan,1,12:00,my,file.txt\n"
                           "drwxr-xr-x,2,u,g,4096,Jan,2,2024,logs\n"
                           "lrwxrwxrwx,1,u,g,9,Jan,3,10:00,name,->,/u/target\n"
                           "-rw-r--r--,1,u,g,0,Jan,4,10:00,a,b,c,d,e,f\n"
                           "drwxr-xr-x,2,u,g,4096,Jan,5,10:00,.\n"
                           "drwxr-xr-x,2,u,g,4096,Jan,5,10:00,...\n"
                           "drwxr-xr-x,9,u,g,4096,Jan,5,10:00,..\n"
                           "-rw-r--r--,1,u,g,10,Jan,6\n"
                           "-rw-r--r--,1,u,g,20,Jan,7,10:00,lp01.nmon\n"
                           "-rwxr-xr-x,1,u,g,2048,Jan,8,10:00,README\n"
                           ",,,,,,,,,,\n";
    const std::vector<ShellListing::Entry> entries = ShellListing::Parse(output);
    std::vector<std::string> shown;
    for (const ShellListing::Entry& e : entries)
        shown.push_back(std::string(e.name.GetString()) + "|" + e.linkTarget.GetString() + "|" +
                        std::to_string(static_cast<int>(e.node)) + "|" + e.sizeKb.GetString() + "|" +
                        e.objectType.GetString() + "|" + e.owner.GetString() + "|" + e.modified.GetString());
    const std::vector<std::string> expected = {
        "my file.txt||2|1.50|TXT|u g|Jan 1 12:00",
        "logs||0|4||u g|Jan 2 2024",
        // A link without a final "/" is a file node carrying its target.
        "name|/u/target|2|.01||u g|Jan 3 10:00",
        // Three blanks survive, further words are lost.
        "a b c d||2|0|File|u g|Jan 4 10:00",
        // ".." stays an ordinary entry.
        "..||0|4||u g|Jan 5 10:00",
        "lp01.nmon||2|.02|NMON|u g|Jan 7 10:00",
        "README||2|2|File|u g|Jan 8 10:00",
    };
    EXPECT_EQ(shown, expected);

    std::vector<CString> header;
    std::vector<std::vector<CString>> lines;
    ShellListing::ParseFileSystems("MountPoint:Device:Vfs:Nodename:Type:Size:Options:AutoMount:Acct\n"
                                   "/:/dev/hd4:jfs2::bootfs:2097152:rw:yes:no\n"
                                   "/home : /dev/hd1 : jfs2\n\n",
                                   header, lines);
    EXPECT_EQ(header.size(), 9u);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].size(), 9u);
    EXPECT_EQ(lines[0].front(), "/");
    EXPECT_EQ(lines[1], (std::vector<CString>{"/home", "/dev/hd1", "jfs2"}));
}
