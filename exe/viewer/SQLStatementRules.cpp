#include "SQLStatementRules.h"

#include <algorithm>

void SelectedStatementRange(const CString& text, int start, int end, int& from, int& to)
{
    const int length = text.GetLength();
    from = std::clamp(start, 0, length);
    to = std::clamp(std::max(start, end), from, length);
    if (from == 0)
        return;
    const int before = text.Left(from).ReverseFind(';');
    from = before < 0 ? 0 : before + 1;
    const int after = text.Find(';', to);
    to = after < 0 ? length : after;
}

std::vector<CString> BatchStatements(const CString& text)
{
    std::vector<CString> statements;
    CString piece;
    bool quoted = false;
    const auto take = [&]
    {
        piece.Trim();
        if (piece.GetLength() >= 2 && piece.Left(1) == "\"" && piece.Right(1) == "\"")
            piece = piece.Mid(1, piece.GetLength() - 2);
        if (!piece.IsEmpty())
            statements.push_back(piece);
        piece.Empty();
    };
    for (const QChar c : text.Q())
    {
        if (c == QLatin1Char('"') && (quoted || CString(piece).Trim().IsEmpty()))
            quoted = !quoted;
        if (c == QLatin1Char(';') && !quoted)
            take();
        else
            piece += CString(QString(c));
    }
    take();
    return statements;
}
