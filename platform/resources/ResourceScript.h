#pragma once
// The resource script: the text the resource library is built from.
//
//   # comment to the end of the line
//   STRINGTABLE            <id> "text" … END
//   MENU <id>              POPUP "text" … END | MENUITEM "text" <id> [GRAYED] [CHECKED] | SEPARATOR … END
//   ACCELERATORS <id>      "Ctrl+O" <command> … END
//   TOOLBAR <id> <cx> <cy> BUTTON <command> | SEPARATOR … END
//   DIALOG <id> <x> <y> <cx> <cy> "caption" [STYLE <bits>] [EXSTYLE <bits>] [FONT <points> "face"]
//       CONTROL <id> "class" "text" <style> <x> <y> <cx> <cy> [EXSTYLE <bits>] … END
//   ICON <id> "file" | BITMAP <id> "file"     (the compiler embeds the file as BASE64 "…")
//
// Numbers are decimal, 0x hex, a name the symbol table knows, or names and numbers
// joined with "|". Texts take \" \\ \t \n \r escapes. Dialog coordinates are dialog
// units of the dialog's font (see DialogUnits.h).
#include "ResourceSet.h"

#include <functional>

namespace resources
{
// The value of a symbolic name; false when the name is unknown.
using SymbolLookup = std::function<bool(const QString& name, LONGLONG& value)>;

// Parses the script; false with a message naming the line when it is not well formed.
// fileReader loads the file of an ICON or BITMAP (null: such entries must be BASE64).
bool ParseResourceScript(const QString& text, const SymbolLookup& symbols, ResourceSet& set, QString& error,
                         const std::function<bool(const QString& file, QByteArray& data)>& fileReader = nullptr);

// The set written back as a script with numbers only and the images embedded, which
// ParseResourceScript reads without symbols or files.
QString WriteResourceScript(const ResourceSet& set);

// Reads "constexpr <type> NAME = <value>;" lines (value a number, a name read before,
// or names and numbers joined with "|") into the table.
void ReadSymbolHeader(const QString& text, std::map<QString, LONGLONG>& symbols);
} // namespace resources
