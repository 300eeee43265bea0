#pragma once
// The resources of a resource library as the program reads them: strings, menus,
// accelerators, toolbars, dialog templates, icons and bitmaps, each by id.
#include "Win32Types.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <map>
#include <vector>

namespace resources
{
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_CHECKED = 0x0008;

struct MenuItemTemplate
{
    QString text; // "&File", "&Open\tCtrl+O"
    UINT id = 0;
    UINT flags = 0; // MF_GRAYED, MF_CHECKED
    bool separator = false;
    bool popup = false;
    std::vector<MenuItemTemplate> items;
};

struct MenuTemplate
{
    std::vector<MenuItemTemplate> items;
};

struct AcceleratorEntry
{
    QString keys; // as Qt writes a key sequence: "Ctrl+O", "F5", "Shift+Del"
    UINT command = 0;
};

struct ToolbarTemplate
{
    int buttonWidth = 16;
    int buttonHeight = 15;
    std::vector<UINT> buttons; // 0 marks a separator
};

struct DialogControlTemplate
{
    UINT id = 0;
    QString className; // "Edit", "Button", "SysListView32", …
    QString text;
    DWORD style = 0;
    DWORD exStyle = 0;
    RECT rect; // dialog units
};

struct DialogTemplate
{
    RECT rect; // dialog units
    QString caption;
    DWORD style = 0;
    DWORD exStyle = 0;
    int fontPoints = 8;
    QString fontFace = QStringLiteral("MS Shell Dlg");
    std::vector<DialogControlTemplate> controls;
};

struct ResourceSet
{
    std::map<UINT, QString> strings;
    std::map<UINT, MenuTemplate> menus;
    std::map<UINT, std::vector<AcceleratorEntry>> accelerators;
    std::map<UINT, ToolbarTemplate> toolbars;
    std::map<UINT, DialogTemplate> dialogs;
    std::map<UINT, QByteArray> icons;
    std::map<UINT, QByteArray> bitmaps;
};
} // namespace resources
