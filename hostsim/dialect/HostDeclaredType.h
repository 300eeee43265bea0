#pragma once
// A host column declaration taken apart ("DECIMAL(9,2)" -> DECIMAL, 9, 2), with the
// spellings the host accepts for one type folded into one word, and the texts the
// result-type rules build.
#include <QtCore/QString>

struct HostDeclaredType
{
    QString word; // INTEGER, DECIMAL, CHAR, VARCHAR, … ("CHAR FOR BIT DATA" keeps its clause)
    int length = 0;
    int scale = 0;

    static HostDeclaredType Parse(const QString& type);

    bool IsText() const;
    bool IsFixedText() const; // CHAR, not VARCHAR
    bool IsInteger() const;
    bool IsDecimal() const;
    bool IsFloating() const;
    bool IsNumeric() const;
    bool IsDatetime() const;
    // Decimal digits the type holds: an integer's as a decimal, a decimal's precision.
    int Precision() const;
};

// CHAR(n) / VARCHAR(n) of `word` (a " FOR BIT DATA" on the word stays at the end).
QString HostTextType(const QString& word, int length);
// DECIMAL(p,s) within the host's limits.
QString HostDecimalType(int precision, int scale);
