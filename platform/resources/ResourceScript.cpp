#include "ResourceScript.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>

namespace resources
{
namespace
{
struct Token
{
    QString text;
    bool quoted = false;
    int line = 0;
};

bool Tokenize(const QString& source, std::vector<Token>& tokens, QString& error)
{
    int line = 1;
    for (int i = 0; i < source.size();)
    {
        const QChar c = source.at(i);
        if (c == QLatin1Char('\n'))
        {
            ++line;
            ++i;
        }
        else if (c.isSpace())
            ++i;
        else if (c == QLatin1Char('#'))
        {
            while (i < source.size() && source.at(i) != QLatin1Char('\n'))
                ++i;
        }
        else if (c == QLatin1Char('"'))
        {
            Token token{QString(), true, line};
            ++i;
            bool closed = false;
            while (i < source.size())
            {
                QChar d = source.at(i++);
                if (d == QLatin1Char('"'))
                {
                    closed = true;
                    break;
                }
                if (d == QLatin1Char('\n'))
                    break;
                if (d == QLatin1Char('\\') && i < source.size())
                {
                    const QChar e = source.at(i++);
                    d = e == QLatin1Char('n')   ? QChar('\n')
                        : e == QLatin1Char('t') ? QChar('\t')
                        : e == QLatin1Char('r') ? QChar('\r')
                                                : e;
                }
                token.text += d;
            }
            if (!closed)
            {
                error = QStringLiteral("line %1: unterminated text").arg(line);
                return false;
            }
            tokens.push_back(token);
        }
        else
        {
            Token token{QString(), false, line};
            while (i < source.size() && !source.at(i).isSpace() && source.at(i) != QLatin1Char('"') &&
                   source.at(i) != QLatin1Char('#'))
                token.text += source.at(i++);
            tokens.push_back(token);
        }
    }
    return true;
}

class Parser
{
public:
    Parser(std::vector<Token> tokens, const SymbolLookup& symbols,
           const std::function<bool(const QString&, QByteArray&)>& fileReader)
        : m_tokens(std::move(tokens)), m_symbols(symbols), m_fileReader(fileReader)
    {
    }

    bool Parse(ResourceSet& set, QString& error)
    {
        while (!AtEnd())
        {
            const Token& head = Next();
            bool ok = false;
            if (head.text == QLatin1String("STRINGTABLE"))
                ok = ParseStrings(set);
            else if (head.text == QLatin1String("MENU"))
                ok = ParseMenu(set);
            else if (head.text == QLatin1String("ACCELERATORS"))
                ok = ParseAccelerators(set);
            else if (head.text == QLatin1String("TOOLBAR"))
                ok = ParseToolbar(set);
            else if (head.text == QLatin1String("DIALOG"))
                ok = ParseDialog(set);
            else if (head.text == QLatin1String("ICON") || head.text == QLatin1String("BITMAP"))
                ok = ParseImage(head.text == QLatin1String("ICON") ? set.icons : set.bitmaps);
            else
                Fail(head, QStringLiteral("unknown resource \"%1\"").arg(head.text));
            if (!ok)
            {
                error = m_strError.isEmpty() ? QStringLiteral("unexpected end of script") : m_strError;
                return false;
            }
        }
        return true;
    }

private:
    bool AtEnd() const { return m_nPos >= m_tokens.size(); }
    const Token& Next() { return m_tokens[m_nPos++]; }
    const Token* Peek() const { return AtEnd() ? nullptr : &m_tokens[m_nPos]; }
    bool PeekWord(const char* word) const
    {
        const Token* t = Peek();
        return t && !t->quoted && t->text == QLatin1String(word);
    }
    bool Fail(const Token& at, const QString& message)
    {
        if (m_strError.isEmpty())
            m_strError = QStringLiteral("line %1: %2").arg(at.line).arg(message);
        return false;
    }

