// The resource script, its compiler's output and the resource libraries: the program's
// own beside the executable and the tests' sample library, loaded by absolute path.
#include "ControlMessages.h"
#include "FileVersion.h"
#include "ResourceIds.h"
#include "ResourceLibrary.h"
#include "ResourceScript.h"
#include "ResourceStrings.h"
#include "SampleResourceIds.h"
#include "WindowStyles.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>

#include <gmock/gmock.h>

using namespace resources;

namespace
{
QString BinPath(const char* file) { return QCoreApplication::applicationDirPath() + "/" + file; }

QString BuildOf(const QString& file)
{
    const QByteArray name = file.toLocal8Bit();
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSize(name.constData(), &handle);
    std::vector<char> data(size);
    if (!size || !GetFileVersionInfo(name.constData(), 0, size, data.data()))
        return QString();
    LPVOID value = nullptr;
    UINT length = 0;
    if (!VerQueryValue(data.data(), "\\StringFileInfo\\040904b0\\Build", &value, &length))
        return QString();
    return QString::fromUtf8(static_cast<const char*>(value));
}

struct RestoreResources
{
    ~RestoreResources() { UnloadResourceLibrary(); }
};
} // namespace

TEST(ResourceScriptTest, ParsesEveryKindWithSymbolsAndWritesItBackWithNumbersOnly)
{
    const QString script = R"(
        STRINGTABLE
            ID_A "first \"one\"\nsecond"
        END
        MENU 10
            POPUP "&File"
                MENUITEM "&Open" ID_A|0x100 CHECKED GRAYED
                SEPARATOR
            END
        END
        ACCELERATORS 11
            "Ctrl+O" 5
        END
        TOOLBAR 12 24 22
            BUTTON 5
            SEPARATOR
        END
        DIALOG 13 1 2 100 50 "Caption" STYLE STYLE_A|0x4 FONT 9 "Face"
            CONTROL 200 "Edit" "text" STYLE_A 3 4 30 12 EXSTYLE 0x200
        END
        ICON 14 BASE64 "AAEC"
    )";
    const std::map<QString, LONGLONG> names = {{"ID_A", 7}, {"STYLE_A", 0x50000000}};
    auto lookup = [&names](const QString& name, LONGLONG& value) {
        auto it = names.find(name);
        if (it == names.end())
            return false;
        value = it->second;
        return true;
    };
    ResourceSet set;
    QString error;
    ASSERT_TRUE(ParseResourceScript(script, lookup, set, error)) << error.toStdString();
    EXPECT_EQ(set.strings.at(7), "first \"one\"\nsecond");
    const MenuItemTemplate& open = set.menus.at(10).items.at(0).items.at(0);
    EXPECT_EQ(open.id, 0x107u);
    EXPECT_EQ(open.flags, MF_CHECKED | MF_GRAYED);
    EXPECT_TRUE(set.menus.at(10).items.at(0).items.at(1).separator);
    EXPECT_EQ(set.accelerators.at(11).at(0).keys, "Ctrl+O");
    EXPECT_THAT(set.toolbars.at(12).buttons, ::testing::ElementsAre(5u, 0u));
    const DialogTemplate& dialog = set.dialogs.at(13);
    EXPECT_EQ(dialog.style, 0x50000004u);
    EXPECT_EQ(dialog.fontPoints, 9);
    EXPECT_EQ(dialog.rect.right, 101);
    EXPECT_EQ(dialog.controls.at(0).rect.bottom, 16);
    EXPECT_EQ(dialog.controls.at(0).exStyle, 0x200u);
    EXPECT_EQ(set.icons.at(14), QByteArray("\x00\x01\x02", 3));

    ResourceSet again;
    ASSERT_TRUE(ParseResourceScript(WriteResourceScript(set), nullptr, again, error)) << error.toStdString();
    EXPECT_EQ(WriteResourceScript(again), WriteResourceScript(set));
    EXPECT_EQ(again.dialogs.at(13).controls.at(0).style, 0x50000000u);
}