    bool Number(LONGLONG& value)
    {
        if (AtEnd())
            return false;
        const Token& token = Next();
        if (token.quoted)
            return Fail(token, QStringLiteral("a number was expected"));
        value = 0;
        for (const QString& part : token.text.split(QLatin1Char('|'), Qt::SkipEmptyParts))
        {
            bool ok = false;
            QString digits = part;
            const bool negative = digits.startsWith(QLatin1Char('-'));
            if (negative)
                digits.remove(0, 1);
            LONGLONG partValue = digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)
                                     ? digits.mid(2).toLongLong(&ok, 16)
                                     : digits.toLongLong(&ok, 10);
            if (!ok && !(m_symbols && m_symbols(part, partValue)))
                return Fail(token, QStringLiteral("unknown name \"%1\"").arg(part));
            if (negative && ok)
                partValue = -partValue;
            value |= partValue;
        }
        return true;
    }
    template <typename T> bool NumberAs(T& value)
    {
        LONGLONG v = 0;
        if (!Number(v))
            return false;
        value = static_cast<T>(v);
        return true;
    }
    bool Text(QString& value)
    {
        if (AtEnd())
            return false;
        const Token& token = Next();
        if (!token.quoted)
            return Fail(token, QStringLiteral("a quoted text was expected"));
        value = token.text;
        return true;
    }
    bool Rect(RECT& rect)
    {
        LONG x = 0, y = 0, cx = 0, cy = 0;
        if (!NumberAs(x) || !NumberAs(y) || !NumberAs(cx) || !NumberAs(cy))
            return false;
        rect = RECT{x, y, x + cx, y + cy};
        return true;
    }
    bool End()
    {
        if (PeekWord("END"))
        {
            Next();
            return true;
        }
        return false;
    }

    bool ParseStrings(ResourceSet& set)
    {
        while (!AtEnd() && !End())
        {
            UINT id = 0;
            QString text;
            if (!NumberAs(id) || !Text(text))
                return false;
            set.strings[id] = text;
        }
        return !m_strError.isEmpty() ? false : true;
    }

    bool ParseMenuItems(std::vector<MenuItemTemplate>& items)
    {
        while (!AtEnd())
        {
            if (End())
                return true;
            const Token& head = Next();
            MenuItemTemplate item;
            if (head.text == QLatin1String("SEPARATOR"))
                item.separator = true;
            else if (head.text == QLatin1String("POPUP"))
            {
                item.popup = true;
                if (!Text(item.text) || !ParseMenuItems(item.items))
                    return false;
            }
            else if (head.text == QLatin1String("MENUITEM"))
            {
                if (!Text(item.text) || !NumberAs(item.id))
                    return false;
                for (;;)
                {
                    if (PeekWord("GRAYED"))
                        item.flags |= MF_GRAYED;
                    else if (PeekWord("CHECKED"))
                        item.flags |= MF_CHECKED;
                    else
                        break;
                    Next();
                }
            }
            else
                return Fail(head, QStringLiteral("a menu item was expected"));
            items.push_back(std::move(item));
        }
        return false;
    }

    bool ParseMenu(ResourceSet& set)
    {
        UINT id = 0;
        MenuTemplate menu;
        const Token* at = Peek();
        if (!NumberAs(id))
            return false;
        // A second menu of one id would silently replace the first.
        if (set.menus.count(id) != 0)
            return Fail(*at, QStringLiteral("menu %1 is defined twice").arg(id));
        if (!ParseMenuItems(menu.items))
            return false;
        set.menus[id] = std::move(menu);
        return true;
    }

    bool ParseAccelerators(ResourceSet& set)
    {
        UINT id = 0;
        if (!NumberAs(id))
            return false;
        std::vector<AcceleratorEntry>& table = set.accelerators[id];
        while (!AtEnd() && !End())
        {
            AcceleratorEntry entry;
            if (!Text(entry.keys) || !NumberAs(entry.command))
                return false;
            table.push_back(entry);
        }
        return m_strError.isEmpty();
    }

    bool ParseToolbar(ResourceSet& set)
    {
        UINT id = 0;
        ToolbarTemplate toolbar;
        if (!NumberAs(id) || !NumberAs(toolbar.buttonWidth) || !NumberAs(toolbar.buttonHeight))
            return false;
        while (!AtEnd() && !End())
        {
            const Token& head = Next();
            UINT command = 0;
            if (head.text == QLatin1String("SEPARATOR"))
                toolbar.buttons.push_back(0);
            else if (head.text == QLatin1String("BUTTON") && NumberAs(command))
                toolbar.buttons.push_back(command);
            else
                return Fail(head, QStringLiteral("a toolbar button was expected"));
        }
        set.toolbars[id] = std::move(toolbar);
        return m_strError.isEmpty();
    }

    bool ParseDialog(ResourceSet& set)
    {
        UINT id = 0;
        DialogTemplate dialog;
        if (!NumberAs(id) || !Rect(dialog.rect) || !Text(dialog.caption))
            return false;
        for (;;)
        {
            if (PeekWord("STYLE"))
            {
                Next();
                if (!NumberAs(dialog.style))
                    return false;
            }
            else if (PeekWord("EXSTYLE"))
            {
                Next();
                if (!NumberAs(dialog.exStyle))
                    return false;
            }
            else if (PeekWord("FONT"))
            {
                Next();
                if (!NumberAs(dialog.fontPoints) || !Text(dialog.fontFace))
                    return false;
            }
            else
                break;
        }
        while (!AtEnd() && !End())
        {
            const Token& head = Next();
            if (head.text != QLatin1String("CONTROL"))
                return Fail(head, QStringLiteral("a dialog control was expected"));
            DialogControlTemplate control;
            if (!NumberAs(control.id) || !Text(control.className) || !Text(control.text) ||
                !NumberAs(control.style) || !Rect(control.rect))
                return false;
            if (PeekWord("EXSTYLE"))
            {
                Next();
                if (!NumberAs(control.exStyle))
                    return false;
            }
            dialog.controls.push_back(std::move(control));
        }
        if (!m_strError.isEmpty())
            return false;
        set.dialogs[id] = std::move(dialog);
        return true;
    }

    bool ParseImage(std::map<UINT, QByteArray>& images)
    {
        UINT id = 0;
        if (!NumberAs(id))
            return false;
        if (PeekWord("BASE64"))
        {
            Next();
            QString data;
            if (!Text(data))
                return false;
            images[id] = QByteArray::fromBase64(data.toLatin1());
            return true;
        }
        QString file;
        if (!Text(file))
            return false;
        QByteArray data;
        if (!m_fileReader || !m_fileReader(file, data))
            return Fail(m_tokens[m_nPos - 1], QStringLiteral("cannot read \"%1\"").arg(file));
        images[id] = data;
        return true;
    }

    std::vector<Token> m_tokens;
    size_t m_nPos = 0;
    const SymbolLookup& m_symbols;
    const std::function<bool(const QString&, QByteArray&)>& m_fileReader;
    QString m_strError;
};

QString Quote(const QString& text)
{
    QString quoted = QStringLiteral("\"");
    for (QChar c : text)
    {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\') + QString(c);
        else if (c == QLatin1Char('\n'))
            quoted += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            quoted += QStringLiteral("\\r");
        else if (c == QLatin1Char('\t'))
            quoted += QStringLiteral("\\t");
        else
            quoted += c;
    }
    return quoted + QLatin1Char('"');
}

QString Hex(DWORD value) { return QStringLiteral("0x") + QString::number(value, 16); }

QString RectText(const RECT& r)
{
    return QStringLiteral("%1 %2 %3 %4").arg(r.left).arg(r.top).arg(r.right - r.left).arg(r.bottom - r.top);
}

void WriteMenuItems(const std::vector<MenuItemTemplate>& items, QString& out, int depth)
{
    const QString indent(depth * 4, QLatin1Char(' '));
    for (const MenuItemTemplate& item : items)
    {
        if (item.separator)
            out += indent + QStringLiteral("SEPARATOR\n");
        else if (item.popup)
        {
            out += indent + QStringLiteral("POPUP ") + Quote(item.text) + QLatin1Char('\n');
            WriteMenuItems(item.items, out, depth + 1);
            out += indent + QStringLiteral("END\n");
        }
        else
        {
            out += indent + QStringLiteral("MENUITEM ") + Quote(item.text) + QLatin1Char(' ') + QString::number(item.id);
            if (item.flags & MF_GRAYED)
                out += QStringLiteral(" GRAYED");
            if (item.flags & MF_CHECKED)
                out += QStringLiteral(" CHECKED");
            out += QLatin1Char('\n');
        }
    }
}
} // namespace