TEST(ResourceScriptTest, ErrorsNameTheLine)
{
    struct Case
    {
        const char* script;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"STRINGTABLE\n 5 \"open", "line 2: unterminated text"},
        {"STRINGTABLE\n\n NOPE \"x\"\nEND", "line 3: unknown name \"NOPE\""},
        {"WIDGET 5", "line 1: unknown resource \"WIDGET\""},
        {"DIALOG 1 0 0 10 10 \"c\"\n CONTROL 2 \"Edit\" \"\" 0 1 2 3\nEND", "line 3: unknown name \"END\""},
        {"MENU 1\n POPUP \"x\"\n", "unexpected end of script"},
        {"ICON 1 \"missing.png\"", "line 1: cannot read \"missing.png\""},
        // A second menu of one id would replace the first unseen.
        {"MENU 7\n POPUP \"a\"\n END\nEND\nMENU 7\n POPUP \"b\"\n END\nEND", "line 5: menu 7 is defined twice"},
    };
    for (const Case& c : cases)
    {
        ResourceSet set;
        QString error;
        EXPECT_FALSE(ParseResourceScript(c.script, nullptr, set, error)) << c.script;
        EXPECT_EQ(error.toStdString(), c.message);
    }
}

TEST(ResourceScriptTest, HeadersNameIdsAndCombinedStyles)
{
    std::map<QString, LONGLONG> symbols;
    ReadSymbolHeader("constexpr unsigned int IDD_X = 4712;\nconstexpr DWORD WS_A = 0x10;\n"
                     "constexpr DWORD WS_B =\n    WS_A | 0x1;\nconstexpr UINT NM_X = static_cast<UINT>(-2);\n",
                     symbols);
    EXPECT_EQ(symbols.at("IDD_X"), 4712);
    EXPECT_EQ(symbols.at("WS_B"), 0x11);
    EXPECT_EQ(symbols.count("NM_X"), 0u);
}

TEST(ResourceLibraryTest, ProgramLibraryLoadsByAbsolutePathAndCarriesTheProgramsBuild)
{
    RestoreResources restore;
    QString error;
    EXPECT_FALSE(LoadResourceLibrary("libVantrelMRI.so", error)) << "only absolute paths";
    EXPECT_FALSE(LoadResourceLibrary(BinPath("libNoSuchMRI.so"), error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(CurrentResources(), nullptr);

    ASSERT_TRUE(LoadResourceLibrary(BinPath("libVantrelMRI.so"), error)) << error.toStdString();
    EXPECT_EQ(CurrentResourcePath(), BinPath("libVantrelMRI.so"));
    QString text;
    ASSERT_TRUE(LoadStringText(IDS_FORMAT_CSV, text));
    EXPECT_EQ(text, "Comma separated values (csv)");
    EXPECT_EQ(BuildOf(BinPath("libVantrelMRI.so")), VANTREL_EXPECTED_BUILD);
    EXPECT_EQ(BuildOf(BinPath("libVantrelMRI.so")), BuildOf(BinPath("Vantrel")));
}

TEST(ResourceLibraryTest, SampleLibraryHoldsItsCompiledResources)
{
    RestoreResources restore;
    QString error;
    ASSERT_TRUE(LoadResourceLibrary(BinPath("libVantrelSampleMRI.so"), error)) << error.toStdString();
    const auto set = CurrentResources();
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->strings.at(IDS_SAMPLE_TITLE), "Sample \"quoted\" title\twith tab");
    const DialogTemplate* dialog = FindDialog(*set, IDD_SAMPLE);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->controls.size(), 10u);
    EXPECT_EQ(dialog->controls[1].id, IDC_SAMPLE_NAME);
    EXPECT_EQ(dialog->controls[1].className, "Edit");
    EXPECT_EQ(dialog->controls[1].style, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL);
    EXPECT_EQ(dialog->controls[8].id, static_cast<UINT>(IDOK));
    EXPECT_EQ(FindDialog(*set, 1), nullptr);
    ASSERT_NE(FindMenu(*set, IDR_SAMPLE_MENU), nullptr);
    EXPECT_EQ(set->toolbars.at(IDR_SAMPLE_TOOLBAR).buttons.size(), 3u);
    QImage icon;
    ASSERT_TRUE(icon.loadFromData(set->icons.at(IDI_SAMPLE)));
    EXPECT_EQ(icon.size(), QSize(16, 16));
}