bool ParseResourceScript(const QString& text, const SymbolLookup& symbols, ResourceSet& set, QString& error,
                         const std::function<bool(const QString& file, QByteArray& data)>& fileReader)
{
    std::vector<Token> tokens;
    if (!Tokenize(text, tokens, error))
        return false;
    Parser parser(std::move(tokens), symbols, fileReader);
    return parser.Parse(set, error);
}

QString WriteResourceScript(const ResourceSet& set)
{
    QString out;
    if (!set.strings.empty())
    {
        out += QStringLiteral("STRINGTABLE\n");
        for (const auto& [id, text] : set.strings)
            out += QStringLiteral("    %1 ").arg(id) + Quote(text) + QLatin1Char('\n');
        out += QStringLiteral("END\n");
    }
    for (const auto& [id, menu] : set.menus)
    {
        out += QStringLiteral("MENU %1\n").arg(id);
        WriteMenuItems(menu.items, out, 1);
        out += QStringLiteral("END\n");
    }
    for (const auto& [id, table] : set.accelerators)
    {
        out += QStringLiteral("ACCELERATORS %1\n").arg(id);
        for (const AcceleratorEntry& entry : table)
            out += QStringLiteral("    ") + Quote(entry.keys) + QStringLiteral(" %1\n").arg(entry.command);
        out += QStringLiteral("END\n");
    }
    for (const auto& [id, toolbar] : set.toolbars)
    {
        out += QStringLiteral("TOOLBAR %1 %2 %3\n").arg(id).arg(toolbar.buttonWidth).arg(toolbar.buttonHeight);
        for (UINT button : toolbar.buttons)
            out += button ? QStringLiteral("    BUTTON %1\n").arg(button) : QStringLiteral("    SEPARATOR\n");
        out += QStringLiteral("END\n");
    }
    for (const auto& [id, dialog] : set.dialogs)
    {
        out += QStringLiteral("DIALOG %1 ").arg(id) + RectText(dialog.rect) + QLatin1Char(' ') + Quote(dialog.caption) +
               QStringLiteral(" STYLE ") + Hex(dialog.style) + QStringLiteral(" EXSTYLE ") + Hex(dialog.exStyle) +
               QStringLiteral(" FONT %1 ").arg(dialog.fontPoints) + Quote(dialog.fontFace) + QLatin1Char('\n');
        for (const DialogControlTemplate& control : dialog.controls)
            out += QStringLiteral("    CONTROL %1 ").arg(control.id) + Quote(control.className) + QLatin1Char(' ') +
                   Quote(control.text) + QLatin1Char(' ') + Hex(control.style) + QLatin1Char(' ') +
                   RectText(control.rect) + QStringLiteral(" EXSTYLE ") + Hex(control.exStyle) + QLatin1Char('\n');
        out += QStringLiteral("END\n");
    }
    for (const auto& [id, data] : set.icons)
        out += QStringLiteral("ICON %1 BASE64 \"").arg(id) + QString::fromLatin1(data.toBase64()) +
               QStringLiteral("\"\n");
    for (const auto& [id, data] : set.bitmaps)
        out += QStringLiteral("BITMAP %1 BASE64 \"").arg(id) + QString::fromLatin1(data.toBase64()) +
               QStringLiteral("\"\n");
    return out;
}

void ReadSymbolHeader(const QString& text, std::map<QString, LONGLONG>& symbols)
{
    static const QRegularExpression line(
        QStringLiteral(R"(^\s*constexpr\s+[A-Za-z_][\w:\s]*?\s+([A-Za-z_]\w*)\s*=\s*([^;]+);)"),
        QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(text); it.hasNext();)
    {
        const QRegularExpressionMatch match = it.next();
        LONGLONG value = 0;
        bool known = true;
        for (QString part : match.captured(2).split(QLatin1Char('|')))
        {
            part = part.trimmed();
            bool ok = false;
            LONGLONG partValue = part.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)
                                     ? part.mid(2).toLongLong(&ok, 16)
                                     : part.toLongLong(&ok, 10);
            if (!ok)
            {
                auto found = symbols.find(part);
                if (found == symbols.end())
                {
                    known = false;
                    break;
                }
                partValue = found->second;
            }
            value |= partValue;
        }
        if (known)
            symbols[match.captured(1)] = value;
    }
}
} // namespace resources
